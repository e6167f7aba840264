/*
 * Holds a fixed table of chemical elements and answers lookups by symbol or index. Masses are
 * stored as text, because the number of written decimals matters as well as the value: one
 * function parses the number and another counts the digits after the point. A caller usually finds
 * an index by symbol first and passes it to those two.
 */
#include "tools/ElementTable.h"

#include <QByteArray>

namespace lomira {

namespace {

// Masses in g/mol as the program has always carried them. The three "Uu"
// entries (elements unnamed at the time) share a symbol, which finds the first.
constexpr std::array<Element, kElementCount> kElements = {{
    {"H", "1.00794"},
    {"He", "4.0026"},
    {"Li", "6.941"},
    {"Be", "9.01218"},
    {"B", "10.811"},
    {"C", "12.011"},
    {"N", "14.0067"},
    {"O", "15.9994"},
    {"F", "18.9984"},
    {"Ne", "20.1797"},
    {"Na", "22.98977"},
    {"Mg", "24.305"},
    {"Al", "26.98154"},
    {"Si", "28.0855"},
    {"P", "30.97376"},
    {"S", "32.066"},
    {"Cl", "35.4527"},
    {"Ar", "39.948"},
    {"K", "39.0983"},
    {"Ca", "40.078"},
    {"Sc", "44.9559"},
    {"Ti", "47.88"},
    {"V", "50.9415"},
    {"Cr", "51.996"},
    {"Mn", "54.938"},
    {"Fe", "55.847"},
    {"Co", "58.9332"},
    {"Ni", "58.6934"},
    {"Cu", "63.546"},
    {"Zn", "65.39"},
    {"Ga", "69.723"},
    {"Ge", "72.61"},
    {"As", "74.9216"},
    {"Se", "78.96"},
    {"Br", "79.904"},
    {"Kr", "83.8"},
    {"Rb", "85.4678"},
    {"Sr", "87.62"},
    {"Y", "88.9059"},
    {"Zr", "91.224"},
    {"Nb", "92.9064"},
    {"Mo", "95.94"},
    {"Tc", "98"},
    {"Ru", "101.07"},
    {"Rh", "102.9055"},
    {"Pd", "106.42"},
    {"Ag", "107.868"},
    {"Cd", "112.41"},
    {"In", "114.82"},
    {"Sn", "118.71"},
    {"Sb", "121.757"},
    {"Te", "127.6"},
    {"I", "126.9045"},
    {"Xe", "131.29"},
    {"Cs", "132.9054"},
    {"Ba", "137.33"},
    {"La", "138.9055"},
    {"Hf", "178.49"},
    {"Ta", "180.9479"},
    {"W", "183.85"},
    {"Re", "186.207"},
    {"Os", "190.2"},
    {"Ir", "192.22"},
    {"Pt", "195.08"},
    {"Au", "196.9665"},
    {"Hg", "200.59"},
    {"Tl", "204.383"},
    {"Pb", "207.2"},
    {"Bi", "208.9804"},
    {"Po", "209"},
    {"At", "210"},
    {"Rn", "222"},
    {"Fr", "223"},
    {"Ra", "226.0254"},
    {"Ac", "227"},
    {"Rf", "261"},
    {"Db", "262"},
    {"Sg", "263"},
    {"Bh", "262"},
    {"Hs", "265"},
    {"Mt", "266"},
    {"Uu", "269"},
    {"Uu", "272"},
    {"Uu", "277"},
    {"Ce", "140.12"},
    {"Pr", "140.9077"},
    {"Nd", "144.24"},
    {"Pm", "145"},
    {"Sm", "150.36"},
    {"Eu", "151.965"},
    {"Gd", "157.25"},
    {"Tb", "158.9253"},
    {"Dy", "162.5"},
    {"Ho", "164.9303"},
    {"Er", "167.26"},
    {"Tm", "168.9342"},
    {"Yb", "173.04"},
    {"Lu", "174.967"},
    {"Th", "232.0381"},
    {"Pa", "231.0359"},
    {"U", "238.029"},
    {"Np", "237.0482"},
    {"Pu", "244"},
    {"Am", "243"},
    {"Cm", "247"},
    {"Bk", "247"},
    {"Cf", "251"},
    {"Es", "252"},
    {"Fm", "257"},
    {"Md", "258"},
    {"No", "259"},
    {"Lr", "262"},
}};

} // namespace

// The index is a position in this table, not the atomic number less one: La is at 56, but Hf
// follows at 57 and Ce comes only at 84, after the Uu entries. Reordering rows would change the
// meaning of any index a caller holds.
const std::array<Element, kElementCount>& Elements() {
    return kElements;
}

double ElementMass(int index) {
    return QByteArray(kElements.at(static_cast<std::size_t>(index)).writtenMass).toDouble();
}

int ElementDecimals(int index) {
    const QByteArray written(kElements.at(static_cast<std::size_t>(index)).writtenMass);
    const qsizetype point = written.indexOf('.');
    // "1.00794" has 7 characters with the point at position 1, giving 5 decimals, and "83.8" gives
    // 1. A mass written without a point, such as "98", counts as 2 decimals.
    return point < 0 ? 2 : static_cast<int>(written.size() - point - 1);
}

int FindElement(const QString& symbol) {
    // The comparison is case-sensitive, so "Co" gives 26 while "CO" matches nothing.
    for (int i = 0; i < kElementCount; ++i)
        if (symbol == QLatin1String(kElements[static_cast<std::size_t>(i)].symbol))
            return i;
    // Callers must test for -1 first, since passing it on to the mass or decimals lookup throws.
    return -1;
}

} // namespace lomira
