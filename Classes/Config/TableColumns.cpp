/*
 * Turns a string of kind letters into one row of cells: the parser gives up one value per letter,
 * in order, and the getters then look cells up by column number. The JSON helper stands apart and
 * narrows a number to int.
 */
#include "Config/TableColumns.h"

#include <json/json.h>

#include <climits>

#include "SDK/core/CDataParse.h"
#include "SDK/core/NumberHook.h"

namespace Dax {

std::string ColumnKinds(int count, std::initializer_list<int> stringCols,
                        std::initializer_list<int> int64Cols) {
    std::string kinds(count > 0 ? count : 0, 'i');
    for (int c : stringCols)
        if (c >= 1 && c <= count) kinds[c - 1] = 's';
    // Applied after the strings, so a column named in both lists ends as 'l'. ColumnKinds(4, {2},
    // {4}) gives "isil".
    for (int c : int64Cols)
        if (c >= 1 && c <= count) kinds[c - 1] = 'l';
    return kinds;
}

bool JsonNumberToInt(const Json::Value& value, int& out) {
    if (value.isInt()) {
        out = HookedNumber(value.asInt(), INT_MIN, INT_MAX);
        return true;
    }
    if (!value.isDouble()) return false;
    const double d = value.asDouble();
    // The limits lie one beyond int because the fraction is cut afterwards: 2147483647.5 passes
    // and becomes 2147483647, while 2147483648.0 is refused. NaN fails both comparisons, so the
    // negated test refuses it too.
    if (!(d > static_cast<double>(INT_MIN) - 1.0 && d < static_cast<double>(INT_MAX) + 1.0)) return false;
    out = HookedNumber(static_cast<int>(d), INT_MIN, INT_MAX);
    return true;
}

void CTableRow::Read(CDataParse& in, const std::string& kinds) {
    m_cells.assign(kinds.size(), Cell());
    for (size_t i = 0; i < kinds.size(); ++i) {
        Cell& cell = m_cells[i];
        switch (kinds[i]) {
            case 's': cell.s = in.ReadString(); break;
            case 'l': cell.n = static_cast<long long>(in.ReadINT_64()); break;
            default: cell.n = in.ReadINT(); break;
        }
    }
}

long long CTableRow::L(int col) const {
    if (col < 1 || col > Count()) return 0;
    return m_cells[col - 1].n;
}

const std::string& CTableRow::S(int col) const {
    static const std::string kEmpty;
    if (col < 1 || col > Count()) return kEmpty;
    return m_cells[col - 1].s;
}

}  // namespace Dax
