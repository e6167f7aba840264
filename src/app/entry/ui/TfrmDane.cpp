/*
 * Runs the data entry window on m_work, a copy of the study, so that cancelling needs no undo. The
 * constructor builds the two pages, fills them from the copy, applies read-only mode and takes a
 * snapshot of what is shown, which reject later compares to detect unsaved changes. Handlers of
 * the controls put choices into m_work and rebuild the grid, while budowanie silences those that
 * would react to filling. On OK the controls are written to the copy, the copy is assigned to the
 * study and stored, and a failed store puts the old study back.
 */
#include "app/entry/ui/TfrmDane.h"

#include "app/core/AppContext.h"
#include "app/core/StudySave.h"
#include "app/entry/ui/BlankCoefficientsPanel.h"
#include "app/entry/ui/ChartTitlesPage.h"
#include "app/entry/ui/NormativeValuesPanel.h"
#include "app/entry/ui/PreviousCardPanel.h"
#include "app/help/ShowHelpPage.h"
#include "app/settings/ControlCardColumnOptions.h"
#include "base/IniFile.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/persons/PersonsStore.h"
#include "db/study/TLomira.h"
#include "db/substances/SubstancesLoader.h"
#include "reports/ui/TMyAdvGrid.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace lomira {

namespace {

// Section and key of the user's settings that remember the \"Autom.\" box: read when the window is
// built, written after a successful OK.
const QString kSeriesSection = QStringLiteral("ILOSC SERII");
const QString kSeriesKey = QStringLiteral("AUTOMATYCZNIE");

// The order matters: fillFromStudy uses the study's formula number directly as an index into this
// list.
constexpr const char* kFormulas[] = {
    " Y = b * X",
    " Y = a + b * X",
    " Y = a + b / X",
    " Y = a * exp(b*X)",
    " Y = a * X^b",
    " Y = a + b*X + c*X^2",
    " Y = a + b*X + c*X^2 + d*X^3",
};

// A missing date, or one up to the end of 1900, counts as not set and is replaced by today:
// 31.12.1900 gives today, 1.1.1901 is shown as stored.
QDate shownDate(const QDateTime& stored) {
    return stored.isValid() && stored.date().year() > 1900 ? stored.date() : QDate::currentDate();
}

// An id of 0 or less names nothing, so it cannot be unknown. The method is looked up within its
// own substance, so a method known only under another substance makes the list stale.
bool substancesKnowTheStudy(const TListaWskaznikow& list, const TLomiraV& s) {
    if (s.id_substan <= 0)
        return true;
    const TSubstan* substance = list.Substancja_z_id(s.id_substan);
    return substance != nullptr &&
           (s.id_metody <= 0 || substance->Metoda_z_id(s.id_metody) != nullptr);
}

// Besides the responsible person it checks the person of each point, numbered from 1 to ile(),
// because points can carry analysts of their own.
bool personsKnowTheStudy(const TListaOsob& persons, const TLomiraV& s) {
    const auto known = [&persons](int id) { return id <= 0 || persons.indexOfPerson(id) >= 0; };
    if (!known(s.id_osoby))
        return false;
    for (int i = 1; i <= s.ile(); ++i)
        if (!known(s.Punkt(i).id_osoby))
            return false;
    return true;
}

// A study stored on another workstation may name a substance, method or person added there
// after this program read its lists; the window's choices would then show, and store, others.
void readListsAgainWhenStale(AppContext& context, const TLomiraV& s) {
    TDataM* dataModule = context.dataModule();
    if (dataModule == nullptr)
        return;
    if (!substancesKnowTheStudy(context.lista_wskaznikow(), s))
        SubstancesLoader(*dataModule, context.prompt()).load(context.lista_wskaznikow());
    if (personsKnowTheStudy(context.persons(), s))
        return;
    try {
        // loadPersons throws before setPersons is reached, so after a failed read the old list
        // stays in use and the window still opens.
        context.persons().setPersons(PersonsStore(*dataModule).loadPersons());
    } catch (const DatabaseError& error) {
        context.prompt().error(QStringLiteral("Błąd odczytu listy osób"), error.message());
    }
}

} // namespace

