// The task book's lists: built from server data, looked up by the panels.
#include "Activity/Task/RoleTask.h"

#include <climits>
#include <cstdlib>

#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Server data becomes the task lists that panels and the automatic tasks read. A Create method
// parses into a local list through a _Read method, which for daily, conquer and hunt records also
// fills in the goal from templates or config, and then passes it to a _Put method. Parsing
// finishes before a member list is touched, so a failed message leaves the held tasks as they
// were. Lookups hand out borrowed pointers that end with their record. The able-act list holds raw
// pointers and must be emptied through DestroyAbleAct.
const int kEliteText = 101410107;
const int kBossText = 101410108;

// One decimal number as "%d" reads it (leading blanks, a sign, digits), held to the
// Int32 range; false when no digit follows.
bool ReadNumber(const char*& p, int& out) {
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') ++p;
    // Working on a copy leaves p at the sign or stray character when no digit follows; only
    // leading blanks are consumed on failure.
    const char* q = p;
    bool negative = false;
    if (*q == '+' || *q == '-') negative = *q++ == '-';
    if (*q < '0' || *q > '9')
        return false;
    // Growth stops once the value is past INT_MAX + 1. That one extra step lets "-2147483648" come
    // through exactly, because the sign is applied before the range is cut.
    long long value = 0;
    for (; *q >= '0' && *q <= '9'; ++q)
        if (value <= static_cast<long long>(INT_MAX) + 1) value = value * 10 + (*q - '0');
    if (negative) value = -value;
    if (value > INT_MAX) value = INT_MAX;
    if (value < INT_MIN) value = INT_MIN;
    out = static_cast<int>(value);
    p = q;
    return true;
}

CTaskMgr* Templates() { return CTaskMgr::GetInstance(); }

}  // namespace

// Example with cutAtSign: "x@3001_20_5_60_44" gives target 3001, count 20, map 5 and tile (60,44).
// Reading stops at the first missing number or separator, so "3001_20" sets two fields and the
// others keep the defaults of STaskSpec. Text after the fifth number is ignored.
STaskSpec CRoleTask::ReadSpec(const std::string& text, bool cutAtSign) {
    STaskSpec spec;
    std::string numbers = text;
    if (cutAtSign) {
        const std::string::size_type at = text.find('@');
        if (at != std::string::npos) numbers = text.substr(at + 1);
    }
    int* fields[5] = {&spec.targetId, &spec.count, &spec.mapId, &spec.x, &spec.y};
    const char* p = numbers.c_str();
    for (int i = 0; i < 5; ++i) {
        if (!ReadNumber(p, *fields[i]))
            break;
        if (i < 4 && *p++ != '_')
            break;
    }
    return spec;
}

void CRoleTask::_FillDaily(DailyTaskInfo& record) {
    CTaskMgr* tasks = Templates();
    const DailyTask* daily =
        tasks ? dynamic_cast<const DailyTask*>(tasks->GetTaskTempletObj(ETask_Daily, static_cast<unsigned>(record.taskId)))
              : nullptr;
    if (!daily)
        return;
    // A kill goal wins over a goods goal. isKillTask is only ever cleared here, so for a kill
    // goal, or for no goal at all, it keeps the value the record was read with.
    const std::string kill = daily->Get_EndNeedKillMonster();
    if (!kill.empty()) {
        record.killSpec = ReadSpec(kill, true);
        return;
    }
    const std::string goods = daily->Get_EndNeedGoods();
    if (!goods.empty()) {
        record.isKillTask = 0;
        record.goodsSpec = ReadSpec(goods, false);
    }
}

void CRoleTask::_FillConquer(ConquerTaskInfo& record) {
    CTaskMgr* tasks = Templates();
    const CConquerTask* conquer =
        tasks ? dynamic_cast<const CConquerTask*>(
                    tasks->GetTaskTempletObj(ETask_Conquer, static_cast<unsigned>(record.taskId)))
              : nullptr;
    if (conquer) record.killSpec = ReadSpec(conquer->Get_MonseterCount(), true);
}

void CRoleTask::_FillTreasureHunt(TreasureHuntTaskInfo& record) {
    CTaskExplorEpalaceMgr* hunts = CTaskExplorEpalaceMgr::GetInstance();
    const STaskExplorEpalace* hunt = hunts ? hunts->GetInfoByID(record.palaceTaskId) : nullptr;
    if (!hunt)
        return;
    // The spec has to be filled before the comparison below, which needs its count. With no
    // progress entry killReached stays as it was read.
    record.killSpec = ReadSpec(hunt->strKill, true);
    if (!record.killProgress.empty())
        record.killReached = record.killProgress.front().count == record.killSpec.count ? 1 : 0;
}

