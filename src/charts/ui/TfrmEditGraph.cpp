/*
 * Builds a tabbed editor for one chart and writes accepted edits straight into that chart, then
 * announces them with changed(). Page builders pair a filler, which copies from chart to control,
 * with a handler, which copies back. Wypeln runs the fillers with m_filling set, so that signals
 * raised by filling are not taken for user edits. One set of controls serves all axes, series or
 * extra lines: the lambdas look up the current one through m_axis, m_series and m_extraLine at
 * each call. Axis scale values and extra-line values are parsed before they are stored.
 */
#include "charts/ui/TfrmEditGraph.h"

#include "base/NumberParse.h"
#include "base/Prompt.h"
#include "charts/QtCanvas.h"
#include "charts/TRGraph.h"
#include "charts/ui/ChartControls.h"
#include "charts/ui/ChartTitleLength.h"
#include "charts/ui/TfrmLineProp.h"
#include "model/ChartTitleLimits.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFontDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace lomira {

namespace {

// These are the values sent with changed(). The frame, fit and line scaling boxes and the grid
// controls send kRepaint; fonts, colours, combo choices, the axis scale and extra-line values and
// captions send kRecord.
constexpr int kRecord = 1;
constexpr int kRepaint = 0;

QFont dialogFont(const TFontInfo& font) {
    QFont result(font.name);
    // QFont accepts only sizes above zero, so a stored size of 0 or less opens the dialog at 1
    // point.
    result.setPointSizeF(font.size > 0 ? font.size : 1);
    result.setBold(font.style & fsBold);
    result.setItalic(font.style & fsItalic);
    result.setUnderline(font.style & fsUnderline);
    result.setStrikeOut(font.style & fsStrikeOut);
    return result;
}

// A QFont carries no colour, so the caller passes in the one in use. Without it, picking another
// font would reset the text colour to whatever a new TFontInfo holds.
TFontInfo chosenFont(const QFont& font, TColor color) {
    TFontInfo result;
    result.name = font.family();
    result.size = font.pointSizeF() > 0 ? font.pointSizeF() : font.pointSize();
    result.style = (font.bold() ? fsBold : 0) | (font.italic() ? fsItalic : 0) |
                   (font.underline() ? fsUnderline : 0) | (font.strikeOut() ? fsStrikeOut : 0);
    result.color = color;
    return result;
}

// The field rounds to one decimal and clamps to its range, but filling does not write back. A
// chart value of 12.34 is shown as 12.3 and stays 12.34 in the chart until the user changes the
// field.
QDoubleSpinBox* percentField(double max = 100) {
    auto* field = new QDoubleSpinBox;
    field->setRange(0, max);
    field->setDecimals(1);
    return field;
}

QComboBox* alignmentBox(const QStringList& captions) {
    auto* box = new QComboBox;
    box->addItems(captions);
    return box;
}

// The order matters: bindChoice casts the row number to TAlignment, so row 0 is stored as the
// enumerator with value 0, and so on. Reordering or inserting captions changes what a choice
// means.
const QStringList kAlignments{QStringLiteral("Na lewo"), QStringLiteral("Na prawo"),
                              QStringLiteral("Centruj")};

// One field of an axis scale: the user's value, its "automatycznie" flag, the computed value.
struct ScaleField {
    // Pointers to members let the same code work on any of the three scale values of whichever
    // axis is chosen, in place of three copies that differ in field names.
    double TRAxis::*user;
    bool TRAxis::*automatic;
    double TRAxis::*computed;
};
// The row number is shared knowledge: 0 is the minimum, 1 the maximum, 2 the step. The captions
// and control arrays in axesPage, kMinimum and kMaximum, and the argument of setAutomatic follow
// the same order.
constexpr ScaleField kScaleFields[3] = {
    {&TRAxis::Start, &TRAxis::AutMin, &TRAxis::AutoMin},
    {&TRAxis::Stop, &TRAxis::AutMax, &TRAxis::AutoMax},
    {&TRAxis::Increment, &TRAxis::AutIncr, &TRAxis::AutoIncrement},
};
constexpr int kMinimum = 0;
constexpr int kMaximum = 1;

// Gives the value in force, not the one last typed. With Start 5, AutoMin 0 and AutMin set the
// result is 0; with AutMin cleared it is 5.
double shownValue(const TRAxis& a, const ScaleField& field) {
    return a.*field.automatic ? a.*field.computed : a.*field.user;
}

} // namespace

// The editor reaches its dialogs through these three functions, so a caller can supply others. The
// contract is that an empty optional means the user cancelled and nothing may be written; a value
// replaces the whole font, colour or line.
GraphEditorChoosers SystemGraphEditorChoosers() {
    GraphEditorChoosers choosers;
    choosers.font = [](QWidget* parent, const TFontInfo& current) -> std::optional<TFontInfo> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, dialogFont(current), parent);
        if (!ok)
            return std::nullopt;
        return chosenFont(font, current.color);
    };
    choosers.color = [](QWidget* parent, TColor current) -> std::optional<TColor> {
        const QColor color = QColorDialog::getColor(toQColor(current), parent);
        // QColorDialog reports a cancelled choice by returning an invalid colour.
        if (!color.isValid())
            return std::nullopt;
        return fromQColor(color);
    };
    choosers.line = [](QWidget* parent, const TLineProp& current) -> std::optional<TLineProp> {
        TfrmLineProp dialog(current, parent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.line();
    };
    return choosers;
}

