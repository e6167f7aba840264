#pragma once

#include <optional>

namespace lomira {

// The loaded persons list as a study write sees it: a study must name a person
// of the list.
class StudyPersons {
public:
    virtual ~StudyPersons() = default;
    virtual bool contains(int id) const = 0;
    // The first person of the list; none when the list is empty.
    virtual std::optional<int> first() const = 0;
};

} // namespace lomira
