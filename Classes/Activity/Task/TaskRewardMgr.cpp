/*
 * Loads two reward tables, daily and extra, and finds records in them by reward id or by level
 * limits. Init calls _ReadRewardData for both kinds, and rows become objects made by
 * _NewTempEntity, which read themselves through CTaskRewardRow::Init and are stored under their
 * reward id. Both lookups go through GetTempletData, which turns an unknown kind into null before
 * the array is indexed. The manager owns the records, so a returned pointer is valid only until
 * Destroy.
 */
#include "Activity/Task/TaskRewardMgr.h"

#include "Activity/Task/TaskTableRows.h"

namespace Dax {

namespace {
const char* const kLog = "CDailyTaskRewardMgr.log";

// The rows keep a pointer to this string, not a copy. Being a function static, it is built on
// first use and is not a temporary that would leave them dangling.
const std::string& DailyColumns() {
    static const std::string kinds = ColumnKinds(11, {5, 11});
    return kinds;
}
const std::string& ExtraColumns() {
    static const std::string kinds = ColumnKinds(10, {4, 10});
    return kinds;
}
}  // namespace

int CTaskRewardRow::Init(CDataParse& in) {
    m_row.Read(in, *m_pColumns);
    m_nRewardId = m_row.I(1);
    return 1;
}

// The column list is not copied, since two records of the same kind already point to the same one.
// A null argument comes out of the cast as null and returns 0.
int CTaskRewardRow::Copy(ITaskReward* other) {
    CTaskRewardRow* same = dynamic_cast<CTaskRewardRow*>(other);
    if (!same || same->ClassType() != ClassType()) return 0;
    m_row = same->m_row;
    m_nRewardId = same->m_nRewardId;
    return 1;
}

DailyTaskReward::DailyTaskReward() : CTaskRewardRow(DailyColumns()) {}
CExtraRewards::CExtraRewards() : CTaskRewardRow(ExtraColumns()) {}

CDailyTaskRewardMgr::CDailyTaskRewardMgr()
    : CSingleton("Classes/Activity/Task/TaskRewardMgr", "CDailyTaskRewardMgr", 17) {}

CDailyTaskRewardMgr::~CDailyTaskRewardMgr() { Destroy(); }

int CDailyTaskRewardMgr::Init() {
    _ReadRewardData(EReward_Daily);
    _ReadRewardData(EReward_Extra);
    return 1;
}

ITaskReward* CDailyTaskRewardMgr::_NewTempEntity(int kind) const {
    if (kind == EReward_Daily) return new (std::nothrow) DailyTaskReward();
    if (kind == EReward_Extra) return new (std::nothrow) CExtraRewards();
    ConfigLog(kLog, "CDailyTaskRewardMgr::_NewTempEntity : eType error! eType = %d", kind);
    return nullptr;
}

void CDailyTaskRewardMgr::_ReadRewardData(int kind) {
    if (kind != EReward_Daily && kind != EReward_Extra) {
        ConfigLog(kLog, "日常任务奖励数据模板    任务类型【%d】", kind);
        return;
    }
    STableFile file(kind == EReward_Daily ? "d_task_daily_rewards.res" : "d_task_extra_rewards.res");
    file.logFile = kLog;
    file.noPathText = file.openFailText = "日常任务奖励资源文件打开失败        文件【" + file.RelativePath() + "】";
    CTableReader table;
    // Until the table is ready the block is not touched, so a failed load leaves its map empty.
    if (table.Open(file) != CTableReader::kReady) return;
    STaskRewarTempletDataOfSingleType& block = m_tables[kind];
    block.kind = kind;
    block.rowCount = table.RowCount();
    ReadTaskRows<ITaskReward>(
        table, [this, kind] { return _NewTempEntity(kind); },
        [](CDataParse& in, ITaskReward& record) { record.Init(in); },
        [&block](std::unique_ptr<ITaskReward> record) {
            const unsigned id = static_cast<unsigned>(record->GetRewardID());
            InsertFirst(block.templets, id, std::move(record));
        },
        [&block](int index) {
            ConfigLog(kLog, "日常任务奖励数据模板空间申请失败    当前编号:【%d】    总编号【%d】", index, block.rowCount);
        });
}

ITaskReward* CDailyTaskRewardMgr::GetTaskRewardObj(int kind, int id) const {
    // An unknown kind and a missing id both fall through to the one log line below.
    if (const STaskRewarTempletDataOfSingleType* block = GetTempletData(kind)) {
        if (ITaskReward* record = FindRecord(block->templets, static_cast<unsigned>(id))) return record;
    }
    ConfigLog(kLog, "日常任务奖励数据模板获取失败    类型:【%d】    奖励ID:【%d】", kind, id);
    return nullptr;
}

ITaskReward* CDailyTaskRewardMgr::GetTaskRewardObj(int kind, int low, int high, int difficulty) const {
    if (const STaskRewarTempletDataOfSingleType* block = GetTempletData(kind)) {
        for (const auto& pair : block->templets) {
            // Every record of a block is of its kind's class.
            const CTaskRewardRow* record = static_cast<const CTaskRewardRow*>(pair.second.get());
            // Both limits are lower bounds. With bands 10-19, 20-29 and 30-39 in id order, low 20
            // and high 29 give 20-29. Low 25 and high 29 skip it, because 20 is below 25, and give
            // 30-39.
            if (record->GetMinGrade() >= low && record->GetMaxGrade() >= high) return pair.second.get();
        }
    }
    ConfigLog(kLog, "日常任务奖励数据模板获取失败    类型:【%d】    最小等级:【%d】    最大等级:【%d】    难度【%d】", kind, low,
              high, difficulty);
    return nullptr;
}

const STaskRewarTempletDataOfSingleType* CDailyTaskRewardMgr::GetTempletData(int kind) const {
    return kind == EReward_Daily || kind == EReward_Extra ? &m_tables[kind] : nullptr;
}

// Blocks that hold no records are skipped and keep their kind, so kEmptied marks only those that
// were filled and then cleared. A second call changes nothing.
void CDailyTaskRewardMgr::Destroy() {
    for (STaskRewarTempletDataOfSingleType& block : m_tables) {
        if (block.templets.empty()) continue;
        block.templets.clear();
        block.rowCount = 0;
        block.kind = kEmptied;
    }
}

}  // namespace Dax
