#include "app/ui/StudyCommands.h"

#include "base/Prompt.h"
#include "app/core/AppContext.h"
#include "app/ui/StudyListModel.h"
#include "db/DatabaseError.h"
#include "db/TDataM.h"
#include "db/study/TLomira.h"

#include <QDir>

namespace lomira {

StudyCommands::StudyCommands(AppContext& context, DataEntryRunner dataEntry, QWidget* parent)
    : m_context(context)
    , m_dataEntry(std::move(dataEntry))
    , m_parent(parent) {}

Rights StudyCommands::rights() const {
    return RightsOf(m_context.persons());
}

StudyHistory StudyCommands::history() const {
    return StudyHistory(
        QDir(m_context.folders().UserSettingsFolder()).filePath(QStringLiteral("historia.txt")));
}

void StudyCommands::remember(HistoryMode mode) {
    history().add(m_context.openStudyId(), mode, m_context.persons().zalogowany_id(),
                  QDateTime::currentDateTime());
}

bool StudyCommands::open(int id) {
    TLomira& study = *m_context.study();
    study.Clear();
    m_context.setOpenStudyId(0);
    if (!study.Odczyt_bad(id)) {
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
    if (!m_dataEntry)
        return false;
    return m_dataEntry(m_context, *m_context.study(), m_parent);
}

bool StudyCommands::openAndEdit(int id) {
    if (!open(id))
        return false;
    if (EditCheck(rights(), m_context.study()->id_osoby, m_context.prompt()) &&
        showDataEntry())
        remember(HistoryMode::Edycja);
    return true;
}

bool StudyCommands::edit() {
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

bool StudyCommands::create(int typ) {
    Prompt& prompt = m_context.prompt();
    if (m_context.lista_wskaznikow().Count() == 0) {
        prompt.warning(QStringLiteral("Brak listy substancji"),
                       QStringLiteral("Należy wypełnić listę substancji"));
        return false;
    }
    if (m_context.persons().lista_osob().empty()) {
        prompt.information(QStringLiteral("Należy wypełnić listę osób w menu "
                                          "Opcje/Osoby,uprawnienia"));
        return false;
    }
    if (!ViewingOnlyRefusal(rights(), prompt))
        return false;
    TLomira& study = *m_context.study();
    m_context.setOpenStudyId(0);
    study.Clear();
    study.typ_danych = static_cast<Ttyp_danych>(typ);
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia nowych danych"), id.error());
        return false;
    }
    m_context.setOpenStudyId(*id);
    study.id = *id;
    if (m_context.persons().zalogowany_id() != 0)
        study.id_osoby = m_context.persons().zalogowany_id();
    study.Wstaw_napisy();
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
    if (!prompt.askYesNo(QStringLiteral("Utworzyć kopię bieżących danych"),
                         study.Okres_badan() + QLatin1Char(' ') + study.Substancja() +
                             QLatin1Char('\r') + study.symbol))
        return false;
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia kopii danych"), id.error());
        return false;
    }
    try {
        if (!study.Zapis_bad(*id))
            return false;
    } catch (const DatabaseError& error) {
        prompt.error(QStringLiteral("Błąd zapisu danych"), error.message());
        return false;
    }
    m_context.setOpenStudyId(*id);
    return true;
}

bool StudyCommands::remove(const StudyListRow& row, const std::function<void()>& closeList) {
    Prompt& prompt = m_context.prompt();
    const Rights r = rights();
    if (!ViewingOnlyRefusal(r, prompt))
        return false;
    if (r.loginRequired && r.othersBlocked && row.idOsoby != r.loggedInId) {
        prompt.warning(QStringLiteral("Operacja niedostępna"),
                       QStringLiteral("Nie możesz usunąć danych, których sam nie utworzyłeś"));
        return false;
    }
    if (!prompt.askYesNo(QStringLiteral("Potwierdzenie"),
                         QStringLiteral("Usunąć dane :") + row.data.toString(Qt::ISODate) +
                             QLatin1Char(' ') + row.substancja + QLatin1Char(' ') + row.symbol))
        return false;
    TDataM& dataModule = *m_context.dataModule();
    if (!dataModule.OpenWrite())
        return false;
    closeList();
    try {
        dataModule.execute(SqlStatement(QStringLiteral("DELETE FROM BADANIA WHERE ID = :ID"))
                               .bind(QStringLiteral("ID"), row.id));
        dataModule.CommitWrite();
    } catch (const DatabaseError& error) {
        dataModule.RollbackWrite();
        prompt.error(QStringLiteral("Błąd podczas usuwania danych"), error.message());
        return false;
    }
    return true;
}

bool StudyCommands::saveRangeAsShewhart(TZakresy zakres) {
    Prompt& prompt = m_context.prompt();
    if (!ViewingOnlyRefusal(rights(), prompt) || m_context.openStudyId() == 0)
        return false;
    TLomira& study = *m_context.study();
    if (study.typ_danych != cKartaZakresu)
        return false;
    const int rangeCardId = m_context.openStudyId();
    const Result<int> id = m_context.dataModule()->NextId(QStringLiteral("BADANIA"));
    if (!id) {
        prompt.error(QStringLiteral("Błąd podczas tworzenia nowych danych"), id.error());
        return false;
    }
    for (int i = 0; i < study.ile(); ++i)
        study.Punkt(i).wart_y = study.WartZ(zakres, i);
    if (zakres == zGorny)
        study.Skala[0] = study.Skala[1];
    study.typ_danych = cShewhart;
    bool stored = false;
    try {
        stored = study.Zapis_bad(*id);
    } catch (const DatabaseError& error) {
        prompt.error(QStringLiteral("Błąd zapisu danych"), error.message());
    }
    // The range card is read again whole, so a later edit cannot store the
    // mean card's values over it.
    if (!study.Odczyt_bad(rangeCardId)) {
        close();
        return stored;
    }
    m_context.setOpenStudyId(rangeCardId);
    return stored;
}

QStringList StudyCommands::info(int id) {
    TLomira study(m_context.studyEnvironment(), *m_context.dataModule(), m_context.studyPersons(),
                  m_context.startupSettings().repeatedCardAbsoluteR);
    if (!study.Odczyt_bad(id)) {
        m_context.prompt().information(QStringLiteral("Tych danych nie ma już w bazie danych"));
        return {};
    }
    return study.ShowInfo(id);
}

} // namespace lomira
