/*
 * Asks for a person and a period and shows a report of that person's studies. The persons are
 * copied into the combo box once, in the constructor, with the id kept as item data. showReport()
 * reads the controls, has the shared script filled and passes it to the viewer; the dialog stays
 * open, so further reports can be made.
 */
#include "db/ui/TfrmRaportOsob.h"

#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/persons/TListaOsob.h"
#include "reports/script/ShowReport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

TfrmRaportOsob::TfrmRaportOsob(TDataM& db, const TListaOsob& persons, ReportScript& script,
                               ReportViewer& viewer, ProgramFonts fonts, Prompt& prompt,
                               QWidget* parent)
    : QDialog(parent)
    , m_db(db)
    , m_persons(persons)
    , m_script(script)
    , m_viewer(viewer)
    , m_fonts(std::move(fonts))
    , m_prompt(prompt)
    , OsobaCb(new QComboBox(this))
    , m_from(new QDateEdit(QDate(QDate::currentDate().year(), 1, 1), this))
    , m_to(new QDateEdit(QDate(QDate::currentDate().year(), 12, 31), this))
    , m_all(new QCheckBox(QStringLiteral("Wszystkie badania"), this)) {
    setWindowTitle(QStringLiteral("Lista badań wykonanych przez wybraną osobę"));
    for (const TDaneOsoby& person : m_persons.lista_osob())
        OsobaCb->addItem(person.imie + QLatin1Char(' ') + person.nazwisko, person.id);
    for (QDateEdit* date : {m_from, m_to}) {
        date->setCalendarPopup(true);
        date->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    }
    connect(m_all, &QCheckBox::toggled, this, [this](bool all) {
        // The dates do not count when the whole history is asked for, so they are greyed out but
        // keep their values.
        m_from->setEnabled(!all);
        m_to->setEnabled(!all);
    });

    auto* period = new QGroupBox(QStringLiteral("Okres"), this);
    auto* periodLayout = new QFormLayout(period);
    periodLayout->addRow(QStringLiteral("dla okresu  od:"), m_from);
    periodLayout->addRow(QStringLiteral("do:"), m_to);
    periodLayout->addRow(m_all);

    auto* report = new QPushButton(QStringLiteral("&Raport"), this);
    auto* close = new QPushButton(QStringLiteral("&Zamknij"), this);
    connect(report, &QPushButton::clicked, this, &TfrmRaportOsob::showReport);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(report);
    buttons->addWidget(close);

    auto* layout = new QVBoxLayout(this);
    auto* person = new QFormLayout;
    person->addRow(QStringLiteral("Osoba"), OsobaCb);
    layout->addLayout(person);
    layout->addWidget(period);
    layout->addLayout(buttons);
}

void TfrmRaportOsob::showReport() {
    // The index is -1 when the persons list is empty, and then there is no id to report on.
    if (OsobaCb->currentIndex() < 0)
        return;
    // An empty StudyPeriod means no date limits; otherwise it holds the pair of dates from the two
    // fields.
    const StudyPeriod period =
        m_all->isChecked() ? StudyPeriod{} : StudyPeriod{std::pair{m_from->date(), m_to->date()}};
    try {
        // The viewer opens only if the builder returns true. A database exception from either step
        // becomes an error message and leaves the dialog usable.
        if (BuildPersonsStudyReport(m_db, m_script, m_prompt, m_fonts,
                                    OsobaCb->currentData().toInt(), OsobaCb->currentText(), period,
                                    QStringLiteral("Okres: ")))
            ShowReport(m_script, m_viewer);
    } catch (const DatabaseError& error) {
        m_prompt.error(QStringLiteral("Błąd odczytu listy badań"), error.message());
    }
}

} // namespace lomira
