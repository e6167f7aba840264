/*
 * Edits the title, axis titles and, for the main chart, the card's own chart options of one of a
 * study's two charts. fill() copies the texts from the study into the page and store() writes them
 * back; until then edits stay in the page. Each axis keeps two texts, the user's and the automatic
 * one, and showAxis() puts the one chosen by the check box into the edit. insertDefaults() relies
 * on defaults gathered by showAutomaticTitles(), which fill() runs first.
 */
#include "app/entry/ui/ChartTitlesPage.h"

#include "charts/study/ui/TfrmOpcjeWykrShew.h"
#include "charts/ui/ChartTitleLength.h"
#include "model/ChartTitleLimits.h"
#include "model/TLomiraV.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace lomira {

namespace {

// One chart's texts as the study keeps them.
struct ChartTexts {
    QStringList lines;
    // Index 0 is the X axis and 1 the Y axis. fill(), store() and insertDefaults() pair these with
    // m_axes by position, so the order must be the same in both.
    std::array<QString, 2> axes;
    std::array<bool, 2> automatic{};
};

ChartTexts textsOf(const TLomiraV& s, ChartTitlesPage::Chart chart) {
    if (chart == ChartTitlesPage::mainChart)
        return {s.TytulWykrP,
                {s.Ftytul_osi_x, s.Ftytul_osi_Y},
                {s.tytul_osi_x_autom, s.tytul_osi_Y_autom}};
    return {s.TytulWykr2,
            {s.Ftytul_osi_x2, s.Ftytul_osi_Y2},
            {s.tytul_osi_x_autom2, s.tytul_osi_Y_autom2}};
}

// The mirror of textsOf(): a field added to one must be added to the other, or a title would be
// read and not written back.
void setTexts(TLomiraV& s, ChartTitlesPage::Chart chart, const ChartTexts& t) {
    if (chart == ChartTitlesPage::mainChart) {
        s.TytulWykrP = t.lines;
        s.Ftytul_osi_x = t.axes[0];
        s.Ftytul_osi_Y = t.axes[1];
        s.tytul_osi_x_autom = t.automatic[0];
        s.tytul_osi_Y_autom = t.automatic[1];
    } else {
        s.TytulWykr2 = t.lines;
        s.Ftytul_osi_x2 = t.axes[0];
        s.Ftytul_osi_Y2 = t.axes[1];
        s.tytul_osi_x_autom2 = t.automatic[0];
        s.tytul_osi_Y_autom2 = t.automatic[1];
    }
}

// The card's own mean-chart options only mean something where the main chart is a
// Shewhart-type card.
bool hasMeanChart(Ttyp_danych typ) {
    return typ != cLomira && typ != cCusum;
}

} // namespace

ChartPageCaptions ChartTitlePageCaptions(Ttyp_danych typ) {
    switch (typ) {
    case cLomira:
        return {QStringLiteral("Wykres krzywej kalibracji"), QStringLiteral("Wykres reszt"), true};
    case cCusum:
        return {QStringLiteral("Wykres CUSUM"), QStringLiteral("Wykres Shewharta"), false};
    case cKartaProbPowtorz:
        return {QStringLiteral("Wykres średniej"), QStringLiteral("Wykres rozstępu"), true};
    case cKartaOdzysku:
        return {QStringLiteral("Wykres Shewharta"), QStringLiteral("Wykres krzywej kalibr."), true};
    // These types share the captions after the switch. With no default label, a compiler can warn
    // when a new study type has no case here.
    case cShewhart:
    case cKartaProbSlepych:
    case cKartaZakresu:
        break;
    }
    return {QStringLiteral("Wykres Shewharta"), QStringLiteral("Wykres CUSUM"), true};
}

