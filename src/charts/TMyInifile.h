#pragma once

#include "base/IniFile.h"
#include "charts/TRAxis.h"

namespace lomira {

// A chart settings file: an INI file with composite entries for fonts, pens,
// label blocks and whole axes, each spread over keys named ident + "_…".
// Reading keeps the current value of every key that is absent.
class TMyInifile : public IniFile {
public:
    using IniFile::IniFile;

    void ReadFont(const QString& section, const QString& ident, TFontInfo& font) const;
    bool WriteFont(const QString& section, const QString& ident, const TFontInfo& font);
    void ReadLine(const QString& section, const QString& ident, TLineProp& line) const;
    bool WriteLine(const QString& section, const QString& ident, const TLineProp& line);
    void ReadLabels(const QString& section, const QString& ident, TLabels& labels) const;
    bool WriteLabels(const QString& section, const QString& ident, const TLabels& labels);
    // The appearance of an axis (not its scale nor its title text).
    void ReadAxis(const QString& section, TRAxis& axis) const;
    bool WriteAxis(const QString& section, const TRAxis& axis);
};

} // namespace lomira
