#pragma once
// Reads a table row column by column from a column-kind text, so that a record only
// picks the columns it keeps and every dropped column is still consumed in order.

#include <initializer_list>
#include <string>
#include <vector>

namespace Json {
class Value;
}

namespace Dax {

class CDataParse;

// The integer value of a JSON number in int range, a fraction truncated as before;
// false for anything else (converting it would throw on a malformed table).
bool JsonNumberToInt(const Json::Value& value, int& out);

// One letter per column: 'i' 32-bit integer, 's' string, 'l' 64-bit integer.
std::string ColumnKinds(int count, std::initializer_list<int> stringCols,
                        std::initializer_list<int> int64Cols = {});

class CTableRow {
public:
    void Read(CDataParse& in, const std::string& kinds);

    // Columns are 1-based as the tables are described; a column of another kind gives 0 / "".
    int I(int col) const { return static_cast<int>(L(col)); }
    long long L(int col) const;
    const std::string& S(int col) const;
    int Count() const { return static_cast<int>(m_cells.size()); }

private:
    struct Cell {
        long long n = 0;
        std::string s;
    };
    std::vector<Cell> m_cells;
};

}  // namespace Dax
