#pragma once

#include "exchange/StudyExchange.h"
#include "exchange/StudyXmlReader.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;

namespace lomira {

class Prompt;
class TListaOsob;
class TListaWskaznikow;

// The import window: what the file says, and the substance, method and person of this
// database the study is to be stored under, chosen by the file's names where they match.
class TfrmImpXML : public QDialog {
    Q_OBJECT

public:
    // Opens a page of the program's help.
    using ShowHelp = std::function<void(const QString& page)>;

    TfrmImpXML(const QString& fileName, const XmlStudyHeader& header,
               const TListaWskaznikow& substances, const TListaOsob& persons, Prompt& prompt,
               ShowHelp showHelp, QWidget* parent = nullptr);

    ImportTarget target() const;
    bool editAfterImport() const;

    QComboBox* SubstCb() const { return m_substances; }
    QComboBox* MetodCb() const { return m_methods; }
    QComboBox* OsobyCb() const { return m_persons; }
    QCheckBox* EdytujCb() const { return m_edit; }
    QPushButton* SaveBtn() const { return m_save; }
    // "...": the substance search window; its choice is selected with its methods.
    void searchSubstance();

private:
    void SubstCbChange(int substance);

    const TListaWskaznikow& m_substanceList;
    const TListaOsob& m_personList;
    Prompt& m_prompt;
    QComboBox* m_substances = nullptr;
    QComboBox* m_methods = nullptr;
    QComboBox* m_persons = nullptr;
    QCheckBox* m_edit = nullptr;
    QPushButton* m_save = nullptr;
};

} // namespace lomira