bool CRoleTask::_ReadDaily(CDataParse& in, List<DailyTaskInfo>& out) {
    // Filling happens while reading, so a record has its goal before _PutDaily stores it, and one
    // unreadable record returns false before it is filled.
    return ReadRecordsOf(in, out, [](CDataParse& p, DailyTaskInfo& r) {
        if (!ReadDailyTaskInfo(p, r))
            return false;
        _FillDaily(r);
        return true;
    });
}

bool CRoleTask::_ReadConquer(CDataParse& in, List<ConquerTaskInfo>& out) {
    return ReadRecordsOf(in, out, [](CDataParse& p, ConquerTaskInfo& r) {
        if (!ReadConquerTaskInfo(p, r))
            return false;
        _FillConquer(r);
        return true;
    });
}

bool CRoleTask::_ReadMain(CDataParse& in, List<MainTaskInfo>& out) { return ReadRecordsOf(in, out, ReadMainTaskInfo); }

bool CRoleTask::_ReadTreasureHunt(CDataParse& in, List<TreasureHuntTaskInfo>& out) {
    return ReadRecordsOf(in, out, [](CDataParse& p, TreasureHuntTaskInfo& r) {
        if (!ReadTreasureHuntTaskInfo(p, r))
            return false;
        _FillTreasureHunt(r);
        return true;
    });
}

bool CRoleTask::_ReadAbleAct(CDataParse& in, List<ItemInfo>& out) { return ReadRecordsOf(in, out, ReadTaskItemInfo); }

void CRoleTask::_PutDaily(List<DailyTaskInfo>& read) {
    // Emptying first makes the empty() test below speak of this batch alone. With a count of 20
    // and three records, the first is stored and the other two are freed by read.clear().
    DestroyDaily();
    for (std::unique_ptr<DailyTaskInfo>& record : read) {
        // Past 20 accepted today nothing is kept; at 20 only the first.
        if (m_nDailyAcceptCount <= kDailyTaskLimit - 1 ||
            (m_nDailyAcceptCount == kDailyTaskLimit && m_dailyList.empty()))
            m_dailyList.push_back(std::move(record));
    }
    read.clear();
}

void CRoleTask::_PutConquer(List<ConquerTaskInfo>& read) {
    DestroyConquery();
    // Inserting at the front reverses the order: records read as A, B, C are stored as C, B, A.
    for (std::unique_ptr<ConquerTaskInfo>& record : read) m_conquerList.insert(m_conquerList.begin(), std::move(record));
    read.clear();
}

void CRoleTask::_PutMain(List<MainTaskInfo>& read) {
    DestroyMain();
    m_mainList = std::move(read);
    // A moved-from list is valid but its content is unspecified; clearing gives the caller a known
    // empty one.
    read.clear();
    CMainTaskChange changed;
    changed.loginFlag = 1;
    // Dispatched after the new list is in place, so a listener that asks for the main task sees
    // the new data. It is sent for an empty list too.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(changed);
}

void CRoleTask::_PutTreasureHunt(List<TreasureHuntTaskInfo>& read) {
    DestroyTreasureHunt();
    m_treasureHuntList = std::move(read);
    read.clear();
}

// Unlike the other _Put methods this one adds to what is held. release() hands each item to the
// raw-pointer list, so from here on DestroyAbleAct has to delete it.
void CRoleTask::_PutAbleAct(List<ItemInfo>& read) {
    const bool any = !read.empty();
    for (std::unique_ptr<ItemInfo>& record : read) m_ableActList.push_back(record.release());
    read.clear();
    if (any) SendMsg(MsgId::kProPackageOpen, nullptr, 0);
}

bool CRoleTask::CreateDailyTaskData(CDataParse& in) {
    List<DailyTaskInfo> read;
    if (!_ReadDaily(in, read))
        return false;
    _PutDaily(read);
    return true;
}

bool CRoleTask::CreateConqueryTaskData(CDataParse& in) {
    List<ConquerTaskInfo> read;
    if (!_ReadConquer(in, read))
        return false;
    _PutConquer(read);
    return true;
}

bool CRoleTask::CreateMainTaskData(CDataParse& in) {
    List<MainTaskInfo> read;
    if (!_ReadMain(in, read))
        return false;
    _PutMain(read);
    return true;
}

bool CRoleTask::CreateTreasureHuntTaskData(CDataParse& in) {
    List<TreasureHuntTaskInfo> read;
    if (!_ReadTreasureHunt(in, read))
        return false;
    _PutTreasureHunt(read);
    return true;
}

bool CRoleTask::CreateAbleActData(CDataParse& in) {
    List<ItemInfo> read;
    if (!_ReadAbleAct(in, read))
        return false;
    _PutAbleAct(read);
    return true;
}

// Clearing frees the records themselves, so pointers obtained earlier from the lookups must not be
// used afterwards.
void CRoleTask::DestroyDaily() { m_dailyList.clear(); }
void CRoleTask::DestroyConquery() { m_conquerList.clear(); }
void CRoleTask::DestroyMain() { m_mainList.clear(); }
void CRoleTask::DestroyTreasureHunt() { m_treasureHuntList.clear(); }