// The steps depend on their order: the copy comes first, then the lists, then the widgets built
// from them, then the values, then the read-only state and last the snapshot.
TfrmDane::TfrmDane(AppContext& context, TLomira& study, QWidget* parent)
    : QDialog(parent)
    , m_context(context)
    , m_study(study)
    , m_work(study.Srodowisko()) {
    m_work.Assign(study);
    m_work.id = study.id;
    // Has to precede the analysts' list and the combo boxes, which are filled from these lists
    // once and not refreshed here.
    readListsAgainWhenStale(context, m_work);
    m_format.decimalSeparator = context.databaseSettings().decimalSeparator;
    m_format.dateFormat = study.Srodowisko().formatDaty;
    for (const TDaneOsoby& p : context.persons().lista_osob())
        m_format.analysts.push_back({p.id, context.persons().fullName(p.id).trimmed()});
    const IniFile settings(context.userSettingsFile());
    // Sample numbers are shown when the user's option asks for them or the card already holds
    // some, so switching the option off does not hide entered numbers. Other study types never get
    // them.
    m_sampleNumbers = (ReadControlCardColumnOptions(settings).enterSampleNumbers ||
                       m_work.Wprowadzone_nry_prob()) &&
                      IsControlCard(m_work.typ_danych);
    const TListaOsob& persons = context.persons();
    // Without a required login nobody is limited to viewing, whatever the level says.
    m_readOnly = persons.loginRequired() && persons.zalogowany_poziom() == RightsLevel::Viewing;

    setWindowTitle(EntryCaption(m_work.typ_danych));
    resize(900, 640);
    m_pages = new QTabWidget(this);
    buildDescriptivePage();
    buildNumericPage();

    auto* buttons = new QHBoxLayout;
    auto* dalej = new QPushButton(QStringLiteral("&Dalej"), this);
    m_ok = new QPushButton(QStringLiteral("O&K"), this);
    auto* cancel = new QPushButton(QStringLiteral("&Anuluj"), this);
    buttons->addStretch();
    buttons->addWidget(dalej);
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    connect(dalej, &QPushButton::clicked, this, [this] { m_pages->setCurrentIndex(1); });
    connect(m_pages, &QTabWidget::currentChanged, this,
            [dalej](int page) { dalej->setEnabled(page == 0); });
    connect(m_ok, &QPushButton::clicked, this, &TfrmDane::accept);
    connect(cancel, &QPushButton::clicked, this, &TfrmDane::reject);
    // The help key opens the section that belongs to the page in front.
    connect(new QShortcut(QKeySequence::HelpContents, this), &QShortcut::activated, this, [this] {
        ShowHelpPage(m_context.prompt(), m_context.folders(),
                     m_pages->currentIndex() == 0
                         ? QStringLiteral("wprowadzanie_danych.html#opisowe")
                         : QStringLiteral("wprowadzanie_danych.html#liczbowe"));
    });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addLayout(buttons);

    // Set before the filling, because fillFromStudy enables the count field according to this box.
    // With nothing remembered the box starts ticked.
    m_auto->setChecked(settings.readBool(kSeriesSection, kSeriesKey, true));
    fillFromStudy();
    // Comes after the filling, which enables the count field again when the box is unticked.
    applyReadOnly();
    // A lab that ties cards to their authors lets nobody sign another's name.
    m_person->setEnabled(!m_readOnly && !blokada_osoby());
    // Taken last, so that neither the filling nor the defaults it chooses count as changes made by
    // the user.
    m_openedState = enteredState();
}

TfrmDane::~TfrmDane() = default;

// The option works only together with a required login, as otherwise there is no person to tie the
// card to.
bool TfrmDane::blokada_osoby() const {
    const TListaOsob& persons = m_context.persons();
    return persons.loginRequired() && persons.options().tylko_swoje;
}

void TfrmDane::buildDescriptivePage() {
    auto* tabs = new QTabWidget(this);
    tabs->addTab(buildStudyFields(), QStringLiteral("Dane"));
    const ChartPageCaptions captions = ChartTitlePageCaptions(m_work.typ_danych);
    m_mainChart = new ChartTitlesPage(ChartTitlesPage::mainChart, tabs);
    tabs->addTab(m_mainChart, captions.main);
    // The second page is created even for a type that does not show it, because filling, read-only
    // mode and the automatic titles use it without a null test. It is then only hidden.
    m_secondChart = new ChartTitlesPage(ChartTitlesPage::secondChart, tabs);
    if (captions.secondShown)
        tabs->addTab(m_secondChart, captions.second);
    else
        m_secondChart->hide();
    m_pages->addTab(tabs, QStringLiteral("Dane opisowe"));
}

