#pragma once
// The root of the task templates and the task kinds, which index the template tables.
// Every template keeps its whole table row, the columns nobody reads included, so that
// Copy carries them and the next row starts right.

#include <string>

#include "Config/TableColumns.h"

namespace Dax {

class CDataParse;

enum ETask_Type { ETask_Main = 0, ETask_Conquer = 1, ETask_Daily = 2, ETask_Rank = 3 };

class ITaskBase {
public:
    virtual ~ITaskBase() {}
    // Reads one table row; 1.
    virtual int Init(CDataParse& in) = 0;
    // Copies every column of a template of the same kind: 1; 0 for null or another kind.
    virtual int Copy(ITaskBase* other) = 0;
    virtual int ClassType() const = 0;
    virtual bool Isa(int kind) const { return kind == ClassType(); }
    int GetTaskID() const { return m_nTaskId; }

protected:
    int m_nTaskId = 0;
};

// A template read column by column from its kind's column list, the id from one column.
class CTaskTempletRow : public ITaskBase {
public:
    int Init(CDataParse& in) override;
    int Copy(ITaskBase* other) override;

protected:
    // columns: one letter per column ('i' number, 's' text), kept by the kind's class.
    CTaskTempletRow(const std::string& columns, int idColumn) : m_pColumns(&columns), m_nIdColumn(idColumn) {}

    int Int(int column) const { return m_row.I(column); }
    std::string Text(int column) const { return m_row.S(column); }

private:
    const std::string* m_pColumns;
    int m_nIdColumn;
    CTableRow m_row;
};

}  // namespace Dax
