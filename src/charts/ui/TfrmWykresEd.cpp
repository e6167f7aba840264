/*
 * Shows one chart in a modal dialog: a tool bar, the scrollable drawing and an editor panel all
 * work on the same chart object, m_rd. ShowModal stores the caller's redraw callback, loads the
 * chart's state into the controls and runs the event loop. From then on Maluj has the callback
 * record the chart again and repaints it, while purely visual changes go straight to PlotDrawing.
 * Tool bar changes are passed on to the editor panel, and the panel's changes come back through
 * EditorChanged. Two flags stop loops: m_budowanie while controls are filled from the chart,
 * m_rysowanie while the callback runs.
 */
#include "charts/ui/TfrmWykresEd.h"

#include "base/IniFile.h"
#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "base/Prompt.h"
#include "charts/ChartExportName.h"
#include "charts/ChartPrintJob.h"
#include "charts/ChartZoomSteps.h"
#include "charts/DrawingExport.h"
#include "charts/TMarginesyQX.h"
#include "charts/ui/PrinterPrintTarget.h"
#include "charts/ui/RealDrawingWidget.h"
#include "charts/ui/TPrintprogress.h"
#include "charts/ui/TfrmEditGraph.h"
#include "charts/ui/TfrmRvMargins.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace lomira {

namespace {

// These strings are section and key names in the settings file, so changing one makes the values
// users have already saved unreachable.
const QString kWindow = QStringLiteral("graphwindow");
const QString kCopy = QStringLiteral("COPY PICTURE");
const QString kEditor = QStringLiteral("EDYTOR_WYKRESU");
const QString kSaveOnExit = QStringLiteral("ZAPISUJ_USTAWIENIA_PRZY_WYJSCIU");
// Numbers stored under FORMAT. When reading, anything other than kCopyVector selects the bitmap.
constexpr int kCopyBitmap = 2;
constexpr int kCopyVector = 3;
constexpr int kEditorWidth = 380;
// Zoom steps of the mouse wheel and the zoom field's range.
constexpr double kWheelZoomStep = 0.1;
// This range is enforced by the zoom spin box, and setZoom clamps to the same limits by asking the
// box for them.
constexpr double kMinZoom = 0.1;
constexpr double kMaxZoom = 10;

// QString::number writes a dot in any locale and keeps six significant digits, so replacing the
// dot is enough: 2.5 with a comma separator gives "2,5", and 1234567 gives "1,23457e+06".
QString numberText(double value, QChar separator) {
    return QString::number(value).replace(QLatin1Char('.'), separator);
}

} // namespace

