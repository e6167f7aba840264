/*
 * Loads one study from a database, splits it into sets of values and runs the chosen outlier test
 * on each set at the given level. A study the test does not suit is refused before any set is
 * formed. Text results are written set by set as the loop goes, while JSON is collected and
 * written once at the end. The count of rejected values runs across all sets and closes both
 * forms.
 */
#include "app/cli/StoredStudyOutliers.h"

#include "app/cli/CliDatabase.h"
#include "base/ConsolePrompt.h"
#include "base/NumberFormat.h"
#include "db/DatabaseError.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace lomira::cli {

namespace {

QJsonArray ValuesJson(const TTablicaDG& items) {
    QJsonArray array;
    for (const T1PozDG& item : items)
        array.append(QJsonObject{{QStringLiteral("nr"), item.nr}, {QStringLiteral("v"), item.v}});
    return array;
}

} // namespace

// An empty list becomes the word "brak", so a set with nothing rejected still prints a full line.
QString OutlierValuesText(const TTablicaDG& items, QChar separator) {
    QStringList texts;
    for (const T1PozDG& item : items)
        texts << FormatShortest(item.v, separator);
    return texts.isEmpty() ? QStringLiteral("brak") : texts.join(QStringLiteral("; "));
}

int ScreenStoredStudy(const QString& base, int id, OutlierTest test, Tprawd_testu level,
                      bool json, CliContext& context) {
    auto db = CliDatabase::open(base, context.err);
    if (!db)
        return badInput(context, db.error());
    TLomira& study = (*db)->study();
    // A missing study and a failed read both end as bad input, with different messages.
    try {
        if (!study.Odczyt_bad(id))
            return badInput(context, QStringLiteral("W bazie nie ma badania o numerze %1.").arg(id));
    } catch (const DatabaseError& error) {
        return badInput(context,
                        QStringLiteral("Błąd odczytu badania %1:\n%2").arg(id).arg(error.message()));
    }
    if (const std::optional<OutlierRefusal> refusal = RefuseOutlierTest(study, test, false))
        return badInput(context, refusal->caption + QStringLiteral(": ") + refusal->text);

    OpcjeKart opcje;
    // How repeated cards express their range is taken from the opened database, and it must be set
    // before the sets are formed.
    opcje.rozstepBezwzgl = (*db)->repeatedCardAbsoluteR();
    const OutlierSets sets = SetsToTest(study, test, opcje);
    const QChar sep = context.decimalSeparator;
    QJsonArray setsJson;
    int rejected = 0;
    // In JSON the same remark goes into "uwaga" at the end, so that the output stays one parsable
    // object.
    if (!json && !sets.nothingToTest.isEmpty())
        context.out << sets.nothingToTest << Qt::endl;
    for (const TestedSet& set : sets.sets) {
        // A new test object for every set, so rejections from one set cannot carry over into the
        // next.
        TOutLiersTest screened;
        QStringList dixonLines;
        // A failure ends the whole command. Text of earlier sets has already been written by then,
        // but in JSON mode nothing has, as its object is printed after the loop.
        if (const Status run = ScreenSet(screened, set, test, level, dixonLines, sep); !run) {
            ConsolePrompt(context.err)
                .error(QStringLiteral("Wystapił błąd w czasie testu Grubbsa"), run.error());
            return kExitFailed;
        }
        rejected += screened.Ile_odrzuc();
        // Joining and simplifying turns heading parts that are all blank into an empty text, which
        // the text form then leaves out.
        const QString heading = set.heading.join(QLatin1Char(' ')).simplified();
        if (json) {
            setsJson.append(QJsonObject{{QStringLiteral("naglowek"), heading},
                                        {QStringLiteral("punkt"), set.punkt},
                                        {QStringLiteral("zakres"), set.zakres},
                                        {QStringLiteral("wartosci"), ValuesJson(set.values)},
                                        {QStringLiteral("odrzucone"), ValuesJson(screened.odrzuc())},
                                        {QStringLiteral("przyjete"), ValuesJson(screened.X())},
                                        {QStringLiteral("srednia"), screened.SredniaPrzyj()}});
            continue;
        }
        if (!heading.isEmpty())
            context.out << heading << Qt::endl;
        context.out << QStringLiteral("Wartości: ") << OutlierValuesText(set.values, sep)
                    << Qt::endl
                    << QStringLiteral("Odrzucone: ") << OutlierValuesText(screened.odrzuc(), sep)
                    << Qt::endl
                    << QStringLiteral("Przyjęte: ") << OutlierValuesText(screened.X(), sep)
                    << Qt::endl
                    << QStringLiteral("Średnia przyjętych: ")
                    << FormatSignificant(5, 1e10, screened.SredniaPrzyj(), sep) << Qt::endl
                    << Qt::endl;
    }
    if (json) {
        // Written even when there was nothing to test: "zbiory" is then an empty array and
        // "odrzuconych" is 0. With two sets that reject 1 and 2 values it is 3.
        QJsonObject result{{QStringLiteral("zbiory"), setsJson},
                           {QStringLiteral("odrzuconych"), rejected}};
        if (!sets.nothingToTest.isEmpty())
            result.insert(QStringLiteral("uwaga"), sets.nothingToTest);
        context.out << QJsonDocument(result).toJson(QJsonDocument::Compact) << Qt::endl;
        return kExitOk;
    }
    context.out << QStringLiteral("Odrzuconych razem: ") << rejected << Qt::endl;
    return kExitOk;
}

} // namespace lomira::cli
