/*
 * Moves values between the controls of the entry window and its working copy m_work, and runs the
 * commands that fill the controls from the database. writeControls is the path from the controls
 * to m_work. The substance, reference material, group and coefficient commands hand what was
 * chosen to a combo box or a panel, so they can run before the entries are complete. Those that
 * need the database end at once when the context has no data module.
 */
#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/entry/EntryChecks.h"
#include "app/entry/ui/BlankCoefficientsPanel.h"
#include "app/entry/ui/ChartTitlesPage.h"
#include "app/entry/ui/NormativeValuesPanel.h"
#include "app/entry/ui/TfrmDane.h"
#include "app/entry/ui/TfrmImportAB.h"
#include "base/NumberFormat.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/groups/ui/TfrmWyborGrupy.h"
#include "db/study/SubstanceCurves.h"
#include "db/study/TLomira.h"
#include "db/substances/ReferenceMaterials.h"
#include "db/substances/SubstancesLoader.h"
#include "db/ui/TfrmDodajWskazn.h"
#include "db/ui/TfrmSzukW.h"
#include "reports/ui/TfrmPrintMem.h"
#include "reports/ui/TfrmTLista.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabWidget>

// Taking the window's contents into the study, and the commands that fetch
// data from the database: substances, reference materials, curve coefficients.

