/*
 * Draws one chart of a calibration curve or a control card and saves it as a picture, with no
 * window. The run method checks the chart kind, the output name and the size first, so a bad
 * argument stops it before any source is opened. It then takes the output name out of the
 * arguments and hands the rest to Wykres, which opens the source and builds the chart content.
 * That content is drawn on a TRGraph, which is saved last. Bad arguments and sources leave through
 * badInput; a failed computation, too few points or a failed save give kExitFailed.
 */
#include "app/cli/WykresCommand.h"

#include "app/cli/CardRequest.h"
#include "app/cli/ChartPictureFile.h"
#include "app/cli/CurveSource.h"
#include "app/core/CardOptionsSettings.h"
#include "app/settings/StartupSettings.h"
#include "base/AppFolders.h"
#include "base/IniFile.h"
#include "cards/CardComputation.h"
#include "cards/CusumCard.h"
#include "charts/ChartSwitches.h"
#include "charts/TRGraph.h"
#include "charts/study/CalibrationChartContent.h"
#include "charts/study/CardChartContent.h"
#include "charts/study/CorridorSettings.h"
#include "charts/study/MeanChartOptions.h"
#include "charts/study/StudyChart.h"
#include "reports/script/ProgramFonts.h"

namespace lomira::cli {

namespace {

// The order must match kRodzaje, because run casts an index of that list straight to this type.
enum class Rodzaj { Krzywa, Reszty, Karta, Cusum, Rozstep, Odzysk };

// "cusum" stands at index 3, which becomes Rodzaj::Cusum; a word added in the middle of one list
// alone would shift every kind after it.
const QStringList kRodzaje{QStringLiteral("krzywa"),  QStringLiteral("reszty"),
                           QStringLiteral("karta"),   QStringLiteral("cusum"),
                           QStringLiteral("rozstep"), QStringLiteral("odzysk")};

// Tells which source a kind draws from: true leads to krzywa() and m_krzywa, false to karta() and
// m_karta.
bool krzywej(Rodzaj r) {
    return r == Rodzaj::Krzywa || r == Rodzaj::Reszty;
}

// What every chart of the command reads from the user's settings.
struct UstawieniaWykresu {
    explicit UstawieniaWykresu(const AppFolders& folders)
        : plik(folders.UserSettingsFile())
        , folder(folders.UserSettingsFolder()) {}

