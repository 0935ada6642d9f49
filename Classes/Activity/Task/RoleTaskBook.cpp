// The task book's lists: built from server data, looked up by the panels.
#include "Activity/Task/RoleTask.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

// An Int16 count and that many records, all read before anything is kept.
template <class T, class Read>
bool ReadRecords(CDataParse& in, CRoleTask::List<T>& out, Read read) {
    const short count = in.ReadINT16();
    if (in.Failed())
        return false;
    for (short i = 0; i < count; ++i) {
        std::unique_ptr<T> record(new T());
        if (!read(in, *record))
            return false;
        out.push_back(std::move(record));
    }
    return true;
}

}  // namespace

bool CRoleTask::CreateDailyTaskData(CDataParse& in) {
    List<DailyTaskInfo> read;
    if (!ReadRecords(in, read, ReadDailyTaskInfo))
        return false;
    DestroyDaily();
    for (std::unique_ptr<DailyTaskInfo>& record : read) {
        // Past 20 accepted today nothing is kept; at 20 only the first.
        if (m_nDailyAccepted <= kDailyTaskLimit - 1 || (m_nDailyAccepted == kDailyTaskLimit && m_dailyList.empty()))
            m_dailyList.push_back(std::move(record));
    }
    return true;
}

bool CRoleTask::CreateConqueryTaskData(CDataParse& in) {
    List<ConquerTaskInfo> read;
    if (!ReadRecords(in, read, ReadConquerTaskInfo))
        return false;
    DestroyConquery();
    for (std::unique_ptr<ConquerTaskInfo>& record : read) m_conquerList.insert(m_conquerList.begin(), std::move(record));
    return true;
}

bool CRoleTask::CreateMainTaskData(CDataParse& in) {
    List<MainTaskInfo> read;
    if (!ReadRecords(in, read, ReadMainTaskInfo))
        return false;
    DestroyMain();
    m_mainList = std::move(read);
    return true;
}

bool CRoleTask::CreateTreasureHuntTaskData(CDataParse& in) {
    List<TreasureHuntTaskInfo> read;
    if (!ReadRecords(in, read, ReadTreasureHuntTaskInfo))
        return false;
    DestroyTreasureHunt();
    m_treasureHuntList = std::move(read);
    return true;
}

void CRoleTask::DestroyDaily() { m_dailyList.clear(); }
void CRoleTask::DestroyConquery() { m_conquerList.clear(); }
void CRoleTask::DestroyMain() { m_mainList.clear(); }
void CRoleTask::DestroyTreasureHunt() { m_treasureHuntList.clear(); }

void CRoleTask::DestroyRankTask() {
    m_rankTaskList.clear();
    m_completeRankTaskList.clear();
}

ConquerTaskInfo* CRoleTask::GetConquerTaskInfo(unsigned long long instanceId) const {
    for (const auto& record : m_conquerList)
        if (record->instanceId == instanceId)
            return record.get();
    return nullptr;
}

void CRoleTask::DeleteConquerTask(unsigned long long instanceId) {
    for (auto it = m_conquerList.begin(); it != m_conquerList.end(); ++it) {
        if ((*it)->instanceId == instanceId) {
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

int CRoleTask::GetFinishHuntTask() const {
    for (const auto& record : m_treasureHuntList)
        if (record->killReached)
            return record->palaceTaskId;
    return m_treasureHuntList.empty() ? 0 : m_treasureHuntList.front()->palaceTaskId;
}

TargetMonsterInfo* CRoleTask::GetMonsterInfo(unsigned long long key) const {
    auto it = m_monsterInfos.find(key);
    return it == m_monsterInfos.end() ? nullptr : it->second.get();
}

void CRoleTask::GetMonsterInfo(unsigned int monsterId, std::vector<TargetMonsterInfo*>& out) const {
    out.clear();
    for (const auto& entry : m_monsterInfos)
        if (static_cast<unsigned int>(entry.second->monsterId) == monsterId)
            out.push_back(entry.second.get());
}

}  // namespace Dax