// Builds the controls but does not fill them: they show the chart's values once Wypeln has run.
// The pages must be built before setParts, which uses m_daty, m_limitsPage and m_corridorLines
// created by the page builders.
TfrmEditGraph::TfrmEditGraph(TRGraph& chart, Prompt& prompt, GraphEditorChoosers choosers,
                             QWidget* parent)
    : QWidget(parent)
    , m_chart(chart)
    , m_prompt(prompt)
    , m_choosers(std::move(choosers)) {
    setWindowTitle(QStringLiteral("Edycja wykresu"));
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    m_tabs->addTab(panelPage(), QStringLiteral("Panel"));
    m_tabs->addTab(axesPage(), QStringLiteral("Osie"));
    m_tabs->addTab(gridPage(), QStringLiteral("Siatka"));
    m_tabs->addTab(titlePage(), QStringLiteral("Tytuł"));
    m_tabs->addTab(seriesPage(), QStringLiteral("Serie,znaczki"));
    // The page pointer is kept because setParts finds the tab through it, which does not depend on
    // the tab's position.
    m_limitsPage = limitsPage();
    m_tabs->addTab(m_limitsPage, QStringLiteral("Granice"));
    layout->addWidget(m_tabs);

    auto* options = new QPushButton(QStringLiteral("Opcje zapisu"));
    // The checkable button works as a fold: its toggled state shows or hides the two controls
    // below it, which start hidden to match the unchecked button.
    options->setCheckable(true);
    m_saveOnExit = new QCheckBox(QStringLiteral("Zapisz ustawienia po wyjściu z okna wykresu"));
    m_saveOnExit->setChecked(true);
    auto* defaults = new QPushButton(QStringLiteral("Przywróć domyślne ustawienia"));
    m_saveOnExit->setVisible(false);
    defaults->setVisible(false);
    connect(options, &QPushButton::toggled, m_saveOnExit, &QWidget::setVisible);
    connect(options, &QPushButton::toggled, defaults, &QWidget::setVisible);
    // The question is asked here and not in restoreDefaults, so code that calls restoreDefaults
    // directly resets the chart without asking.
    connect(defaults, &QPushButton::clicked, this, [this] {
        if (m_prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                              QStringLiteral("Przywrócić domyślne ustawienia wykresu "
                                             "(rozmiary,kolor,linie, czcionki)")))
            restoreDefaults();
    });
    layout->addWidget(options);
    layout->addWidget(m_saveOnExit);
    layout->addWidget(defaults);
    setParts(0);
}

// Ties a control to a chart field in both directions. The field is given as a function, not a
// reference, because the same control serves several axes, series or lines and the target must be
// looked up at each fill and each edit. The branch is picked at compile time by control type:
// check box, line edit, and otherwise anything with setValue and valueChanged, here the spin
// boxes.
template <typename Control, typename Field>
void TfrmEditGraph::bind(Control* control, std::function<Field&()> field, int code) {
    if constexpr (std::is_same_v<Control, QCheckBox>) {
        m_fillers.emplace_back([control, field] { control->setChecked(field()); });
        connect(control, &QCheckBox::toggled, this, [this, field, code](bool value) {
            // setChecked in the filler raises toggled as well. Without this test, a fill would
            // report changed() for values that came from the chart.
            if (m_filling)
                return;
            field() = value;
            touched(code);
        });
    } else if constexpr (std::is_same_v<Control, QLineEdit>) {
        m_fillers.emplace_back([control, field] { control->setText(field()); });
        connect(control, &QLineEdit::editingFinished, this, [this, control, field, code] {
            // editingFinished also arrives when the field merely loses focus, so equal text is
            // ignored; otherwise tabbing through the fields would count as changes.
            if (m_filling || field() == control->text())
                return;
            field() = control->text();
            touched(code);
        });
    } else {
        m_fillers.emplace_back([control, field] { control->setValue(field()); });
        // The argument type is taken from value(), int for QSpinBox and double for QDoubleSpinBox,
        // which picks the right valueChanged where the signal is overloaded.
        connect(control, qOverload<decltype(control->value())>(&Control::valueChanged), this,
                [this, field, code](auto value) {
                    if (m_filling)
                        return;
                    field() = value;
                    touched(code);
                });
    }
}

// A button displays no value, so no filler is registered; the current font is read when the button
// is clicked. The same holds for bindColor and bindLine.
void TfrmEditGraph::bindFont(QPushButton* button, const std::function<TFontInfo&()>& field) {
    connect(button, &QPushButton::clicked, this, [this, field] {
        if (const auto font = m_choosers.font(this, field())) {
            // field() is evaluated again after the chooser returns, so the write goes to the item
            // selected at that moment and not to a reference held while the dialog was open.
            field() = *font;
            touched(kRecord);
        }
    });
}

void TfrmEditGraph::bindColor(QPushButton* button, const std::function<TColor&()>& field) {
    connect(button, &QPushButton::clicked, this, [this, field] {
        if (const auto color = m_choosers.color(this, field())) {
            field() = *color;
            touched(kRecord);
        }
    });
}

void TfrmEditGraph::bindLine(QPushButton* button, const std::function<TLineProp&()>& field) {
    connect(button, &QPushButton::clicked, this, [this, field] {
        if (const auto line = m_choosers.line(this, field())) {
            field() = *line;
            touched(kRecord);
        }
    });
}

// Stores the row number as the enumerator of the same value, so the box's items must follow the
// enumeration's order. The items must also be added before this call: the first one moves the
// index from -1 to 0, which would otherwise be written into the chart as a choice.
template <typename Choice>
void TfrmEditGraph::bindChoice(QComboBox* box, std::function<Choice&()> field,
                               std::function<bool()> available) {
    m_fillers.emplace_back([box, field] { box->setCurrentIndex(static_cast<int>(field())); });
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this, field, available](int index) {
                // A negative index means that no row is chosen and has no enumerator. An empty
                // available function counts as permission; when one is given, it can refuse the
                // write, as for a shape with no series chosen.
                if (m_filling || index < 0 || (available && !available()))
                    return;
                field() = static_cast<Choice>(index);
                touched(kRecord);
            });
}

// Called after the chart has been written, so whoever receives changed() already reads the new
// value.
void TfrmEditGraph::touched(int code) {
    Q_EMIT changed(code);
}

