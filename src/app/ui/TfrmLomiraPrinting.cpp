// The printer, margins, page numbering and copies commands of the main window:
// what they set holds for every report and chart printed afterwards.
#include "app/core/AppContext.h"
#include "app/ui/ReportTools.h"
#include "app/ui/TfrmLomira.h"
#include "charts/TMarginesyQX.h"
#include "charts/ui/PrinterPrintTarget.h"
#include "charts/ui/TfrmRvMargins.h"
#include "reports/ui/TfrmPodglad.h"
#include "reports/ui/TfrmWPStrony.h"

#include <QDialogButtonBox>
#include <QPrintDialog>
#include <QPushButton>

namespace lomira {

void TfrmLomira::choosePrinter() {
    QPrintDialog dialog(&reports().preview().printer(), this);
    dialog.setWindowTitle(QStringLiteral("Ustawienia drukarki"));
    dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
    // The set-up only chooses the printer and its paper; nothing prints from here.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>())
        if (QPushButton* ok = buttons->button(QDialogButtonBox::Ok))
            ok->setText(QStringLiteral("OK"));
    dialog.exec();
}

void TfrmLomira::editMargins(const QString& section) {
    TMarginesyQX margins(reports().userSettings(), section);
    margins.Read();
    TfrmRvMargins dialog(margins, InstalledPaperSize(),
                         m_context.databaseSettings().decimalSeparator, m_context.prompt(), this);
    dialog.setWindowTitle(section);
    dialog.exec();
}

void TfrmLomira::editPageNumbering() {
    ReportTools& tools = reports();
    EditHeadersAndFooters(tools.userSettings(), tools.headerFooter(), m_context.prompt(), this);
}

void TfrmLomira::askCopies() {
    reports().preview().askCopies();
}

} // namespace lomira
