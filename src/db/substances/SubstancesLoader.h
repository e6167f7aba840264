#pragma once

#include <vector>

namespace lomira {

class Prompt;
class TDataM;
class TListaWskaznikow;

// Reads the substances and their methods into the program's list. A substance
// found without any method first gets "domyślna metoda", so that every study
// of it has a method to refer to.
class SubstancesLoader {
public:
    SubstancesLoader(TDataM& dataModule, Prompt& prompt)
        : m_dataModule(dataModule)
        , m_prompt(prompt) {}

    // False when a table could not be read or the missing methods could not be
    // written; the user has been told and the list stays as it was.
    bool load(TListaWskaznikow& list);

private:
    bool completeMissingMethods(const std::vector<int>& substanceIds);

    TDataM& m_dataModule;
    Prompt& m_prompt;
};

} // namespace lomira
