/*
 * Carries out the commands on the one open study, which the context holds as a record together
 * with its id; id 0 means that nothing is open. A command checks rights first or along the way,
 * asks the user where needed, then changes the record, the database or both, and reports failures
 * through the prompt. Record and id have to change together, since later commands trust the id to
 * tell what the record holds. Opening, editing and creating also enter the study in the user's
 * history.
 */
#include "app/ui/StudyCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CardOptionsSettings.h"
#include "app/core/StudySave.h"
#include "app/ui/StudyListModel.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/study/StudyDelete.h"
#include "db/study/TLomira.h"

namespace lomira {

namespace {

const QString kReadFailedCaption = QStringLiteral("Błąd odczytu danych");

} // namespace

StudyCommands::StudyCommands(AppContext& context, DataEntryRunner dataEntry, QWidget* parent)
    : m_context(context)
    , m_dataEntry(std::move(dataEntry))
    , m_parent(parent) {}

Rights StudyCommands::rights() const {
    return RightsOf(m_context.persons());
}

StudyHistory StudyCommands::history() const {
    return UserStudyHistory(m_context);
}

// Takes the id from the context, so the open study id must be set before this is called.
void StudyCommands::remember(HistoryMode mode) {
    RememberStudy(m_context, m_context.openStudyId(), mode);
}

std::optional<bool> StudyCommands::read(int id) {
    TLomira& study = *m_context.study();
    try {
        return study.Odczyt_bad(id);
    } catch (const DatabaseError& error) {
        study.Clear();
        m_context.prompt().error(kReadFailedCaption, error.message());
        return std::nullopt;
    }
}

bool StudyCommands::open(int id) {
    TLomira& study = *m_context.study();
    // The old study is given up before the new one is read, so a failed read leaves id 0 and no
    // stale record.
    study.Clear();
    m_context.setOpenStudyId(0);
    const std::optional<bool> exists = read(id);
    if (!exists)
        return false;
    // A database error was already reported by read, so only the missing row needs a message here.
    if (!*exists) {
        study.Clear();
        m_context.prompt().information(
            QStringLiteral("Tych danych nie ma już w bazie danych (usunięte na innym "
                           "stanowisku)"));
        return false;
    }
    m_context.setOpenStudyId(id);
    remember(HistoryMode::Odczyt);
    return true;
}

bool StudyCommands::showDataEntry() {
    // Without a runner the result is the same as a cancelled window: nothing stored.
    if (!m_dataEntry)
        return false;
    return m_dataEntry(m_context, *m_context.study(), m_parent);
}

bool StudyCommands::openAndEdit(int id) {
    if (!open(id))
        return false;
    // A refused edit or a cancelled window still returns true below, because the open study has
    // changed. Only a stored edit adds the second history entry.
    if (EditCheck(rights(), m_context.study()->id_osoby, m_context.prompt()) && showDataEntry())
        remember(HistoryMode::Edycja);
    return true;
}

bool StudyCommands::edit() {
    // The id is tested first, so with nothing open the command ends without a message about
    // rights.
    if (m_context.openStudyId() == 0 ||
        !EditCheck(rights(), m_context.study()->id_osoby, m_context.prompt()))
        return false;
    const bool stored = showDataEntry();
    if (stored)
        remember(HistoryMode::Edycja);
    return stored;
}

void StudyCommands::close() {
    m_context.study()->Clear();
    m_context.setOpenStudyId(0);
}

bool StudyCommands::create(int typ, const std::function<void(TLomira&)>& prepare) {
    Prompt& prompt = m_context.prompt();
    // A study needs a substance and a person to refer to, so empty lists are refused before the
    // open study is touched.
    if (m_context.lista_wskaznikow().Count() == 0) {
        prompt.warning(QStringLiteral("Brak listy substancji"),
                       QStringLiteral("Należy wypełnić listę substancji"));
        return false;
    }
    if (m_context.persons().lista_osob().empty()) {
        prompt.showMessage(MessageIcon::Information, QStringLiteral("Brak zarejestrowanych osób"),
                           QStringLiteral("Należy wypełnić listę osób w menu "
                                          "Opcje/Osoby,uprawnienia"));
        return false;
    }
    if (!ViewingOnlyRefusal(rights(), prompt))
        return false;
    TLomira& study = *m_context.study();
    // From here the previously open study is gone; if no new number can be had, the id stays 0 and
    // nothing is open.
    m_context.setOpenStudyId(0);
    study.Clear();
    // Set after Clear, so that clearing cannot undo the chosen type.
    study.typ_danych = static_cast<Ttyp_danych>(typ);
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia nowych danych"), id.error());
        return false;
    }
    m_context.setOpenStudyId(*id);
    study.id = *id;
    // With nobody logged in the id is 0, and the owner stays as Clear left it.
    if (m_context.persons().zalogowany_id() != 0)
        study.id_osoby = m_context.persons().zalogowany_id();
    study.Wstaw_napisy();
    // Runs after the defaults above, so the caller's values win over them.
    if (prepare)
        prepare(study);
    // A cancelled window drops the new study; its number has been drawn but is not given back
    // here.
    if (!showDataEntry()) {
        close();
        return false;
    }
    remember(HistoryMode::Nowe);
    return true;
}

