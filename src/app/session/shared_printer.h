// The session's shared printer and what printing has learnt about it: whether
// it prints to PDF files, and which file the next print writes.
#pragma once

#include <QString>

class QPrinter;
class QWidget;

namespace tally {
struct RememberedPlaces;
}

namespace tally::app {

// The shared printer and what the printing has learnt about it this session.
class ReportPrinter {
  public:
    // `printer` is the main window's shared printer and outlives this, as do
    // the `places` the PDF prompt starts from (null: none).
    explicit ReportPrinter(QPrinter& printer, RememberedPlaces* places = nullptr)
        : printer_(printer), places_(places) {}

    QPrinter& printer() { return printer_; }
    // True when printing goes to PDF files rather than to a printer.
    bool PrintsToPdf() const;
    // The PDF file the next print writes, asking for a name the first time;
    // empty when the scorer cancelled.
    QString NextPdfPath(QWidget* parent);

  private:
    QPrinter& printer_;
    RememberedPlaces* places_;
    QString base_;      // the name the scorer chose
    QString lastPath_;  // what this printer last wrote
    int printed_ = 0;
};

}  // namespace tally::app
