#pragma once

#include "model/StudyEnums.h"
#include "model/StudyRecords.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>

class QCheckBox;
class QFormLayout;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace lomira {

class TLomiraV;

// The captions of the two chart-title pages of the data entry window for a study type, and
// whether the second page is shown (a CUSUM card draws one chart only).
struct ChartPageCaptions {
    QString main;
    QString second;
    bool secondShown = true;
};

ChartPageCaptions ChartTitlePageCaptions(Ttyp_danych typ);

// The titles of one chart of a study: the title lines, the X and Y axis titles each with its
// "autom. " box (while ticked the type's own title is shown greyed and the user's text is kept
// aside), for the main chart the card's own chart options flag with the button that edits
// those options, and a button that puts the study type's default texts of this chart in.
class ChartTitlesPage : public QWidget {
    Q_OBJECT
public:
    enum Chart { mainChart, secondChart };

    explicit ChartTitlesPage(Chart chart, QWidget* parent = nullptr);

    void fill(const TLomiraV& study);
    // The automatic titles anew from the study's substance and method; the user's own stay.
    void showAutomaticTitles(const TLomiraV& study);
    // Writes this chart's titles and flags only; the other chart's stay as they are.
    void store(TLomiraV& study) const;
    void setReadOnly(bool readOnly);

    // Controls the tests drive.
    QPlainTextEdit& titleEdit() { return *m_title; }
    QLineEdit& axisEdit(int axis) { return *m_axes.at(static_cast<std::size_t>(axis)).edit; }
    QCheckBox& axisAuto(int axis) { return *m_axes.at(static_cast<std::size_t>(axis)).autom; }
    // Null on the second chart's page.
    QCheckBox* ownOptions() { return m_ownOptions; }
    QPushButton* ownOptionsButton() { return m_ownOptionsButton; }
    QPushButton& defaultsButton() { return *m_defaults; }

    static constexpr int axisX = 0;
    static constexpr int axisY = 1;

private:
    struct Axis {
        QLineEdit* edit = nullptr;
        QCheckBox* autom = nullptr;
        QString manual;    // the user's own title, kept while the automatic one is shown
        QString automatic; // the study type's title
    };

    void addAxisRow(QFormLayout& form, const QString& label, Axis& axis);
    int axisTitleLength() const;
    void showAxis(Axis& axis);
    void insertDefaults();
    void editOwnOptions();
    void showOwnOptionsButton();

    Chart m_chart;
    bool m_readOnly = false;
    QPlainTextEdit* m_title = nullptr;
    std::array<Axis, 2> m_axes;
    QCheckBox* m_ownOptions = nullptr;
    QPushButton* m_ownOptionsButton = nullptr;
    bool m_meanChart = false;
    // The card's own mean-chart options as edited here, stored with the titles.
    TopcjeWykrShew m_options;
    QPushButton* m_defaults = nullptr;
    // This chart's part of the study type's default texts, taken when the page is filled.
    QStringList m_defaultLines;
    std::array<QString, 2> m_defaultAxes;
};

} // namespace lomira