QWidget* TfrmEditGraph::panelPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* margins = new QGroupBox(QStringLiteral("Marginesy na opis osi, %"));
    auto* marginForm = new QFormLayout(margins);
    const std::pair<const char*, double TRGraph::*> sides[] = {{"lewa", &TRGraph::LeftMargC},
                                                               {"prawa", &TRGraph::RightMargC},
                                                               {"górna oś", &TRGraph::TopMargC},
                                                               {"dolna", &TRGraph::BottomMargC}};
    for (const auto& [caption, member] : sides) {
        // With at most 45 on each side, two opposite margins add up to no more than 90, so these
        // fields cannot claim the full 100 percent.
        auto* field = percentField(45);
        field->setObjectName(QString::fromUtf8(caption));
        marginForm->addRow(QString::fromUtf8(caption), field);
        // The member pointer is copied into the lambda by name because C++17 does not allow a
        // structured binding to be captured directly. The copy is also what the lambda needs, as
        // it outlives the loop.
        bind<QDoubleSpinBox, double>(
            field, [this, member = member]() -> double& { return m_chart.*member; });
    }
    form->addRow(margins);
    auto* background = new QPushButton(QStringLiteral("Kolor tła"));
    bindColor(background, [this]() -> TColor& { return m_chart.BackColor; });
    form->addRow(background);
    auto* frame = new QCheckBox(QStringLiteral("Obramowanie "));
    frame->setObjectName(QStringLiteral("frame"));
    bind<QCheckBox, bool>(
        frame, [this]() -> bool& { return m_chart.Border.visible; }, kRepaint);
    auto* frameLine = new QPushButton(QStringLiteral("Linie obramowania"));
    bindLine(frameLine, [this]() -> TLineProp& { return m_chart.Border.Line; });
    form->addRow(frame, frameLine);
    auto* fit = new QCheckBox(QStringLiteral("Wykres dopasowany do okna"));
    fit->setObjectName(QStringLiteral("fit"));
    bind<QCheckBox, bool>(
        fit, [this]() -> bool& { return m_chart.AutoSize; }, kRepaint);
    form->addRow(fit);
    auto* lineScaling = new QCheckBox(QStringLiteral("Skalowanie grubości linii"));
    lineScaling->setObjectName(QStringLiteral("lineScaling"));
    lineScaling->setToolTip(QStringLiteral("Skalowanie grubości linii do rozdzielczości drukarki"));
    bind<QCheckBox, bool>(
        lineScaling, [this]() -> bool& { return m_chart.ScalePrintLines; }, kRepaint);
    form->addRow(lineScaling);
    return page;
}

