#include "Activity/Task/RoleTask.h"
#include "ShowObject/GameGuide.h"

#include <cstdlib>
#include <memory>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

CRoleTask::CRoleTask() {}

CRoleTask::~CRoleTask() { Destroy(); }

void CRoleTask::Init() {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, CPresageClick::EventName, this, &CRoleTask::OnPresageClick);
}

void CRoleTask::Destroy() {
    m_listeners.Clear();
    DestroyDaily();
    DestroyConquery();
    DestroyMain();
    DestroyTreasureHunt();
    DestroyAbleAct();
    DestroyRankTask();
    m_monsterInfos.clear();
    delete m_pMainTask;
    m_pMainTask = nullptr;
    m_bHasConquerTask = false;
    m_nDailyAccepted = 0;
    m_bLastDailyOpen = false;
}

void CRoleTask::SetConquerTask(const STaskInfo& task) {
    m_conquerTask = task;
    m_bHasConquerTask = true;
}

void CRoleTask::SetDailyTaskState(int acceptedToday, bool lastStillOpen) {
    m_nDailyAccepted = acceptedToday;
    m_bLastDailyOpen = lastStillOpen;
}

bool CRoleTask::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id == MsgId::kTaskReport) {
        // A finished task may have left an item worth pointing at.
        const bool finished = payload && length >= 1 && static_cast<const unsigned char*>(payload)[0] == 1;
        CBackPackage* bag = CBackPackage::GetInstance();
        if (finished && bag) bag->_TaskOverItemPrompt();
        return true;
    }
    if (id == kTaskList) {
        // The list itself comes with the task book; the tutorial's login check runs on it.
        if (CGameGuide* guide = CGameGuide::GetInstance()) guide->CheckFirst();
        return true;
    }
    if (id == MsgId::kProPackageList) {
        _OnAbleActList(payload, length);
        return true;
    }
    if (id == MsgId::kProPackageEnd) {
        SendMsg(MsgId::kProPackageClose, nullptr, 0);
        return true;
    }
    if (id != kTransferEnded) return false;
    // Only a reset armed before (by a fly request) acts: every other arrival keeps the
    // hero's actions, a cross-map travel among them.
    isResetAutoFight();
    return true;
}

STaskInfo* CRoleTask::GetMainTask() { return m_pMainTask; }

bool CRoleTask::GetMainTaskID(int& id, int& state) {
    if (!m_pMainTask) return false;
    id = m_pMainTask->nTaskId;
    state = m_pMainTask->nState;
    return true;
}

void CRoleTask::SetMainTask(const STaskInfo& task, bool finished) {
    if (!m_pMainTask) m_pMainTask = new STaskInfo();
    *m_pMainTask = task;
    m_bMainTaskFinished = finished;
}

void CRoleTask::ClearMainTask() {
    delete m_pMainTask;
    m_pMainTask = nullptr;
    m_bMainTaskFinished = false;
}

void CRoleTask::DestroyAbleAct() {
    for (ItemInfo* record : m_ableActList) delete record;
    m_ableActList.clear();
}

void CRoleTask::_OnAbleActList(const void* payload, unsigned int length) {
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const short count = in.ReadINT16();
    if (in.Failed()) {
        Sarnik::CLog::Log("CRoleTask.log", "120103 without its count, %u bytes", length);
        return;
    }
    if (count < 0) return;
    if (count == 0) {
        SendMsg(MsgId::kProPackageClose, nullptr, 0);
        return;
    }
    std::vector<std::unique_ptr<ItemInfo>> staged;
    for (short i = 0; i < count; ++i) {
        std::unique_ptr<ItemInfo> record(new ItemInfo());
        if (!ReadItemInfo(in, *record)) {
            Sarnik::CLog::Log("CRoleTask.log", "120103 record %d of %d short or garbled, %u bytes", i + 1,
                              static_cast<int>(count), length);
            return;
        }
        staged.push_back(std::move(record));
    }
    DestroyAbleAct();
    for (std::unique_ptr<ItemInfo>& record : staged) m_ableActList.push_back(record.release());
    SendMsg(MsgId::kProPackageOpen, nullptr, 0);
}

}  // namespace Dax
