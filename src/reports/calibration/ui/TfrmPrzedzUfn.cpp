/*
 * Calculates confidence limits for values typed into a grid and prints them on request. Edits of
 * the input column start a short timer, while the precision, repeat and mode controls call
 * recalculate() at once; it rewrites the result columns and collects the readable rows in m_rows,
 * which showReport() prints. The study's curve is used as it stands, so it has to be fitted before
 * the dialog calculates.
 */
#include "reports/calibration/ui/TfrmPrzedzUfn.h"

#include "model/TLomiraV.h"
#include "reports/calibration/ConfidenceBandReport.h"
#include "reports/script/ShowReport.h"
#include "reports/ui/TPopupGrid.h"
#include "stats/StudentT.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>
#include <array>

namespace lomira {

namespace {

constexpr int kColumns = 5;
// Column 0 is fixed, this one takes the typed values and columns 2 to 4 hold the results.
constexpr int kInputColumn = 1;
constexpr std::array<int, kColumns> kWidths{36, 100, 110, 142, 142};
constexpr int kHeaderHeight = 46;
constexpr int kInitialRows = 10;
constexpr int kRecalculationDelayMs = 400;

// Tells an entry from a blank row: "abc" counts as blank, "1a" as an entry that cannot be read.
bool HasDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// Blanks removed, a comma or a point as the separator.
std::optional<double> ParseInput(const QString& text) {
    QString plain = text;
    plain.remove(QLatin1Char(' ')).replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = plain.toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

} // namespace

TfrmPrzedzUfn::TfrmPrzedzUfn(TLomiraV& study, CalibrationReportSettings settings,
                             ReportScript& script, ReportViewer& viewer, Prompt& prompt,
                             QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_study(study)
    , m_settings(std::move(settings))
    , m_script(script)
    , m_viewer(viewer) {
    setWindowTitle(QStringLiteral("Przedział ufności dla krzywej kalibracji"));
    // The controls come first, as the two calls after it need the grid and the titles depend on
    // the chosen mode. The row count is set by hand because the spin box got its value before its
    // signal was connected.
    buildControls();
    setTitles();
    setRowCount(kInitialRows);
}

void TfrmPrzedzUfn::buildControls() {
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("Liczba punktów"), this));
    m_ilePktse = new QSpinBox(this);
    m_ilePktse->setObjectName(QStringLiteral("ilePktse"));
    m_ilePktse->setRange(1, kMaxPunktow);
    m_ilePktse->setValue(kInitialRows);
    top->addWidget(m_ilePktse);
    m_precCb = new QCheckBox(QStringLiteral("uwzględniać precyzję"), this);
    m_precCb->setObjectName(QStringLiteral("precCb"));
    top->addWidget(m_precCb);
    m_powtlbl = new QLabel(QStringLiteral("Liczba powtórzeń odczytów"), this);
    m_powtlbl->setObjectName(QStringLiteral("powtlbl"));
    top->addWidget(m_powtlbl);
    m_mSe = new QSpinBox(this);
    m_mSe->setObjectName(QStringLiteral("mSe"));
    m_mSe->setRange(1, kMaxOdczytow);
    top->addWidget(m_mSe);
    auto* box = new QGroupBox(QStringLiteral("Wpisywane"), this);
    auto* boxLayout = new QHBoxLayout(box);
    m_CoRg = new QButtonGroup(this);
    m_CoRg->setObjectName(QStringLiteral("CoRg"));
    const QStringList modes{QStringLiteral("stężenia"), QStringLiteral("absorbancje")};
    for (int i = 0; i < modes.size(); ++i) {
        auto* radio = new QRadioButton(modes.at(i), box);
        m_CoRg->addButton(radio, i);
        boxLayout->addWidget(radio);
    }
    m_CoRg->button(0)->setChecked(true);
    top->addWidget(box);
    layout->addLayout(top);

    m_wzorLbl = new QLabel(m_study.zapis_wzoru(), this);
    m_wzorLbl->setObjectName(QStringLiteral("wzorLbl"));
    layout->addWidget(m_wzorLbl);