// The order matters here. The tool bar's handlers use m_widget and m_editor, which are created
// later, so no handler may fire until both exist. Widgets made without a parent get this dialog as
// their owner through the layouts.
TfrmWykresEd::TfrmWykresEd(Prompt& prompt, IniFile& settings, ChartFontNames fonts, QWidget* parent)
    : QDialog(parent)
    , m_prompt(prompt)
    , m_settings(settings)
    , m_rd(std::move(fonts)) {
    setWindowTitle(QStringLiteral("Wykres"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_rd.AutoSize = true;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    buildToolBar();
    layout->addWidget(m_toolBar);
    auto* body = new QHBoxLayout;
    m_scroll = new QScrollArea;
    m_widget = new RealDrawingWidget(m_rd);
    // The chart lies on white paper, whatever the desktop's window colour.
    QPalette paper = m_widget->palette();
    paper.setColor(QPalette::Window, Qt::white);
    m_widget->setPalette(paper);
    // The drawing is filtered for wheel and mouse events, the viewport below for its resize
    // events; eventFilter tells them apart by the watched object.
    m_widget->installEventFilter(this);
    // The position panel follows the pointer without a button pressed.
    m_widget->setMouseTracking(true);
    // Queued: the message box must not open inside the paint.
    connect(
        m_widget, &RealDrawingWidget::drawFailed, this,
        [this](const QString& message) { tellDrawingFailure(Status::failure(message)); },
        Qt::QueuedConnection);
    m_scroll->setWidget(m_widget);
    m_scroll->setWidgetResizable(true);
    m_scroll->viewport()->installEventFilter(this);
    body->addWidget(m_scroll, 1);
    m_editor = new TfrmEditGraph(m_rd, prompt, SystemGraphEditorChoosers());
    m_editor->setFixedWidth(kEditorWidth);
    connect(m_editor, &TfrmEditGraph::changed, this, &TfrmWykresEd::EditorChanged);
    // The options callback returns true when the corridor has to be drawn anew; false, or no
    // callback at all, leaves the chart alone.
    m_editor->OnCorridorLines = [this] {
        if (OnCorridorOptions && OnCorridorOptions(this))
            Maluj();
    };
    body->addWidget(m_editor);
    layout->addLayout(body, 1);
    // Comes last because checking the editor button here fires its toggled handler, which needs
    // the scroll area, the drawing and the editor.
    readWindowSettings();
}

// The child widgets are still alive at this point, since QWidget's destructor deletes them after
// this body, so the editor and its button can still be asked for their state.
TfrmWykresEd::~TfrmWykresEd() {
    Zapis_rozmiaru_okna();
    m_settings.writeBool(kEditor, kSaveOnExit, m_editor->saveOnExit());
}

// Creates the actions and connects them. Handlers tied to toggled or valueChanged also fire when
// code sets the control, which is why those that mirror chart state return early while m_budowanie
// is set.
void TfrmWykresEd::buildToolBar() {
    m_toolBar = new QToolBar;
    // Remembers which TAktywneElKontroli value an action belongs to, so Ustaw_opcje can show or
    // hide it. A label and its field are registered under the same value and so appear together.
    const auto track = [this](QAction* action, TAktywneElKontroli control) {
        m_switchedActions.emplace_back(action, control);
        return action;
    };
    m_zoom = new QDoubleSpinBox;
    m_zoom->setRange(kMinZoom, kMaxZoom);
    m_zoom->setSingleStep(0.1);
    m_zoom->setDecimals(1);
    // Set before the signal is connected, so this first value does not start a redraw while the
    // window is still being built.
    m_zoom->setValue(m_rd.Zoom);
    m_zoom->setToolTip(QStringLiteral("Powiększenie wydruku"));
    connect(m_zoom, qOverload<double>(&QDoubleSpinBox::valueChanged), this, [this](double zoom) {
        if (m_budowanie)
            return;
        m_rd.Zoom = zoom;
        showScaleForZoom();
        Maluj();
    });
    track(m_toolBar->addWidget(new QLabel(QStringLiteral("Powiększenie"))), kZoom);
    track(m_toolBar->addWidget(m_zoom), kZoom);

    m_scale = new QLineEdit;
    m_scale->setMaximumWidth(80);
    track(m_toolBar->addWidget(new QLabel(QStringLiteral("Skala 1:"))), kSkalaDruk);
    track(m_toolBar->addWidget(m_scale), kSkalaDruk);
    m_scaleButton = track(m_toolBar->addAction(QStringLiteral("Zmień skalę wykresu")), kSkalaDruk);
    m_scaleButton->setEnabled(false);
    // textEdited reports typing only, not setText, so showing the scale of a new zoom does not
    // enable the button.
    connect(m_scale, &QLineEdit::textEdited, this, [this] { m_scaleButton->setEnabled(true); });
    const auto applyScale = [this] {
        ApplyPrintScale(ParseNumber(m_scale->text(), m_rd.decimalSeparator));
    };
    connect(m_scale, &QLineEdit::returnPressed, this, applyScale);
    connect(m_scaleButton, &QAction::triggered, this, applyScale);

    m_axisX = new QLineEdit;
    m_axisX->setMaximumWidth(80);
    track(m_toolBar->addWidget(new QLabel(QStringLiteral("Oś X"))), kSkalaX);
    track(m_toolBar->addWidget(m_axisX), kSkalaX);
    connect(m_axisX, &QLineEdit::returnPressed, this,
            [this] { setAxisMaximum(axBottom, m_axisX->text()); });
    m_axisY = new QLineEdit;
    m_axisY->setMaximumWidth(80);
    track(m_toolBar->addWidget(new QLabel(QStringLiteral(" Y"))), kSkalaY);
    track(m_toolBar->addWidget(m_axisY), kSkalaY);
    connect(m_axisY, &QLineEdit::returnPressed, this,
            [this] { setAxisMaximum(axLeft, m_axisY->text()); });
    m_autoAxes = m_toolBar->addAction(QStringLiteral("Skaluj osie automat."));
    connect(m_autoAxes, &QAction::triggered, this, &TfrmWykresEd::autoScaleAxes);

    m_grid = track(m_toolBar->addAction(QStringLiteral("Widoczna siatka")), kKratka);
    m_grid->setCheckable(true);
    connect(m_grid, &QAction::toggled, this, [this](bool on) {
        if (m_budowanie)
            return;
        m_switches.kratka = on;
        m_rd.PrintGrid = on;
        // The editor has its own control for the grid, and code 7 makes it take over the new
        // value. The grid needs no new recording, only a repaint.
        m_editor->Zmiana_z_wykresu(7);
        m_widget->PlotDrawing();
    });
    m_frame = track(m_toolBar->addAction(QStringLiteral("Obramowanie wykresu")), kRamka);
    m_frame->setCheckable(true);
    connect(m_frame, &QAction::toggled, this, [this](bool on) {
        if (m_budowanie)
            return;
        m_switches.ramka = on;
        m_rd.Border.visible = on;
        m_editor->Zmiana_z_wykresu(2);
        m_widget->PlotDrawing();
    });
    auto* blackAndWhite = m_toolBar->addAction(QStringLiteral("Czarno-biały"));
    blackAndWhite->setCheckable(true);
    // This switch is not registered with track, so it stays visible whatever set of controls the
    // caller asks for.
    connect(blackAndWhite, &QAction::toggled, this, [this](bool on) {
        m_rd.BlackAndWhite = on;
        m_widget->PlotDrawing();
    });
    m_fit = track(m_toolBar->addAction(QStringLiteral("Dopasuj wykres do wielkości okna")), kFit);
    m_fit->setCheckable(true);
    connect(m_fit, &QAction::toggled, this, [this](bool on) {
        if (!m_budowanie)
            fitChanged(on);
    });
    m_corridor = track(m_toolBar->addAction(QStringLiteral("Rysuj przedział ufności dla P=95 %")),
                       kPrzedzUfn);
    m_corridor->setCheckable(true);
    connect(m_corridor, &QAction::toggled, this, [this](bool on) {
        if (m_budowanie)
            return;
        // Unlike the grid and the frame, the corridor needs the chart recorded again, hence Maluj
        // and not just PlotDrawing.
        m_switches.przedzialUfn = on;
        Maluj();
    });
    auto* corridorMenu = new QMenu(this);
    connect(corridorMenu->addAction(QStringLiteral("Opcje")), &QAction::triggered, this, [this] {
        if (OnCorridorOptions && OnCorridorOptions(this))
            Maluj();
    });
    m_corridor->setMenu(corridorMenu);

    m_position = new QLabel;
    m_position->setObjectName(QStringLiteral("position"));
    m_position->setMinimumWidth(200);
    track(m_toolBar->addWidget(m_position), kPozycjaXY);
    auto* logPanel = new QWidget;
    auto* logRow = new QHBoxLayout(logPanel);
    logRow->setContentsMargins(0, 0, 0, 0);
    logRow->addWidget(new QLabel(QStringLiteral("Skala logartym.")));
    m_logY = new QCheckBox(QStringLiteral("Y"));
    logRow->addWidget(m_logY);
    m_logPanel = m_toolBar->addWidget(logPanel);
    connect(m_logY, &QCheckBox::toggled, this, [this](bool on) {
        if (m_budowanie)
            return;
        m_rd.Axis[axLeft].Logarithmic = on;
        Maluj();
    });

    auto* printMenu = new QMenu(this);
    connect(printMenu->addAction(QStringLiteral("Ustawienia drukarki")), &QAction::triggered, this,
            [this] {
                QPrinter printer;
                QPrintDialog dialog(&printer, this);
                dialog.exec();
            });
    connect(printMenu->addAction(QStringLiteral("Marginesy")), &QAction::triggered, this,
            &TfrmWykresEd::printMargins);
    auto* copiesAction = printMenu->addAction(QString());
    connect(copiesAction, &QAction::triggered, this, [this, copiesAction] {
        printCopies();
        // The caption carries the number of copies, so it is rebuilt after the question, even when
        // the user cancelled and the number stayed the same.
        copiesAction->setText(QStringLiteral("Liczba kopii: ") + QString::number(m_copies));
    });
    copiesAction->setText(QStringLiteral("Liczba kopii: ") + QString::number(m_copies));
    auto* printAction = m_toolBar->addAction(QStringLiteral("Drukuj"));
    printAction->setMenu(printMenu);
    connect(printAction, &QAction::triggered, this, [this, printAction] {
        // Disabled until print() returns, so the action cannot be triggered again while a job is
        // under way.
        printAction->setEnabled(false);
        print();
        printAction->setEnabled(true);
    });

    auto* copyMenu = new QMenu(this);
    auto* vector = copyMenu->addAction(QStringLiteral("Kopiuj jako rysunek wektorowy"));
    auto* bitmap = copyMenu->addAction(QStringLiteral("Kopiuj jako bitmapa"));
    vector->setCheckable(true);
    bitmap->setCheckable(true);
    // The two entries behave like radio buttons. Clicking a checkable action flips it, so choosing
    // the one already checked would clear it; setChecked puts the mark back. setChecked does not
    // emit triggered, so the handlers do not call each other.
    connect(vector, &QAction::triggered, this, [this, vector, bitmap] {
        m_vectorCopy = true;
        vector->setChecked(true);
        bitmap->setChecked(false);
        m_settings.writeInteger(kCopy, QStringLiteral("FORMAT"), kCopyVector);
    });
    connect(bitmap, &QAction::triggered, this, [this, vector, bitmap] {
        m_vectorCopy = false;
        vector->setChecked(false);
        bitmap->setChecked(true);
        m_settings.writeInteger(kCopy, QStringLiteral("FORMAT"), kCopyBitmap);
    });
    // The marks are set each time the menu opens because m_vectorCopy is read from the settings
    // after the menu has been built.
    connect(copyMenu, &QMenu::aboutToShow, this, [this, vector, bitmap] {
        vector->setChecked(m_vectorCopy);
        bitmap->setChecked(!m_vectorCopy);
    });
    auto* copyAction = m_toolBar->addAction(QStringLiteral("Kopiuj"));
    copyAction->setMenu(copyMenu);
    connect(copyAction, &QAction::triggered, this, &TfrmWykresEd::copyPicture);

    m_exportButton = track(m_toolBar->addAction(QStringLiteral("Eksportuj wykres")), kWMF);
    connect(m_exportButton, &QAction::triggered, this, &TfrmWykresEd::exportPicture);
    m_editorButton = track(m_toolBar->addAction(QStringLiteral("Edycja wykresu")), kEdWykrRegr);
    m_editorButton->setCheckable(true);
    connect(m_editorButton, &QAction::toggled, this, [this](bool on) {
        m_editor->setVisible(on);
        if (on)
            m_editor->Wypeln();
        // Showing or hiding the panel changes the width left for the chart. The viewport's own
        // resize event, handled in eventFilter, fits the chart once the layout has settled.
        refit();
        m_widget->PlotDrawing();
    });
    auto* close = m_toolBar->addAction(QStringLiteral("Zamknij"));
    connect(close, &QAction::triggered, this, [this] {
        m_rd.setReady(false);
        accept();
    });
}

void TfrmWykresEd::readWindowSettings() {
    const int width = m_settings.readInteger(kWindow, QStringLiteral("WIDTH"), 1200);
    const int height = m_settings.readInteger(kWindow, QStringLiteral("HEIGHT"), 800);
    // Lower limits keep a tiny or negative stored size from producing an unusable window: a stored
    // 50 by 50 opens as 200 by 150.
    resize(std::max(width, 200), std::max(height, 150));
    // Without a stored LEFT the window is not moved, which leaves its first placement to the
    // system.
    if (m_settings.hasKey(kWindow, QStringLiteral("LEFT")))
        move(m_settings.readInteger(kWindow, QStringLiteral("LEFT"), 0),
             m_settings.readInteger(kWindow, QStringLiteral("TOP"), 0));
    // A minimised window is not restored minimised.
    if (m_settings.readInteger(kWindow, QStringLiteral("STATE"), 0) == 2)
        setWindowState(Qt::WindowMaximized);
    m_editorButton->setChecked(m_settings.readBool(kWindow, QStringLiteral("show_setup"), true));
    // setChecked emits toggled only when the state changes. The button starts unchecked, so a
    // stored false emits nothing and the panel has to be hidden here.
    m_editor->setVisible(m_editorButton->isChecked());
    m_vectorCopy =
        m_settings.readInteger(kCopy, QStringLiteral("FORMAT"), kCopyBitmap) == kCopyVector;
    m_editor->setSaveOnExit(m_settings.readBool(kEditor, kSaveOnExit, true));
}

// A maximised window stores its state but not its geometry, so the size and position of the last
// normal window survive and are used again when it is next opened. State 2 means maximised, 0
// anything else.
void TfrmWykresEd::Zapis_rozmiaru_okna() {
    const int state = isMaximized() ? 2 : 0;
    m_settings.writeInteger(kWindow, QStringLiteral("STATE"), state);
    if (state == 0) {
        m_settings.writeInteger(kWindow, QStringLiteral("LEFT"), x());
        m_settings.writeInteger(kWindow, QStringLiteral("TOP"), y());
        m_settings.writeInteger(kWindow, QStringLiteral("WIDTH"), width());
        m_settings.writeInteger(kWindow, QStringLiteral("HEIGHT"), height());
    }
    m_settings.writeBool(kWindow, QStringLiteral("show_setup"), m_editorButton->isChecked());
}

// The viewport is measured, not the scroll area, so frames and scroll bars are not counted as room
// for the chart.
int TfrmWykresEd::Wys() const {
    return m_scroll->viewport()->height();
}

int TfrmWykresEd::Szer() const {
    return m_scroll->viewport()->width();
}

double TfrmWykresEd::Ratio() const {
    // The cast avoids integer division: 900 by 600 gives 1.5, not 1. A viewport without height
    // gives 1 instead of dividing by zero.
    return Wys() > 0 ? static_cast<double>(Szer()) / Wys() : 1;
}

// The texts whose change is reported to the caller: chart title, left axis title, bottom axis
// title. ShowModal takes one list and done() another, and they are compared as a whole.
QStringList TfrmWykresEd::currentTitles() const {
    return QStringList{m_rd.Title.Text.join(QLatin1Char('\n')), m_rd.Axis[axLeft].Title.Text,
                       m_rd.Axis[axBottom].Title.Text};
}

// Opens the dialog for one chart and blocks until it is closed. The per-opening state is reset
// first, so the change flags describe this opening only and a drawing error told last time is told
// again.
int TfrmWykresEd::ShowModal(TONChangeEvent AOnchange, const TKontrWykr& Akontr, int editorParts) {
    m_kontr = Akontr;
    m_onChange = std::move(AOnchange);
    m_toldFailures.clear();
    m_titlesChanged = false;
    m_edytowano = false;
    // Has to run before Maluj, which copies the spin box's zoom into the chart; the box must hold
    // this chart's zoom by then.
    Ustaw_opcje();
    Maluj();
    // Taken after the first drawing, so titles set by the callback while it records the chart do
    // not count as changes made by the user.
    m_titlesAtOpening = currentTitles();
    showAxisMaxima();
    m_editor->setParts(editorParts);
    m_editor->Wypeln();
    return exec();
}

// Loads the controls from the chart and from m_switches. For the grid and the frame m_switches
// wins and is written into the chart; fit, zoom and the logarithmic axis are read from the chart.
void TfrmWykresEd::Ustaw_opcje() {
    m_budowanie = true;
    m_grid->setChecked(m_switches.kratka);
    m_frame->setChecked(m_switches.ramka);
    m_rd.PrintGrid = m_switches.kratka;
    m_rd.Border.visible = m_switches.ramka;
    for (const auto& [action, control] : m_switchedActions)
        action->setVisible(m_kontr.contains(control));
    // The action rescales both axes at once, so it is offered only when the caller allows both
    // axis fields.
    m_autoAxes->setVisible(m_kontr.contains(kSkalaX) && m_kontr.contains(kSkalaY));
    m_logPanel->setVisible(m_kontr.contains(kSkalaLogarytm) || m_kontr.contains(kSkalaLogarytmY) ||
                           m_kontr.contains(kSkalaLogarytmX));
    m_logY->setChecked(m_rd.Axis[axLeft].Logarithmic);
    m_position->clear();
    m_fit->setChecked(m_rd.AutoSize);
    m_zoom->setValue(m_rd.Zoom);
    showScaleForZoom();
    m_corridor->setChecked(m_switches.przedzialUfn);
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    m_budowanie = false;
    // Called after the flag is cleared and the scroll bars are back at 0; the drawing itself
    // follows from the caller's Maluj.
    refit();
}

// Keeps the "1:" field in step with the zoom. Skipped when the field is hidden or the zoom is not
// positive.
void TfrmWykresEd::showScaleForZoom() {
    if (m_kontr.contains(kSkalaDruk) && m_rd.Zoom > 0)
        m_scale->setText(QString::number(m_rd.Scale(m_rd.Zoom)));
}

void TfrmWykresEd::showAxisMaxima() {
    // The maximum in force: the computed AutoMax while the axis is automatic, otherwise the fixed
    // Stop. AutoMax is read after a redraw by the callers that have just changed the chart's axes
    // to automatic.
    const auto maximum = [](const TRAxis& axis) { return axis.AutMax ? axis.AutoMax : axis.Stop; };
    m_axisX->setText(numberText(maximum(m_rd.Axis[axBottom]), m_rd.decimalSeparator));
    m_axisY->setText(numberText(maximum(m_rd.Axis[axLeft]), m_rd.decimalSeparator));
}

// Matches the drawing area to the chart's mode. A fitted chart takes its size from the window: a
// 900 by 600 viewport gives WindowSize 600 and Ratio 1.5, with scroll bars off. Otherwise the
// widget takes the chart's own size and scroll bars appear as needed. At least 1 is used, so an
// empty viewport or chart never yields size 0.
void TfrmWykresEd::refit() {
    m_scroll->setWidgetResizable(m_rd.AutoSize);
    if (m_rd.AutoSize) {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_rd.WindowSize = std::max(Wys(), 1);
        m_rd.Ratio = Ratio();
    } else {
        m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        m_rd.Where = dScreen;
        m_widget->resize(std::max(m_rd.SizeX(), 1), std::max(m_rd.SizeY_screen(), 1));
    }
}

// Records the chart again through the caller's callback, then repaints. It does nothing while
// controls are being filled or before ShowModal has supplied a callback, so handlers may call it
// freely.
void TfrmWykresEd::Maluj() {
    if (m_budowanie || !m_onChange)
        return;
    // The spin box is the source of the zoom, so the chart gets its range and its single decimal:
    // a Zoom of 1.24 loaded into the box comes back as 1.2.
    m_rd.Zoom = m_zoom->value();
    refit();
    // While this is set EditorChanged ignores the editor, so a change reported during recording
    // cannot start a second recording inside the first.
    m_rysowanie = true;
    const Status drawn = m_onChange();
    m_rysowanie = false;
    m_widget->PlotDrawing();
    // Told after the repaint, because the message box runs an event loop of its own.
    tellDrawingFailure(drawn);
}

// Shows each distinct error text once per opening. Recording and painting both report here, and
// without the list a lasting failure would open a message box at every repaint.
void TfrmWykresEd::tellDrawingFailure(const Status& drawn) {
    if (drawn || m_toldFailures.contains(drawn.error()))
        return;
    m_toldFailures << drawn.error();
    m_prompt.error(QStringLiteral("Błąd"), drawn.error());
}

// Only sets the spin box; its valueChanged handler updates the chart and redraws. A zoom equal to
// the current one emits nothing and so has no effect.
void TfrmWykresEd::setZoom(double zoom) {
    m_zoom->setValue(std::clamp(zoom, m_zoom->minimum(), m_zoom->maximum()));
}

void TfrmWykresEd::ApplyPrintScale(double scale) {
    if (!AcceptablePrintScale(scale))
        return;
    m_scaleButton->setEnabled(false);
    setZoom(m_rd.AdjustZoom(scale));
    // If the resulting zoom equals the one already in the box, valueChanged is not emitted and
    // this call is what redraws the chart.
    Maluj();
}

// Takes a typed maximum for one axis. Text that is not a number, or a value not above the minimum,
// is refused with a message and the axis stays as it was.
void TfrmWykresEd::setAxisMaximum(int side, const QString& text) {
    const Result<double> value = ParseNumberChecked(text, m_rd.decimalSeparator);
    if (!value) {
        m_prompt.error(QStringLiteral("Błąd"), value.error());
        return;
    }
    TRAxis& axis = m_rd.Axis[static_cast<std::size_t>(side)];
    const double min = axis.AutMin ? axis.AutoMin : axis.Start;
    // Strictly greater: with a minimum of 0, "0" is refused and "50" accepted. Written as a
    // negation so that a value that is not a number is refused too.
    if (!(*value > min)) {
        m_prompt.error(QStringLiteral("Błędna wartość maksimum"),
                       QStringLiteral("maksimum musi być wyższe od minimum"));
        return;
    }
    // Start receives the minimum currently shown, so the fixed end and the new Stop describe the
    // same visible range; AutMin itself stays on.
    if (axis.AutMin)
        axis.Start = axis.AutoMin;
    axis.Stop = *value;
    axis.AutMax = false;
    m_edytowano = true;
    Maluj();
    // The editor's codes for a changed maximum: 4 for the bottom axis, 6 for the left one.
    m_editor->Zmiana_z_wykresu(side == axBottom ? 4 : 6);
}

void TfrmWykresEd::autoScaleAxes() {
    for (const int side : {axLeft, axBottom}) {
        TRAxis& axis = m_rd.Axis[static_cast<std::size_t>(side)];
        axis.AutMin = true;
        axis.AutMax = true;
        axis.AutIncr = true;
    }
    m_edytowano = true;
    Maluj();
    // Follows Maluj so that the fields show the maxima held after the chart has been recorded with
    // automatic axes.
    showAxisMaxima();
    m_editor->Wypeln();
}

void TfrmWykresEd::fitChanged(bool fit) {
    m_rd.AutoSize = fit;
    // An old scroll offset would make no sense for the new size, so the view returns to the top
    // left corner before the redraw.
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    m_editor->Zmiana_z_wykresu(1);
    Maluj();
}

// Takes over a change made in the editor panel. The tool bar buttons and m_switches are brought in
// line with the chart, then code 1 records the chart again and any other code only repaints it.
void TfrmWykresEd::EditorChanged(int code) {
    // The editor's change arrives after a running redraw has finished: the
    // dialogs it opens run their own event loops.
    if (m_rysowanie)
        return;
    m_edytowano = true;
    // Without the flag each setChecked below would run its toggled handler, which would write back
    // to the chart and report to the editor that has just made the change.
    m_budowanie = true;
    m_frame->setChecked(m_rd.Border.visible);
    m_grid->setChecked(m_rd.PrintGrid);
    m_fit->setChecked(m_rd.AutoSize);
    m_switches.ramka = m_rd.Border.visible;
    m_switches.kratka = m_rd.PrintGrid;
    m_corridor->setChecked(m_switches.przedzialUfn);
    m_budowanie = false;
    showAxisMaxima();
    if (code == 1) {
        Maluj();
    } else {
        refit();
        m_widget->PlotDrawing();
    }
}

// Prints the copies one by one, each as a separate job with its own progress window. The first job
// that does not print ends the loop: if the second of three fails, one copy is out and the third
// is not tried.
void TfrmWykresEd::print() {
    QPrinter printer;
    PrinterPrintTarget target(printer);
    TMarginesyQX margins(m_settings, TMarginesyQX::kCharts);
    margins.Read();
    for (int copy = 0; copy < m_copies; ++copy) {
        // The progress window is modal: nothing else runs while the chart prints.
        TPrintprogress progress(this);
        progress.setWindowModality(Qt::ApplicationModal);
        ChartPrintJob job(m_rd, target, progress, margins, windowTitle());
        const PrintOutcome outcome = job.Print();
        if (outcome.refusal)
            m_prompt.error(outcome.refusal->caption, outcome.refusal->text);
        if (!outcome.printed)
            break;
    }
    // The jobs work on the same chart object as the window, so the screen is drawn again
    // afterwards; the copy and export methods do the same.
    m_widget->PlotDrawing();
}

// The margins reach the printer through the settings: the dialog saves them on OK, and print()
// reads them anew for the next job.
void TfrmWykresEd::printMargins() {
    TMarginesyQX margins(m_settings, TMarginesyQX::kCharts);
    margins.Read();
    TfrmRvMargins dialog(margins, InstalledPaperSize(), m_rd.decimalSeparator, m_prompt, this);
    dialog.exec();
}

void TfrmWykresEd::printCopies() {
    bool ok = false;
    // Accepts 1 to 99; cancelling keeps the previous number.
    const int copies =
        QInputDialog::getInt(this, QStringLiteral("Liczba kopii"), QStringLiteral("Liczba kopii:"),
                             m_copies, 1, 99, 1, &ok);
    if (ok)
        m_copies = copies;
}

void TfrmWykresEd::copyPicture() {
    DrawingExport exporter(m_rd, ExportSettings{});
    QClipboard& clipboard = *QApplication::clipboard();
    // Starts as success and is replaced by the vector copy's status, or by the bitmap copy's error
    // if there is one.
    Status copied = success();
    if (m_vectorCopy)
        copied = exporter.CopyasWMF(clipboard);
    else if (const Result<double> bitmap = exporter.CopyasBitmap(clipboard); !bitmap)
        copied = Status::failure(bitmap.error());
    m_widget->PlotDrawing();
    if (!copied)
        m_prompt.error(QStringLiteral("Kopiowanie rysunku"), copied.error());
}

// Writes the chart to a file and returns true only when it was written. A name that
// ChartExportFileName refuses is reported before anything is saved.
bool TfrmWykresEd::ExportTo(const QString& chosen, int filterIndex) {
    const Result<QString> fileName = ChartExportFileName(chosen, filterIndex);
    if (!fileName) {
        m_prompt.error(kWrongExtensionCaption, fileName.error());
        return false;
    }
    DrawingExport exporter(m_rd, ExportSettings{});
    const Status written = exporter.SavePicture(*fileName);
    m_widget->PlotDrawing();
    if (!written)
        m_prompt.error(QStringLiteral("Zapis rysunku"), written.error());
    return written.ok();
}

void TfrmWykresEd::exportPicture() {
    // The dialog starts in the folder of the chart's Inifname and suggests png; cancelling returns
    // no name and nothing is exported.
    const std::optional<QString> chosen = m_prompt.chooseSaveFile(
        QStringLiteral("Eksportuj wykres"), QFileInfo(m_rd.Inifname).absolutePath(),
        ChartExportFilter(), QStringLiteral("png"));
    if (chosen)
        ExportTo(*chosen, 0);
}

void TfrmWykresEd::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() & Qt::ControlModifier) {
        // On many keyboards plus is Shift with the equals key, so Ctrl and that key zoom in
        // without Shift as well.
        if (event->key() == Qt::Key_Plus || event->key() == Qt::Key_Equal) {
            setZoom(ZoomAfterPlus(m_zoom->value()));
            return;
        }
        if (event->key() == Qt::Key_Minus) {
            setZoom(ZoomAfterMinus(m_zoom->value()));
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

bool TfrmWykresEd::eventFilter(QObject* watched, QEvent* event) {
    // A fitted chart follows the visible area: window size, editor panel shown or hidden.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize && m_rd.AutoSize) {
        // The chart is only refitted and repainted here, without the caller's callback. The event
        // is not consumed, so the scroll area still handles its own resize.
        refit();
        m_widget->PlotDrawing();
    }
    if (watched != m_widget)
        return QDialog::eventFilter(watched, event);
    // Dragging the chart scrolls the area; Ctrl + the wheel zooms, the wheel
    // alone scrolls as in any scrolled area.
    switch (event->type()) {
    case QEvent::Wheel: {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (!(wheel->modifiers() & Qt::ControlModifier))
            break;
        // One wheel notch is 120 units, and the integer division drops anything smaller. With
        // three scroll lines per notch, one notch adds 0.3, so 1.0 becomes 1.3; setZoom keeps the
        // result in range.
        const int notches = wheel->angleDelta().y() / 120;
        setZoom(m_zoom->value() + notches * kWheelZoomStep * QApplication::wheelScrollLines());
        return true;
    }
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->modifiers() & Qt::ControlModifier)
            break;
        m_mouseDown = true;
        // Global coordinates are needed because scrolling moves the widget under the pointer;
        // positions relative to the widget would shift with every step of the drag.
        m_lastMousePos = mouse->globalPosition().toPoint();
        m_widget->setCursor(Qt::ClosedHandCursor);
        return true;
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!m_mouseDown) {
            showPosition(mouse->position().toPoint());
            break;
        }
        const QPoint now = mouse->globalPosition().toPoint();
        const QPoint moved = now - m_lastMousePos;
        m_lastMousePos = now;
        // Subtracting makes the chart follow the pointer: a move 10 pixels to the right lowers the
        // scroll value by 10, which shifts the chart right by 10. The scroll bars limit the value
        // at both ends.
        m_scroll->horizontalScrollBar()->setValue(m_scroll->horizontalScrollBar()->value() -
                                                  moved.x());
        m_scroll->verticalScrollBar()->setValue(m_scroll->verticalScrollBar()->value() - moved.y());
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_mouseDown = false;
        m_widget->unsetCursor();
        return true;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// Turns the pointer's pixel position into chart coordinates and then into axis values. If either
// axis yields no value, the label is cleared instead of showing one half.
void TfrmWykresEd::showPosition(const QPoint& device) {
    if (!m_kontr.contains(kPozycjaXY))
        return;
    const std::optional<double> x = m_rd.ValueAtX(m_rd.GetRealX(device.x()));
    const std::optional<double> y = m_rd.ValueAtY(m_rd.GetRealY(device.y()));
    if (!x || !y) {
        m_position->clear();
        return;
    }
    const auto shown = [this](double v) {
        return FormatSignificant(4, 1e10, v, m_rd.decimalSeparator).trimmed();
    };
    m_position->setText(QStringLiteral("X: %1   Y: %2").arg(shown(*x), shown(*y)));
}

// Accepting and rejecting both pass through here, so the titles are compared however the dialog
// ends. The flag is set before QDialog::done, so it is ready when ShowModal returns. A title
// changed and then typed back counts as unchanged.
void TfrmWykresEd::done(int result) {
    m_scroll->horizontalScrollBar()->setValue(0);
    m_scroll->verticalScrollBar()->setValue(0);
    m_titlesChanged = currentTitles() != m_titlesAtOpening;
    QDialog::done(result);
}

} // namespace lomira