// One set of controls serves all four axes. The bound lambdas call axis() when they run, so
// changing m_axis and refilling is enough to point the whole page at another side.
QWidget* TfrmEditGraph::axesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_axisChoice = new QComboBox;
    // The row number is passed to selectAxis as the side and used as the index into the chart's
    // Axis, so the captions must stay in that order.
    m_axisChoice->addItems({QStringLiteral("Lewa "), QStringLiteral("Prawa"),
                            QStringLiteral("Górna "), QStringLiteral("Dolna")});
    // Connected after the items are added. The first item changes the index to 0, and a connected
    // selectAxis would then call Wypeln while the scale fields and the later pages do not exist
    // yet.
    connect(m_axisChoice, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this](int index) { selectAxis(index); });
    auto* choice = new QFormLayout;
    choice->addRow(QStringLiteral("Wybór osi"), m_axisChoice);
    layout->addLayout(choice);

    auto* tabs = new QTabWidget;
    layout->addWidget(tabs);

    // The axis itself and its scale.
    auto* scale = new QWidget;
    auto* scaleForm = new QFormLayout(scale);
    auto* visible = new QCheckBox(QStringLiteral("Widoczna"));
    bind<QCheckBox, bool>(visible, [this]() -> bool& { return axis().visible; });
    auto* line = new QPushButton(QStringLiteral("Linie"));
    bindLine(line, [this]() -> TLineProp& { return axis().Line; });
    scaleForm->addRow(visible, line);
    const char* captions[3] = {"Minimum", "Maksimum", "Skok"};
    // The scale rows do not go through bind: their text has to be parsed and checked against the
    // rest of the scale first. A typed value is taken on the button or on Return; leaving the
    // field alone does not apply it.
    for (int i = 0; i < 3; ++i) {
        m_scaleFields[i] = new QLineEdit;
        m_scaleAuto[i] = new QCheckBox(QStringLiteral("automatycznie"));
        m_scaleApply[i] = new QPushButton(QStringLiteral("Zmień"));
        auto* row = new QHBoxLayout;
        row->addWidget(m_scaleFields[i]);
        row->addWidget(m_scaleApply[i]);
        row->addWidget(m_scaleAuto[i]);
        scaleForm->addRow(QString::fromUtf8(captions[i]), row);
        const auto apply = [this, i] {
            const QString text = m_scaleFields[i]->text();
            if (i == 2)
                applyStep(text);
            else
                applyScaleEnd(i, text);
        };
        connect(m_scaleApply[i], &QPushButton::clicked, this, apply);
        connect(m_scaleFields[i], &QLineEdit::returnPressed, this, apply);
        // Ticking by the user goes to setAutomatic, which also adjusts the stored value. fillScale
        // sets the same box, and the test keeps that from being handled as a click.
        connect(m_scaleAuto[i], &QCheckBox::toggled, this, [this, i](bool automatic) {
            if (!m_filling)
                setAutomatic(i, automatic);
        });
    }
    auto* koma = new QSpinBox;
    koma->setRange(-1, 15);
    koma->setToolTip(QStringLiteral("-1 = automatycznie"));
    bind<QSpinBox, int>(koma, [this]() -> int& { return axis().Labels.koma; });
    scaleForm->addRow(QStringLiteral("Liczba znaków po przecinku"), koma);
    tabs->addTab(scale, QStringLiteral("Skalowanie"));

    // The axis title.
    auto* titles = new QWidget;
    auto* titleForm = new QFormLayout(titles);
    auto* titleText = new QLineEdit;
    titleText->setObjectName(QStringLiteral("axisTitle"));
    // The limit is lifted before the axis' title comes in and set after it, so that it keeps
    // the user from typing past it without cutting the title shown.
    m_fillers.emplace_back([titleText] { titleText->setMaxLength(kUnlimitedTitleLength); });
    bind<QLineEdit, QString>(titleText, [this]() -> QString& { return axis().Title.Text; });
    // Fillers run in the order they were registered, so this one measures the text that the bound
    // filler has just put in. It must stay after that bind call.
    m_fillers.emplace_back(
        [this, titleText] { titleText->setMaxLength(axisTitleLimit(titleText->text())); });
    titleForm->addRow(QStringLiteral("Tytuł"), titleText);
    auto* titleDist = percentField(300);
    bind<QDoubleSpinBox, double>(titleDist, [this]() -> double& { return axis().Title.dist; });
    titleForm->addRow(QStringLiteral("Odległość od  brzegu, %"), titleDist);
    auto* titleAlign = alignmentBox(kAlignments);
    bindChoice<TAlignment>(titleAlign, [this]() -> TAlignment& { return axis().Title.align; });
    titleForm->addRow(QStringLiteral("Justowanie"), titleAlign);
    auto* titleFont = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(titleFont, [this]() -> TFontInfo& { return axis().Title.font; });
    titleForm->addRow(titleFont);
    tabs->addTab(titles, QStringLiteral("Tytuły"));

    // Ticks and labels.
    auto* ticks = new QWidget;
    auto* tickForm = new QFormLayout(ticks);
    auto* major = percentField();
    bind<QDoubleSpinBox, double>(major, [this]() -> double& { return axis().TicksLength; });
    auto* minor = percentField();
    bind<QDoubleSpinBox, double>(minor, [this]() -> double& { return axis().MinorTicksLength; });
    tickForm->addRow(new QLabel(QStringLiteral("Długości kresek, % obszaru opisu osi")));
    tickForm->addRow(QStringLiteral("Główne"), major);
    tickForm->addRow(QStringLiteral("Drugorzędne"), minor);
    auto* minorCount = new QSpinBox;
    minorCount->setRange(0, TRAxis::kMaxMinorCount);
    bind<QSpinBox, int>(minorCount, [this]() -> int& { return axis().MinorCount; });
    tickForm->addRow(QStringLiteral("Liczba kresek drugorzędnych"), minorCount);
    auto* tickLine = new QPushButton(QStringLiteral("Linie"));
    bindLine(tickLine, [this]() -> TLineProp& { return axis().TicksLine; });
    auto* tickVisible = new QCheckBox(QStringLiteral("Widoczne"));
    bind<QCheckBox, bool>(tickVisible, [this]() -> bool& { return axis().TicksVisible; });
    tickForm->addRow(tickVisible, tickLine);
    auto* labels = new QGroupBox(QStringLiteral("Etykiety"));
    auto* labelRow = new QHBoxLayout(labels);
    auto* labelFont = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(labelFont, [this]() -> TFontInfo& { return axis().Labels.font; });
    auto* labelVisible = new QCheckBox(QStringLiteral("Widoczne"));
    bind<QCheckBox, bool>(labelVisible, [this]() -> bool& { return axis().Labels.visible; });
    // Kept as a member because setParts shows or hides it. While hidden it is still filled from
    // the axis.
    m_daty = new QCheckBox(QStringLiteral("Daty"));
    m_daty->setToolTip(QStringLiteral("Dotyczy tylko wykr. Shewharta"));
    bind<QCheckBox, bool>(m_daty, [this]() -> bool& { return axis().Daty; });
    labelRow->addWidget(labelFont);
    labelRow->addWidget(labelVisible);
    labelRow->addWidget(m_daty);
    tickForm->addRow(labels);
    tabs->addTab(ticks, QStringLiteral("Kreski, etykiety"));

    // The short name.
    auto* name = new QWidget;
    auto* nameForm = new QFormLayout(name);
    auto* nameText = new QLineEdit;
    nameText->setMaxLength(TRAxis::kMaxNameLength);
    bind<QLineEdit, QString>(nameText, [this]() -> QString& { return axis().Name; });
    nameForm->addRow(QStringLiteral("Nazwa osi"), nameText);
    auto* nameDist = percentField(300);
    bind<QDoubleSpinBox, double>(nameDist, [this]() -> double& { return axis().NameDist; });
    nameForm->addRow(QStringLiteral("Odległość napisu, %"), nameDist);
    auto* nameFont = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(nameFont, [this]() -> TFontInfo& { return axis().NameFont; });
    nameForm->addRow(nameFont);
    tabs->addTab(name, QStringLiteral("Nazwa"));
    return page;
}

QWidget* TfrmEditGraph::gridPage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    // The outer lambda may capture by reference because it is used only inside this function. The
    // inner ones run later on clicks, so they copy the member pointers that tell the main grid
    // from the minor one.
    const auto addGrid = [&](const QString& heading, const QString& visibleCaption,
                             bool TRGraph::*shown, TChartGridRect TRGraph::*grid) {
        auto* visible = new QCheckBox(visibleCaption);
        bind<QCheckBox, bool>(
            visible, [this, shown]() -> bool& { return m_chart.*shown; }, kRepaint);
        auto* line = new QPushButton(QStringLiteral("Linie"));
        connect(line, &QPushButton::clicked, this, [this, grid] {
            TChartGridRect& g = m_chart.*grid;
            // The grid keeps colour, width and style as separate members, so they are packed into
            // a TLineProp for the chooser and copied back one by one. Other members of the grid
            // are left alone.
            if (const auto chosen = m_choosers.line(this, TLineProp{g.color, g.width, g.style})) {
                g.color = chosen->color;
                g.width = chosen->width;
                g.style = chosen->style;
                touched(kRepaint);
            }
        });
        form->addRow(new QLabel(heading));
        form->addRow(visible, line);
        return visible;
    };
    addGrid(QStringLiteral("Siatka podstawowa "), QStringLiteral("Widoczna"), &TRGraph::PrintGrid,
            &TRGraph::GridRect)
        ->setObjectName(QStringLiteral("grid"));
    addGrid(QStringLiteral("Siatka drugorzędna"), QStringLiteral("Widoczna "),
            &TRGraph::PrintMinorGrid, &TRGraph::MinorGridRec);
    return page;
}

