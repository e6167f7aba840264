/*
 * Lets the user pick, extend or drop the cards compared with the open study, and shows the first
 * of them in a label. Each command changes the choice held in the study and then passes through
 * zapisz, which writes it to the database, reads the chosen cards' details back and redraws the
 * label through pokaz.
 */
#include "app/entry/ui/PreviousCardPanel.h"

#include "app/entry/ui/TfrmWybpoprz.h"
#include "base/Prompt.h"
#include "db/DatabaseError.h"
#include "db/study/TLomira.h"
#include "db/ui/TfrmPorown.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace lomira {

PreviousCardPanel::PreviousCardPanel(TDataM& dataModule, TLomira& study, Prompt& prompt,
                                     QWidget* parent)
    : QGroupBox(QStringLiteral("Karta do porównania"), parent)
    , m_dataModule(dataModule)
    , m_study(study)
    , m_prompt(prompt) {
    auto* layout = new QVBoxLayout(this);
    auto* choose = new QPushButton(QStringLiteral("Wybierz kartę do porównania"), this);
    connect(choose, &QPushButton::clicked, this, [this] { wybierzPoprzednia(); });
    layout->addWidget(choose);
    m_opis = new QLabel(this);
    layout->addWidget(m_opis);
    auto* row = new QHBoxLayout;
    auto* remove = new QPushButton(QStringLiteral("Usuń"), this);
    connect(remove, &QPushButton::clicked, this, [this] { usun(); });
    auto* more = new QPushButton(QStringLiteral("..."), this);
    connect(more, &QPushButton::clicked, this, [this] { wybierzWiecej(); });
    row->addWidget(remove);
    row->addWidget(more);
    layout->addLayout(row);
    pokaz();
}

// An id of 0 means that nothing was picked; the method then returns before touching the study, as
// it does after a read error, so the earlier choice stays.
void PreviousCardPanel::wybierzPoprzednia() {
    int id = 0;
    try {
        id = WybierzPoprzedniaKarte(m_dataModule, m_study, m_prompt, this);
    } catch (const DatabaseError& error) {
        m_prompt.error(QStringLiteral("Błąd odczytu danych do porównania"), error.message());
        return;
    }
    if (id == 0)
        return;
    // Slot 1 is replaced while further compared cards stay: a count of 0 becomes 1, a count of 3
    // remains 3.
    m_study.ile_porown_kart = std::max(m_study.ile_porown_kart, 1);
    m_study.Dodatkowe(1).id = id;
    zapisz();
}

void PreviousCardPanel::usun() {
    // Clears the slots up to kMaxPorownan rather than just the counted ones, so no old id survives
    // behind a count of 0.
    for (int k = 1; k <= kMaxPorownan; ++k) {
        m_study.Dodatkowe(k).Clear();
        m_study.Dodatkowe(k).id = 0;
    }
    m_study.ile_porown_kart = 0;
    zapisz();
}

void PreviousCardPanel::wybierzWiecej() {
    try {
        if (!WybierzDanePorown(m_dataModule, m_study, true, m_prompt, this))
            return;
    } catch (const DatabaseError& error) {
        m_prompt.error(QStringLiteral("Błąd odczytu danych do porównania"), error.message());
        return;
    }
    zapisz();
}

void PreviousCardPanel::zapisz() {
    try {
        // A card not stored yet keeps the choice until its first save writes it.
        if (m_study.id > 0)
            m_study.Zapis_id_porown_kart(m_study.id);
        if (m_study.ile_porown_kart > 0)
            m_study.Odczyt_info_porown_kart();
    } catch (const DatabaseError& error) {
        m_prompt.error(QStringLiteral("Błąd zapisu danych do porównania"), error.message());
    }
    // Runs after a database error too, so the label follows the choice in memory even when it
    // could not be stored.
    pokaz();
}

void PreviousCardPanel::pokaz() {
    // Slots count from 1, and an id below 1 marks an empty one, so both the count and the id must
    // be valid before the card is described.
    if (m_study.ile_porown_kart < 1 || m_study.Dodatkowe(1).id < 1) {
        m_opis->clear();
        return;
    }
    const TLomiraV& k = m_study.Dodatkowe(1);
    m_opis->setText(k.data_pocz.date().toString(QStringLiteral("yyyy-MM-dd")) +
                    QStringLiteral("  ") + k.symbol + QLatin1Char('\n') + k.nazwisko() +
                    QStringLiteral("\nid: ") + QString::number(k.id));
}

} // namespace lomira