void CRoleTask::DestroyAbleAct() {
    for (ItemInfo* record : m_ableActList) delete record;
    m_ableActList.clear();
}

void CRoleTask::DestroyRankTask() {
    m_rankTaskList.clear();
    m_completeRankTaskList.clear();
}

// On false both output arguments are left unchanged, so the caller must test the result before
// using them.
bool CRoleTask::GetMainTaskID(int& id, unsigned char& state) const {
    const MainTaskInfo* main = GetMainTask();
    if (!main)
        return false;
    id = main->taskId;
    state = main->state;
    return true;
}

// The list keeps ownership; the pointer ends when this task is deleted or the conquer list is
// rebuilt.
ConquerTaskInfo* CRoleTask::GetConquerTaskInfo(unsigned long long instanceId) const {
    for (const auto& record : m_conquerList)
        if (record->instanceId == instanceId)
            return record.get();
    return nullptr;
}

void CRoleTask::DeleteConquerTask(unsigned long long instanceId) {
    for (auto it = m_conquerList.begin(); it != m_conquerList.end(); ++it) {
        if ((*it)->instanceId == instanceId) {
            // erase invalidates the iterator, so the loop must end here; one call removes at most
            // one record.
            m_conquerList.erase(it);
            return;
        }
    }
}

TreasureHuntTaskInfo* CRoleTask::GetTreasureHuntTaskInfo(int palaceTaskId) const {
    for (const auto& record : m_treasureHuntList)
        if (record->palaceTaskId == palaceTaskId)
            return record.get();
    return nullptr;
}

// Prefers the first hunt whose goal is reached, but otherwise returns the first hunt even though
// it is unfinished. A non-zero result therefore does not prove completion; 0 comes from an empty
// list.
int CRoleTask::GetFinishHuntTask() const {
    for (const auto& record : m_treasureHuntList)
        if (record->killReached)
            return record->palaceTaskId;
    return m_treasureHuntList.empty() ? 0 : m_treasureHuntList.front()->palaceTaskId;
}

bool CRoleTask::HasRiChangTask() const {
    if (m_nDailyAcceptCount <= kDailyTaskLimit - 1)
        return true;
    const DailyTaskInfo* daily = GetDailyTaskInfo();
    // Below the limit the answer was already true, and above it the day is closed. At the limit,
    // progress of 7 out of 10 keeps it open and 10 out of 10 closes it; a task without progress
    // entries counts as closed.
    if (m_nDailyAcceptCount != kDailyTaskLimit || !daily)
        return false;
    // The 20th task keeps the day open until its goal is met.
    return (!daily->killProgress.empty() && daily->killProgress.front().count < daily->killSpec.count) ||
           (!daily->goodsProgress.empty() && daily->goodsProgress.front().count < daily->goodsSpec.count);
}

unsigned long long CRoleTask::MonsterKey(int monsterId, int lineNum) {
    return static_cast<unsigned long long>(static_cast<long long>(monsterId) * 1000 + lineNum);
}

TargetMonsterInfo* CRoleTask::GetMonsterInfo(unsigned long long key) const {
    auto it = m_monsterInfos.find(key);
    return it == m_monsterInfos.end() ? nullptr : it->second.get();
}

// Collects the entries of one monster across its lines. The output is emptied first, and its
// pointers still belong to the map.
void CRoleTask::GetMonsterInfo(unsigned int monsterId, std::vector<TargetMonsterInfo*>& out) const {
    out.clear();
    for (const auto& entry : m_monsterInfos)
        if (static_cast<unsigned int>(entry.second->monsterId) == monsterId)
            out.push_back(entry.second.get());
}

namespace {
CMonster* MonsterTemplate(int monsterId) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned>(monsterId)))
                     : nullptr;
}
}  // namespace

int CRoleTask::GetMonsterType(int monsterId) {
    CMonster* monster = MonsterTemplate(monsterId);
    // An unknown monster is reported as type 1, which GetMonsterName gives no suffix.
    return monster ? monster->GetMonsterType() : 1;
}

std::string CRoleTask::GetMonsterName(int monsterId, bool withKind) {
    CMonster* monster = MonsterTemplate(monsterId);
    if (!monster)
        return std::string();
    std::string name = monster->GetName();
    if (withKind) {
        CLanguageWords* words = CLanguageWords::GetInstance();
        // Types 2 and 3 get the elite or boss text appended; other types, or a missing word table,
        // leave the plain name.
        const int type = monster->GetMonsterType();
        if (words && type == 2) name += words->GetLanguageData(kEliteText);
        if (words && type == 3) name += words->GetLanguageData(kBossText);
    }
    return name;
}

}  // namespace Dax