QWidget* TfrmEditGraph::titlePage() {
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    auto* text = new QPlainTextEdit;
    text->setObjectName(QStringLiteral("titleText"));
    // The limit is worked out anew at each fill and is never below the length of the title just
    // loaded. A title already longer than kChartTitleLength can therefore be edited without being
    // cut back to that length at the first keystroke.
    m_fillers.emplace_back([this, text] {
        text->setPlainText(m_chart.Title.Text.join('\n'));
        m_titleLimit =
            std::max<qsizetype>(kChartTitleLength, StoredChartTitleLength(text->toPlainText()));
    });
    connect(text, &QPlainTextEdit::textChanged, this, [this, text] {
        if (m_filling)
            return;
        // The limit applies once limitTitlesToStudy has been called. It is enforced on the editor
        // before the text is read below, so the chart receives what the box then holds.
        if (m_studyAxisTitleLength)
            KeepChartTitleWithin(*text, m_titleLimit);
        // Empty lines are kept: "a", an empty line and "b" give three entries. An empty box gives
        // one empty entry, not an empty list.
        m_chart.Title.Text = text->toPlainText().split(QLatin1Char('\n'));
        touched(kRecord);
    });
    form->addRow(QStringLiteral("Treść tytułu wykresu"), text);
    auto* dist = percentField(300);
    bind<QDoubleSpinBox, double>(dist, [this]() -> double& { return m_chart.Title.vertdist; });
    form->addRow(QStringLiteral("Odległość od góry, % obszaru opisu osi"), dist);
    // The captions differ from kAlignments but must stand for the same values in the same order,
    // since both are cast to TAlignment.
    auto* align = alignmentBox(
        {QStringLiteral("Do lewej"), QStringLiteral("Do prawej"), QStringLiteral("Centruj")});
    bindChoice<TAlignment>(align, [this]() -> TAlignment& { return m_chart.Title.align; });
    form->addRow(QStringLiteral("Justowanie"), align);
    auto* first = new QPushButton(QStringLiteral("Czcionka 1  linii"));
    bindFont(first, [this]() -> TFontInfo& { return m_chart.Title.firstlinefont; });
    auto* next = new QPushButton(QStringLiteral("Czcionka nast.linii"));
    bindFont(next, [this]() -> TFontInfo& { return m_chart.Title.nextlinefont; });
    form->addRow(first, next);
    auto* inside = new QGroupBox(QStringLiteral("Napisy wewnątrz wykresu"));
    auto* insideForm = new QFormLayout(inside);
    auto* distY = percentField();
    bind<QDoubleSpinBox, double>(distY, [this]() -> double& { return m_chart.RegrInfo.distY; });
    insideForm->addRow(QStringLiteral("Odległ. od góry"), distY);
    auto* distX = percentField();
    bind<QDoubleSpinBox, double>(distX, [this]() -> double& { return m_chart.RegrInfo.distX; });
    insideForm->addRow(QStringLiteral("od lewej"), distX);
    auto* font = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(font, [this]() -> TFontInfo& { return m_chart.RegrInfo.font; });
    insideForm->addRow(font);
    form->addRow(inside);
    return page;
}

QWidget* TfrmEditGraph::seriesPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_seriesList = new QListWidget;
    connect(m_seriesList, &QListWidget::currentRowChanged, this,
            [this](int row) { selectSeries(row); });
    layout->addWidget(m_seriesList);
    auto* controls = new QWidget;
    auto* form = new QFormLayout(controls);
    // With no series to choose the controls write into a spare one.
    static Tserie unused;
    // The spare is static because the lambdas return references to it long after this function has
    // ended. The series is looked up at each call, so no pointer into the chart is held between
    // events.
    const auto current = [this]() -> Tserie& {
        Tserie* chosen = serie();
        return chosen ? *chosen : unused;
    };
    auto* visible = new QCheckBox(QStringLiteral("&Znaczki widoczne"));
    bind<QCheckBox, bool>(visible, [current]() -> bool& { return current().Marks.visible; });
    form->addRow(visible);
    auto* transparent = new QCheckBox(QStringLiteral("&Przezroczysty"));
    bind<QCheckBox, bool>(transparent,
                          [current]() -> bool& { return current().Marks.transparent; });
    auto* background = new QPushButton(QStringLiteral("Kolor tła"));
    bindColor(background, [current]() -> TColor& { return current().Marks.backgcolor; });
    form->addRow(transparent, background);
    auto* size = new QDoubleSpinBox;
    // Set before binding: the range starts at 1, so the box jumps from 0 to 1 here, and a
    // connected handler would write that 1 as the mark size.
    size->setRange(1, 200);
    bind<QDoubleSpinBox, double>(size, [current]() -> double& { return current().Marks.width; });
    form->addRow(QStringLiteral("Wielkość, ‰ wykresu"), size);
    auto* outline = new QPushButton(QStringLiteral("Obramowanie"));
    bindLine(outline, [current]() -> TLineProp& { return current().Marks.Line; });
    form->addRow(outline);
    auto* values = new QCheckBox(QStringLiteral("Widoczne"));
    bind<QCheckBox, bool>(values, [current]() -> bool& { return current().Marks.labels.visible; });
    auto* valuesFont = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(valuesFont, [current]() -> TFontInfo& { return current().Marks.labels.font; });
    form->addRow(QStringLiteral("Wartości"), values);
    form->addRow(valuesFont);
    auto* seriesLine = new QPushButton(QStringLiteral("Linie serii"));
    bindLine(seriesLine, [current]() -> TLineProp& { return current().seriesline; });
    auto* lineVisible = new QCheckBox(QStringLiteral("Widoczne"));
    bind<QCheckBox, bool>(lineVisible, [current]() -> bool& { return current().Linevisible; });
    form->addRow(seriesLine, lineVisible);
    auto* shape = new QComboBox;
    shape->setObjectName(QStringLiteral("shape"));
    shape->addItems({QStringLiteral("koło"), QStringLiteral("kwadrat"), QStringLiteral("trójkąt"),
                     QStringLiteral("plus"), QStringLiteral("x")});
    // The last argument makes the box ignore a choice while no series is selected, so neither the
    // spare series is written nor changed() sent.
    bindChoice<TMarkShape>(
        shape, [current]() -> TMarkShape& { return current().Marks.shape; },
        [this] { return serie() != nullptr; });
    form->addRow(QStringLiteral("Kształt"), shape);
    layout->addWidget(controls);
    return page;
}

