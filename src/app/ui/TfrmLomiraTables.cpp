// The "Tabele" commands of the main window that act on the open study itself.
#include "app/core/AppContext.h"
#include "app/ui/TfrmLomira.h"
#include "calc/TWariantWzoru.h"
#include "db/study/TLomira.h"
#include "reports/ui/TfrmTLista.h"

namespace lomira {

void TfrmLomira::chooseFormula() {
    TLomira* study = m_context.study();
    if (m_context.openStudyId() == 0 || !study || study->typ_danych != cLomira)
        return;
    const QStringList names = FormulaNames().mid(kOdzera, kWielomian3st + 1);
    int index = study->domyslny_wzor <= kWielomian3st ? study->domyslny_wzor : -1;
    if (!WyborZListy(m_context.prompt(), this, QStringLiteral("Wybór wzoru"), names, index) ||
        index < 0)
        return;
    study->domyslny_wzor = static_cast<TWariantWzoru>(index);
    m_calibration.showFormula(names.at(index));
}

} // namespace lomira
