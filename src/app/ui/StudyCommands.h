#pragma once

#include "app/core/RightsCheck.h"
#include "app/core/StudyHistory.h"
#include "model/StudyEnums.h"

#include <functional>
#include <optional>

class QWidget;

namespace lomira {

class AppContext;
class TLomira;
struct StudyListRow;

// Shows the data entry window for the study; true when it was closed with OK
// (the window has then stored the study).
using DataEntryRunner = std::function<bool(AppContext&, TLomira& study, QWidget*)>;

// What the main window does to the open study and to the rows of the list:
// open, edit, close, create, clone, delete, save one range as a mean card.
// Each returns whether stored data or the open study changed, so the window
// knows to refresh the list and the commands.
class StudyCommands {
public:
    StudyCommands(AppContext& context, DataEntryRunner dataEntry, QWidget* parent);

    Rights rights() const;
    StudyHistory history() const;

    // "Wybierz": reads the study; a study another workstation deleted, or one
    // that cannot be read, is reported and leaves nothing open.
    bool open(int id);
    // "Odczyt i edycja".
    bool openAndEdit(int id);
    // "Edytuj" and "&Wprowadzanie danych" of the open study.
    bool edit();
    // "Porzuć".
    void close();
    // "Nowa" with the type already chosen: true when a study was stored. `prepare` fills
    // what the new study starts from before the data entry window opens.
    bool create(int typ, const std::function<void(TLomira&)>& prepare = {});
    // "Klonuj".
    bool clone();
    // "Usuń" of a list row; `closeList` runs before the write.
    bool remove(const StudyListRow& row, const std::function<void()>& closeList);
    // "Zapisz jako kartę Shewharta" for one range of the open range card.
    bool saveRangeAsShewhart(TZakresy zakres);
    // "Informacje": the information report of a row's study, the open study
    // untouched; empty when it cannot be read (the user has been told).
    QStringList info(int id);

private:
    // Reads study `id` into the open study; a database error is shown and leaves
    // the record cleared. Nullopt after an error, else whether the row exists.
    std::optional<bool> read(int id);
    bool showDataEntry();
    void remember(HistoryMode mode);

    AppContext& m_context;
    DataEntryRunner m_dataEntry;
    QWidget* m_parent;
};

} // namespace lomira