QWidget* TfrmEditGraph::limitsPage() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_extraLinesList = new QListWidget;
    connect(m_extraLinesList, &QListWidget::currentRowChanged, this,
            [this](int row) { selectExtraLine(row); });
    layout->addWidget(m_extraLinesList);
    m_extraLineControls = new QWidget;
    auto* form = new QFormLayout(m_extraLineControls);
    static TExtraLine unused;
    // Works like the lookup on the series page: with no line chosen, the controls read and write a
    // spare line instead of following a null pointer.
    const auto current = [this]() -> TExtraLine& {
        TExtraLine* chosen = extraLine();
        return chosen ? *chosen : unused;
    };
    auto* visible = new QCheckBox(QStringLiteral("Widoczna"));
    bind<QCheckBox, bool>(visible, [current]() -> bool& { return current().visible; });
    auto* line = new QPushButton(QStringLiteral("Linia"));
    bindLine(line, [current]() -> TLineProp& { return current().Line; });
    form->addRow(visible, line);
    auto* direction = new QComboBox;
    direction->setObjectName(QStringLiteral("direction"));
    direction->addItems({QStringLiteral("Poziomy"), QStringLiteral("Pionowy")});
    const auto lineChosen = [this] { return extraLine() != nullptr; };
    bindChoice<TDirection>(
        direction, [current]() -> TDirection& { return current().direction; }, lineChosen);
    form->addRow(QStringLiteral("Kierunek"), direction);
    m_extraLineValue = new QLineEdit;
    // isModified is set by typing and reset by setText, so a field that was merely filled and then
    // left is ignored. The text goes through setExtraLineValue because it must be parsed before it
    // is stored.
    connect(m_extraLineValue, &QLineEdit::editingFinished, this, [this] {
        if (!m_filling && m_extraLineValue->isModified())
            setExtraLineValue(m_extraLineValue->text());
    });
    form->addRow(QStringLiteral("Wartość"), m_extraLineValue);
    auto* caption = new QGroupBox(QStringLiteral("Napis"));
    auto* captionForm = new QFormLayout(caption);
    m_extraLineCaption = new QLineEdit;
    // Captions are held by the Extralines collection and repeated in the list, so an edit goes
    // through setExtraLineCaption, which updates both.
    connect(m_extraLineCaption, &QLineEdit::editingFinished, this, [this] {
        if (!m_filling && m_extraLineCaption->isModified())
            setExtraLineCaption(m_extraLineCaption->text());
    });
    captionForm->addRow(m_extraLineCaption);
    auto* align = alignmentBox(kAlignments);
    bindChoice<TAlignment>(align, [current]() -> TAlignment& { return current().align; });
    captionForm->addRow(QStringLiteral("Justowanie"), align);
    auto* font = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(font, [current]() -> TFontInfo& { return current().font; });
    captionForm->addRow(font);
    auto* position = new QComboBox;
    position->setObjectName(QStringLiteral("labelPosition"));
    position->addItems({QStringLiteral("Nad linią"), QStringLiteral("pod linią")});
    bindChoice<TLabelPosition>(
        position, [current]() -> TLabelPosition& { return current().labelpos; }, lineChosen);
    captionForm->addRow(position);
    auto* captionVisible = new QCheckBox(QStringLiteral("Widoczny"));
    bind<QCheckBox, bool>(captionVisible, [current]() -> bool& { return current().TitleVisible; });
    captionForm->addRow(captionVisible);
    form->addRow(caption);
    auto* labels = new QGroupBox(QStringLiteral("Etykiety"));
    auto* labelRow = new QHBoxLayout(labels);
    auto* labelsVisible = new QCheckBox(QStringLiteral("Widoczne"));
    bind<QCheckBox, bool>(labelsVisible, [current]() -> bool& { return current().Labels.visible; });
    auto* labelsFont = new QPushButton(QStringLiteral("Czcionka"));
    bindFont(labelsFont, [current]() -> TFontInfo& { return current().Labels.font; });
    labelRow->addWidget(labelsVisible);
    labelRow->addWidget(labelsFont);
    form->addRow(labels);
    layout->addWidget(m_extraLineControls);
    auto* add = new QPushButton(QStringLiteral("Dodaj"));
    connect(add, &QPushButton::clicked, this, &TfrmEditGraph::addExtraLine);
    m_corridorLines = new QPushButton(QStringLiteral("Linie przedziału ufności"));
    // The action behind this button belongs to the owner of the editor, who sets OnCorridorLines;
    // while it is unset a click does nothing.
    connect(m_corridorLines, &QPushButton::clicked, this, [this] {
        if (OnCorridorLines)
            OnCorridorLines();
    });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(add);
    buttons->addWidget(m_corridorLines);
    layout->addLayout(buttons);
    return page;
}

// Depends on m_axis being a valid side; selectAxis refuses numbers outside axLeft to axBottom
// before storing them.
TRAxis& TfrmEditGraph::axis() {
    return m_chart.Axis.at(static_cast<std::size_t>(m_axis));
}

