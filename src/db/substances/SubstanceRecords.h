#pragma once

#include <QDate>
#include <QString>
#include <optional>

namespace lomira {

// The editable rows of the substances editor, one struct per table; numbers
// and dates that the database holds as NULL are empty.

struct SubstanceRecord {
    int id = 0;
    QString nazwa;
    QString nazwa_dop;
    QString nazwa_x;
    QString jm_x;
    int id_metody = 0; // the default method, 0 when none is set

    bool operator==(const SubstanceRecord&) const = default;
};

struct MethodRecord {
    int id = 0;
    int id_wsk = 0;
    QString metoda;
    QString aparatura;
    QString nazwa_y;
    QString jedn_y;
    QString uwagi;
    bool log = false;
    bool sa_granice = false;
    std::optional<double> wykrywaln;
    std::optional<double> oznaczaln;
    std::optional<double> zakres10;
    std::optional<double> zakres90;

    bool operator==(const MethodRecord&) const = default;
};

struct StandardRecord {
    int id = 0;
    int id_wsk = 0;
    QString symbol;
    QString firma;
    std::optional<double> wartosc;
    std::optional<double> sd;
    std::optional<double> u;
    QDate data_wyd;
    QDate data_wazn;
    QString atest;
    bool certyf = false;
    // The mean range, absolute and in per cent; a card takes them, the editor
    // leaves them as they are.
    std::optional<double> r;
    std::optional<double> rproc;

    bool operator==(const StandardRecord&) const = default;
};

// A study as the studies report of a substance lists it.
struct StudyEntry {
    QDate data;
    int typ = 0;
};

} // namespace lomira
