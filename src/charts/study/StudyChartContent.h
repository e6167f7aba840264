#pragma once

#include "calc/TWariantWzoru.h"
#include "model/StudyRecords.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace lomira {

// Which chart of a study is drawn.
enum class RodzajWykresu {
    Krzywa,  // calibration curve
    Reszty,  // residuals of a calibration
    Odzysk,  // recovery: found against added
    Karta,   // mean card of any card type
    Rozstep, // range card of a repeated-samples card
    Cusum,   // cumulative relative deviations
    KartaR,  // the "r" card of the repeated-samples report
};

enum class KsztaltZnaczka { Kolo, Kwadrat, Trojkat, Plus, Krzyzyk };

// The marks a chart asks of a series; without them the chart component's defaults apply.
struct ZnaczekSerii {
    KsztaltZnaczka ksztalt = KsztaltZnaczka::Kolo;
    QColor tlo = Qt::white;
    QColor obrys = Qt::black;
    int wielkosc = 10; // thousandths of the plot width
};

struct SeriaWykresu {
    QString tytul;
    std::vector<QPointF> punkty; // in data units
    bool liniaWidoczna = false;
    std::optional<ZnaczekSerii> znaczek;
    int gruboscLinii = 1;
};

// A horizontal line across the plot: a card's centre or limit, a reference value.
struct LiniaWykresu {
    QString tytul;
    double wartosc = 0;
    QColor kolor = Qt::black;
    int grubosc = 1;
    bool widoczna = true;
    bool tytulWidoczny = true;
    int polozenie = 2; // title alignment: 0 left, 1 right, 2 centred
    int rozmiarTytulu = 10;
    bool etykieta = false; // the value written at the right end
    int rozmiarEtykiety = 7;
    int komaEtykiety = 4; // decimals of the value, -1 automatic
};

// One pair of corridor lines: the confidence limits of a concentration read from m
// readings (m = 0 leaves the sample's own spread out).
struct ParaKorytarza {
    int m = 0;
    QColor kolor;
};

// The half-width of the corridor at a reading: x read from the curve and t times its
// standard uncertainty; nothing where the curve has no value.
struct PunktKorytarza {
    double x = 0;
    double polowa = 0;
};

// A values table under the chart: a header column and rows of cells, in blocks of
// `wBloku` points.
struct TabelaWartosci {
    QStringList naglowki;
    QList<QStringList> wiersze;
    int wBloku = 9;
};

// How the axes of a chart are scaled before the user's scale record applies.
struct SkalowanieOsi {
    // Data range of the left axis, scaled automatically (not used with `stalaY`).
    double minY = 0;
    double maxY = 0;
    // A left axis fully decided by the chart (the CUSUM's own rule).
    bool stalaY = false;
    double startY = 0;
    double stopY = 0;
    double krokY = 0;
    int drugorzedneY = 1; // minor ticks, -1 = decided by the chart component
    // Data range of the bottom axis, scaled automatically, or the point numbers
    // 1 … n with a fixed step.
    double minX = 0;
    double maxX = 0;
    bool numeryPunktow = false;
    double krokX = 1;
};

// Everything a study chart shows, computed from the study without any drawing: what the
// chart component draws and the chart window offers.
struct TrescWykresu {
    RodzajWykresu rodzaj = RodzajWykresu::Krzywa;
    QString plikUstawien; // the chart's own settings file, by name
    QStringList tytul;
    QString tytulOsiX;
    QString tytulOsiY;
    QStringList informacje; // lines inside the plot, markup allowed
    std::vector<SeriaWykresu> serie;
    // The marks of series number a (from 0) when the user restores the chart's defaults;
    // without it the chart component's own defaults apply.
    std::function<ZnaczekSerii(int a)> znaczekDomyslny;
    std::vector<LiniaWykresu> linie;
    // The dates of the points (none on a recovery card) and whether they are shown under the
    // points; the chart editor may switch them on later.
    QStringList daty;
    bool datyWidoczne = false;
    SkalowanieOsi skala;
    // The study's scale record of this chart; null when it has none.
    TSkalaWykresu* skalaBadania = nullptr;
    bool skalaZawszeZapisywana = false; // else only when the chart was edited

    // The fitted curve (calibration and recovery); empty for the other charts.
    TWariantWzoru wzor = kNone;
    std::function<std::optional<double>(double)> krzywa;
    bool dociagajLinie = true; // the curve spans the whole axis instead of the points

    // The confidence corridor of a straight-line calibration.
    bool korytarzMozliwy = false;
    std::vector<ParaKorytarza> paryKorytarza;
    std::function<std::optional<PunktKorytarza>(double y, int m)> korytarz;

    std::optional<TabelaWartosci> tabela;

    // What the chart window offers: the axis-maximum fields and which optional parts of
    // the editor are shown (dates check box, limit-lines page, corridor button).
    bool polaSkali = false;
    bool edytorDaty = false;
    bool edytorGranice = true;
    bool edytorKorytarz = false;
};

} // namespace lomira