// Returns null when m_series names no series, for example in a chart without any or with no row
// chosen. Callers must test for it or fall back to a spare, as seriesPage does.
Tserie* TfrmEditGraph::serie() {
    return m_chart.Series.valid(m_series) ? &m_chart.Series.Serie(m_series) : nullptr;
}

TExtraLine* TfrmEditGraph::extraLine() {
    return m_chart.Extralines.valid(m_extraLine) ? &m_chart.Extralines.ELine(m_extraLine) : nullptr;
}

// The argument is a set of flags, and a part whose flag is missing is hidden. epDaty | epGranice
// shows the dates box and the limits tab but not the corridor button. That button lies on the
// limits page, so epPrzedzialy has no visible effect without epGranice.
void TfrmEditGraph::setParts(int parts) {
    m_daty->setVisible(parts & epDaty);
    m_tabs->setTabVisible(m_tabs->indexOf(m_limitsPage), parts & epGranice);
    m_corridorLines->setVisible(parts & epPrzedzialy);
}

// The editor just holds this choice; it does no saving itself. The box starts ticked.
bool TfrmEditGraph::saveOnExit() const {
    return m_saveOnExit->isChecked();
}

void TfrmEditGraph::setSaveOnExit(bool value) {
    m_saveOnExit->setChecked(value);
}

// Rebuilds both lists from the chart, with row numbers equal to the collection indexes. It must
// run with m_filling set, because setting the current row calls selectSeries and selectExtraLine,
// which would otherwise start another Wypeln.
void TfrmEditGraph::fillLists() {
    m_seriesList->clear();
    for (int i = 0; i < m_chart.Series.count(); ++i)
        m_seriesList->addItem(m_chart.Series.Title(i));
    if (!m_chart.Series.valid(m_series))
        m_series = 0;
    // In a chart without series m_series is 0 but not valid, so the list gets row -1, meaning no
    // selection, and serie() gives null.
    m_seriesList->setCurrentRow(m_chart.Series.valid(m_series) ? m_series : -1);
    m_extraLinesList->clear();
    for (int i = 0; i < m_chart.Extralines.Count(); ++i)
        m_extraLinesList->addItem(m_chart.Extralines.Text(i));
    if (!m_chart.Extralines.valid(m_extraLine))
        m_extraLine = m_chart.Extralines.Count() > 0 ? 0 : -1;
    m_extraLinesList->setCurrentRow(m_extraLine);
    // Without any extra line the editing controls are disabled as a group; the button that adds
    // one lies outside that group and stays usable.
    m_extraLineControls->setEnabled(m_chart.Extralines.Count() > 0);
}

// Must be called with m_filling set, as setChecked would otherwise lead back into setAutomatic. It
// rewrites all three texts, so anything typed but not yet applied is lost.
void TfrmEditGraph::fillScale() {
    TRAxis& a = axis();
    for (int i = 0; i < 3; ++i) {
        const bool automatic = a.*kScaleFields[i].automatic;
        m_scaleAuto[i]->setChecked(automatic);
        // QString::number writes at most six significant digits with a point, which is then
        // replaced by the chart's separator: 0.1234567 appears as 0,123457 when that is a comma.
        // The chart keeps its full value unless the text is applied.
        m_scaleFields[i]->setText(QString::number(shownValue(a, kScaleFields[i]))
                                      .replace(QLatin1Char('.'), m_chart.decimalSeparator));
        // An automatic value is shown for information; the user must untick the box before typing
        // another.
        m_scaleFields[i]->setEnabled(!automatic);
        m_scaleApply[i]->setEnabled(!automatic);
    }
}

// Refills the editor from the chart without sending changed(). It is not meant to be nested: an
// inner call would clear m_filling while the outer one is still filling, and the remaining signals
// would be treated as edits.
void TfrmEditGraph::Wypeln() {
    m_filling = true;
    // The lists come first because this step settles m_series and m_extraLine, which the line
    // fields and the fillers below read through serie() and extraLine().
    fillLists();
    m_axisChoice->setCurrentIndex(m_axis);
    m_extraLineValue->setText(extraLine() ? extraLine()->ValueStr(m_chart.decimalSeparator)
                                          : QString());
    m_extraLineCaption->setText(extraLine() ? m_chart.Extralines.Text(m_extraLine) : QString());
    for (const auto& fill : m_fillers)
        fill();
    fillScale();
    m_filling = false;
}

// Since a refill sends no changed(), a change that came from the chart is not echoed back to it.
void TfrmEditGraph::Zmiana_z_wykresu(int) {
    // Every tool bar change shows in one of the controls the editor fills.
    Wypeln();
}

// Setting this length also switches on the limit for the chart title. The axis title field takes
// its new limit at the next Wypeln, as that is when its maximum length is set.
void TfrmEditGraph::limitTitlesToStudy(int axisTitleLength) {
    m_studyAxisTitleLength = axisTitleLength;
}

// Limits the titles of the left and bottom axes; the other two stay unlimited. A title already
// over the limit sets its own: with a study length of 30, a shown title of 42 characters gives 42
// and one of 10 gives 30.
int TfrmEditGraph::axisTitleLimit(const QString& shown) const {
    if (!m_studyAxisTitleLength || (m_axis != axLeft && m_axis != axBottom))
        return kUnlimitedTitleLength;
    return std::max(*m_studyAxisTitleLength, static_cast<int>(shown.size()));
}

void TfrmEditGraph::selectAxis(int side) {
    // Out-of-range numbers, such as the -1 a combo box sends when nothing is chosen, leave the
    // current axis in place, so axis() never receives them.
    if (side < axLeft || side > axBottom)
        return;
    m_axis = side;
    // Wypeln sets the combo box itself, which can lead back here; the test stops a second fill
    // from starting inside the first.
    if (!m_filling)
        Wypeln();
}

