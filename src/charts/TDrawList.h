#pragma once

#include "charts/RealTypes.h"

#include <QString>
#include <vector>

namespace lomira {

// One recorded drawing command in world coordinates. The meaning of av1..av6
// depends on the kind (see the recording methods of TRealDrawing); colours are
// stored as their integer value.
struct TDrawItem {
    QString t;
    QString description;
    TDrawType dt = dtLineto;
    double av1 = 0;
    double av2 = 0;
    double av3 = 0;
    double av4 = 0;
    double av5 = 0;
    double av6 = 0;
    TRealPointArray points;
    bool solid = false;
    qint16 dxfTag = 0;
    qint16 level = 0;

    int pointCount() const { return static_cast<int>(points.size()); }
};

// The ordered command list.
class TDrawList {
public:
    void Add(TDrawItem item) { m_lines.push_back(std::move(item)); }
    void Clear() { m_lines.clear(); }
    int Count() const { return static_cast<int>(m_lines.size()); }
    // A position outside the list yields an all-zero item with the text "?".
    TDrawItem Item(int index) const;
    const std::vector<TDrawItem>& Lines() const { return m_lines; }

private:
    std::vector<TDrawItem> m_lines;
};

} // namespace lomira