bool StudyCommands::clone() {
    Prompt& prompt = m_context.prompt();
    if (!ViewingOnlyRefusal(rights(), prompt) || m_context.openStudyId() == 0)
        return false;
    TLomira& study = *m_context.study();
    if (!prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                         QStringLiteral("Utworzyć kopię bieżących danych?\r") +
                             study.Okres_badan() + QLatin1Char(' ') + study.Substancja() +
                             QLatin1Char('\r') + study.symbol))
        return false;
    // The number is drawn only after the user has agreed, so a declined copy uses none.
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia kopii danych"), id.error());
        return false;
    }
    // When the save fails the open study id still names the original. It moves to the copy only
    // after success, and later edits then go to the copy.
    if (!SaveStudy(m_context, study, *id))
        return false;
    m_context.setOpenStudyId(*id);
    return true;
}

bool StudyCommands::remove(const StudyListRow& row, const std::function<void()>& closeList) {
    Prompt& prompt = m_context.prompt();
    const Rights r = rights();
    if (!ViewingOnlyRefusal(r, prompt))
        return false;
    // Another person's row is refused only when login is required and others are blocked. With
    // person 3 logged in, a row of person 5 is refused and a row of person 3 goes on.
    if (r.loginRequired && r.othersBlocked && row.idOsoby != r.loggedInId) {
        prompt.warning(QStringLiteral("Operacja niedostępna"),
                       QStringLiteral("Nie możesz usunąć danych, których sam nie utworzyłeś"));
        return false;
    }
    // The strings go to one arg call, which fills all places in a single pass. In chained calls a
    // symbol containing "%1" would itself be taken for a place to fill.
    if (!prompt.askYesNoDefaultNo(QStringLiteral("Potwierdzenie"),
                                  QStringLiteral("Usunąć dane nr %1 :%2 %3 %4")
                                      .arg(QString::number(row.id), row.data.toString(Qt::ISODate),
                                           row.substancja, row.symbol)))
        return false;
    // The list is closed from here on even when the delete fails, so a false result does not tell
    // the caller that the list is still filled.
    closeList();
    const Status removed = UsunBadanie(*m_context.dataModule(), row.id);
    if (!removed)
        prompt.error(QStringLiteral("Błąd podczas usuwania danych"), removed.error());
    return removed.ok();
}

bool StudyCommands::saveRangeAsShewhart(TZakresy zakres) {
    Prompt& prompt = m_context.prompt();
    if (!ViewingOnlyRefusal(rights(), prompt) || m_context.openStudyId() == 0)
        return false;
    TLomira& study = *m_context.study();
    if (study.typ_danych != cKartaZakresu)
        return false;
    // Kept because the open record is about to be overwritten, and this id is what brings the
    // range card back.
    const int rangeCardId = m_context.openStudyId();
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia nowych danych"), id.error());
        return false;
    }
    // Points are numbered from 1. The values are replaced in the open record itself, not in a
    // copy, hence the second read below.
    for (int k = 1; k <= study.ile(); ++k)
        study.Punkt(k).wart_y = study.WartZ(zakres, k);
    if (zakres == zGorny)
        study.Skala[0] = study.Skala[1];
    // The type changes only after the loop, so WartZ still works on a range card.
    study.typ_danych = cShewhart;
    // The result is held back, not returned at once, because the range card must be restored
    // whether or not the save succeeded.
    const bool stored = SaveStudy(m_context, study, *id);
    // The range card is read again whole, so a later edit cannot store the
    // mean card's values over it.
    if (read(rangeCardId) != std::optional<bool>(true)) {
        // If the range card cannot be read back, nothing stays open, yet the result still tells
        // whether the mean card was stored.
        close();
        return stored;
    }
    m_context.setOpenStudyId(rangeCardId);
    return stored;
}

QStringList StudyCommands::info(int id) {
    // Reading a study sets its "ABS(R%)" option; the program's own stays as it is.
    bool repeatedCardAbsoluteR = m_context.startupSettings().repeatedCardAbsoluteR;
    TLomira study(m_context.studyEnvironment(), *m_context.dataModule(), m_context.studyPersons(),
                  repeatedCardAbsoluteR);
    Prompt& prompt = m_context.prompt();
    try {
        if (!study.Odczyt_bad(id)) {
            prompt.information(QStringLiteral("Tych danych nie ma już w bazie danych"));
            return {};
        }
    } catch (const DatabaseError& error) {
        prompt.error(kReadFailedCaption, error.message());
        return {};
    }
    // The report gets the calculation as a function, so the card is computed with the program's
    // current startup settings.
    return study.ShowInfo(id, [this](TLomiraV& karta) {
        return ObliczKarteZUstawien(karta, m_context.startupSettings());
    });
}

} // namespace lomira
