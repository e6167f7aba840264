/*
 * Creates a card group or picks a stored one, and opens either in the group window. Both ways ask
 * their questions through the prompt as lists and turn the returned index back into an entry of
 * the list they were built from, so the two must keep the same order. They meet in open(), which
 * needs only the group's id. A new group is written to the database after the last question, so
 * cancelling any of them stores nothing.
 */
#include "app/ui/GroupMenuCommands.h"

#include "app/core/AppContext.h"
#include "app/core/CommandEnabling.h"
#include "app/ui/CommandStateApply.h"
#include "app/ui/TfrmGrupowanie.h"
#include "base/Prompt.h"
#include "db/groups/GroupStore.h"
#include "db/study/TLomira.h"
#include "model/StudyTypes.h"

#include <QAction>
#include <QMenu>

namespace lomira {

namespace {

// The card types a group can gather: the mean, blank, range and repeated-samples cards.
constexpr Ttyp_danych kGroupTypes[] = {cShewhart, cKartaProbSlepych, cKartaZakresu,
                                       cKartaProbPowtorz};

} // namespace

GroupMenuCommands::GroupMenuCommands(AppContext& context, std::function<ReportTools&()> reports,
                                     QWidget* parent)
    : m_context(context)
    , m_reports(std::move(reports))
    , m_parent(parent) {}

// The two functions are kept and called at each choice, so chooseGroup() sees the selection
// current at that moment. Only the action for choosing a group is remembered, as apply() changes
// no other; the one for a new group stays as created.
void GroupMenuCommands::addTo(QMenu* files, std::function<int()> chosenType,
                              std::function<int()> chosenSubstance) {
    m_chosenType = std::move(chosenType);
    m_chosenSubstance = std::move(chosenSubstance);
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
    // Without an open study this is null and both presets stay at 0, the first entry. Otherwise
    // its type and substance are preselected where the lists contain them.
    const TLomira* current = m_context.openStudyId() != 0 ? m_context.study() : nullptr;
    for (std::size_t i = 0; i < std::size(kGroupTypes); ++i) {
        // Names are added in the order of kGroupTypes, so the chosen index leads straight back to
        // the type. If the open study is a cKartaZakresu card, the preset is 2.
        typeNames << StudyTypeNames().at(kGroupTypes[i]);
        if (current && current->typ_danych == kGroupTypes[i])
            preset = static_cast<int>(i);
    }
    const std::optional<int> typ =
        prompt.chooseItem(caption, QStringLiteral("Rodzaj karty"), typeNames, preset);
    if (!typ)
        return;
    const std::vector<TSubstan>& substances = m_context.lista_wskaznikow().substances();
    // Without substances there is nothing to attach a group to, so the command ends before the
    // second question.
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
    // Stays 0 when the substance has no methods, and the method question is then skipped.
    // Otherwise the substance's default method is preselected.
    int idMetody = 0;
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
    TGrupaKart g;
    g.typ = kGroupTypes[*typ];
    g.idWsk = s.id;
    g.idMetody = idMetody;
    g.data = QDate::currentDate();
    // Create() returns the new group's id or an error. The window is opened with that id, so a
    // failed save opens nothing.
    const Result<int> id = GroupStore(*m_context.dataModule()).Create(g);
    if (!id) {
        prompt.error(QStringLiteral("Błąd zapisu grupy"), id.error());
        return;
    }
    open(*id);
}

void GroupMenuCommands::chooseGroup() {
    Prompt& prompt = m_context.prompt();
    // Before addTo() these functions are empty, and calling an empty std::function throws; 0 is
    // used instead.
    const int typ = m_chosenType ? m_chosenType() : 0;
    const int substance = m_chosenSubstance ? m_chosenSubstance() : 0;
    // Relies on the order of the Ttyp_danych values: the types from cShewhart to cKartaProbPowtorz
    // count as cards, except cCusum, which lies outside the types a group can gather. For any
    // other value no type is passed to List(); likewise no substance is passed for 0.
    const bool card = typ >= cShewhart && typ <= cKartaProbPowtorz && typ != cCusum;
    const auto groups =
        GroupStore(*m_context.dataModule())
            .List(card ? std::optional(static_cast<Ttyp_danych>(typ)) : std::nullopt,
                  substance > 0 ? std::optional(substance) : std::nullopt);
    // A failed read and an empty result are told apart: the first shows the error text, the second
    // a plain notice.
    if (!groups) {
        prompt.error(QStringLiteral("Błąd odczytu grupy"), groups.error());
        return;
    }
    if (groups->empty()) {
        prompt.information(QStringLiteral("Brak zapisanych grup kart"));
        return;
    }
    QStringList lines;
    // One line is made per group, none left out, so the chosen index is also the group's position
    // in the list.
    for (const TGrupaKart& g : *groups)
        lines << g.data.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("  ") +
                     StudyTypeNames().value(g.typ) + QStringLiteral("  ") +
                     m_context.lista_wskaznikow().Nazwa_z_id(g.idWsk) + QStringLiteral("  ") +
                     g.opis;
    const std::optional<int> chosen =
        prompt.chooseItem(QStringLiteral("Wybór grupy"), QStringLiteral("Grupa"), lines, 0);
    if (chosen)
        open(groups->at(static_cast<std::size_t>(*chosen)).id);
}

// Runs the group window modally. The report tools are requested here, so a cancelled choice does
// not call for them.
void GroupMenuCommands::open(int idGrupy) {
    TfrmGrupowanie window(m_context, m_reports(), idGrupy, m_parent);
    window.exec();
}

} // namespace lomira
