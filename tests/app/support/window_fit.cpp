// The window fit check: the frame against the screen, the controls against
// each other and against their holders, each caption against its room.
//
// A control is a widget the scorer reads or uses: a button, label, edit, box,
// list or any widget without children of its own (digit displays, pictures).
// Its insides (a spin box's edit, a list's scroll bars) are its own business
// and are not looked into. Group boxes count too, so a box that runs into a
// control beside it is seen; a control that lies wholly inside the room under
// a box's title is in the box, whichever widget holds it (a form placed by
// hand draws its boxes around controls it holds itself).
#include "window_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVector>

namespace tally::testing {

namespace {

bool IsControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLabel*>(w) ||
           qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTabBar*>(w) ||
           w->findChildren<QWidget*>().isEmpty();
}

QString Describe(const QWidget* w) {
    QString text;
    if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
        text = button->text();
    } else if (const auto* label = qobject_cast<const QLabel*>(w)) {
        text = label->text();
    } else if (const auto* box = qobject_cast<const QGroupBox*>(w)) {
        text = box->title();
    }
    text.replace('\n', "\\n");
    if (text.size() > 30) {
        text = text.left(27) + "...";
    }
    QString out = w->metaObject()->className();
    if (!w->objectName().isEmpty()) {
        out += " " + w->objectName();
    }
    if (!text.isEmpty()) {
        out += " \"" + text + "\"";
    }
    return out;
}

// The visible controls and group boxes of `window`, not looking inside a control.
void Collect(const QWidget* parent, const QWidget& window, QVector<const QWidget*>& out) {
    for (const QObject* child : parent->children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (!w || w->isWindow() || !w->isVisibleTo(&window) || w->size().isEmpty()) {
            continue;
        }
        if (IsControl(w)) {
            out << w;
            continue;
        }
        if (qobject_cast<const QGroupBox*>(w)) {
            out << w;
        }
        Collect(w, window, out);
    }
}

QRect InWindow(const QWidget* w, const QWidget& window) {
    return QRect(w->mapTo(&window, QPoint(0, 0)), w->size());
}

// The mnemonic marks and shortcut tabs a caption holds but does not show.
QString Shown(QString text) {
    text.replace(QRegularExpression("&(.)"), "\\1");
    return text.section('\t', 0, 0);
}

int TextWidth(const QWidget* w, const QString& text) {
    int widest = 0;
    for (const QString& line : Shown(text).split('\n')) {
        widest = std::max(widest, w->fontMetrics().horizontalAdvance(line));
    }
    return widest;
}

// Why the caption or contents of `w` do not fit its size, or empty.
QString Cut(const QWidget* w) {
    const QSize size = w->size();
    if (const auto* push = qobject_cast<const QPushButton*>(w)) {
        // A push button may be narrower than its hint (the style widens short
        // captions); its caption must still fit inside the bevel.
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect room =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        if (!push->text().isEmpty() && (room.width() < TextWidth(push, push->text()) + icon ||
                                        room.height() < push->fontMetrics().height())) {
            return "its caption needs more room than the button has";
        }
        return {};
    }
    if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
        const QSize needed = w->sizeHint();
        if (size.width() < needed.width() || size.height() < needed.height()) {
            return QString("its caption needs %1x%2").arg(needed.width()).arg(needed.height());
        }
        return {};
    }
    if (qobject_cast<const QToolButton*>(w)) {
        return {};
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        if (field.width() < TextWidth(combo, combo->currentText())) {
            return "its choice \"" + combo->currentText() + "\" is cut short";
        }
        return {};
    }
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap()) {
        const int needed = label->heightForWidth(size.width());
        if (size.height() < needed) {
            return QString("its text needs %1 pixels of height").arg(needed);
        }
        return {};
    }
    // The rest say what they need in their minimum size hint: a label its
    // text, a spin box its widest number beside its arrows, a group box its title.
    const QSize needed = w->minimumSizeHint();
    if (needed.isValid() && (size.width() < needed.width() || size.height() < needed.height())) {
        return QString("it needs %1x%2").arg(needed.width()).arg(needed.height());
    }
    return {};
}

