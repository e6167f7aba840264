#pragma once

#include <QString>

namespace lomira {

// The program writes file filters as "Description|*.ext;*.ext2|Other|*.*";
// Qt's dialogs want "Description (*.ext *.ext2);;Other (*)".
QString toQtFileFilter(const QString& filter);

} // namespace lomira