// Builds the common fields first and then those of the study's type. Fields of other types stay
// null, which is what fillFromStudy tests. Signals are connected after the lists are filled, so
// adding items starts no handler.
QWidget* TfrmDane::buildStudyFields() {
    auto* page = new QWidget(this);
    auto* form = new QFormLayout(page);
    m_dataPocz = new QDateEdit(page);
    m_dataKon = new QDateEdit(page);
    for (QDateEdit* d : {m_dataPocz, m_dataKon}) {
        d->setCalendarPopup(true);
        d->setDisplayFormat(m_format.dateFormat);
    }
    auto* dates = new QHBoxLayout;
    dates->addWidget(m_dataPocz);
    dates->addWidget(new QLabel(QStringLiteral("zakończenia"), page));
    dates->addWidget(m_dataKon);
    form->addRow(QStringLiteral("Data wykonania analizy lub rozpoczęcia karty"), dates);

    m_substance = new QComboBox(page);
    for (const TSubstan& s : m_context.lista_wskaznikow().substances())
        m_substance->addItem(s.nazwa, s.id);
    m_method = new QComboBox(page);
    m_findSubstance = new QPushButton(QStringLiteral("..."), page);
    m_findSubstance->setToolTip(QStringLiteral("Szukaj substancji"));
    m_addSubstance = new QPushButton(QStringLiteral("Nowa"), page);
    m_addSubstance->setToolTip(QStringLiteral("Dodaj nową substancję"));
    connect(m_findSubstance, &QPushButton::clicked, this, &TfrmDane::findSubstance);
    connect(m_addSubstance, &QPushButton::clicked, this, &TfrmDane::addSubstance);
    auto* substance = new QHBoxLayout;
    substance->addWidget(m_substance, 1);
    substance->addWidget(m_findSubstance);
    substance->addWidget(m_addSubstance);
    form->addRow(QStringLiteral("Substancja, wskaźnik"), substance);
    form->addRow(QStringLiteral("Metoda"), m_method);
    // A substance picked by the user brings its own methods with its default one chosen. When the
    // id is not found, 0 is passed for both substance and method.
    connect(m_substance, &QComboBox::currentIndexChanged, this, [this] {
        if (budowanie)
            return;
        const TSubstan* s =
            m_context.lista_wskaznikow().Substancja_z_id(m_substance->currentData().toInt());
        loadMethods(s != nullptr ? s->id : 0, s != nullptr ? s->id_def_met : 0);
    });
    connect(m_method, &QComboBox::currentIndexChanged, this, &TfrmDane::showChosenNames);

    m_person = new QComboBox(page);
    for (const TDaneOsoby& p : m_context.persons().lista_osob())
        m_person->addItem(m_context.persons().fullName(p.id), p.id);
    form->addRow(QStringLiteral("Osoba odpowiedzialna"), m_person);

    m_params = new QLineEdit(page);
    // The limits hold for texts set from the study too: a symbol of 25 characters would appear as
    // its first 20.
    m_params->setMaxLength(100);
    m_instrument = new QLineEdit(page);
    m_instrument->setMaxLength(80);
    m_symbol = new QLineEdit(page);
    m_symbol->setMaxLength(20);
    m_remarks = new QPlainTextEdit(page);
    form->addRow(QStringLiteral("Parametry pracy przyrz."), m_params);
    form->addRow(QStringLiteral("Numer przyrządu"), m_instrument);
    form->addRow(QStringLiteral("Symbol analizy"), m_symbol);
    form->addRow(QStringLiteral("Uwagi"), m_remarks);

    const Ttyp_danych typ = m_work.typ_danych;
    if (typ == cLomira) {
        m_formula = new QComboBox(page);
        for (const char* f : kFormulas)
            m_formula->addItem(QString::fromUtf8(f));
        form->addRow(QStringLiteral("Zastosowany wzór"), m_formula);
    }
    if (typ == cKartaZakresu) {
        m_rangeLow = new QLineEdit(page);
        m_rangeHigh = new QLineEdit(page);
        m_rangeLow->setMaxLength(10);
        m_rangeHigh->setMaxLength(10);
        form->addRow(QStringLiteral("Dolny zakres"), m_rangeLow);
        form->addRow(QStringLiteral("Górny zakres"), m_rangeHigh);
        for (QLineEdit* e : {m_rangeLow, m_rangeHigh})
            connect(e, &QLineEdit::editingFinished, this, [this] {
                if (budowanie)
                    return;
                // The names go into the copy before the grid is rebuilt, so the rebuild already
                // sees them.
                m_work.nazwy_zakr = {m_rangeLow->text(), m_rangeHigh->text()};
                rebuildGrid(true);
            });
    }
    if (typ == cKartaProbSlepych) {
        m_kpsAbsorb = new QCheckBox(
            QStringLiteral("Stężenia zostaną obliczone na podstawie wpisanej absorbancji "), page);
        form->addRow(QStringLiteral("Opcje"), m_kpsAbsorb);
        connect(m_kpsAbsorb, &QCheckBox::toggled, this, [this](bool on) {
            if (budowanie)
                return;
            // The copy is changed before the rebuild, so the grid is laid out for the new way of
            // entry. While the window is being filled this is skipped, and fillFromStudy sets the
            // panel itself.
            m_work.jak_KPS = on ? jStezzAbsorb : jWpisBezposrednio;
            m_kpsPanel->setActive(on);
            rebuildGrid(true);
        });
    }
    if (typ == cKartaOdzysku) {
        auto* box =
            new QGroupBox(QStringLiteral("Sposób wprowadzania danych do obliczenia odzysku"), page);
        auto* v = new QVBoxLayout(box);
        m_recoveryConc =
            new QRadioButton(QStringLiteral("Stężenia w próbie po dodaniu wzorca"), box);
        m_recoveryVolumes =
            new QRadioButton(QStringLiteral("Objętości i stężenia próby i wzorca"), box);
        v->addWidget(m_recoveryConc);
        v->addWidget(m_recoveryVolumes);
        form->addRow(box);
        // One connection serves both radio buttons, since choosing either toggles this one: on
        // means volumes, off means concentrations.
        connect(m_recoveryVolumes, &QRadioButton::toggled, this, [this](bool on) {
            if (budowanie)
                return;
            // The rows keep their points: store what is typed, then lay it out anew.
            // What cannot be stored stays on screen in the old layout.
            const Status written = WriteEntryRows(m_work, m_columns, gridRows(), liczbaProb(),
                                                  m_repeats->value(), m_format);
            if (!written) {
                m_context.prompt().error(QStringLiteral("Niewłaściwe dane"), written.error());
                // Setting the old choice back toggles m_recoveryVolumes again and would re-enter
                // this handler; the raised flag stops that. If volumes were refused,
                // concentrations are ticked and the nested call returns at once.
                const bool wasBuilding = std::exchange(budowanie, true);
                (on ? m_recoveryConc : m_recoveryVolumes)->setChecked(true);
                budowanie = wasBuilding;
                return;
            }
            // Changed only after the rows were written, because they were typed in the old layout.
            // They are in the copy by now, so the rebuild starts from there.
            m_work.jak_Odzysk = on ? zObjetosciRrow : zeStezPW;
            rebuildGrid(false);
        });
    }
    if (typ == cKartaProbPowtorz) {
        m_rangePercent = new QCheckBox(QStringLiteral("Rozstęp w procentach"), page);
        form->addRow(m_rangePercent);
        // m_normPanel is created later, by buildNumericPage. The box must therefore not be toggled
        // before both pages exist, which is why the values are set only in fillFromStudy.
        connect(m_rangePercent, &QCheckBox::toggled, this,
                [this](bool on) { m_normPanel->setRangeInPercent(on); });
    }
    if (IsControlCard(typ)) {
        m_analysts = new QCheckBox(QStringLiteral("Wpis. analityków dla poszcz. analiz"), page);
        form->addRow(m_analysts);
        connect(m_analysts, &QCheckBox::toggled, this, [this](bool on) {
            if (budowanie)
                return;
            m_work.WpisAnalitykow = on;
            rebuildGrid(true);
        });
    }
    return page;
}

