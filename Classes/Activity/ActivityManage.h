#pragma once
// An entity's action queue: first in, first out, only the head runs; an ended
// head is deleted and the next one starts in the same frame. The concurrent list
// runs all its members every frame. The list nodes of removed actions are kept (a
// few) for the next ones: an entity going from action to action does not touch the
// heap for its queue.

#include <cstddef>
#include <list>

#include "Activity/Activity.h"

namespace Dax {

class CActivityManage {
public:
    // Two nodes are kept from the start: an action replacing the head (cancel all, then
    // insert) needs a second one while the cancelled head is still queued.
    CActivityManage() : m_spare(2, nullptr) {}
    virtual ~CActivityManage();

    // True when the queue is empty after the call (or was empty).
    virtual bool Update(float dt);

    // Both take ownership; null is refused.
    bool InsertActivity(CActivity* activity);
    // The former head keeps its status and resumes when it is the head again.
    bool InsertFrontAct(CActivity* activity);
    // Cancels the action the last Update ran; false when there is none.
    bool CancelActivity();
    // Asks every queued action to cancel itself, head first; removes nothing.
    bool CancelAllActivity();
    void CancelActivityByType(Activity_Type type);
    bool HasActivity(Activity_Type type) const;
    // The same, leaving out actions already ended or cancelled that wait for deletion.
    bool HasLiveActivity(Activity_Type type) const;
    // False when any queued action refuses cancellation.
    bool IsCanDoNewActivity() const;
    CActivity* GetCurrentActivity() const { return m_pCurrent; }
    CActivity* GetHeadActivity() const { return m_pHead; }
    // Removes the head without deleting it; the caller owns it.
    CActivity* PopCurActivity();
    // Deletes every queued action without cancelling it.
    bool ClearAllActivity();
    size_t GetActivityCount() const { return m_queue.size(); }

protected:
    // After every change of the queue: the head is read every frame of every entity,
    // and kept here it costs no visit to the list's first node.
    void _SyncHead() { m_pHead = m_queue.empty() ? nullptr : m_queue.front(); }
    // Takes the node at it out of the queue, keeping it for a later insert.
    std::list<CActivity*>::iterator _Unlink(std::list<CActivity*>::iterator it);
    // Calls cancel on each member the queue has now, whatever the calls do to the queue.
    template <class Cancel>
    void _CancelMembers(Cancel cancel);

    CActivity* m_pHead = nullptr;
    CActivity* m_pCurrent = nullptr;
    // The head inside its step, and whether ClearAllActivity dropped it meanwhile.
    CActivity* m_pStepping = nullptr;
    bool m_bSteppingCleared = false;
    std::list<CActivity*> m_queue;
    std::list<CActivity*> m_spare;

private:
    enum { kSpareNodes = 4, kInlineMembers = 8 };

    CActivityManage(const CActivityManage&) = delete;
    CActivityManage& operator=(const CActivityManage&) = delete;
};

class CConcurActivityMgr : public CActivityManage {
public:
    // True only when the list was empty on entry.
    bool Update(float dt) override;
};

}  // namespace Dax
