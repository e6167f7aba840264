/*
 * Hands out commands by position as copies, so changing a returned item leaves the list alone.
 */
#include "charts/TDrawList.h"

namespace lomira {

TDrawItem TDrawList::Item(int index) const {
    if (index < 0 || index >= Count()) {
        TDrawItem empty;
        empty.t = QStringLiteral("?");
        return empty;
    }
    return m_lines[static_cast<std::size_t>(index)];
}

} // namespace lomira
