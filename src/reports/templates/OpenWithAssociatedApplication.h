#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace lomira {

class Prompt;

// Hands a URL to the desktop; false when nothing could open it.
using UrlOpener = std::function<bool(const QUrl&)>;

// The desktop's own opener (the application associated with the file type).
UrlOpener DesktopUrlOpener();

// Opens a document with the application the desktop associates with its type.
// Programs, scripts and launchers are never started: the program only opens
// documents it wrote or the user chose. A failure is told with its reason.
bool OpenWithAssociatedApplication(const QString& path, Prompt& prompt,
                                   const UrlOpener& opener = DesktopUrlOpener());

} // namespace lomira