void TfrmDane::buildNumericPage() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    m_count = new QSpinBox(page);
    m_count->setRange(0, kMaxPunktow);
    m_auto = new QCheckBox(QStringLiteral("Autom."), page);
    m_repeats = new QSpinBox(page);
    // The lower limit depends on the study type, so fillFromStudy raises a smaller stored number
    // to the same limit.
    m_repeats->setRange(MinRepeats(m_work.typ_danych), kMaxOdczytow);
    top->addWidget(new QLabel(QStringLiteral("Liczba prób"), page));
    top->addWidget(m_count);
    top->addWidget(m_auto);
    auto* repeatsLabel = new QLabel(QStringLiteral("Liczba powtórzeń analiz"), page);
    top->addWidget(repeatsLabel);
    top->addWidget(m_repeats);
    // Types without repeats hide the field but keep it, because its value is still passed on when
    // the rows are written.
    repeatsLabel->setVisible(HasRepeats(m_work.typ_danych));
    m_repeats->setVisible(HasRepeats(m_work.typ_danych));

    buildGrid(page);
    // With automatic counting the number of samples is not typed, so its field is enabled only
    // while the box is off and the window is editable.
    connect(m_auto, &QCheckBox::toggled, this, [this](bool on) {
        m_count->setEnabled(!on && !m_readOnly);
        recount();
    });
    connect(m_count, &QSpinBox::valueChanged, this, &TfrmDane::recount);
    connect(m_repeats, &QSpinBox::valueChanged, this, [this] {
        if (!budowanie)
            rebuildGrid(true);
    });

    auto* clip = new QHBoxLayout;
    // Only copying works in read-only mode; the grid's signal recounts the measurements.
    const auto clipButton = [&](const QString& caption, bool modifies, auto action) {
        // Read-only mode is tested at the click, since applyReadOnly leaves these push buttons
        // enabled. The action is captured by value because it outlives this call.
        auto* b = new QPushButton(caption, page);
        connect(b, &QPushButton::clicked, this, [this, modifies, action] {
            if (!(modifies && m_readOnly))
                action();
        });
        clip->addWidget(b);
    };
    clipButton(QStringLiteral("Wytnij"), true, [this] { m_grid->cutCommand(); });
    clipButton(QStringLiteral("Kopiuj"), false, [this] { m_grid->copyCommand(); });
    clipButton(QStringLiteral("Wklej"), true, [this] { m_grid->pasteCommand(); });
    clipButton(QStringLiteral("i"), false, [this] { showComputedInfo(); });
    clipButton(QStringLiteral("Dixon"), false, [this] { screenOutliers(OutlierTest::Dixon); });
    clipButton(QStringLiteral("Grubbs"), false, [this] { screenOutliers(OutlierTest::Grubbs); });

    clip->addStretch();
    top->addStretch();
    layout->addLayout(top);
    layout->addLayout(clip);

    auto* body = new QHBoxLayout;
    body->addWidget(m_grid, 1);
    auto* side = new QVBoxLayout;
    // Created for every type, as other methods use it without a null test; it hides itself where
    // it does not apply.
    m_normPanel = new NormativeValuesPanel(m_work.typ_danych, m_context.prompt(),
                                           m_format.decimalSeparator, page);
    connect(m_normPanel, &NormativeValuesPanel::referenceMaterialRequested, this,
            &TfrmDane::insertReferenceMaterial);
    connect(m_normPanel, &NormativeValuesPanel::groupRequested, this, &TfrmDane::insertGroup);
    side->addWidget(m_normPanel);
    // Needs a data module, because it stores its choices itself. It works on m_study and not on
    // the copy, so those choices survive a cancel. Elsewhere the pointer stays null and must be
    // tested.
    if (NormativeValuesPanel::appliesTo(m_work.typ_danych) && m_context.dataModule()) {
        m_previousCard =
            new PreviousCardPanel(*m_context.dataModule(), m_study, m_context.prompt(), page);
        side->addWidget(m_previousCard);
    }
    m_kpsPanel = new BlankCoefficientsPanel(m_context.prompt(), m_format.decimalSeparator, page);
    m_kpsPanel->setVisible(m_work.typ_danych == cKartaProbSlepych);
    connect(m_kpsPanel, &BlankCoefficientsPanel::importRequested, this,
            &TfrmDane::importCoefficients);
    side->addWidget(m_kpsPanel);
    side->addStretch();
    body->addLayout(side);
    layout->addLayout(body, 1);
    m_pages->addTab(page, QStringLiteral("Dane liczbowe"));
}

