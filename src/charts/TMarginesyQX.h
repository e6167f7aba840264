#pragma once

#include <QString>

namespace lomira {

class IniFile;

// Page margins in centimetres, kept in the user settings file under a section
// as whole millimetres (keys "Lewy", "Górny", "Dolny", "Prawy"). The program
// keeps three sets: "Marginesy", "MarginesyRv" and "Marginesy wykresów"; printed
// charts use the last.
class TMarginesyQX {
public:
    static inline const QString kReports = QStringLiteral("Marginesy");
    static inline const QString kReportsRv = QStringLiteral("MarginesyRv");
    static inline const QString kCharts = QStringLiteral("Marginesy wykresów");

    TMarginesyQX(IniFile& settings, QString section);

    double FLewy = 1.3;
    double FPrawy = 1.0;
    double FGorny = 1.5;
    double FDolny = 1.0;

    const QString& section() const { return m_section; }
    // Reads the four values; a missing key keeps its default.
    void Read();
    // False when the settings file could not be written.
    bool Save() const;

    static int ToMM(double cm);
    static int ToPixels(double cm, double pixelsPerMM);

private:
    IniFile& m_settings;
    QString m_section;
};

} // namespace lomira
