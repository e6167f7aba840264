/*
 * Turns the result of an outlier screening into a question to the user and carries out the answer.
 * OfferOutlierRejection picks the way by study type: measurements are returned for the caller to
 * delete, while readings and range values are flagged in the study itself. An empty result means
 * that nothing was found, offered or accepted. The number `nr` of a rejected value changes its
 * meaning with the way: it is a measurement in two of them and a reading in the third.
 */
#include "app/entry/EntryOutliers.h"

#include "base/NumberFormat.h"
#include "base/Prompt.h"
#include "model/TLomiraV.h"

#include <algorithm>

namespace lomira {

namespace {

const QString kPotwierdzenie = QStringLiteral("Potwierdzenie");

QStringList ValueLines(const TTablicaDG& values, QChar sep) {
    QStringList lines;
    for (const T1PozDG& v : values)
        lines << QString::number(v.nr) + QStringLiteral("    \t") + FormatShortest(v.v, sep);
    return lines;
}

// Leaves the study untouched: it shows the list, asks, and hands back the row numbers.
OutlierRejection DeleteMeasurements(const OutlierScreening& screening, QChar sep,
                                    Prompt& prompt) {
    QStringList text{QStringLiteral("Następujące próby należy odrzucić:"),
                     QStringLiteral("nr    \twartość")};
    OutlierRejection rejection;
    for (const SetRejections& set : screening.zbiory) {
        text << ValueLines(set.odrzucone, sep);
        for (const T1PozDG& v : set.odrzucone)
            rejection.usunWiersze.push_back(v.nr);
    }
    text << QString() << QStringLiteral("Usunąć wyniki z  tabeli?");
    if (!prompt.askYesNo(kPotwierdzenie, text.join(QLatin1Char('\n'))))
        return {};
    // Sorting through reverse iterators gives descending order, so deleting one row does not shift
    // those still to go. It also puts equal numbers side by side, as std::unique needs: 3, 7, 3
    // becomes 7, 3, 3 and then 7, 3.
    std::sort(rejection.usunWiersze.rbegin(), rejection.usunWiersze.rend());
    rejection.usunWiersze.erase(
        std::unique(rejection.usunWiersze.begin(), rejection.usunWiersze.end()),
        rejection.usunWiersze.end());
    prompt.information(QStringLiteral("Wykonane"));
    return rejection;
}

OutlierRejection MarkReadings(TLomiraV& study, const OutlierScreening& screening,
                              OutlierTest test, Prompt& prompt) {
    if (!prompt.askYesNo(kPotwierdzenie, test == OutlierTest::Dixon
                                             ? QStringLiteral("Odrzucić odczyty nie spełniające "
                                                              "testu Dixona")
                                             : QStringLiteral("Odrzucić odczyty nie spełniające "
                                                              "testu Grubbsa")))
        return {};
    // Old flags are cleared on every point, including those without a finding, so that afterwards
    // the flags show this screening alone. This follows the question, so a refusal keeps the
    // earlier flags.
    for (int i = 1; i <= study.ile(); ++i)
        study.Punkt(i).odrzuc_odczyt.fill(false);
    for (const SetRejections& set : screening.zbiory) {
        // Here the set names the point and `nr` the reading within it, used as the flag's index.
        for (const T1PozDG& v : set.odrzucone)
            study.Punkt(set.punkt).odrzuc_odczyt.at(static_cast<std::size_t>(v.nr)) = true;
    }
    return {{}, true};
}

OutlierRejection MarkRangeValues(TLomiraV& study, const OutlierScreening& screening,
                                 Prompt& prompt) {
    const QChar sep = study.Ustawienia().decimalSeparator;
    QStringList text;
    // Ranges count from 1, while their names are stored from 0, hence the subtraction.
    for (const SetRejections& set : screening.zbiory) {
        text << QStringLiteral("Zakres ") +
                    study.nazwy_zakr.at(static_cast<std::size_t>(set.zakres - 1))
             << QStringLiteral("nr    ") + QStringLiteral("wartość") << QString(32, '-')
             << ValueLines(set.odrzucone, sep);
    }
    text << QString() << QStringLiteral("Zaznaczyć wyniki jako odrzucone?");
    if (!prompt.askYesNo(kPotwierdzenie, text.join(QLatin1Char('\n'))))
        return {};
    for (const SetRejections& set : screening.zbiory) {
        // The reverse of MarkReadings: `nr` is the point, and the range number is the index of the
        // flag, 1 for the X value and 2 for the Y value.
        for (const T1PozDG& v : set.odrzucone)
            study.Punkt(v.nr).odrzuc_odczyt.at(static_cast<std::size_t>(set.zakres)) = true;
    }
    prompt.information(QStringLiteral("Wykonane"));
    return {{}, true};
}

} // namespace

OutlierRejection OfferOutlierRejection(TLomiraV& study, const OutlierScreening& screening,
                                       OutlierTest test, Prompt& prompt) {
    // Without a finding the user is not asked at all.
    if (screening.odrzucone == 0)
        return {};
    switch (study.typ_danych) {
    case cShewhart:
    case cKartaProbSlepych:
        return DeleteMeasurements(screening, study.Ustawienia().decimalSeparator, prompt);
    case cLomira:
    case cKartaOdzysku:
        // With one or two readings a point there is no offer, and the empty result tells the
        // caller that nothing changed.
        if (study.ilepowt() > 2)
            return MarkReadings(study, screening, test, prompt);
        return {};
    case cKartaZakresu:
        return MarkRangeValues(study, screening, prompt);
    case cCusum:
    case cKartaProbPowtorz:
        break;
    }
    return {};
}

} // namespace lomira
