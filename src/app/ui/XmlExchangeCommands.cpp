/*
 * Moves a single study between the database and an XML file the user picks. Export writes the open
 * study and changes nothing in the context. Import goes through stages that can each end it:
 * rights, file choice, loading, header check and the import window. Only after these does it close
 * the list, write to the database and change the open study's id.
 */
#include "app/ui/XmlExchangeCommands.h"

#include "app/core/AppContext.h"
#include "app/core/RightsCheck.h"
#include "app/help/ShowHelpPage.h"
#include "base/Prompt.h"
#include "db/study/TLomira.h"
#include "exchange/StudyExchange.h"
#include "exchange/XXmlDom.h"
#include "exchange/ui/TfrmImpXML.h"

#include <QDir>
#include <QRegularExpression>

namespace lomira {

namespace {

const QString kReadFailure = QStringLiteral("Błąd podczas odczytu pliku XML");

// Slashes, backslashes, parentheses, asterisks and question marks each become a space, so a name
// with a slash is not taken for a folder. "a/b(c)" gives "a b c .xml". The work is done on a copy
// because replace changes its string in place.
QString proposedFileName(const QString& substance) {
    return QString(substance).replace(QRegularExpression(QStringLiteral("[/\\\\()*?]")),
                                      QStringLiteral(" ")) +
           QStringLiteral(".xml");
}

} // namespace

void ExportOpenStudyToXml(AppContext& context) {
    TLomira* study = context.study();
    // An id of 0 means that no study is open, even when the study object exists.
    if (context.openStudyId() == 0 || study == nullptr)
        return;
    const QString folder = context.folders().ProgramFolder();
    const std::optional<QString> path = context.prompt().chooseSaveFile(
        QStringLiteral("Zapis krzywej lub karty do pliku XML"),
        QDir(folder).filePath(proposedFileName(study->Substancja())),
        QStringLiteral("Pliki XML |*.xml"), QStringLiteral("xml"));
    if (!path)
        return;
    if (const Status written = WriteXmlFile(*study, *path, ProgramVersion()); !written)
        context.prompt().error(QStringLiteral("Błąd zapisu pliku XML"), written.error());
}

XmlImportOutcome ImportStudyFromXml(AppContext& context, const std::function<void()>& closeList,
                                    QWidget* parent) {
    Prompt& prompt = context.prompt();
    TDataM* dataModule = context.dataModule();
    // The rights check comes last because it is given the prompt; without a data module or study
    // the import ends quietly.
    if (dataModule == nullptr || context.study() == nullptr ||
        !ViewingOnlyRefusal(RightsOf(context.persons()), prompt))
        return {};
    const std::optional<QString> path = prompt.chooseOpenFile(
        QStringLiteral("Import z XML"),
        QDir(context.folders().ProgramFolder()).filePath(QStringLiteral("*.xml")),
        QStringLiteral("Pliki XML|*.xml"));
    if (!path)
        return {};
    // The document is loaded once and has to live until ImportStudy, which reads the study from it
    // after the window closes.
    TXmlDDocument document;
    if (const Status loaded = document.Load(*path); !loaded) {
        prompt.error(kReadFailure, loaded.error());
        return {};
    }
    // The header is checked before the window opens, because the window is built from it.
    const Result<XmlStudyHeader> header = Sprawdz_XML(document, *path);
    if (!header) {
        prompt.warning(QStringLiteral("Błąd odczytu"), header.error());
        return {};
    }
    TfrmImpXML window(
        *path, *header, context.lista_wskaznikow(), context.persons(), prompt,
        [&context](const QString& page) {
            ShowHelpPage(context.prompt(), context.folders(), page);
        },
        parent);
    if (window.exec() != QDialog::Accepted)
        return {};
    // Every way to cancel lies above this call, so a user who backs out keeps the list open.
    closeList();
    const Result<int> id =
        ImportStudy(*dataModule, *context.study(), document, window.target(), context.persons());
    if (!id) {
        // After a failed import no study counts as open, so a following export does nothing.
        context.setOpenStudyId(0);
        prompt.warning(kReadFailure, id.error());
        return {};
    }
    context.setOpenStudyId(*id);
    return {true, window.editAfterImport()};
}

} // namespace lomira
