#pragma once

#include <functional>

class QAbstractItemView;

namespace lomira {

// Two lists that trade rows by dragging: `target` takes a row dragged from `partner` only,
// and `dropped` runs on the drop. The rows themselves never move by the drag, only by what
// `dropped` does (the same as the list's arrow button).
void AcceptDropsFromPartner(QAbstractItemView& target, const QAbstractItemView& partner,
                            std::function<void()> dropped);

} // namespace lomira
