#include "Activity/ActivityManage.h"

namespace Dax {

CActivityManage::~CActivityManage() { ClearAllActivity(); }

bool CActivityManage::Update(float dt) {
    while (m_pHead) {
        CActivity* head = m_pHead;
        m_pCurrent = head;
        m_pStepping = head;
        head->Update(dt);
        m_pStepping = nullptr;
        if (m_bSteppingCleared) {
            // The queue was cleared during the step: the head is deleted now that it has returned.
            m_bSteppingCleared = false;
            delete head;
            continue;
        }
        if (!head->ActivityIsOver()) return false;
        m_pCurrent = nullptr;
        // The step may have reshaped the queue (a front insert, a pop): remove this action where it
        // is, and delete it only while the queue still owns it.
        for (std::list<CActivity*>::iterator it = m_queue.begin(); it != m_queue.end(); ++it) {
            if (*it == head) {
                m_queue.erase(it);
                _SyncHead();
                delete head;
                break;
            }
        }
    }
    return true;
}

bool CActivityManage::InsertActivity(CActivity* activity) {
    if (!activity) return false;
    m_queue.push_back(activity);
    _SyncHead();
    return true;
}

bool CActivityManage::InsertFrontAct(CActivity* activity) {
    if (!activity) return false;
    m_queue.push_front(activity);
    m_pHead = activity;
    return true;
}

bool CActivityManage::CancelActivity() {
    if (!m_pCurrent) return false;
    return m_pCurrent->CancelActivity();
}

bool CActivityManage::CancelAllActivity() {
    // A cancel may queue further actions; walk a copy of the current members.
    std::list<CActivity*> members = m_queue;
    for (CActivity* activity : members) activity->CancelActivity();
    return true;
}

void CActivityManage::CancelActivityByType(Activity_Type type) {
    std::list<CActivity*> members = m_queue;
    for (CActivity* activity : members)
        if (activity->GetActivityType() == type) activity->CancelActivity();
}

bool CActivityManage::HasActivity(Activity_Type type) const {
    for (CActivity* activity : m_queue)
        if (activity->GetActivityType() == type) return true;
    return false;
}

bool CActivityManage::HasLiveActivity(Activity_Type type) const {
    for (CActivity* activity : m_queue)
        if (activity->GetActivityType() == type && !activity->ActivityIsOver()) return true;
    return false;
}

bool CActivityManage::IsCanDoNewActivity() const {
    for (CActivity* activity : m_queue)
        if (!activity->IsCanCancel()) return false;
    return true;
}

CActivity* CActivityManage::PopCurActivity() {
    if (m_queue.empty()) return nullptr;
    CActivity* head = m_queue.front();
    m_queue.pop_front();
    _SyncHead();
    if (m_pCurrent == head) m_pCurrent = nullptr;
    return head;
}

bool CActivityManage::ClearAllActivity() {
    std::list<CActivity*> members;
    members.swap(m_queue);
    m_pHead = nullptr;
    m_pCurrent = nullptr;
    for (CActivity* activity : members) {
        if (activity == m_pStepping)
            m_bSteppingCleared = true;  // still running its step: Update deletes it
        else
            delete activity;
    }
    return true;
}

bool CConcurActivityMgr::Update(float dt) {
    if (m_queue.empty()) return true;
    std::list<CActivity*>::iterator it = m_queue.begin();
    while (it != m_queue.end()) {
        CActivity* activity = *it;
        m_pCurrent = activity;
        activity->Update(dt);
        m_pCurrent = nullptr;
        if (activity->ActivityIsOver()) {
            it = m_queue.erase(it);
            _SyncHead();
            delete activity;
        } else {
            ++it;
        }
    }
    return false;
}

}  // namespace Dax