// The holder of `w` that does not contain all of it, or nullptr.
const QWidget* CuttingHolder(const QWidget* w, const QWidget& window) {
    const QRect rect = InWindow(w, window);
    for (const QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
        if (!InWindow(holder, window).contains(rect)) {
            return holder;
        }
        if (holder == &window) {
            break;
        }
    }
    return nullptr;
}

bool IsAncestor(const QWidget* ancestor, const QWidget* w) {
    return ancestor->isAncestorOf(w);
}

// True when `w` lies wholly in the room `box` keeps for its contents.
bool InsideBox(const QWidget* w, const QWidget* box, const QWidget& window) {
    if (!qobject_cast<const QGroupBox*>(box)) {
        return false;
    }
    const QRect room = box->contentsRect().translated(box->mapTo(&window, QPoint(0, 0)));
    return room.contains(InWindow(w, window));
}

QSize ParseScreen(const QString& name, qreal* ratio) {
    static const QRegularExpression pattern("^(\\d+)x(\\d+)(?:@(\\d+)x)?$");
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch()) {
        return {};
    }
    *ratio = match.captured(3).isEmpty() ? 1.0 : match.captured(3).toDouble();
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// Empty when the screen Qt made is the one this run was given.
QString ScreenProblem(const QScreen* screen) {
    const QString name = FitScreenName();
    if (name.isEmpty()) {
        return {};
    }
    qreal ratio = 0;
    const QSize pixels = ParseScreen(name, &ratio);
    const QSize made = screen->geometry().size() * screen->devicePixelRatio();
    if (!pixels.isValid() || made != pixels || screen->devicePixelRatio() != ratio) {
        return QString("the screen is %1x%2 at %3 %, not %4 (is the screen file read?)")
            .arg(made.width())
            .arg(made.height())
            .arg(screen->devicePixelRatio() * 100)
            .arg(name);
    }
    return {};
}

}  // namespace

QString FitScreenName() {
    return qEnvironmentVariable("TALLYFOLD_FIT_SCREEN");
}

QStringList FitProblems(const QWidget& window) {
    QStringList problems;
    const QScreen* screen = window.screen();
    if (!window.isVisible() || !screen) {
        problems << "it is not shown";
    } else {
        if (QString wrong = ScreenProblem(screen); !wrong.isEmpty()) {
            problems << wrong;
        }
        const QRect available = screen->availableGeometry();
        const QRect frame = window.frameGeometry();
        if (!available.contains(frame)) {
            problems << QString("its frame %1,%2 %3x%4 is not within the screen's %5x%6")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(available.width())
                            .arg(available.height());
        }
        QVector<const QWidget*> controls;
        Collect(&window, window, controls);
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget* a = controls[i];
            if (const QWidget* holder = CuttingHolder(a, window)) {
                problems << Describe(a) + " sticks out of " +
                                (holder == &window ? QString("the window") : Describe(holder));
            }
            if (QString cut = Cut(a); !cut.isEmpty()) {
                problems << Describe(a) + ": " + cut;
            }
            for (qsizetype j = i + 1; j < controls.size(); ++j) {
                const QWidget* b = controls[j];
                if (IsAncestor(a, b) || IsAncestor(b, a) || InsideBox(a, b, window) ||
                    InsideBox(b, a, window)) {
                    continue;
                }
                if (InWindow(a, window).intersects(InWindow(b, window))) {
                    problems << Describe(a) + " overlaps " + Describe(b);
                }
            }
        }
    }
    const QString where =
        QString("\"%1\" on %2: ")
            .arg(window.windowTitle(),
                 FitScreenName().isEmpty() ? QString("this screen") : FitScreenName());
    for (QString& problem : problems) {
        problem.prepend(where);
    }
    return problems;
}

}  // namespace tally::testing
