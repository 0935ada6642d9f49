#include "Activity/Task/TaskBase.h"

namespace Dax {

int CTaskTempletRow::Init(CDataParse& in) {
    m_row.Read(in, *m_pColumns);
    m_nTaskId = m_row.I(m_nIdColumn);
    return 1;
}

int CTaskTempletRow::Copy(ITaskBase* other) {
    // Another kind has other columns: copying it would mix two layouts.
    CTaskTempletRow* same = dynamic_cast<CTaskTempletRow*>(other);
    if (!same || same->ClassType() != ClassType()) return 0;
    m_row = same->m_row;
    m_nTaskId = same->m_nTaskId;
    return 1;
}

}  // namespace Dax