void TfrmEditGraph::selectSeries(int index) {
    m_series = index;
    if (!m_filling)
        Wypeln();
}

void TfrmEditGraph::selectExtraLine(int index) {
    m_extraLine = index;
    if (!m_filling)
        Wypeln();
}

// Parses a number with the chart's decimal separator. On failure it shows the error itself and
// leaves value untouched, so callers just return without a message of their own.
bool TfrmEditGraph::scaleValue(const QString& text, double& value) {
    const Result<double> parsed = ParseNumberChecked(text, m_chart.decimalSeparator);
    if (!parsed) {
        m_prompt.error(QStringLiteral("Błąd"), parsed.error());
        return false;
    }
    value = *parsed;
    return true;
}

bool TfrmEditGraph::applyMinimum(const QString& text) {
    return applyScaleEnd(kMinimum, text);
}

bool TfrmEditGraph::applyMaximum(const QString& text) {
    return applyScaleEnd(kMaximum, text);
}

// The minimum must lie below the other end as the fields show it, the maximum above; the
// other end stays where it stands.
bool TfrmEditGraph::applyScaleEnd(int end, const QString& text) {
    double value = 0;
    if (!scaleValue(text, value))
        return false;
    TRAxis& a = axis();
    const ScaleField& own = kScaleFields[end];
    const ScaleField& other = kScaleFields[end == kMinimum ? kMaximum : kMinimum];
    // The comparison uses the value in force at the other end, which for an automatic end is the
    // computed one, at full precision and not as rounded in the field.
    const double limit = shownValue(a, other);
    // Equal ends are refused, since the axis would have no length. With a maximum in force of 10,
    // the input 10 or 12 is rejected and 4 is accepted. Writing the test as a negation also
    // rejects a value that is not a number, for which every comparison is false.
    if (end == kMinimum && !(value < limit)) {
        m_prompt.error(QStringLiteral("Błędna wartość minimum"),
                       QStringLiteral("Minimum musi być mniejsze od maksimum"));
        return false;
    }
    if (end == kMaximum && !(value > limit)) {
        m_prompt.error(QStringLiteral("Błędna wartość maksimum"),
                       QStringLiteral("maksimum musi być wyższe od minimum"));
        return false;
    }
    // The chart is written after both checks have passed, so a refused value leaves the axis as it
    // was. Clearing the flag is what brings the new value into force.
    a.*own.user = value;
    a.*own.automatic = false;
    if (a.*other.automatic)
        a.*other.user = a.*other.computed;
    touched(kRecord);
    return true;
}

bool TfrmEditGraph::applyStep(const QString& text) {
    double value = 0;
    if (!scaleValue(text, value))
        return false;
    TRAxis& a = axis();
    // Zero, negative and not-a-number steps stop here with their own message, before UsableStep is
    // asked about the number of ticks.
    if (!(value > 0)) {
        m_prompt.error(QStringLiteral("Błędna wartość skoku"),
                       QStringLiteral("skok musi być większy od zera"));
        return false;
    }
    // The step is judged against the range in force. On an axis from 0 to 100 a step of 0.001
    // would mean 100000 divisions; the message states the largest number allowed.
    if (!TRAxis::UsableStep(value, a.Min(), a.Max())) {
        m_prompt.error(QStringLiteral("Błędna wartość skoku"),
                       QStringLiteral("Skok jest za mały: oś miałaby więcej niż %1 podziałek")
                           .arg(kMaxAxisTicks));
        return false;
    }
    a.Increment = value;
    a.AutIncr = false;
    touched(kRecord);
    return true;
}

void TfrmEditGraph::setAutomatic(int which, bool automatic) {
    TRAxis& a = axis();
    // An index outside 0 to 2 is brought to the nearest row, so 5 acts on the step.
    const ScaleField& field = kScaleFields[std::clamp(which, 0, 2)];
    a.*field.automatic = automatic;
    // The user value takes the computed one, so the scale stays where it was.
    if (!automatic)
        a.*field.user = a.*field.computed;
    // Ticking a box changes which value is shown and whether it can be edited, so the rows are
    // refreshed. The flag is needed because setting the boxes would otherwise call this method
    // again.
    m_filling = true;
    fillScale();
    m_filling = false;
    touched(kRecord);
}

void TfrmEditGraph::addExtraLine() {
    TExtraLine line = m_chart.Extralines.DefaultLine();
    // The new line starts hidden at 0, so it is not displayed there before the user gives it a
    // value and makes it visible.
    line.value = 0;
    line.visible = false;
    // The caption "*" stands in the list until the user writes one.
    m_extraLine = m_chart.Extralines.Add(QStringLiteral("*"), line);
    Wypeln();
    touched(kRecord);
}

void TfrmEditGraph::setExtraLineValue(const QString& text) {
    // Checked before parsing, so with no line chosen the user gets this message and not one about
    // the number as well.
    if (!extraLine()) {
        m_prompt.information(QStringLiteral("Nie zaznaczono linii"));
        return;
    }
    double value = 0;
    if (!scaleValue(text, value))
        return;
    m_chart.Extralines.SetValue(m_extraLine, value);
    touched(kRecord);
}

void TfrmEditGraph::setExtraLineCaption(const QString& text) {
    if (!extraLine()) {
        m_prompt.information(QStringLiteral("Nie zaznaczono linii"));
        return;
    }
    m_chart.Extralines.SetText(m_extraLine, text);
    // The one list entry is changed in place, without a full refill. This relies on rows matching
    // collection indexes and on the entry existing, so the list must have been filled since the
    // number of lines last changed.
    m_extraLinesList->item(m_extraLine)->setText(text);
    touched(kRecord);
}

// The controls are refilled before changed() is sent, so the editor already agrees with the chart
// when receivers react. The whole reset is announced as one change.
void TfrmEditGraph::restoreDefaults() {
    m_chart.RestoreDefaults();
    Wypeln();
    touched(kRecord);
}

} // namespace lomira
