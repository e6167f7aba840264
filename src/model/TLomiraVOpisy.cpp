// What a study says about itself in titles, labels and the information report.
#include "model/StudyTypes.h"
#include "model/StudyNameLookup.h"
#include "model/TLomiraV.h"
#include "base/NumberFormat.h"
#include "base/TextPadding.h"

#include <QStringList>
#include <cmath>

namespace lomira {

namespace {

// Polish puts the month in the genitive after a day number, as in "3 maja". The list is built on
// the first call and shared afterwards, so callers get a reference that stays valid.
const QStringList& MiesiaceDopelniacz() {
    static const QStringList names = {
        QStringLiteral("stycznia"),     QStringLiteral("lutego"),    QStringLiteral("marca"),
        QStringLiteral("kwietnia"),     QStringLiteral("maja"),      QStringLiteral("czerwca"),
        QStringLiteral("lipca"),        QStringLiteral("sierpnia"),  QStringLiteral("września"),
        QStringLiteral("października"), QStringLiteral("listopada"), QStringLiteral("grudnia"),
    };
    return names;
}

// Needs a valid date: month() is 0 for an invalid one, and the index would be -1.
QString Miesiac(const QDate& date) {
    return MiesiaceDopelniacz().at(date.month() - 1);
}

// Replaces the first occurrence of the token, letters compared without regard to case.
void ReplaceOnce(QString& text, const QString& token, const QString& replacement) {
    const int at = text.indexOf(token, 0, Qt::CaseInsensitive);
    if (at >= 0) {
        text.replace(at, token.size(), replacement);
    }
}

} // namespace

QString TLomiraV::Substancja() const {
    const auto s = substancja();
    return s ? s->nazwa : QString();
}

QString TLomiraV::SubstancjaD() const {
    const auto s = substancja();
    return s ? s->nazwa_dop : QString();
}

QString TLomiraV::metodyka() const {
    const auto m = metoda();
    // The name "domyślna metoda" counts as no method, so callers get an empty text for it, as they
    // do when the study has none.
    if (!m || m->nazwa == QStringLiteral("domyślna metoda")) {
        return {};
    }
    return m->nazwa;
}

// Names of persons come from the lookup in the environment; without one the text is empty.
QString TLomiraV::nazwisko() const {
    return m_env->nazwy == nullptr ? QString() : m_env->nazwy->Osoba(id_osoby);
}

QString TLomiraV::NazwaX() const {
    const auto s = substancja();
    return s ? s->nazwa_X : QString();
}

QString TLomiraV::Jedn_X() const {
    const auto s = substancja();
    return s ? s->jm : QString();
}

QString TLomiraV::NazwaY() const {
    const auto m = metoda();
    const QString name = m ? m->nazwa_y : QString();
    // The method's own name for Y comes first. Only when that is empty does a cKartaProbSlepych
    // study in the jStezzAbsorb mode fall back to a fixed word; other studies keep the empty name.
    if (name.isEmpty() && typ_danych == cKartaProbSlepych && jak_KPS == jStezzAbsorb) {
        return QStringLiteral("absorbancja");
    }
    return name;
}

QString TLomiraV::Jedn_Y() const {
    const auto m = metoda();
    return m ? m->jm_y : QString();
}

QString TLomiraV::JM_rozstepu() const {
    return RozstepProcnaWykr ? QStringLiteral("%") : QString();
}

// Shortens the period by what its two ends share: "od 3 do 7 maja" within a month, "od 28 kwietnia
// do 3 maja" within a year, and two full dates otherwise. The first two forms get the year
// appended once, at the end.
QString TLomiraV::Okres_badan() const {
    const QDate from = data_pocz.date();
    const QDate to = data_kon.date();
    const QString year = QStringLiteral("  %1 r.").arg(from.year());
    // An end on or before the start counts as a single day, and only the start is shown. The
    // branches below can therefore rely on the end being later.
    if (to <= from) {
        return from.toString(m_env->formatDaty);
    }
    // The year must be compared too, or the same month of two different years would be taken for
    // one month.
    if (from.year() == to.year() && from.month() == to.month()) {
        return QStringLiteral(" od %1 do %2 %3").arg(from.day()).arg(to.day()).arg(Miesiac(from)) +
               year;
    }
    if (from.year() == to.year()) {
        return QStringLiteral("od %1 %2 do %3 %4")
                   .arg(from.day())
                   .arg(Miesiac(from))
                   .arg(to.day())
                   .arg(Miesiac(to)) +
               year;
    }
    return QStringLiteral("od %1 do %2 r.")
        .arg(from.toString(m_env->formatDaty), to.toString(m_env->formatDaty));
}

// Unlike Okres_badan, this uses only the environment's date format, without month names, and adds
// the end only when it is later than the start.
QString TLomiraV::DataStr() const {
    QString text = data_pocz.date().toString(m_env->formatDaty);
    if (data_kon.date() > data_pocz.date()) {
        text += QStringLiteral(" - ") + data_kon.date().toString(m_env->formatDaty);
    }
    return text;
}

QString TLomiraV::LiniaInf(bool zLiczba) const {
    QString text = zLiczba ? QString::number(F_ile) + QLatin1Char(' ') : QString();
    return text + symbol + QLatin1Char(' ') + Okres_badan() + QLatin1Char(' ') + nazwisko();
}

const TNapisyWykresu& TLomiraV::napisyTypu() const {
    return m_env->napisy[typ_danych];
}

// Picks the captions of the chart shown beside the main one. cCusum borrows the record of
// cShewhart, and the default branch gives cShewhart the record of cCusum, so these two mirror each
// other.
const TNapisyWykresu& TLomiraV::napisyDrugiegoWykresu() const {
    switch (typ_danych) {
    case cLomira:
        return m_env->napisy[DomyslneNapisy::kResztowy];
    case cCusum:
        return m_env->napisy[cShewhart];
    case cKartaProbPowtorz:
        return m_env->napisy[DomyslneNapisy::kRozstep];
    case cKartaOdzysku:
        return m_env->napisy[DomyslneNapisy::kKrzywaOdzysku];
    default:
        return m_env->napisy[cCusum];
    }
}

// While the automatic flag is set, the title is read from the environment at each call, so a
// change there shows at once; the study's stored text counts only when the flag is off. The Y
// title works the same way.
QString TLomiraV::Tytul_osi_X() const {
    return tytul_osi_x_autom ? napisyTypu().osX : Ftytul_osi_x;
}

QString TLomiraV::Tytul_osi_Y() const {
    return tytul_osi_Y_autom ? napisyTypu().osY : Ftytul_osi_Y;
}

QString TLomiraV::Tytul_osi_X2() const {
    if (!tytul_osi_x_autom2) {
        return Ftytul_osi_x2;
    }
    switch (typ_danych) {
    case cLomira:
        // A template, not finished text: its tokens are of the kind ParseToken replaces with the
        // name and unit of X.
        return QStringLiteral("<nazwaX> <jmX>");
    case cCusum:
    // Both types take the X title from the cShewhart record. For cKartaProbPowtorz this differs
    // from napisyDrugiegoWykresu, which gives it the kRozstep record for the other captions.
    case cKartaProbPowtorz:
        return m_env->napisy[cShewhart].osX;
    default:
        return napisyDrugiegoWykresu().osX;
    }
}

QString TLomiraV::Tytul_osi_Y2() const {
    if (!tytul_osi_Y_autom2) {
        return Ftytul_osi_Y2;
    }
    if (typ_danych == cLomira) {
        return QStringLiteral("Odchylenie (Y-Yt)/Yt*100%");
    }
    return napisyDrugiegoWykresu().osY;
}

// Puts all captions back to those of the environment. The flags go back to automatic as well, so
// the getters follow the environment while the stored copies hold the texts of this moment. For
// cLomira the second chart's getters still answer with their own fixed texts, not with the copies
// stored here.
void TLomiraV::Wstaw_napisy() {
    tytul_osi_x_autom = tytul_osi_Y_autom = tytul_osi_x_autom2 = tytul_osi_Y_autom2 = true;
    const auto titleLines = [](const TNapisyWykresu& record) {
        QStringList lines{record.linia1};
        // A blank second line is dropped, so a title has one or two lines and no empty row.
        if (!record.linia2.trimmed().isEmpty()) {
            lines << record.linia2;
        }
        return lines;
    };
    const TNapisyWykresu& first = napisyTypu();
    TytulWykrP = titleLines(first);
    Ftytul_osi_x = first.osX;
    Ftytul_osi_Y = first.osY;
    const TNapisyWykresu& second = napisyDrugiegoWykresu();
    TytulWykr2 = titleLines(second);
    Ftytul_osi_x2 = second.osX;
    Ftytul_osi_Y2 = second.osY;
}

// Fills in the tokens one after another, and each call replaces one occurrence only, so a token
// written twice keeps its second copy. The closing bracket is part of the token, which keeps
// "<substancja>" from matching inside "<substancjaD>". Text put in by an earlier step is searched
// by the later ones.
QString TLomiraV::ParseToken(const QString& text) const {
    QString s = text.trimmed();
    const QChar separator = m_env->regresja.decimalSeparator;
    // Looked up even when the text holds no such token, so biezacyZakres must be a valid index at
    // every call; at() throws otherwise.
    const QString zakres = nazwy_zakr.at(static_cast<std::size_t>(m_env->biezacyZakres));
    ReplaceOnce(s, QStringLiteral("<zakres>"), zakres);
    ReplaceOnce(s, QStringLiteral("<substancja>"), Substancja().trimmed());
    ReplaceOnce(s, QStringLiteral("<substan>"), Substancja().trimmed());
    ReplaceOnce(s, QStringLiteral("<data>"), Okres_badan());
    ReplaceOnce(s, QStringLiteral("<substancjaD>"), SubstancjaD().trimmed());
    ReplaceOnce(s, QStringLiteral("<substanD>"), SubstancjaD().trimmed());
    ReplaceOnce(s, QStringLiteral("<jmX>"), Jedn_X());
    ReplaceOnce(s, QStringLiteral("<jm>"), Jedn_X());
    ReplaceOnce(s, QStringLiteral("<jmY>"), Jedn_Y());
    ReplaceOnce(s, QStringLiteral("<nazwaX>"), NazwaX());
    ReplaceOnce(s, QStringLiteral("<nazwaY>"), NazwaY());
    ReplaceOnce(s, QStringLiteral("<wzór>"), zapis_wzoru());
    // QString::number writes a point whatever the locale, so the separator is exchanged
    // afterwards: 0.99987 becomes "r = 0,9999" when the separator is a comma.
    QString korel = QString::number(R, 'f', 4);
    korel.replace(QLatin1Char('.'), separator);
    ReplaceOnce(s, QStringLiteral("<korel>"), QStringLiteral("r = ") + korel);
    return s;
}

QString TLomiraV::format4(double v) const {
    return FormatSignificant(4, 1e10, v, m_env->regresja.decimalSeparator);
}

// Calculates the study anew and then writes the report lines for its type, so the numbers shown
// belong to the current data. It is not a plain read: the calculation changes the study, the
// cKartaZakresu case changes the environment's current range, and the cKartaProbPowtorz case sets
// R.
QStringList TLomiraV::ShowInfo(int idBadania,
                               const std::function<bool(TLomiraV&)>& obliczenieKarty) {
    const QChar separator = m_env->regresja.decimalSeparator;
    const auto g = [&](double v) {
        // Values outside 1e-10 to 1e10 go to exponent form. Zero is excluded from that test, as it
        // would otherwise count as too small. The others are padded to 10 places to keep the upper
        // limits in one column.
        if (v != 0 && (std::fabs(v) < 1e-10 || std::fabs(v) > 1e10)) {
            return FormatExponent(4, false, v, separator);
        }
        return PadRight(format4(v), 10);
    };
    // The array holds the lower limits at 1 and 2 and the upper ones at 4 and 5, with the 3 SD
    // pair at 2 and 5. The gap shifts the headings and the numbers together, so they stay aligned.
    const auto limits = [&](QStringList& lines, const QString& gap) {
        lines << QStringLiteral("                 ") + gap + QStringLiteral("dolna           górna")
              << QStringLiteral(" Granice 3 SD    ") + gap + g(granice[2]) +
                     QStringLiteral("     ") + g(granice[5])
              << QStringLiteral(" Granice 2 SD    ") + gap + g(granice[1]) +
                     QStringLiteral("     ") + g(granice[4]);
    };
    const QString blockA = QStringLiteral(" ");
    const QString blockB;

    // cKartaZakresu is left out here because its case below runs the calculation once for each
    // range.
    if (typ_danych == cLomira) {
        Obliczenie_krzywej(domyslny_wzor);
    } else if (typ_danych != cKartaZakresu) {
        obliczenieKarty(*this);
    }
    QStringList lines;
    lines << QLatin1Char(' ') + StudyTypeNames().at(typ_danych)
          << QStringLiteral(" ID ") + QString::number(idBadania)
          << QStringLiteral(" Data analiz: ") + Okres_badan()
          << QStringLiteral(" Symbol:      ") + symbol
          << QStringLiteral(" Substancja:  ") + Substancja()
          << QStringLiteral(" Metodyka:    ") + metodyka();
    switch (typ_danych) {
    case cLomira:
        lines << QStringLiteral(" Równanie regresji: ") + zapis_wzoru()
              << QStringLiteral(" a =   ") + format4(AX) << QStringLiteral(" b =   ") + format4(BX)
              << QStringLiteral(" r =   ") + format4(R)
              << QStringLiteral(" RSD = ") + format4(odchyl);
        break;
    case cKartaProbSlepych:
        // This mode reports concentration and absorbance apart and leaves the switch. Otherwise
        // the case falls through to the single mean and deviation it shares with the other charts.
        if (jak_KPS == jStezzAbsorb) {
            lines << QStringLiteral(" Średnie stężenie =           ") + format4(srednie_stez)
                  << QStringLiteral(" Odchylenie stand. stężenia = ") + format4(odchyl_stez)
                  << QStringLiteral(" Średnia absorbancja =          ") + format4(srednia_absorb)
                  << QStringLiteral(" Odchylenie stand.absorbancji = ") + format4(SD_absorb);
            limits(lines, blockA);
            break;
        }
        [[fallthrough]];
    case cShewhart:
    case cCusum:
    case cKartaOdzysku:
        lines << QStringLiteral(" Średnia =           ") + format4(srednia)
              << QStringLiteral(" Odchylenie stand. = ") + format4(odchyl);
        limits(lines, blockA);
        break;
    case cKartaZakresu:
        for (const TZakresy zakres : {zDolny, zGorny}) {
            // The range is set before the calculation, and the mean, deviation and limits are
            // written within the same pass, since the next pass calculates again into the same
            // fields. Nothing here restores the earlier range afterwards.
            m_env->biezacyZakres = zakres;
            obliczenieKarty(*this);
            lines << QString()
                  << QStringLiteral(" Zakres ") + nazwy_zakr[zakres] + QStringLiteral(" %")
                  << QStringLiteral(" Średnia =        ") + format4(srednia)
                  << QStringLiteral(" Odchylenie st. = ") + format4(odchyl);
            limits(lines, blockB);
        }
        break;
    case cKartaProbPowtorz:
        // The common mean and limits are written only when a single range level applies; the mean
        // range and its limit lines follow in either case.
        if (JedenPoziomRozstepu) {
            lines << QStringLiteral(" Średnia =        ") + format4(srednia)
                  << QStringLiteral(" Odchylenie st. = ") + format4(odchyl);
            limits(lines, blockA);
        }
        // A relative range is written with 3 decimals and the program's separator. An absolute one
        // gets two decimals more than the X values are written with, so X with 2 decimals gives 4.
        lines << QString()
              << QStringLiteral(" Średni rozstęp = ") +
                     (RozstepProcnaWykr ? QString::number(Rproc, 'f', 3)
                                              .replace(QLatin1Char('.'), separator)
                                              .rightJustified(5)
                                        : Usg_z(KomaOstCyfX(), 2, Rbezwzgl));
        // Reuses R, the field ParseToken prints for "<korel>": 4 repeats and an odchyl_powtarz of
        // 0.5 make it 1.
        R = std::sqrt(static_cast<double>(F_ilepowt)) * odchyl_powtarz;
        for (const TGraniceRozstepu& linia : GraniceRozstepu)
            lines << QLatin1Char(' ') + linia.nazwa + QStringLiteral(" = ") + format4(linia.wartosc);
        break;
    }
    return lines;
}

} // namespace lomira