// Fills the method list for a substance and chooses methodId. An id not in the list falls back to
// the first method, and an empty list to no choice: with ids 4 and 9, asking for 9 gives index 1
// and asking for 7 gives index 0.
void TfrmDane::loadMethods(int substanceId, int methodId) {
    // Clearing and adding items change the current index, and each change would otherwise rebuild
    // the grid. The former value is restored instead of false, because fillFromStudy calls this
    // while its own filling is still going on.
    const bool wasBuilding = std::exchange(budowanie, true);
    m_method->clear();
    if (const TSubstan* s = m_context.lista_wskaznikow().Substancja_z_id(substanceId)) {
        for (const Tmetoda& m : s->metody)
            m_method->addItem(m.nazwa, m.id);
    }
    const int at = m_method->findData(methodId);
    m_method->setCurrentIndex(at >= 0 ? at : (m_method->count() > 0 ? 0 : -1));
    budowanie = wasBuilding;
    // One refresh for the whole change; it does nothing when the caller is itself still filling.
    showChosenNames();
}

void TfrmDane::showChosenNames() {
    if (budowanie)
        return;
    // Headers and automatic axis titles name the substance and method chosen on
    // screen, long before the study is stored with them.
    m_work.id_substan = m_substance->currentData().toInt();
    // With nothing chosen currentData is empty and gives 0, the same as no method. Both ids must
    // be set before the grid and the titles are refreshed, as the titles are made from the copy.
    m_work.id_metody = m_method->currentData().toInt();
    rebuildGrid(true);
    m_mainChart->showAutomaticTitles(m_work);
    m_secondChart->showAutomaticTitles(m_work);
}

