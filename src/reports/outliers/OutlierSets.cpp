/*
 * Works out which values of a study are screened together and runs the chosen test on one such
 * set. SetsToTest() branches on the kind of study and builds sets whose headings, blank-line flags
 * and origin the report prints or passes on. ScreenSet() then loads one set into the caller's test
 * object, clearing it first because the object is reused. RefuseOutlierTest() is a separate check
 * that yields a message to show instead; SetsToTest() does not call it. Points and readings are
 * counted from 1.
 */
#include "reports/outliers/OutlierSets.h"

#include "base/NumberFormat.h"
#include "cards/RepeatedSamplesCard.h"
#include "model/TLomiraV.h"

#include <algorithm>
#include <utility>

namespace lomira {

namespace {

QString TestName(OutlierTest test) {
    return test == OutlierTest::Dixon ? QStringLiteral("Dixona") : QStringLiteral("Grubbsa");
}

// For 3 readings at 0,5 mg this gives "3 odczyty dla stężenia 0,5 mg:". The text in `of` brings
// its own blanks, while the unit is trimmed because the blank before it is added here.
QString CountHeading(int count, const QString& of, const QString& amount, const QString& unit,
                     const QString& end) {
    return QString::number(count) + QLatin1Char(' ') + SlowoOdczyt(count) + of + amount +
           QLatin1Char(' ') + unit.trimmed() + end;
}

// Readings are taken from index 1 to ilepowt(), never 0, and each keeps its repeat number k so
// that a rejected one can be identified.
TestedSet ReadingsOfPoint(const TLomiraV& study, int i, QString heading) {
    TestedSet set;
    set.heading << std::move(heading);
    set.punkt = i;
    for (int k = 1; k <= study.ilepowt(); ++k)
        set.values.push_back({study.Punkt(i).odczyty.at(static_cast<std::size_t>(k)), k});
    return set;
}

void CurveSets(const TLomiraV& study, OutlierTest test, OutlierSets& out) {
    const QChar sep = study.Ustawienia().decimalSeparator;
    // With repeated readings each point is a set by itself. Otherwise repeats can only be found as
    // points of equal concentration, which are grouped instead.
    if (study.ilepowt() > 1) {
        for (int i = 1; i <= study.ile(); ++i) {
            TestedSet set = ReadingsOfPoint(
                study, i,
                CountHeading(study.ilepowt(), QStringLiteral(" dla stężenia "),
                             FormatShortest(study.wartX(i), sep), study.Jedn_X(),
                             QStringLiteral(":")));
            set.emptyLineAfter = true;
            out.sets.push_back(std::move(set));
        }
        return;
    }
    for (const T1powt& group : GrupujPowtorzenia(study)) {
        const int n = static_cast<int>(group.czlonkowie.size());
        if (n <= 2)
            continue;
        TestedSet set;
        set.heading << CountHeading(n, QStringLiteral(" dla stężenia "),
                                    FormatShortest(group.stezenie, sep), study.Jedn_X(),
                                    QStringLiteral(":"));
        set.values = group.czlonkowie;
        set.emptyLineBefore = true;
        out.sets.push_back(std::move(set));
    }
    if (out.sets.empty())
        out.nothingToTest =
            QStringLiteral("Brak powtórzeń stężeń - nie można przeprowadzić testu ") +
            TestName(test);
}

// zakres chooses the value: 0 takes wartY(), 1 takes wart_x and anything else wart_y. It is also
// kept in the set, so rejections can be told apart by range.
TestedSet AllPoints(const TLomiraV& study, const QString& heading, int zakres) {
    TestedSet set;
    set.heading << heading;
    set.zakres = zakres;
    for (int i = 1; i <= study.ile(); ++i) {
        const double v = zakres == 0   ? study.wartY(i)
                         : zakres == 1 ? study.Punkt(i).wart_x
                                       : study.Punkt(i).wart_y;
        set.values.push_back({v, i});
    }
    return set;
}

void RepeatedSamplesSets(const TLomiraV& study, OutlierTest test, const OpcjeKart& opcje,
                         OutlierSets& out) {
    const bool dixon = test == OutlierTest::Dixon;
    TestedSet readings;
    for (int j = 1; j <= study.ilepowt(); ++j) {
        // All first readings come before all second ones, and the number encodes both: with 10
        // points, reading 2 of point 3 gets 10 * 1 + 3 = 13.
        for (int i = 1; i <= study.ile(); ++i)
            readings.values.push_back({study.Punkt(i).odczyty.at(static_cast<std::size_t>(j)),
                                       study.ile() * (j - 1) + i});
    }
    readings.heading << (dixon ? QStringLiteral("Test dla odczytów X&*1&...X&*n&:")
                               : QStringLiteral("Test dla X&*1& ... X&*n&:"))
                     << QStringLiteral("Wyniki ") + QString::number(readings.values.size()) +
                            QStringLiteral(" analiz: ");
    out.sets.push_back(std::move(readings));

    TestedSet ranges;
    ranges.ranges = true;
    for (int i = 1; i <= study.ile(); ++i)
        ranges.values.push_back({RozstepProc(study, i, opcje), i});
    ranges.heading << QStringLiteral("Test dla rozstępu:")
                   << (dixon ? QStringLiteral("Wartości ") : QStringLiteral("Wyniki ")) +
                          QString::number(ranges.values.size()) + QStringLiteral(" rozstępów: ");
    out.sets.push_back(std::move(ranges));
}

void RecoverySets(const TLomiraV& study, OutlierSets& out) {
    const QChar sep = study.Ustawienia().decimalSeparator;
    for (int i = 1; i <= study.ile(); ++i) {
        out.sets.push_back(ReadingsOfPoint(
            study, i,
            CountHeading(study.ilepowt(), QStringLiteral(" dla dodatku wzorca "),
                         FormatSignificant(4, 1e10, study.Punkt(i).wart_y, sep), study.Jedn_X(),
                         QStringLiteral(" : "))));
    }
}

} // namespace

// Points are sorted by concentration, and equal ones keep their order. A member's number is its
// place in the sorted list, not the point's own: concentrations 5, 1, 5 give group 1 with member 1
// and group 5 with members 2 and 3. Each value is the point's SredniY().
std::vector<T1powt> GrupujPowtorzenia(const TLomiraV& study) {
    std::vector<std::pair<double, double>> xy;
    for (int i = 1; i <= study.ile(); ++i)
        xy.emplace_back(study.wartX(i), study.SredniY(i));
    std::stable_sort(xy.begin(), xy.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T1powt> groups;
    for (std::size_t k = 0; k < xy.size(); ++k) {
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const T1powt& g) {
            return g.stezenie == xy[k].first;
        });
        // A group that already has kMaxCzlonkowGrupy members takes no more; further points are
        // left out of it.
        const T1PozDG member{xy[k].second, static_cast<int>(k) + 1};
        if (group == groups.end())
            groups.push_back({xy[k].first, {member}});
        else if (static_cast<int>(group->czlonkowie.size()) < kMaxCzlonkowGrupy)
            group->czlonkowie.push_back(member);
    }
    return groups;
}

