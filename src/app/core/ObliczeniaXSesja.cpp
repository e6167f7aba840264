/*
 * Keeps one calculation set in step with the texts typed into its cells. The texts are the source
 * while editing: they become numbers only in odczytyKomorek, which both oblicz and zapisz call
 * before they touch the set. Results and error texts are two lists indexed by sample and are kept
 * at the same length. Computing, and sometimes loading, refits the shared curve, so its fitted
 * state afterwards belongs to the last formula used here.
 */
#include "app/core/ObliczeniaXSesja.h"

#include "base/NumberFormat.h"
#include "base/NumberParse.h"
#include "model/StudyEnums.h"
#include "model/TLomiraV.h"

#include <algorithm>

namespace lomira {

ObliczeniaXSesja::ObliczeniaXSesja(TLomiraV& krzywa, TDataM& dataModule)
    : m_krzywa(krzywa)
    , m_dataModule(dataModule) {
    m_zestaw.idBad = krzywa.id;
    dopasujKomorki();
}

// The former list stays in place when the reading fails.
Status ObliczeniaXSesja::wczytajListe() {
    Result<std::vector<TObliczenia>> lista = ListaObliczen(m_dataModule, m_krzywa.id);
    if (!lista) {
        return Status::failure(lista.error());
    }
    m_lista = std::move(lista).value();
    return success();
}

void ObliczeniaXSesja::nowy(const QDate& dzien, int idOsoby, const QString& osoba) {
    m_zestaw = TObliczenia{};
    m_zestaw.idBad = m_krzywa.id;
    m_zestaw.data = dzien;
    m_zestaw.idOsoby = idOsoby;
    m_zestaw.osoba = osoba;
    m_zestaw.wzor = m_krzywa.domyslny_wzor;
    // The rows must go first, since dopasujKomorki keeps any text that still fits and the old
    // set's readings would show up in the new one.
    m_komorki.clear();
    m_bledy.clear();
    dopasujKomorki();
    m_edycja = true;
}

Status ObliczeniaXSesja::wczytaj(int id) {
    return pokaz(id, false);
}

Status ObliczeniaXSesja::edytuj(int id) {
    return pokaz(id, true);
}

// A non-zero id means the set is stored, so its record is read again over the edits. If that
// reading fails, the typed texts and edit mode remain. A set with id 0 has nothing to return to
// and is emptied.
Status ObliczeniaXSesja::anuluj() {
    if (m_zestaw.id != 0) {
        return pokaz(m_zestaw.id, false);
    }
    wyczysc();
    return success();
}

void ObliczeniaXSesja::wyczysc() {
    m_zestaw = TObliczenia{};
    m_zestaw.idBad = m_krzywa.id;
    m_komorki.clear();
    m_bledy.clear();
    dopasujKomorki();
    m_edycja = false;
}

// Shared by wczytaj, edytuj and anuluj. Nothing is changed until the set has been read, so a
// failure leaves the former set, its cells and the mode as they were.
Status ObliczeniaXSesja::pokaz(int id, bool edycja) {
    Result<TObliczenia> odczytane = OdczytajObliczenia(m_dataModule, id);
    if (!odczytane) {
        return Status::failure(odczytane.error());
    }
    m_zestaw = std::move(odczytane).value();
    // The cells are written with the separator odczytyKomorek parses with, so an untouched cell
    // reads back as a number.
    const QChar separator = m_krzywa.Ustawienia().decimalSeparator;
    m_komorki.clear();
    for (const OdczytyProbki& odczyty : m_zestaw.odczyty) {
        QStringList wiersz;
        for (const std::optional<double>& odczyt : odczyty) {
            wiersz << (odczyt ? FormatShortest(*odczyt, separator) : QString());
        }
        m_komorki.push_back(wiersz);
    }
    m_bledy.assign(m_zestaw.wyniki.size(), QString());
    // A set stored without the standard uncertainty gets it back from U.
    const bool bezUstd = std::any_of(m_zestaw.wyniki.begin(), m_zestaw.wyniki.end(),
                                     [](const TZapisanyWynik& w) { return w.U && !w.u; });
    // NiepewnoscStandardowa works on the curve, which must first be fitted with this set's
    // formula. A failed fit does not fail the loading; u just stays empty.
    if (bezUstd && m_krzywa.Obliczenie_krzywej(m_zestaw.wzor)) {
        for (TZapisanyWynik& w : m_zestaw.wyniki) {
            if (w.U && !w.u) {
                w.u = NiepewnoscStandardowa(m_krzywa, *w.U);
            }
        }
    }
    m_edycja = edycja;
    return success();
}

// Takes over the editable fields only: id and idBad of `naglowek` are ignored, so the set keeps
// its identity. Results are dropped when the formula or the layout changes, while a new date,
// person or caption leaves them standing.
void ObliczeniaXSesja::ustawNaglowek(const TObliczenia& naglowek) {
    const bool zmianaUkladu = naglowek.wzor != m_zestaw.wzor ||
                              naglowek.ileProb != m_zestaw.ileProb ||
                              naglowek.ilePowt != m_zestaw.ilePowt;
    m_zestaw.data = naglowek.data;
    m_zestaw.idOsoby = naglowek.idOsoby;
    m_zestaw.osoba = naglowek.osoba;
    m_zestaw.napis = naglowek.napis;
    m_zestaw.wzor = naglowek.wzor;
    // At least one sample and one reading remain: 0 samples become 1, and more than kMaxOdczytow
    // readings are cut to that limit.
    m_zestaw.ileProb = std::max(naglowek.ileProb, 1);
    m_zestaw.ilePowt = std::clamp(naglowek.ilePowt, 1, kMaxOdczytow);
    if (zmianaUkladu) {
        m_zestaw.wyniki.clear();
        m_bledy.clear();
    }
    dopasujKomorki();
}

void ObliczeniaXSesja::ustawKomorke(int probka, int odczyt, const QString& tekst) {
    // A cell outside the current layout is ignored without notice.
    if (probka < 0 || probka >= m_zestaw.ileProb || odczyt < 0 || odczyt >= m_zestaw.ilePowt) {
        return;
    }
    const auto n = static_cast<std::size_t>(probka);
    m_komorki[n][odczyt] = tekst;
    // A result never outlives the readings it came from.
    if (n < m_zestaw.wyniki.size()) {
        m_zestaw.wyniki[n] = TZapisanyWynik{};
        m_bledy[n].clear();
    }
}

// Brings the cells to ileProb rows of ilePowt texts. With ilePowt = 3 a row of one text gains two
// blanks; going back to 1 keeps the first text and loses the others for good.
void ObliczeniaXSesja::dopasujKomorki() {
    m_komorki.resize(static_cast<std::size_t>(std::max(m_zestaw.ileProb, 1)));
    for (QStringList& wiersz : m_komorki) {
        while (wiersz.size() < m_zestaw.ilePowt) {
            wiersz << QString();
        }
        wiersz = wiersz.mid(0, m_zestaw.ilePowt);
    }
}

// Turns the cells into readings, stopping at the first text that is not a number. The message
// counts from 1, so n = 1 and k = 0 give "Próba 2, odczyt 1: ".
Result<std::vector<OdczytyProbki>> ObliczeniaXSesja::odczytyKomorek() const {
    const QChar separator = m_krzywa.Ustawienia().decimalSeparator;
    std::vector<OdczytyProbki> odczyty;
    for (std::size_t n = 0; n < m_komorki.size(); ++n) {
        OdczytyProbki probka;
        for (qsizetype k = 0; k < m_komorki[n].size(); ++k) {
            const QString tekst = m_komorki[n][k].trimmed();
            if (tekst.isEmpty()) {
                // A blank cell keeps its place as nullopt, so the readings after it do not move to
                // another column.
                probka.push_back(std::nullopt);
                continue;
            }
            const Result<double> liczba = ParseNumberChecked(tekst, separator);
            if (!liczba) {
                return Result<std::vector<OdczytyProbki>>::failure(
                    QStringLiteral("Próba %1, odczyt %2: ").arg(n + 1).arg(k + 1) + liczba.error());
            }
            probka.push_back(*liczba);
        }
        odczyty.push_back(probka);
    }
    return odczyty;
}

// Parsing and fitting come before any change, so a wrong cell or a failed fit leaves the earlier
// results in place. The failure of a single sample is not a failure here: it goes to m_bledy and
// the other samples are still computed.
Status ObliczeniaXSesja::oblicz() {
    Result<std::vector<OdczytyProbki>> odczyty = odczytyKomorek();
    if (!odczyty) {
        return Status::failure(odczyty.error());
    }
    if (!m_krzywa.Obliczenie_krzywej(m_zestaw.wzor)) {
        return Status::failure(m_krzywa.errorstr);
    }
    m_zestaw.odczyty = std::move(odczyty).value();
    m_zestaw.wyniki.clear();
    m_bledy.clear();
    for (const OdczytyProbki& probka : m_zestaw.odczyty) {
        const TWynikProbki wynik = ObliczWynikProbki(m_krzywa, probka);
        TZapisanyWynik zapisany;
        if (wynik.ok()) {
            zapisany.x = wynik.x;
            if (wynik.niepewnosc) {
                zapisany.U = wynik.niepewnosc->uext;
                zapisany.u = wynik.niepewnosc->ustd;
            }
        }
        // An empty result is added for a failed sample too; without it the later results would
        // slip to the wrong sample.
        m_zestaw.wyniki.push_back(zapisany);
        // A sample without readings is left blank rather than called an error.
        m_bledy.push_back(wynik.m > 0 ? wynik.blad : QString());
    }
    return success();
}

// Computes nothing: the results go out as they stand, and samples changed since the last oblicz
// have none.
Status ObliczeniaXSesja::zapisz() {
    Result<std::vector<OdczytyProbki>> odczyty = odczytyKomorek();
    if (!odczyty) {
        return Status::failure(odczyty.error());
    }
    // Work is done on a copy, so a failed write leaves the set, its id and edit mode untouched.
    TObliczenia doZapisu = m_zestaw;
    doZapisu.odczyty = std::move(odczyty).value();
    const Result<int> id = ZapiszObliczenia(m_dataModule, doZapisu);
    if (!id) {
        return Status::failure(id.error());
    }
    m_zestaw = doZapisu;
    m_zestaw.id = *id;
    m_edycja = false;
    // The set is already stored here; a failure from this call concerns only the refreshed list.
    return wczytajListe();
}

Status ObliczeniaXSesja::usun() {
    const Status usuniete = UsunObliczenia(m_dataModule, m_zestaw.id);
    if (!usuniete) {
        return usuniete;
    }
    // The shown set is emptied only once the deletion has succeeded.
    wyczysc();
    return wczytajListe();
}

// The precision shared by the three result columns, so X and its uncertainties are formatted on
// the same basis.
int ObliczeniaXSesja::cyfry() const {
    return m_krzywa.Koma3cyfX() + 1;
}

// An error text takes precedence over a value. A negative n turns into a huge index in the cast
// and gives an empty text, as does a sample without a result.
QString ObliczeniaXSesja::tekstX(int n, QChar separator) const {
    const auto i = static_cast<std::size_t>(n);
    if (i < m_bledy.size() && !m_bledy[i].isEmpty()) {
        return QStringLiteral("błąd: ") + m_bledy[i];
    }
    if (i >= m_zestaw.wyniki.size() || !m_zestaw.wyniki[i].x) {
        return {};
    }
    const int q = cyfry();
    // The two format numbers add up to 9: q = 3 gives 6 and 3.
    return FormatFixedPadded(9 - q, q, *m_zestaw.wyniki[i].x, separator);
}

QString ObliczeniaXSesja::tekstUstd(int n, QChar separator) const {
    const auto i = static_cast<std::size_t>(n);
    if (i >= m_zestaw.wyniki.size() || !m_zestaw.wyniki[i].u) {
        return {};
    }
    const int q = cyfry();
    // One digit more than X and U get: q = 3 gives 5 and 4, still 9 together.
    return QStringLiteral("  ") + FormatRounded(8 - q, q + 1, *m_zestaw.wyniki[i].u, separator);
}

QString ObliczeniaXSesja::tekstUext(int n, QChar separator) const {
    const auto i = static_cast<std::size_t>(n);
    if (i >= m_zestaw.wyniki.size() || !m_zestaw.wyniki[i].U) {
        return {};
    }
    const int q = cyfry();
    return QStringLiteral(" ± ") + FormatRounded(9 - q, q, *m_zestaw.wyniki[i].U, separator);
}

} // namespace lomira
