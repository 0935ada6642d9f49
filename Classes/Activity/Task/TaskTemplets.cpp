/*
 * Builds the column-kind string of each of the three task templates once, on first use, and passes
 * it to the shared row base; the columns the getters read through Text() are in these lists.
 */
#include "Activity/Task/TaskTemplets.h"

namespace Dax {

namespace {
const std::string& ConquerColumns() {
    static const std::string kinds = ColumnKinds(19, {6, 7, 8, 9, 15, 16, 17});
    return kinds;
}
const std::string& DailyColumns() {
    static const std::string kinds = ColumnKinds(8, {4, 5, 6, 8});
    return kinds;
}
const std::string& RankColumns() {
    static const std::string kinds = ColumnKinds(10, {2, 3, 5});
    return kinds;
}
}  // namespace

CConquerTask::CConquerTask() : CTaskTempletRow(ConquerColumns(), 1) {}
DailyTask::DailyTask() : CTaskTempletRow(DailyColumns(), 1) {}
CRankTask::CRankTask() : CTaskTempletRow(RankColumns(), 1) {}

}  // namespace Dax