QString SlowoOdczyt(int count) {
    if (count == 1)
        return QStringLiteral("odczyt");
    // Polish uses "odczyty" for endings 2 to 4, except in the teens. So 3 and 22 give "odczyty",
    // 12 and 112 give "odczytów", and 101 gives "odczytów" through its last digit 1.
    const int setki = count % 100;
    const int jednosci = count % 10;
    if ((setki >= 5 && setki <= 21) || jednosci == 0 || jednosci == 1 || jednosci >= 5)
        return QStringLiteral("odczytów");
    return QStringLiteral("odczyty");
}

OutlierSets SetsToTest(const TLomiraV& study, OutlierTest test, const OpcjeKart& opcje) {
    OutlierSets out;
    switch (study.typ_danych) {
    case cLomira:
        CurveSets(study, test, out);
        break;
    case cShewhart:
    case cKartaProbSlepych:
        out.sets.push_back(AllPoints(study, QString(), 0));
        break;
    case cKartaZakresu:
        // zakres counts from 1 while nazwy_zakr starts at 0, hence the minus 1; 0 is what
        // AllPoints() gets for the cards above.
        for (int zakres = 1; zakres <= 2; ++zakres)
            out.sets.push_back(AllPoints(
                study,
                QStringLiteral("Test dla ") +
                    study.nazwy_zakr.at(static_cast<std::size_t>(zakres - 1)).left(19) +
                    QStringLiteral(" % zakresu:"),
                zakres));
        break;
    case cKartaProbPowtorz:
        RepeatedSamplesSets(study, test, opcje, out);
        break;
    case cKartaOdzysku:
        RecoverySets(study, out);
        break;
    // No sets and no text either, so the report ends after its heading.
    case cCusum:
        break;
    }
    return out;
}

std::optional<OutlierRefusal> RefuseOutlierTest(const TLomiraV& study, OutlierTest test,
                                                bool fromDataEntry) {
    const QString caption = QStringLiteral("Nie można przeprowadzić testu ") + TestName(test);
    const bool curve = study.typ_danych == cLomira;
    if (!curve && study.ile() <= 2)
        return OutlierRefusal{caption, QStringLiteral("potrzebne są co najmniej 3 próby")};
    const QString repeats = QStringLiteral("potrzebne są co najmniej 3 powtórzenia prób");
    // When called from data entry, Grubbs needs three repeats per point; a curve with single
    // readings is turned away here, before its points are grouped.
    if (fromDataEntry && test == OutlierTest::Grubbs &&
        (curve || study.typ_danych == cKartaOdzysku) && study.ilepowt() < 3)
        return OutlierRefusal{caption, repeats};
    if (curve && study.ilepowt() == 2)
        return OutlierRefusal{caption, repeats};
    if (curve && study.ilepowt() <= 1 && GrupujPowtorzenia(study).empty())
        return OutlierRefusal{QStringLiteral("Przeprowadzenie testu Dixona nie jest możliwe"),
                              QStringLiteral("brak oznaczeń powtórzonych co najmniej 3 razy"),
                              true};
    return std::nullopt;
}

Status ScreenSet(TOutLiersTest& test, const TestedSet& set, OutlierTest kind, Tprawd_testu level,
                 QStringList& dixonLines, QChar decimalSeparator) {
    test.Clear();
    for (const T1PozDG& value : set.values)
        test.Add(value.v, value.nr);
    // Only Grubbs can report failure; the Dixon branch always succeeds. The level matters to
    // Grubbs alone, dixonLines and the separator to Dixon.
    if (kind == OutlierTest::Dixon) {
        test.ObliczDixona(dixonLines, decimalSeparator);
        return success();
    }
    return test.ObliczGrubbsa(level);
}

} // namespace lomira