ChartTitlesPage::ChartTitlesPage(Chart chart, QWidget* parent)
    : QWidget(parent)
    , m_chart(chart) {
    auto* form = new QFormLayout(this);
    m_title = new QPlainTextEdit(this);
    m_title->setTabChangesFocus(true);
    // QPlainTextEdit has no length limit of its own, so the length is checked after every change,
    // including text set by fill() or insertDefaults().
    connect(m_title, &QPlainTextEdit::textChanged, this,
            [this] { KeepChartTitleWithin(*m_title, kChartTitleLength); });
    form->addRow(QStringLiteral("Tytuł wykresu"), m_title);
    addAxisRow(*form, QStringLiteral("Tytuł osi X"), m_axes[axisX]);
    addAxisRow(*form, QStringLiteral("Tytuł osi Y"), m_axes[axisY]);
    // Only the main chart's page gets this row; the other methods recognise the second chart's
    // page by a null m_ownOptions.
    if (chart == mainChart) {
        m_ownOptions = new QCheckBox(QStringLiteral("Nietypowe opcje "), this);
        m_ownOptionsButton = new QPushButton(QStringLiteral("Opcje wykresu..."), this);
        m_ownOptionsButton->setToolTip(
            QStringLiteral("Opcje wykresu Shewharta przyjmowane tylko dla tej karty"));
        auto* optionsRow = new QHBoxLayout;
        optionsRow->addWidget(m_ownOptions);
        optionsRow->addWidget(m_ownOptionsButton);
        optionsRow->addStretch();
        form->addRow(optionsRow);
        connect(m_ownOptions, &QCheckBox::toggled, this, &ChartTitlesPage::showOwnOptionsButton);
        connect(m_ownOptionsButton, &QPushButton::clicked, this, &ChartTitlesPage::editOwnOptions);
    }
    m_defaults = new QPushButton(QStringLiteral("Wstaw napisy domyślne"), this);
    m_defaults->setToolTip(QStringLiteral("Wstawia tytuły przyjmowane domyślnie dla tego rodzaju "
                                          "badania"));
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(m_defaults);
    buttonRow->addStretch();
    form->addRow(buttonRow);
    connect(m_defaults, &QPushButton::clicked, this, &ChartTitlesPage::insertDefaults);
}

// The connections below hold a reference to `axis`, so it must be an element of m_axes that stays
// in place as long as the widgets live, not a local or a copy.
void ChartTitlesPage::addAxisRow(QFormLayout& form, const QString& label, Axis& axis) {
    axis.edit = new QLineEdit(this);
    axis.autom = new QCheckBox(QStringLiteral("autom. "), this);
    auto* row = new QHBoxLayout;
    row->addWidget(axis.edit, 1);
    row->addWidget(axis.autom);
    form.addRow(label, row);
    // The user's text follows the edit only while it shows the user's own title.
    connect(axis.edit, &QLineEdit::textChanged, this, [&axis](const QString& text) {
        // A check box changes state before it emits toggled, so when showAxis() sets the automatic
        // title the box is already checked and the user's text survives for when it is unchecked
        // again.
        if (!axis.autom->isChecked())
            axis.manual = text;
    });
    connect(axis.autom, &QCheckBox::toggled, this, [this, &axis] { showAxis(axis); });
}

int ChartTitlesPage::axisTitleLength() const {
    return m_chart == mainChart ? kMainAxisTitleLength : kSecondAxisTitleLength;
}

// Brings the edit in line with the check box, the two kept texts and read-only mode. Call it after
// changing any of these in code.
void ChartTitlesPage::showAxis(Axis& axis) {
    const bool automatic = axis.autom->isChecked();
    // The limit is lifted before the automatic title comes in and set after the user's
    // own, so that it cuts only the user's text.
    if (automatic) {
        axis.edit->setMaxLength(kUnlimitedTitleLength);
        axis.edit->setText(axis.automatic);
    } else {
        axis.edit->setText(axis.manual);
        axis.edit->setMaxLength(axisTitleLength());
    }
    axis.edit->setEnabled(!automatic && !m_readOnly);
}

void ChartTitlesPage::showAutomaticTitles(const TLomiraV& study) {
    // The type's defaults and automatic titles come from a copy, so the study keeps its own.
    TLomiraV defaults(study.Srodowisko());
    defaults.Assign(study);
    defaults.Wstaw_napisy();
    // Taken before any ParseToken call, so insertDefaults() puts back the texts in the form in
    // which the study stores them.
    const ChartTexts own = textsOf(defaults, m_chart);
    m_defaultLines = own.lines;
    m_defaultAxes = own.axes;
    // Shown as the chart will print them, with the study's names and units in place.
    m_axes[axisX].automatic = defaults.ParseToken(m_chart == mainChart ? defaults.Tytul_osi_X()
                                                                       : defaults.Tytul_osi_X2());
    m_axes[axisY].automatic = defaults.ParseToken(m_chart == mainChart ? defaults.Tytul_osi_Y()
                                                                       : defaults.Tytul_osi_Y2());
    // An axis in automatic mode picks up the new title at once; the others get their own text
    // again.
    for (Axis& axis : m_axes)
        showAxis(axis);
}

