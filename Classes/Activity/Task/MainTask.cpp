/*
 * Builds the column kinds once and shares them among all main-task rows.
 */
#include "Activity/Task/MainTask.h"

namespace Dax {

namespace {
const std::string& Columns() {
    static const std::string kinds =
        ColumnKinds(CMainTask::kColumns, {2, 4, 7, 8, 9, 11, 12, 13, 14, 17, 24, 33, 34, 35, 36, 37, 40, 41, 43});
    return kinds;
}
}  // namespace

CMainTask::CMainTask() : CTaskTempletRow(Columns(), 3) {}

}  // namespace Dax
