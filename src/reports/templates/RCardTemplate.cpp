/*
 * Turns a computed card into the values a document template asks for. RCardContent formats the
 * figures and texts into a hash keyed by field name, builds one table row per measured pair and
 * hands both over as a TemplateContent, the form FillTemplate takes. The decimal separator and the
 * factor kD2 serve the single fields and the table alike, so a change to either shows in both.
 * BuiltInRCardTemplate supplies the template itself from the program's resources.
 */
#include "reports/templates/RCardTemplate.h"

#include "base/NumberFormat.h"
#include "cards/RepeatedSamplesCard.h"
#include "model/TLomiraV.h"

#include <QDate>
#include <QFile>
#include <QHash>

namespace lomira {

const QString kRCardTemplateFile = QStringLiteral("wzorzec_karty_r.rtf");

namespace {

// d2 of two results: the SD of a duplicate is its range divided by it.
constexpr double kD2 = 1.128;
// Takes Rproc to the GD field: an Rproc of 2.0 gives 6.534 before rounding.
constexpr double kD4 = 3.267;
// Line breaks inside a field's paragraph.
const QChar kLineBreak(0x2028);

// An invalid date and any date up to and including 1 January 1900 count as not set and give an
// empty text; 2 January 1900 is the first that prints.
QString dateText(const QDateTime& date, const QString& format) {
    if (!date.isValid() || date.date() <= QDate(1900, 1, 1))
        return QString();
    return date.date().toString(format);
}

} // namespace

TemplateContent RCardContent(const TLomiraV& karta, const OpcjeKart& opcje,
                             const RCardSettings& settings) {
    const QChar sep = settings.decimalSeparator;
    // The trim drops blanks that padding to a width can leave, so a value joins the text around it
    // directly.
    const auto FR = [sep](int w, int d, double x) { return FormatRounded(w, d, x, sep).trimmed(); };
    const auto FF = [sep](int w, int d, double x) { return FormatFixed(w, d, x, sep).trimmed(); };
    // About 2.507, so an Rproc of 2.0 gives roughly 5.0 for GO beside 1.8 for SD.
    const double d3 = 2 * std::sqrt(2.0) / kD2;
    QHash<QString, QString> fields{
        {QStringLiteral("firma"), settings.organisationLines.join(kLineBreak)},
        {QStringLiteral("substan"), karta.Substancja()},
        {QStringLiteral("substand"), karta.SubstancjaD()},
        {QStringLiteral("metodyka"), karta.metodyka()},
        {QStringLiteral("Rsr"), FF(2, 1, karta.Rproc)},
        {QStringLiteral("SD"), FR(2, 2, karta.Rproc / kD2)},
        {QStringLiteral("suma_R"), FR(2, 1, karta.sumaR)},
        {QStringLiteral("GO"), FR(2, 1, d3 * karta.Rproc)},
        {QStringLiteral("GD"), FR(2, 1, kD4 * karta.Rproc)},
        {QStringLiteral("LC"), FR(2, 1, karta.Rproc)},
        {QStringLiteral("suma_SD"), FR(2, 1, karta.sumaR / kD2)},
        {QStringLiteral("now"), QDate::currentDate().toString(settings.dateFormat)},
        {QStringLiteral("data"), karta.DataStr()},
        {QStringLiteral("n"), QString::number(karta.ile())},
        {QStringLiteral("data_pocz"), dateText(karta.data_pocz, settings.dateFormat)},
        {QStringLiteral("data_konc"), dateText(karta.data_kon, settings.dateFormat)},
        {QStringLiteral("nazwaX"), karta.NazwaX()},
        {QStringLiteral("jmX"), karta.Jedn_X()},
        {QStringLiteral("nazwaY"), karta.NazwaY()},
        {QStringLiteral("jmY"), karta.Jedn_Y()},
        {QStringLiteral("osoba"), karta.nazwisko()},
        {QStringLiteral("uwagi"), karta.uwagi.join(kLineBreak)},
        {QStringLiteral("symbol"), karta.symbol},
        {QStringLiteral("param_pracy_przyrz"), karta.param_pracy_przyrz},
        {QStringLiteral("nr_przyrz"), karta.nr_przyrz},
        {QStringLiteral("tytul"), karta.ParseToken(karta.TytulWykr2.join(kLineBreak))},
    };
    TemplateContent content;
    // The hash is captured by value because the function outlives this call; a reference would
    // dangle once RCardContent returns.
    content.fieldValue = [fields](const QString& name) {
        const auto value = fields.constFind(name);
        if (value == fields.constEnd())
            return QStringLiteral("błąd,nieznane pole:<") + name + QLatin1Char('>');
        return *value;
    };
    content.table.markers = {QStringLiteral("{#lp}"), QStringLiteral("#data}"),
                             QStringLiteral("{#kod}"), QStringLiteral("{#x1}"),
                             QStringLiteral("{#x2}"), QStringLiteral("{#sr}"),
                             QStringLiteral("{#r}"),  QStringLiteral("{#sd}")};
    // The larger setting serves both results, so the two are formatted alike: with 2 and 3, d is 3
    // and the mean gets 4.
    const int d = std::max(karta.KomaOstCyfX(), karta.KomaOstCyfY());
    for (int i = 1; i <= karta.ile(); ++i) {
        const T1Pomiar& p = karta.Punkt(i);
        const double range = RozstepProc(karta, i, opcje);
        // The values stand in the order of the markers above, since FillTemplate pairs them by
        // index; an entry moved in one list must move in the other.
        content.table.rows.push_back({QString::number(i), p.uwagi, p.nr_proby,
                                      FR(6, d, p.wart_x), FR(6, d, p.wart_y),
                                      FF(6, d + 1, SredniaPowtorzen(karta, i)), FR(2, 1, range),
                                      FR(2, 1, range / kD2)});
    }
    // Written with its braces, as FillTemplate compares it with the whole word found, while the
    // keys of the hash go without them.
    content.pictureField = QStringLiteral("{wykres}");
    return content;
}

QByteArray BuiltInRCardTemplate() {
    QFile file(QStringLiteral(":/templates/wzorzec_karty_r.rtf"));
    // The empty array stands for failure; SaveResourceToFile reports it to the user.
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace lomira
