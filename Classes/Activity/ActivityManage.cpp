/*
 * Runs an entity's actions from a list that owns them, either the head alone or, in the concurrent
 * variant, all members in one pass. Inserts draw list nodes from a small spare list and removals
 * give them back. The cached head pointer must be brought in line after each change of the queue.
 * An action's step may itself insert, pop or clear, so Update looks at the queue again after the
 * step before it deletes the head.
 */
#include "Activity/ActivityManage.h"

#include <vector>

namespace Dax {

// The successor is read before the splice, because afterwards the iterator walks the spare list.
// With four spares already kept, the node is freed instead.
std::list<CActivity*>::iterator CActivityManage::_Unlink(std::list<CActivity*>::iterator it) {
    if (m_spare.size() >= kSpareNodes) return m_queue.erase(it);
    std::list<CActivity*>::iterator next = it;
    ++next;
    *it = nullptr;
    m_spare.splice(m_spare.begin(), m_queue, it);
    return next;
}

// Works on a copy of the pointers, so inserts made by a cancel neither disturb the loop nor get
// cancelled themselves. Eight members still fit the array; a ninth moves the copy to the heap.
template <class Cancel>
void CActivityManage::_CancelMembers(Cancel cancel) {
    // A cancel may queue further actions: the members are taken first, on the stack
    // for a queue of usual length.
    CActivity* few[kInlineMembers];
    std::vector<CActivity*> many;
    CActivity** members = few;
    const size_t count = m_queue.size();
    if (count > kInlineMembers) {
        many.assign(m_queue.begin(), m_queue.end());
        members = many.data();
    } else {
        size_t i = 0;
        for (CActivity* activity : m_queue) few[i++] = activity;
    }
    for (size_t i = 0; i < count; ++i) cancel(members[i]);
}

CActivityManage::~CActivityManage() { ClearAllActivity(); }

// Returns false as soon as a head is still running; an ended head gives way to the next within the
// same call, until the queue is empty.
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
            // m_pHead is by now null or an action queued after the clear, so the loop can simply
            // go on.
            delete head;
            continue;
        }
        if (!head->ActivityIsOver()) return false;
        m_pCurrent = nullptr;
        // The step may have reshaped the queue (a front insert, a pop): remove this action where it
        // is, and delete it only while the queue still owns it.
        for (std::list<CActivity*>::iterator it = m_queue.begin(); it != m_queue.end(); ++it) {
            // A head popped during its step is not found here and stays with whoever popped it.
            if (*it == head) {
                _Unlink(it);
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
    if (m_spare.empty()) {
        m_queue.push_back(activity);
    } else {
        m_spare.front() = activity;
        m_queue.splice(m_queue.end(), m_spare, m_spare.begin());
    }
    _SyncHead();
    return true;
}

bool CActivityManage::InsertFrontAct(CActivity* activity) {
    if (!activity) return false;
    if (m_spare.empty()) {
        m_queue.push_front(activity);
    } else {
        m_spare.front() = activity;
        m_queue.splice(m_queue.begin(), m_spare, m_spare.begin());
    }
    m_pHead = activity;
    return true;
}

bool CActivityManage::CancelActivity() {
    if (!m_pCurrent) return false;
    return m_pCurrent->CancelActivity();
}

bool CActivityManage::CancelAllActivity() {
    _CancelMembers([](CActivity* activity) { activity->CancelActivity(); });
    return true;
}

void CActivityManage::CancelActivityByType(Activity_Type type) {
    _CancelMembers([type](CActivity* activity) {
        if (activity->GetActivityType() == type) activity->CancelActivity();
    });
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
    _Unlink(m_queue.begin());
    _SyncHead();
    // Otherwise a later CancelActivity would reach an action the queue no longer owns.
    if (m_pCurrent == head) m_pCurrent = nullptr;
    return head;
}

bool CActivityManage::ClearAllActivity() {
    std::list<CActivity*> members;
    // Emptied before the deletions, so an insert made by a destructor goes into a fresh queue and
    // survives the loop.
    members.swap(m_queue);
    m_pHead = nullptr;
    m_pCurrent = nullptr;
    for (CActivity* activity : members) {
        if (activity == m_pStepping)
            m_bSteppingCleared = true;  // still running its step: Update deletes it
        else
            delete activity;
    }
    // A deletion may have queued or kept nodes meanwhile: only up to the bound stays.
    while (!members.empty() && m_spare.size() < kSpareNodes) {
        // With two spares and five members, two nodes are kept and the other three are freed with
        // the local list.
        members.front() = nullptr;
        m_spare.splice(m_spare.begin(), members, members.begin());
    }
    return true;
}

// Members appended during the pass are reached in the same pass; false is returned even when the
// last member has just ended.
bool CConcurActivityMgr::Update(float dt) {
    if (m_queue.empty()) return true;
    std::list<CActivity*>::iterator it = m_queue.begin();
    while (it != m_queue.end()) {
        CActivity* activity = *it;
        m_pCurrent = activity;
        activity->Update(dt);
        m_pCurrent = nullptr;
        if (activity->ActivityIsOver()) {
            it = _Unlink(it);
            _SyncHead();
            delete activity;
        } else {
            ++it;
        }
    }
    return false;
}

}  // namespace Dax
