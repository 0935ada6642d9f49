#include "Activity/Task/RoleTask.h"

#include <cstdlib>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

CRoleTask::CRoleTask() {}

CRoleTask::~CRoleTask() { Destroy(); }

void CRoleTask::Init() {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, CPresageClick::EventName, this, &CRoleTask::OnPresageClick);
}

void CRoleTask::Destroy() {
    m_listeners.Clear();
    delete m_pMainTask;
    m_pMainTask = nullptr;
}

bool CRoleTask::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (id != kTransferEnded) return false;
    m_bResetPending = true;
    isResetAutoFight();
    return true;
}

void CRoleTask::isResetAutoFight() {
    if (!m_bResetPending) return;
    CRole* hero = CRole::GetReadyInstance();
    if (!hero) return;
    m_bResetPending = false;
    hero->CancelAllActivity();
    hero->EnableAutoFight(true, 0);
}

void CRoleTask::AutoMainTask(int mainTaskId) {
    (void)mainTaskId;
    if (m_pMainTask) return;
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(kNoMainTaskText) : std::string();
    SendNoticeMsg(1, text.c_str());
}

STaskInfo* CRoleTask::GetMainTask() { return m_pMainTask; }

bool CRoleTask::GetMainTaskID(int& id, int& state) {
    if (!m_pMainTask) return false;
    id = m_pMainTask->nTaskId;
    state = m_pMainTask->nState;
    return true;
}

bool CRoleTask::MainTaskIsFinish() { return false; }

void CRoleTask::GetNpcPos(PathSeek::Position& tile, int interaction) { (void)interaction; (void)tile; }

void CRoleTask::OnPresageClick(Event& event) {
    (void)event;
    ++m_nPresageClicks;
}

}  // namespace Dax