// Puts the copy into the controls with budowanie raised throughout, then builds the grid once at
// the end. A new control whose handler changes m_work needs the same guard, or filling would write
// back into the copy.
void TfrmDane::fillFromStudy() {
    budowanie = true;
    const TLomiraV& s = m_work;
    m_dataPocz->setDate(shownDate(s.data_pocz));
    m_dataKon->setDate(shownDate(s.data_kon));
    m_substance->setCurrentIndex(m_substance->findData(s.id_substan));
    loadMethods(s.id_substan, s.id_metody);
    // The study's own person is preferred, then the one logged in, then the first in the list; an
    // empty list leaves no choice.
    int person = m_person->findData(s.id_osoby);
    if (person < 0 && m_context.persons().zalogowany_id() != 0)
        person = m_person->findData(m_context.persons().zalogowany_id());
    m_person->setCurrentIndex(person >= 0 ? person : (m_person->count() > 0 ? 0 : -1));
    m_params->setText(s.param_pracy_przyrz);
    m_instrument->setText(s.nr_przyrz);
    m_symbol->setText(s.symbol);
    m_remarks->setPlainText(s.uwagi.join(QLatin1Char('\n')));
    // A formula number past the last one in the list is shown as the linear one.
    if (m_formula != nullptr)
        m_formula->setCurrentIndex(s.domyslny_wzor <= kWielomian3st ? s.domyslny_wzor : kLiniowa);
    if (m_rangeLow != nullptr) {
        m_rangeLow->setText(s.nazwy_zakr[0]);
        m_rangeHigh->setText(s.nazwy_zakr[1]);
    }
    if (m_kpsAbsorb != nullptr)
        m_kpsAbsorb->setChecked(s.jak_KPS == jStezzAbsorb);
    if (m_recoveryConc != nullptr)
        (s.jak_Odzysk == zObjetosciRrow ? m_recoveryVolumes : m_recoveryConc)->setChecked(true);
    if (m_rangePercent != nullptr)
        m_rangePercent->setChecked(s.RozstepProcnaWykr);
    if (m_analysts != nullptr)
        m_analysts->setChecked(s.WpisAnalitykow);
    m_normPanel->fill(s);
    m_kpsPanel->fill(s);
    // The handler of the absorbance box returned early during the filling, so the panel's state
    // has to be set here.
    m_kpsPanel->setActive(s.jak_KPS == jStezzAbsorb);
    m_mainChart->fill(s);
    m_secondChart->fill(s);
    // A stored 1 with a minimum of 2 is shown as 2.
    m_repeats->setValue(std::max(s.ilepowt(), MinRepeats(s.typ_danych)));
    m_count->setValue(s.ile());
    m_count->setEnabled(!m_auto->isChecked());
    budowanie = false;
    rebuildGrid(false);
}