    IniFile plik;
    QString folder;
};

// Has three outcomes: a failure, a success holding an empty optional when no size was asked for,
// and a success holding the size.
Result<std::optional<QSize>> rozmiar(const CliArguments& parsed, const QString& wyjscie) {
    using Wynik = Result<std::optional<QSize>>;
    const auto szer = parsed.value(QStringLiteral("--szer"));
    const auto wys = parsed.value(QStringLiteral("--wys"));
    if (!szer && !wys)
        return std::optional<QSize>();
    // Here at least one option is present, so --szer 800 without --wys ends with this message.
    if (!szer || !wys)
        return Wynik::failure(QStringLiteral("Podaj obie opcje --szer i --wys albo żadnej"));
    // Comes after the test for no size at all, so a PDF without --szer and --wys is still
    // accepted.
    if (wyjscie.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        return Wynik::failure(
            QStringLiteral("--szer i --wys dotyczą tylko plików PNG i SVG; PDF ma stronę A4"));
    // Both numbers are parsed before either is judged; with --szer 40 --wys 30000 both are out of
    // range and the width's error is the one told.
    const Result<int> w = parseInteger(*szer, QStringLiteral("Szerokość"), 50, 20000);
    const Result<int> h = parseInteger(*wys, QStringLiteral("Wysokość"), 50, 20000);
    if (!w || !h)
        return Wynik::failure(!w ? w.error() : h.error());
    return std::optional<QSize>(QSize(*w, *h));
}

// A chart kind that implies its card type takes it when --typ is not given.
QStringList zTypem(QStringList args, Rodzaj r, bool typPodany) {
    // The type goes in as an ordinary --typ pair, so the card request is parsed as if the user had
    // typed it. Kinds karta and cusum get no default, since several card types have those charts.
    if (!typPodany && r == Rodzaj::Rozstep)
        args << QStringLiteral("--typ") << QStringLiteral("powtorzone");
    if (!typPodany && r == Rodzaj::Odzysk)
        args << QStringLiteral("--typ") << QStringLiteral("odzysk");
    return args;
}

// Returns an empty string when the card type has the chart, otherwise the message for the user.
// For example, karta with type odzysk passes all four tests, while karta with type cCusum is
// stopped by the last one.
QString zgodnoscTypu(Rodzaj r, Ttyp_danych typ) {
    if (r == Rodzaj::Rozstep && typ != cKartaProbPowtorz)
        return QStringLiteral("Wykres rozstępów ma tylko karta typu powtorzone");
    if (r == Rodzaj::Odzysk && typ != cKartaOdzysku)
        return QStringLiteral("Wykres odzysku ma tylko badanie typu odzysk");
    if (r == Rodzaj::Cusum && !MaCusum(typ))
        return QStringLiteral("Wykres CUSUM mają karty shewhart, slepa, zakres i cusum");
    if (r == Rodzaj::Karta && typ == cCusum)
        return QStringLiteral("Karta typu cusum ma tylko wykres CUSUM (--rodzaj cusum)");
    return {};
}

// Opens the source and builds the chart content from it. The opened curve or card stays in a
// member, so it lives on after przygotuj returns, through the drawing and saving in run. One
// object serves one call, as m_zleDane is set but not cleared again.
class Wykres {
public:
    Wykres(Rodzaj rodzaj, CliContext& context)
        : m_rodzaj(rodzaj)
        , m_context(context) {}

    // The chart's content; a bad argument or file is a bad input, a computation that fails
    // is the chart's own failure.
    int przygotuj(const QStringList& args, UstawieniaWykresu& ustawienia,
                  std::optional<TrescWykresu>& tresc) {
        // Parsed anew because these arguments differ from those run parsed: the output file is
        // gone and a --typ may have been added.
        const Result<CliArguments> parsed = parse(args);
        if (!parsed)
            return badInput(m_context, parsed.error());
        Result<TrescWykresu> wynik =
            krzywej(m_rodzaj) ? krzywa(*parsed, ustawienia) : karta(*parsed, ustawienia);
        // Bad input and failed computations arrive in the same Result type, so the flag has to be
        // tested first to choose the exit path.
        if (m_zleDane)
            return badInput(m_context, wynik.error());
        if (!wynik) {
            // The title was set by krzywa() or karta() before the content was computed, so it
            // names the chart that failed.
            m_context.err << TytulBleduWykresu(m_tytulBledu, wynik.error()) << QStringLiteral(": ")
                          << wynik.error() << Qt::endl;
            return kExitFailed;
        }
        // Filled on this path alone; the caller may dereference tresc only after kExitOk.
        tresc = std::move(wynik).value();
        return kExitOk;
    }

private:
    Result<CliArguments> parse(const QStringList& args) {
        return CliArguments::parse(args, CardRequestFlags() << QStringLiteral("--log"),
                                   CardRequestOptions()
                                       << QStringLiteral("--rodzaj") << QStringLiteral("--wzor")
                                       << QStringLiteral("--szer") << QStringLiteral("--wys"));
    }

    // Marks the failure as bad input while making it. A failure returned without it, such as one
    // from TrescKrzywej, counts as the chart's own.
    Result<TrescWykresu> zle(const QString& tekst) {
        m_zleDane = true;
        return Result<TrescWykresu>::failure(tekst);
    }

    Result<TrescWykresu> krzywa(const CliArguments& parsed, UstawieniaWykresu& ustawienia) {
        // zTypem adds --typ only for rozstep and odzysk, so on this path the option came from the
        // user.
        if (parsed.value(QStringLiteral("--typ")))
            return zle(QStringLiteral("--typ dotyczy tylko wykresów kart"));
        const StartupSettings startup = ReadStartupSettings(ustawienia.plik);
        // The environment has to be filled before open, which receives it. The probabilities and
        // the separator come from the command's context, the precision option from the user's
        // settings file.
        m_env.regresja.probabilities = m_context.probabilities;
        m_env.regresja.precisionOfCalibrationOnly = startup.precisionOfCalibrationOnly;
        m_env.regresja.decimalSeparator = m_context.decimalSeparator;
        const Result<TLomiraV*> opened =
            m_krzywa.open(parsed, parsed.positional(), m_env, m_context);
        if (!opened)
            return zle(opened.error());
        // The first star unwraps the Result, the second the pointer inside it.
        TLomiraV& badanie = **opened;
        if (const auto wzor = parsed.value(QStringLiteral("--wzor"))) {
            const Result<int> n =
                parseInteger(*wzor, QStringLiteral("Wzór"), kOdzera, kWielomian3st);
            if (!n)
                return zle(n.error());
            // The range check above makes the cast valid. The formula is stored in the study
            // because TrescReszt gets nothing but the study, so this is how --wzor reaches the
            // residuals too.
            badanie.domyslny_wzor = static_cast<TWariantWzoru>(*n);
        }
        // Set before the content is built, since przygotuj prints it when that step fails.
        m_tytulBledu = TytulBleduKrzywej(m_rodzaj == Rodzaj::Reszty ? RodzajWykresu::Reszty
                                                                    : RodzajWykresu::Krzywa);
        if (m_rodzaj == Rodzaj::Reszty)
            return TrescReszt(badanie);
        return TrescKrzywej(badanie, badanie.domyslny_wzor, CzytajParyKorytarza(ustawienia.plik),
                            false);
    }

    Result<TrescWykresu> karta(const CliArguments& parsed, UstawieniaWykresu& ustawienia) {
        // Refused rather than ignored, so the user does not take the card for one computed with
        // that formula or scale.
        if (parsed.value(QStringLiteral("--wzor")) || parsed.has(QStringLiteral("--log")))
            return zle(QStringLiteral("--wzor i --log dotyczą tylko krzywej i reszt"));
        const Result<CardRequest> request = ParseCardRequest(parsed, m_context);
        if (!request)
            return zle(request.error());
        // Kept as a member because open receives it and the type is read from it again afterwards.
        m_request = *request;
        // When the type is to come from the stored study it is not known yet, so the check waits
        // until after open. A type that is known is checked now: rozstep with --typ shewhart fails
        // before any source is opened.
        if (!m_request.typZBadania)
            if (const QString blad = zgodnoscTypu(m_rodzaj, m_request.typ); !blad.isEmpty())
                return zle(blad);
        if (const Status opened = m_karta.open(parsed, m_request, m_context); !opened)
            return zle(opened.error());
        // Again for the stored card's own type, when --typ was left out.
        if (const QString blad = zgodnoscTypu(m_rodzaj, m_request.typ); !blad.isEmpty())
            return zle(blad);
        TLomiraV& karta = m_karta.card();
        // A card read from a values file has no title pages of its own: its type's defaults.
        if (!parsed.value(QStringLiteral("--baza")))
            karta.Wstaw_napisy();
        // The user's settings are the base; the two options below are then replaced by those of
        // the request, so the order of these lines matters.
        OpcjeKart opcje = OpcjeKartZUstawien(ReadStartupSettings(ustawienia.plik));
        opcje.jakOdchyleniaKPS = m_request.opcje.jakOdchyleniaKPS;
        opcje.rozstepBezwzgl = m_request.opcje.rozstepBezwzgl;
        // The card's environment has to be complete before the Tresc functions below compute from
        // it.
        karta.Srodowisko().biezacyZakres = m_request.zakres;
        karta.Srodowisko().opcjeWykrShew = CzytajOpcjeWykrShew(ustawienia.plik);
        karta.Srodowisko().regresja.decimalSeparator = m_context.decimalSeparator;
        // The title for the card's type; the cusum and odzysk cases replace it before they
        // compute.
        m_tytulBledu = TytulBleduKarty(karta.typ_danych);
        switch (m_rodzaj) {
        case Rodzaj::Cusum:
            m_tytulBledu = QStringLiteral("Nie można sporządzić wykresu CUSUM");
            return TrescCusum(karta, opcje, m_request.zakres, false);
        case Rodzaj::Rozstep:
            return TrescRozstepu(karta, opcje, false);
        case Rodzaj::Odzysk:
            m_tytulBledu = TytulBleduKrzywej(RodzajWykresu::Odzysk);
            return TrescOdzysku(karta, false);
        // Reached for Rodzaj::Karta, as przygotuj sends the two curve kinds to krzywa().
        default:
            return TrescKarty(karta, opcje, {}, false);
        }
    }

    Rodzaj m_rodzaj;
    CliContext& m_context;
    // Set by zle() and read by przygotuj to tell bad input from a failed computation.
    bool m_zleDane = false;
    QString m_tytulBledu;
    // Declared before m_krzywa, which is opened with it: members are destroyed in reverse order,
    // so the environment outlives the curve source.
    StudyEnvironment m_env;
    CurveSource m_krzywa;
    CardRequest m_request;
    CardSource m_karta;
};

} // namespace

QString WykresCommand::summary() const {
    return QStringLiteral("wykres krzywej, reszt, karty, CUSUM, rozstępów lub odzysku jako "
                          "PNG, SVG albo PDF");
}

QString WykresCommand::help() const {
    return QStringLiteral(
        "wykres --rodzaj krzywa|reszty|karta|cusum|rozstep|odzysk [--typ TYP] [--wzor N]\n"
        "       [--szer PX --wys PX] (PLIK | --baza PLIK_BAZY --id N) WYJSCIE.png|.svg|.pdf\n"
        "  --rodzaj   krzywa: krzywa kalibracji z przedziałem ufności (wzory 0 i 1)\n"
        "             reszty: odchylenia punktów od krzywej, %\n"
        "             karta: karta średnich z liniami granic (typy shewhart, slepa, zakres,\n"
        "             powtorzone, odzysk); cusum: sumy skumulowane odchyleń;\n"
        "             rozstep: karta rozstępów (typ powtorzone); odzysk: wykres odzysku\n"
        "  --typ      typ karty jak w poleceniu karta (z jego opcjami --norm, --zakres,\n"
        "             --rozstep, --sygnal, --objetosci); bez niego karta z bazy ma swój\n"
        "             własny typ\n"
        "  --wzor N   wzór regresji krzywej lub reszt (0..6), domyślnie wzór badania\n"
        "  --log      punkty krzywej z pliku dopasowane względem log10 X\n"
        "  --szer, --wys  rozmiar obrazu PNG lub SVG w pikselach\n"
        "  PLIK       punkty krzywej jak w poleceniu krzywa albo wyniki karty jak w\n"
        "             poleceniu karta (\"-\" to standardowe wejście)\n"
        "Wygląd wykresów (czcionki, kolory, linie) pochodzi z plików ustawień wykresów\n"
        "użytkownika, tak jak w programie.\n");
}

int WykresCommand::run(const QStringList& args, CliContext& context) {
    const Result<CliArguments> parsed = CliArguments::parse(
        args, CardRequestFlags() << QStringLiteral("--log"),
        CardRequestOptions() << QStringLiteral("--rodzaj") << QStringLiteral("--wzor")
                             << QStringLiteral("--szer") << QStringLiteral("--wys"));
    if (!parsed)
        return badInput(context, parsed.error());
    // A missing --rodzaj and an unknown word both give -1 here, and the test below rejects them
    // before the cast.
    const qsizetype rodzajIndex =
        kRodzaje.indexOf(parsed->value(QStringLiteral("--rodzaj")).value_or(QString()));
    if (rodzajIndex < 0)
        return badInput(context, QStringLiteral("Podaj rodzaj wykresu: --rodzaj "
                                                "krzywa|reszty|karta|cusum|rozstep|odzysk"));
    const auto rodzaj = static_cast<Rodzaj>(rodzajIndex);
    if (parsed->positional().isEmpty())
        return badInput(context, QStringLiteral("Podaj plik wykresu WYJSCIE.png|.svg|.pdf"));
    // The last positional argument is the output, whether a source file stands before it or the
    // source is given by --baza and --id.
    const QString wyjscie = parsed->positional().back();
    if (!IsChartPictureFile(wyjscie))
        return badInput(context, QStringLiteral("Wykres zapisuje się do pliku .png, .svg albo "
                                                ".pdf, a nie: %1")
                                     .arg(wyjscie));
    const Result<std::optional<QSize>> size = rozmiar(*parsed, wyjscie);
    if (!size)
        return badInput(context, size.error());

    // The source of the chart is named by the arguments without the output file.
    QStringList zrodlo = args;
    // The last occurrence is removed, so an equal word earlier in the list stays. For example,
    // "--rodzaj krzywa dane.csv w.png" becomes "--rodzaj krzywa dane.csv".
    zrodlo.removeAt(zrodlo.lastIndexOf(wyjscie));
    UstawieniaWykresu ustawienia(AppFolders::forThisProcess());
    Wykres wykres(rodzaj, context);
    std::optional<TrescWykresu> tresc;
    // Whether --typ was given is read from the first parse, before zTypem may add one.
    if (const int kod = wykres.przygotuj(
            zTypem(zrodlo, rodzaj, parsed->value(QStringLiteral("--typ")).has_value()), ustawienia,
            tresc);
        kod != kExitOk)
        return kod;

    const ProgramFonts fonts = ReadProgramFonts(ustawienia.plik);
    TRGraph graph(ChartFontNames{fonts.times, fonts.arial});
    graph.decimalSeparator = context.decimalSeparator;
    // As the chart window first shows it.
    const ChartSwitches switches;
    graph.PrintGrid = switches.kratka;
    graph.Border.visible = switches.ramka;
    WykresBadania chart(graph, *tresc, ustawienia.folder);
    // An axis or a mark that cannot be drawn is named; the picture is written without it.
    if (const Status drawn = chart.Rysuj(switches.przedzialUfn); !drawn)
        context.err << drawn.error() << Qt::endl;
    // Tested apart from the status of Rysuj, which is reported but does not stop the command; a
    // graph that is not ready leaves no picture to save.
    if (!graph.ready()) {
        context.err << QStringLiteral("Za mało punktów, by narysować wykres") << Qt::endl;
        return kExitFailed;
    }
    // The star unwraps only the Result; the optional inside is passed on and stays empty when no
    // size was given.
    if (const Status saved = SaveChartPicture(graph, wyjscie, *size); !saved) {
        context.err << saved.error() << Qt::endl;
        return kExitFailed;
    }
    return kExitOk;
}

} // namespace lomira::cli
