/*
 * Adds two menu commands for groups of cards and leads each of them to the group window. One asks
 * for a type, a substance and, if the substance has any, a method, and stores a new group; the
 * other lets the user pick a stored group through a filter. Both end in open(), which runs the
 * group window and passes norm values set there for a new card to the new-study callback. addTo()
 * has to run before apply(), because it creates the action that apply() works on.
 */
#include "app/ui/GroupMenuCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CommandEnabling.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/TfrmGrupowanie.h"
#include "base/Prompt.h"
#include "db/groups/GroupStore.h"
#include "db/groups/ui/TfrmWyborGrupy.h"
#include "db/study/TLomira.h"
#include "model/StudyTypes.h"

#include <QAction>
#include <QMenu>

namespace lomira {

GroupMenuCommands::GroupMenuCommands(AppContext& context, std::function<ReportTools&()> reports,
                                     NewStudy newStudy, QWidget* parent)
    : m_context(context)
    , m_reports(std::move(reports))
    , m_newStudy(std::move(newStudy))
    , m_parent(parent) {}

void GroupMenuCommands::addTo(QMenu* files, std::function<int()> chosenType,
                              std::function<int()> chosenSubstance) {
    m_chosenType = std::move(chosenType);
    m_chosenSubstance = std::move(chosenSubstance);
    // The menu is the connection's context, so the connection ends with it; the lambda holds
    // `this`, so this object must live as long as the menu can trigger it.
    QObject::connect(files->addAction(QStringLiteral("Nowa grupa kart do wart.norm.")),
                     &QAction::triggered, files, [this] { newGroup(); });
    m_choose = files->addAction(QStringLiteral("Wybor grup kart do wart.norm."));
    QObject::connect(m_choose, &QAction::triggered, files, [this] { chooseGroup(); });
}

void GroupMenuCommands::apply(const CommandEnabling& enabling) const {
    ApplyCommandState(m_choose, enabling.wyborGrupKart);
}

void GroupMenuCommands::newGroup() {
    Prompt& prompt = m_context.prompt();
    const QString caption = QStringLiteral("Utwórz grupę kart do określania wartości norm.");
    QStringList typeNames;
    int preset = 0;
    // The open study only preselects entries: if its type stands at index 2 of TypyGrup(), the
    // first prompt starts at 2; without a match it starts at 0.
    const TLomira* current = m_context.openStudyId() != 0 ? m_context.study() : nullptr;
    const auto& typy = TypyGrup();
    for (std::size_t i = 0; i < typy.size(); ++i) {
        typeNames << StudyTypeNames().at(typy[i]);
        if (current && current->typ_danych == typy[i])
            preset = static_cast<int>(i);
    }
    const std::optional<int> typ =
        prompt.chooseItem(caption, QStringLiteral("Rodzaj karty"), typeNames, preset);
    if (!typ)
        return;
    const std::vector<TSubstan>& substances = m_context.lista_wskaznikow().substances();
    if (substances.empty()) {
        prompt.information(QStringLiteral("Należy wypełnić listę substancji"));
        return;
    }
    QStringList substanceNames;
    int presetSubstance = 0;
    for (std::size_t i = 0; i < substances.size(); ++i) {
        substanceNames << substances[i].nazwa;
        if (current && substances[i].id == current->id_substan)
            presetSubstance = static_cast<int>(i);
    }
    const std::optional<int> substance = prompt.chooseItem(
        caption, QStringLiteral("Wskaźnik, substancja"), substanceNames, presetSubstance);
    if (!substance)
        return;
    const TSubstan& s = substances.at(static_cast<std::size_t>(*substance));
    int idMetody = 0;
    // A substance without methods skips the third prompt, and its group is stored with method id
    // 0.
    if (!s.metody.empty()) {
        QStringList methodNames;
        for (const Tmetoda& m : s.metody)
            methodNames << m.nazwa;
        const std::optional<int> method =
            prompt.chooseItem(caption, QStringLiteral("Metodyka"), methodNames, s.Nr_def_met());
        if (!method)
            return;
        idMetody = s.metody.at(static_cast<std::size_t>(*method)).id;
    }
    // Nothing is written before this point, so cancelling a prompt leaves no half-made group. The
    // chosen index fits TypyGrup() because typeNames was filled in the same order.
    TGrupaKart g;
    g.typ = TypyGrup().at(static_cast<std::size_t>(*typ));
    g.idWsk = s.id;
    g.idMetody = idMetody;
    g.data = QDate::currentDate();
    const Result<int> id = GroupStore(*m_context.dataModule()).Create(g);
    if (!id) {
        prompt.error(QStringLiteral("Błąd zapisu grupy"), id.error());
        return;
    }
    open(*id);
}

void GroupMenuCommands::chooseGroup() {
    const int typ = m_chosenType ? m_chosenType() : 0;
    const int substance = m_chosenSubstance ? m_chosenSubstance() : 0;
    const auto& typy = TypyGrup();
    FiltrGrup filtr;
    // A value that is not one of the group types leaves filtr.typ as constructed, just as a
    // substance of 0 leaves filtr.idWsk.
    if (std::find(typy.begin(), typy.end(), static_cast<Ttyp_danych>(typ)) != typy.end())
        filtr.typ = static_cast<Ttyp_danych>(typ);
    if (substance > 0)
        filtr.idWsk = substance;
    TfrmWyborGrupy window(*m_context.dataModule(), m_context.prompt(), m_context.lista_wskaznikow(),
                          filtr, m_context.studyEnvironment().regresja.decimalSeparator, m_parent);
    if (window.exec() == QDialog::Accepted && window.wybrana())
        open(window.wybrana()->id);
}

void GroupMenuCommands::open(int idGrupy) {
    TfrmGrupowanie window(m_context, m_reports(), idGrupy, m_parent);
    window.exec();
    const std::optional<TfrmGrupowanie::NormyNowejKarty>& normy = window.normyNowejKarty();
    if (!normy || !m_newStudy)
        return;
    const TGrupaKart& grupa = window.grupa();
    // The lambda refers to data inside the local window, so m_newStudy has to call it before
    // returning and must not keep it.
    m_newStudy(grupa.typ, [&grupa, &normy](TLomira& karta) {
        karta.id_substan = grupa.idWsk;
        karta.id_metody = grupa.idMetody;
        karta.WartNorm.przyjete = true;
        karta.WartNorm.srednia1 = normy->srednia;
        karta.WartNorm.odchyl1 = normy->odchyl;
        // The second mean and deviation are taken only as a pair; if either is absent, both fields
        // keep what the new card already had.
        if (normy->sredniaG && normy->odchylG) {
            karta.WartNorm.srednia2 = *normy->sredniaG;
            karta.WartNorm.odchyl2 = *normy->odchylG;
        }
    });
}

} // namespace lomira