void TfrmDane::applyReadOnly() {
    if (!m_readOnly)
        return;
    // Only input controls are disabled. Labels, tabs and push buttons stay usable, so a viewer can
    // still change pages and copy.
    for (QWidget* w : m_pages->findChildren<QWidget*>()) {
        if (qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
            qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) ||
            qobject_cast<QSpinBox*>(w) || qobject_cast<QDateEdit*>(w) ||
            qobject_cast<QPlainTextEdit*>(w))
            w->setEnabled(false);
    }
    // Disabling the fields from outside is not enough: the normative panel, for one, enables its
    // range fields by its own flag and must know that it is read-only.
    m_normPanel->setReadOnly(true);
    m_kpsPanel->setReadOnly(true);
    m_mainChart->setReadOnly(true);
    m_secondChart->setReadOnly(true);
    // The panel stores its choice at once, so a viewer must not reach it.
    if (m_previousCard != nullptr)
        m_previousCard->setEnabled(false);
    m_findSubstance->setEnabled(false);
    m_addSubstance->setEnabled(false);
    // The grid is made read-only and not disabled, so that its cells can still be copied.
    m_grid->cells().setReadOnly(true);
    m_ok->hide();
}

// Lists what the window holds as plain texts in a fixed order, so two calls can be compared
// directly. Typing something and then restoring it counts as no change.
QStringList TfrmDane::enteredState() const {
    QStringList state;
    for (const QStringList& row : gridRows())
        state << row.join(QLatin1Char('\t'));
    // Rejected readings are marked in the copy and not in a field, so they are added separately.
    // Going through all kMaxPunktow points keeps the number of entries independent of how many are
    // in use. A point with the second of three readings rejected gives \"010\".
    for (int i = 1; i <= kMaxPunktow; ++i) {
        QString flags;
        for (const bool rejected : m_work.Punkt(i).odrzuc_odczyt)
            flags += rejected ? QLatin1Char('1') : QLatin1Char('0');
        state << flags;
    }
    for (const QWidget* w : m_pages->findChildren<QWidget*>()) {
        // The grid's cells were already added above as rows, so widgets inside it are left out.
        if (m_grid->isAncestorOf(w))
            continue;
        // The line edit inside a spin box or date field is found as well, so its text appears
        // twice, which does not disturb the comparison. Labels and plain buttons are not listed,
        // so the compared cards, already stored by their panel, never count as unsaved.
        if (const auto* line = qobject_cast<const QLineEdit*>(w))
            state << line->text();
        else if (const auto* text = qobject_cast<const QPlainTextEdit*>(w))
            state << text->toPlainText();
        else if (const auto* box = qobject_cast<const QComboBox*>(w))
            state << box->currentText();
        else if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(w))
            state << spin->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(w);
                 button != nullptr && button->isCheckable())
            state << (button->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    }
    return state;
}

// Escape and closing the window come here too, so the question covers them as well as the button.
// A viewer is never asked, having nothing to save.
void TfrmDane::reject() {
    if (!m_readOnly && enteredState() != m_openedState &&
        !m_context.prompt().askYesNo(QStringLiteral("Potwierdzenie"),
                                     QStringLiteral("Wprowadzone zmiany nie zostaną zapisane. "
                                                    "Zamknąć okno bez zapisu?")))
        return;
    QDialog::reject();
}

void TfrmDane::accept() {
    // When writeControls fails the study has not been touched yet, so the window just stays open.
    if (m_readOnly || !writeControls())
        return;
    // The study takes the copy only for the store; a failed store gives it back
    // its old content and the window stays open with what was typed.
    TLomiraV before(m_study.Srodowisko());
    before.Assign(m_study);
    // The panel chooses the compared cards on the study itself and stores them at once;
    // the copy still counts those the study had when the window opened.
    m_work.ile_porown_kart = m_study.ile_porown_kart;
    m_study.Assign(m_work);
    if (!SaveEnteredStudy(m_context, m_study)) {
        // Only the study is put back; m_work keeps the entered values, so OK can be pressed again.
        m_study.Assign(before);
        return;
    }
    m_study.TestujZaleznLogarytm();
    // The study is stored by now, so a choice that cannot be remembered is only told.
    IniFile settings(m_context.userSettingsFile());
    // Reached only after a successful store, so cancelling also forgets a change of the \"Autom.\"
    // box.
    if (!settings.writeBool(kSeriesSection, kSeriesKey, m_auto->isChecked()))
        m_context.prompt().settingsNotWritten(settings.path());
    QDialog::accept();
}

} // namespace lomira