namespace lomira {

namespace {

// The rows a command offers to choose from; nothing (the user told why) when
// they cannot be read or there are none.
template <typename Read>
auto choicesFor(AppContext& context, const QString& caption, const QString& noneText, Read read)
    -> std::optional<decltype(read(std::declval<TDataM&>()))> {
    // The result type follows from what read returns, which needs an empty(). Without a data
    // module the command ends with no message from here.
    TDataM* dataModule = context.dataModule();
    if (dataModule == nullptr)
        return std::nullopt;
    try {
        auto rows = read(*dataModule);
        if (!rows.empty())
            return rows;
        context.prompt().showMessage(MessageIcon::Information, caption, noneText);
    } catch (const DatabaseError& e) {
        // Only a DatabaseError becomes a message; an exception of another type passes on to the
        // caller.
        context.prompt().error(caption, e.message());
    }
    return std::nullopt;
}

// One line of the "Wybierz wzorzec" list: symbol, producer, value, SD, expiry date.
QString referenceMaterialLine(const Twzorzec& m, QChar decimalSeparator) {
    QString line = m.symbol + QStringLiteral("   ") + m.producent + QStringLiteral("   średnia: ") +
                   FormatShortest(m.srednia, decimalSeparator) + QStringLiteral("   SD: ") +
                   FormatShortest(m.odchyl, decimalSeparator);
    // A material without a valid expiry date gets a line that ends after the SD.
    if (m.data_wazn.isValid())
        line +=
            QStringLiteral("   ważny do: ") + m.data_wazn.toString(QStringLiteral("yyyy-MM-dd"));
    return line;
}

} // namespace

// Each step writes straight into m_work and nothing is rolled back, so after a false return the
// fields taken before the refusal already hold the new values. Callers must stop on false.
bool TfrmDane::writeControls() {
    Prompt& prompt = m_context.prompt();
    TLomiraV& s = m_work;
    if (s.typ_danych == cKartaProbSlepych) {
        if (!m_kpsPanel->store(s))
            return false;
        s.jak_KPS = m_kpsAbsorb->isChecked() ? jStezzAbsorb : jWpisBezposrednio;
    }
    if (NormativeValuesPanel::appliesTo(s.typ_danych) && !m_normPanel->store(s))
        return false;
    // A null pointer means the window has no such control, and the field then keeps the value it
    // had in the working copy.
    if (m_rangePercent != nullptr)
        s.RozstepProcnaWykr = m_rangePercent->isChecked();
    if (m_analysts != nullptr)
        s.WpisAnalitykow = m_analysts->isChecked();
    // One test covers both boxes, so the two must be created together. Names longer than 10
    // characters are cut: 12 typed characters lose the last two.
    if (m_rangeLow != nullptr)
        s.nazwy_zakr = {m_rangeLow->text().left(10), m_rangeHigh->text().left(10)};
    const Status rows =
        WriteEntryRows(s, m_columns, gridRows(), liczbaProb(), m_repeats->value(), m_format);
    if (!rows) {
        prompt.error(QStringLiteral("Niewłaściwe dane"), rows.error());
        // Tab indexes start at 0, so this brings the second tab forward. A refusal by the later
        // check of the whole study leaves the current tab as it is.
        m_pages->setCurrentIndex(1);
        return false;
    }
    // With nothing selected, currentData() is an invalid QVariant and toInt() gives 0, so an empty
    // choice is written as id 0.
    s.id_substan = m_substance->currentData().toInt();
    s.id_metody = m_method->currentData().toInt();
    // Only the day is entered; both times are set to midnight.
    s.data_pocz = QDateTime(m_dataPocz->date(), QTime(0, 0));
    s.data_kon = QDateTime(m_dataKon->date(), QTime(0, 0));
    s.id_osoby = m_person->currentData().toInt();
    s.param_pracy_przyrz = m_params->text();
    s.nr_przyrz = m_instrument->text();
    s.symbol = m_symbol->text();
    // Empty lines are kept, and an empty box splits into one empty line, not into none.
    s.uwagi = m_remarks->toPlainText().split(QLatin1Char('\n'));
    // The position in the list is taken as the enumerator's value, so the entries must stand in
    // the order of TWariantWzoru, counted from 0.
    if (m_formula != nullptr)
        s.domyslny_wzor = static_cast<TWariantWzoru>(m_formula->currentIndex());
    m_mainChart->store(s);
    m_secondChart->store(s);
    // Runs last because it judges the study as a whole and needs the fields written above.
    const Status checked = CheckEnteredStudy(s);
    if (!checked) {
        prompt.error(QStringLiteral("Niewłaściwe dane"), checked.error());
        return false;
    }
    return true;
}

// budowanie stays true while the index changes; the methods are then loaded explicitly, with the
// wanted one passed along. An id missing from the list makes findData return -1, which clears the
// selection.
void TfrmDane::selectSubstance(int substanceId, int methodId) {
    budowanie = true;
    m_substance->setCurrentIndex(m_substance->findData(substanceId));
    budowanie = false;
    loadMethods(substanceId, methodId);
}

void TfrmDane::findSubstance() {
    const int current = m_substance->currentData().toInt();
    TfrmSzukW chooser(m_context.lista_wskaznikow(), m_context.prompt(), current, this);
    // Choosing the substance already shown counts as no choice; otherwise the method picked by the
    // user would give way to the substance's default one.
    if (chooser.exec() != QDialog::Accepted || chooser.chosenId() <= 0 ||
        chooser.chosenId() == current)
        return;
    const TSubstan* s = m_context.lista_wskaznikow().Substancja_z_id(chooser.chosenId());
    if (s != nullptr)
        selectSubstance(s->id, s->id_def_met);
}

void TfrmDane::addSubstance() {
    TDataM* dataModule = m_context.dataModule();
    if (dataModule == nullptr)
        return;
    TfrmDodajWskazn dialog(*dataModule, m_context.lista_wskaznikow(), m_context.prompt(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The new substance joins the program's list, and so this window's choice.
    SubstancesLoader(*dataModule, m_context.prompt()).load(m_context.lista_wskaznikow());
    // clear() and the first addItem both move the current index, so the flag covers the whole
    // refill, not only the final selection.
    budowanie = true;
    m_substance->clear();
    for (const TSubstan& s : m_context.lista_wskaznikow().substances())
        m_substance->addItem(s.nazwa, s.id);
    budowanie = false;
    // Has to follow the refill, since the new id is looked up among the items of the combo box.
    selectSubstance(dialog.substanceId(), dialog.methodId());
}

void TfrmDane::insertReferenceMaterial() {
    // Taken from the combo box, not from m_work, so a substance just picked counts before the
    // entries are written.
    const int substance = m_substance->currentData().toInt();
    const auto materials =
        choicesFor(m_context, QStringLiteral("Nie można wstawić wzorca"),
                   QStringLiteral("brak zarejestrowanych wzorców dla badanej substancji"),
                   [substance](TDataM& db) { return ReadReferenceMaterials(db, substance); });
    if (!materials)
        return;
    QStringList lines;
    for (const Twzorzec& m : *materials)
        lines << referenceMaterialLine(m, m_format.decimalSeparator);
    int chosen = 0;
    // The lines were built in the order of the materials, so the chosen position indexes both. It
    // is checked at both ends before use.
    if (WyborZListy(m_context.prompt(), this, QStringLiteral("Wybierz wzorzec"), lines, chosen) &&
        chosen >= 0 && chosen < static_cast<int>(materials->size()))
        m_normPanel->insertReferenceMaterial((*materials)[static_cast<std::size_t>(chosen)]);
}

void TfrmDane::insertGroup() {
    TDataM* dataModule = m_context.dataModule();
    if (!dataModule)
        return;
    // The card type comes from the working copy, while substance and method are those now shown in
    // the window.
    const FiltrGrup filtr{m_work.typ_danych, m_substance->currentData().toInt(),
                          m_method->currentData().toInt()};
    TfrmWyborGrupy chooser(*dataModule, m_context.prompt(), m_context.lista_wskaznikow(), filtr,
                           m_format.decimalSeparator, this);
    if (chooser.exec() != QDialog::Accepted || !chooser.wybrana())
        return;
    const TGrupaKart& grupa = *chooser.wybrana();
    // The mean and the SD must both be present because they are dereferenced below. The other two
    // values are passed on unchecked.
    if (!grupa.wyliczSr || !grupa.wyliczSd) {
        m_context.prompt().information(
            QStringLiteral("Nie wyliczono wartości normatywnych wybranej grupy"));
        return;
    }
    m_normPanel->insertGroupValues(*grupa.wyliczSr, *grupa.wyliczSd, grupa.wyliczSrG,
                                   grupa.wyliczSdG);
}

void TfrmDane::importCoefficients() {
    const int substance = m_substance->currentData().toInt();
    auto curves =
        choicesFor(m_context, QStringLiteral("Nie można wybrać danych"),
                   QStringLiteral("Brak krzywych dla określonych warunków selekcji"),
                   [substance](TDataM& db) { return ReadSubstanceCurves(db, substance); });
    if (!curves)
        return;
    // The curves are moved into the dialog, so the local list must not be read after this.
    TfrmImportAB dialog(m_substance->currentText(), std::move(*curves), m_format.decimalSeparator,
                        this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog may still have no chosen curve; the coefficients then stay as they were.
    if (const std::optional<SavedCurve> curve = dialog.chosen())
        m_kpsPanel->insertCoefficients(curve->a, curve->b);
}

// Viewing the report also updates m_work, since the controls are written first; refused entries
// mean no report.
void TfrmDane::showComputedInfo() {
    if (!writeControls())
        return;
    // The window's own copy keeps the results it had; the report computes on another.
    TLomiraV entered(m_work.Srodowisko());
    entered.Assign(m_work);
    // The id is that of the study being edited, while the data come from the copy. The callback
    // does the computing, on the card it is handed and with the startup settings.
    const QStringList lines = entered.ShowInfo(m_study.id, [this](TLomiraV& karta) {
        return ObliczKarteZUstawien(karta, m_context.startupSettings());
    });
    TfrmPrintMem window(m_context.prompt(), this);
    window.setWindowTitle(QStringLiteral("Informacja"));
    for (const QString& line : lines)
        window.Add(line);
    window.exec();
}

} // namespace lomira