void ChartTitlesPage::fill(const TLomiraV& study) {
    showAutomaticTitles(study);
    const ChartTexts texts = textsOf(study, m_chart);
    m_title->setPlainText(texts.lines.join(QLatin1Char('\n')));
    for (std::size_t a = 0; a < m_axes.size(); ++a) {
        Axis& axis = m_axes.at(a);
        axis.manual = texts.axes.at(a);
        // setChecked() would call showAxis() through toggled only if the state changed. Blocking
        // the signal and calling it directly gives one refresh in both cases.
        const QSignalBlocker quiet(axis.autom);
        axis.autom->setChecked(texts.automatic.at(a));
        showAxis(axis);
    }
    if (m_ownOptions != nullptr) {
        m_meanChart = hasMeanChart(study.typ_danych);
        m_options = study.Wewn_Opcje_wykr_shewh;
        m_ownOptions->setChecked(study.nietypowe_opcje_shewh);
        m_ownOptions->setVisible(m_meanChart);
        // Called directly because toggled is silent when the tick stays the same, while
        // m_meanChart may have changed with the study type.
        showOwnOptionsButton();
    }
}

void ChartTitlesPage::store(TLomiraV& study) const {
    ChartTexts texts;
    const QString title = m_title->toPlainText();
    // Splitting an empty text would give a list of one empty line; the test keeps an empty title
    // as an empty list.
    if (!title.isEmpty())
        texts.lines = title.split(QLatin1Char('\n'));
    for (std::size_t a = 0; a < m_axes.size(); ++a) {
        // The user's text is stored even while the automatic title is shown. It may then not have
        // passed through the edit's limit, so it is cut here.
        texts.axes.at(a) = m_axes.at(a).manual.left(axisTitleLength());
        texts.automatic.at(a) = m_axes.at(a).autom->isChecked();
    }
    setTexts(study, m_chart, texts);
    if (m_ownOptions != nullptr) {
        study.nietypowe_opcje_shewh = m_ownOptions->isChecked();
        // Stored even when the box is unticked, so ticking it later brings the same options back.
        study.Wewn_Opcje_wykr_shewh = m_options;
    }
}

void ChartTitlesPage::insertDefaults() {
    m_title->setPlainText(m_defaultLines.join(QLatin1Char('\n')));
    for (std::size_t a = 0; a < m_axes.size(); ++a) {
        Axis& axis = m_axes.at(a);
        // Replaces the user's own axis title as well, so unticking the box afterwards offers the
        // default text for editing.
        axis.manual = m_defaultAxes.at(a);
        const QSignalBlocker quiet(axis.autom);
        axis.autom->setChecked(true);
        showAxis(axis);
    }
}

void ChartTitlesPage::showOwnOptionsButton() {
    // Both tests are needed: the box is hidden for a study without a mean chart but may still be
    // ticked.
    m_ownOptionsButton->setVisible(m_meanChart && m_ownOptions->isChecked());
}

void ChartTitlesPage::editOwnOptions() {
    TfrmOpcjeWykrShew dialog(m_options, this);
    // The accepted options wait in m_options and reach the study only with store().
    if (dialog.exec() == QDialog::Accepted)
        m_options = dialog.opcje();
}

void ChartTitlesPage::setReadOnly(bool readOnly) {
    // Set before the loop because showAxis() reads it: leaving read-only mode must not enable the
    // edit of an axis that shows its automatic title.
    m_readOnly = readOnly;
    m_title->setReadOnly(readOnly);
    for (Axis& axis : m_axes) {
        axis.autom->setEnabled(!readOnly);
        showAxis(axis);
    }
    if (m_ownOptions != nullptr) {
        m_ownOptions->setEnabled(!readOnly);
        m_ownOptionsButton->setEnabled(!readOnly);
    }
    m_defaults->setEnabled(!readOnly);
}

} // namespace lomira
