// The team dialog's logo: a bitmap file read from its path, or failing that from
// its bare name in the current folder, painted stretched over the whole control.
#pragma once

#include <QFrame>
#include <QImage>
#include <QString>

#include "core/engine/prompter.h"

class QPainter;

namespace tally::app {

class LogoStatic : public QFrame {
    Q_OBJECT

  public:
    // Loads `path` at once; a file that cannot be read leaves the control empty.
    // Its messages go through `prompter`, which outlives the control.
    LogoStatic(const QString& path, Prompter& prompter, QWidget* parent = nullptr);

    // Reads the bitmap at `path`, else its bare name from the current folder
    // (ReadStoredBitmap). On failure it says so, keeps the previous picture and
    // returns false. A picture without a colour table (more than 256 colours) is
    // shown after a notice that the default palette is used.
    bool Load(const QString& path);

    // Stretches the whole picture over `area`, no aspect ratio kept, pixels
    // repeated or dropped rather than blended. Paints nothing without a picture.
    void Paint(QPainter& painter, const QRect& area) const;

    bool hasPicture() const { return !picture_.isNull(); }
    QSize pictureSize() const { return picture_.size(); }
    // The path last asked for, whether it loaded or not.
    const QString& path() const { return path_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Prompter& prompter_;
    QImage picture_;
    QString path_;
};

}  // namespace tally::app