    m_pg = new TPopupGrid(m_prompt, this);
    m_pg->setObjectName(QStringLiteral("pg"));
    TGridModel& cells = m_pg->cells();
    cells.setSize(0, kColumns);
    cells.setFixedColumns(1);
    // Whatever is typed is taken: a row without a digit is skipped, any other that is no
    // number shows "?".
    m_pg->setOnValidateInput([](int, int, const QString&) { return true; });
    cells.setModifiableOf([](int, int col) { return col == kInputColumn; });
    cells.setAlignmentOf([](int, int col) -> std::optional<Qt::Alignment> {
        if (col > kInputColumn)
            return Qt::AlignRight | Qt::AlignVCenter;
        return std::nullopt;
    });
    m_pg->SetExtraMenuItems(0b1);
    m_pg->verticalHeader()->hide();
    m_pg->horizontalHeader()->setMinimumHeight(kHeaderHeight);
    for (int c = 0; c < kColumns; ++c)
        m_pg->setColumnWidth(c, kWidths[static_cast<std::size_t>(c)]);
    layout->addWidget(m_pg);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_raport = new QPushButton(QStringLiteral("&Raport"), this);
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    buttons->addWidget(m_raport);
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_timer = new QTimer(this);
    // Starting a running timer restarts its wait, so a burst of edits leads to one recalculation:
    // edits at 0, 200 and 350 ms give one at 750 ms.
    m_timer->setSingleShot(true);
    m_timer->setInterval(kRecalculationDelayMs);

    const auto enablePrecision = [this](bool on) {
        m_mSe->setEnabled(on);
        m_powtlbl->setEnabled(on);
    };
    // toggled is not sent for the initial unchecked state, so the repeat count is disabled by
    // hand.
    enablePrecision(false);
    connect(m_precCb, &QCheckBox::toggled, this, enablePrecision);
    connect(m_precCb, &QCheckBox::toggled, this, &TfrmPrzedzUfn::recalculate);
    connect(m_mSe, &QSpinBox::valueChanged, this, &TfrmPrzedzUfn::recalculate);
    connect(m_ilePktse, &QSpinBox::valueChanged, this, &TfrmPrzedzUfn::setRowCount);
    // The typed numbers stay and are read anew as the other quantity, so the titles have to change
    // together with the results.
    connect(m_CoRg, &QButtonGroup::idClicked, this, [this] {
        setTitles();
        recalculate();
    });
    connect(&cells, &TGridModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                // Passes a changed range that takes in the input column: columns 0 to 1 do, 2 to 4
                // do not. m_filling holds back signals raised while recalculate() writes its
                // results, so that its own output cannot start the timer again.
                if (!m_filling && topLeft.column() <= kInputColumn &&
                    bottomRight.column() >= kInputColumn)
                    m_timer->start();
            });
    connect(m_timer, &QTimer::timeout, this, &TfrmPrzedzUfn::recalculate);
    connect(m_raport, &QPushButton::clicked, this, &TfrmPrzedzUfn::showReport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

BandInput TfrmPrzedzUfn::mode() const {
    return m_CoRg->checkedId() == 1 ? BandInput::Odczyt : BandInput::Stezenie;
}

void TfrmPrzedzUfn::setTitles() {
    m_pg->cells().setHeaders(ConfidenceBandTitles(mode()));
}

void TfrmPrzedzUfn::setRowCount(int rows) {
    m_pg->ChangeRowCount(rows, true, false);
}

void TfrmPrzedzUfn::recalculate() {
    TGridModel& cells = m_pg->cells();
    const int rows = cells.rowCount();
    const auto input = [&cells](int r) { return cells.cell(r, kInputColumn); };
    bool any = false;
    for (int r = 0; r < rows && !any; ++r)
        any = HasDigit(input(r));
    if (!any)
        return;
    const QScopedValueRollback filling(m_filling, true);
    const double t = TKryt95(m_study.nF());
    // 0 stands for precision left out; with the box checked the number of repeated readings, at
    // least 1, is passed on.
    const int m = m_precCb->isChecked() ? m_mSe->value() : 0;
    const QChar separator = m_study.Ustawienia().decimalSeparator;
    m_rows.clear();
    for (int r = 0; r < rows; ++r) {
        // Old results go first, so a row whose input was emptied does not keep the figures of an
        // earlier value.
        for (int c = kInputColumn + 1; c < kColumns; ++c)
            cells.setCell(r, c, QString());
        if (!HasDigit(input(r)))
            continue;
        const std::optional<double> value = ParseInput(input(r));
        // The question marks stay for an entry that has digits but is no number; a readable one
        // replaces them and is kept for the report. Inputs "0,5", "", "1a" and "2" leave two rows
        // in m_rows.
        QStringList texts{QStringLiteral("?"), QStringLiteral("?"), QStringLiteral("?")};
        if (value) {
            m_rows.push_back(
                ConfidenceBandRow(m_study, m_study.ZaleznoscLog, mode(), *value, m, t));
            texts = BandRowTexts(m_rows.back(), separator);
        }
        for (int c = 0; c < texts.size(); ++c)
            cells.setCell(r, kInputColumn + 1 + c, texts.at(c));
    }
}

void TfrmPrzedzUfn::showReport() {
    // Empty until a recalculation has found a readable number, and then there is nothing to print.
    if (m_rows.empty())
        return;
    PrintConfidenceBand(m_script, m_study, m_settings, mode(), m_rows);
    ShowReport(m_script, m_viewer);
}

} // namespace lomira
