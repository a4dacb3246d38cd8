// The report windows' shared buttons and their Setup and Export.
#include "app/reports/report_buttons.h"

#include <QBoxLayout>
#include <QFileDialog>
#include <QLabel>
#include <QPrintDialog>
#include <QPushButton>
#include <QStringList>

#include "app/session/app_session.h"
#include "app/session/file_prompts.h"
#include "app/widgets/click_rule.h"
#include "app/widgets/kit_dialog.h"
#include "app/widgets/show_refusal.h"

namespace tally::app {

namespace {

const char* const kExportStatusName = "exportStatus";

}  // namespace

ReportButtons AddReportButtons(KitDialog& window, QBoxLayout& layout, const QString& setupCaption) {
    ReportButtons buttons{new QPushButton("&OK", &window), new QPushButton("&Print", &window),
                          new QPushButton(setupCaption, &window),
                          new QPushButton("&Export", &window)};
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, &window, &KitDialog::accept);
    for (QPushButton* button : {buttons.ok, buttons.print, buttons.setup, buttons.exportButton}) {
        layout.addWidget(button);
    }
    // The window's status line: what the last export wrote.
    auto* status = new QLabel(&window);
    status->setObjectName(kExportStatusName);
    layout.addWidget(status);
    return buttons;
}

void SetUpPrinter(QWidget* parent, AppSession& session) {
    QPrintDialog dialog(&session.printer(), parent);
    dialog.setWindowTitle("Printer Setup");
    dialog.exec();
}

void ExportReport(QWidget* parent, AppSession& session, const ReportExport& report,
                  ExportQuestions questions) {
    QStringList filters;
    for (const ExportFilterChoice& choice : ExportFilterChoices()) {
        filters << QString::fromUtf8(choice.caption.data(), qsizetype(choice.caption.size()));
    }
    QFileDialog dialog(parent, "Select file name to save as");
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters(filters);
    // RunExport asks its own questions about an existing file.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setDirectory(StartFolder(&session.places(), kExportKind));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return;
    }
    RememberFolderOf(&session.places(), kExportKind, dialog.selectedFiles().front());
    const qsizetype chosen = filters.indexOf(dialog.selectedNameFilter());
    const ExportFilter filter =
        chosen < 0 ? ExportFilter::kText : ExportFilterChoices()[std::size_t(chosen)].filter;
    const ExportRequest request{dialog.selectedFiles().front().toStdString(), filter, questions};
    const ExportOutcome outcome = RunExport(request, ExportSettings{}, report, session.prompter());
    if (outcome.status == ExportStatus::kFailed) {
        ShowRefusal(session.prompter(), ExportFailureMessage(outcome));
    }
    if (auto* status = parent->findChild<QLabel*>(kExportStatusName)) {
        status->setText(QString::fromStdString(ExportDoneLine(outcome)));
        status->setToolTip(QString::fromStdString(outcome.files.empty() ? "" : outcome.path));
    }
}

}  // namespace tally::app
