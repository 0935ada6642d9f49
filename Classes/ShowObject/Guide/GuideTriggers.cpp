// When tutorial steps open and close.
#include <vector>

#include "Engine/TouchDispatcher.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/core/Events.h"
#include "ShowObject/Guide/GameGuide.h"
#include "SDK/core/CLoging.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Moves tutorial steps between the pending map and the shown map as events, clicks and time
// arrive. Handlers set open conditions in a step's bFlags; once all seven hold, _ShowNow takes the
// step out of m_pending and passes it to OpenShow, either at once or, for a delayed step, from the
// per-frame CheckMissionUpdate. CloseShow runs CheckListToThrow again, so one close can open
// further steps. Loops that may open or close steps therefore walk a copy of the ids and look each
// one up again before use.
std::vector<int> Ids(const std::map<int, Guide_struct*>& steps)
{
    std::vector<int> ids;
    ids.reserve(steps.size());
    for (const auto& entry : steps)
        ids.push_back(entry.first);
    return ids;
}

int NowSeconds()
{
    return static_cast<int>(os::WallMillis() / 1000);
}

} // namespace

long long CGameGuide::getTimeMillSecondNow()
{
    return os::WallMillis();
}

// ---- listeners ----

void CGameGuide::TotalEvent()
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, "Guide_operator_Event", this, &CGameGuide::DealGuideOverEvent);
    m_listeners.Listen(bus, CMainTaskFinish::EventName, this, &CGameGuide::TaskOver);
    m_listeners.Listen(bus, CMainTaskChange::EventName, this, &CGameGuide::TaskAccept);
    // One registration per name and owner: the map event reaches both handlers through it.
    m_listeners.Listen(bus, CChangMapShowUIEvent::EventName, this, &CGameGuide::_OnMapEvent);
    m_listeners.Listen(bus, COperatorEvent::EventName, this, &CGameGuide::DealOperatorEvent);
    m_listeners.Listen(bus, CBackpacketCellBackEvent::EventName, this, &CGameGuide::getBackCellByItemEvent);
    _ListenHero();
}

// The hero comes after the tutorial: its listeners are added once it stands.
void CGameGuide::_ListenHero()
{
    CEventDispatcher* hero = GuideLinks().pHeroDispatcher ? GuideLinks().pHeroDispatcher() : nullptr;
    if (!hero || hero == m_pHeroDispatcher)
        return;
    if (m_pHeroDispatcher) {
        // A new hero: the old dispatcher may be gone, so start the set again.
        m_listeners.Clear();
        // Must be null before TotalEvent, which calls _ListenHero again: the nested call then
        // takes the first-hero path instead of clearing and recursing once more.
        m_pHeroDispatcher = nullptr;
        TotalEvent();
        // The nested call has already added the hero listeners; going on would register them
        // twice.
        if (m_pHeroDispatcher)
            return;
    }
    m_pHeroDispatcher = hero;
    m_listeners.Listen(hero, CRoleAttrChanged::EventName, this, &CGameGuide::DealLevelUp);
    m_listeners.Listen(hero, "RoleIdle", this, &CGameGuide::StateTimerEvent);
    m_listeners.Listen(hero, "RoleIdleOver", this, &CGameGuide::TimerEndEvent);
}

void CGameGuide::ReleaseEvent()
{
    // Clear drops the bus and hero listeners together. Forgetting the dispatcher as well lets a
    // later TotalEvent attach to the same hero again.
    m_listeners.Clear();
    m_pHeroDispatcher = nullptr;
}

void CGameGuide::DealGuideOverEvent(Event& event)
{
    (void)event;
}

void CGameGuide::TaskOver(Event& event)
{
    CMainTaskFinish* finish = dynamic_cast<CMainTaskFinish*>(&event);
    if (!finish)
        return;
    const int id = finish->taskId;
    if (m_pActivation)
        m_pActivation->OnChange(id, 1);
    // Shown steps that end with this task close first, then pending steps waiting for its finish
    // are checked. The task id 0 passed below meets only steps whose nAccept is 0 or less.
    OverTaskDoAccep(id);
    CheckListToThrow(0, id);
}

void CGameGuide::TaskAccept(Event& event)
{
    (void)event;
    const int id = GuideMainTaskId();
    // Acts only when the main task id differs from the last one seen, so repeated change events
    // for one task cost nothing.
    if (id != m_nLastMainTask) {
        m_nLastMainTask = id;
        CheckListToThrow(id, 0);
    }
}

void CGameGuide::_OnMapEvent(Event& event)
{
    MapChangeEvent(event);
    EnterMap(event);
}

void CGameGuide::MapChangeEvent(Event& event)
{
    (void)event;
}

void CGameGuide::EnterMap(Event& event)
{
    CChangMapShowUIEvent* change = dynamic_cast<CChangMapShowUIEvent*>(&event);
    if (!change || change->nFlag != 2)
        return;
    int level = 0;
    unsigned long long heroId = 0;
    int mapId = 0;
    if (GuideLinks().pHero)
        GuideLinks().pHero(level, heroId, mapId);
    // For a step bound to a map the condition follows the hero both ways: nLoadMap 12 sets flag 5
    // on map 12 and clears it on map 13. Steps with no map get the flag in CheckListToThrow.
    for (int id : Ids(m_pending)) {
        auto it = m_pending.find(id);
        if (it != m_pending.end() && it->second->nLoadMap > 0)
            it->second->bFlags[5] = it->second->nLoadMap == mapId;
    }
    for (int id : Ids(m_shown)) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second)
            continue;
        Guide_struct* step = it->second;
        if (step->nLoadMap <= 0 || step->nLoadMap != mapId)
            continue;
        // Cleared before the close, because CloseShow may put a repeating step back in m_pending
        // and run the checks, which would otherwise find the map condition still met.
        step->bFlags[5] = false;
        CloseShow(id);
        // Back to waiting for its map; the shown entry stays, as the old rule has it.
        if (GetStep(id) == step)
            m_pending[id] = step;
    }
    CheckListToThrow(0, 0);
}

void CGameGuide::DealOperatorEvent(Event& event)
{
    COperatorEvent* op = dynamic_cast<COperatorEvent*>(&event);
    if (!op)
        return;
    const int code = op->nOperateId;
    const int kind = op->nValue;
    if (kind == 2)
        CheckClose(code);
    else if (kind == 0 || kind == 1)
        CheckOpen(code);
    // Codes above 1505 count as opening whatever their kind. Code 1600 with kind 2 runs
    // CheckClose, then CheckOpen, then CompleteByOperato; code 20 with kind 1 runs CheckOpen
    // alone.
    if (code > 1505)
        CheckOpen(code);
    if (kind != 1)
        CompleteByOperato(code);
}

void CGameGuide::DealLevelUp(Event& event)
{
    CRoleAttrChanged* changed = dynamic_cast<CRoleAttrChanged*>(&event);
    if (!changed || changed->nAttr != 1)
        return;
    // The level is read from the hero, not from the event, which only tells that attribute 1
    // changed. Levels are reported from 10 up.
    const int level = GuideHeroLevel();
    if (level > 9 && GuideLinks().pLevelReport)
        GuideLinks().pLevelReport(level);
    if (m_pActivation)
        m_pActivation->OnChange(0, 0);
    CheckListToThrow(0, 0);
}

void CGameGuide::StateTimerEvent(Event& event)
{
    (void)event;
    // Counts idle events, not seconds; SpecStateDeal compares the count with nSpecStateTime.
    ++m_nIdle;
}

void CGameGuide::TimerEndEvent(Event& event)
{
    (void)event;
    m_nIdle = 0;
}

// ---- checks ----

void CGameGuide::CheckFirst()
{
    // The first pass needs no task data and meets conditions whose task ids are 0. The second adds
    // the current main task, so steps bound to an accepted task can open at login too.
    CheckListToThrow(0, 0);
    if (GuideLinks().pMainTask) {
        CheckListToThrow(GuideMainTaskId(), 0);
    } else {
        ReportNoFileInfo("%s", "tutorial login check without the task logic");
    }
    if (m_pActivation)
        m_pActivation->CheckFirst();
}

void CGameGuide::_ShowNow(int id)
{
    auto it = m_pending.find(id);
    if (it == m_pending.end())
        return;
    // The pointer is copied out because the erase invalidates the iterator. Erasing before
    // OpenShow keeps a check reached from there from finding the step still pending.
    Guide_struct* step = it->second;
    m_pending.erase(it);
    OpenShow(id, step);
}

// Sets whichever conditions hold now and shows steps that become complete. Flags latch: a pass
// that doesn't meet a condition leaves an earlier true alone, so conditions may be met by
// different events over time. A task argument of 0 means no particular task, and it also meets
// steps whose own task field is 0.
void CGameGuide::CheckListToThrow(int taskId, int finishedTaskId)
{
    const int level = GuideHeroLevel();
    for (int id : Ids(m_pending)) {
        auto it = m_pending.find(id);
        if (it == m_pending.end())
            continue;
        Guide_struct* step = it->second;
        // A complete step still pending is left to CheckMissionUpdate, which runs its delay.
        if (step->GetStart())
            continue;
        if (step->nLevel <= level && level <= step->nMaxLevel)
            step->bFlags[0] = true;
        // A step the hero has outgrown is recorded as over without being shown, as a close would
        // record it: with nMaxLevel 30 it leaves the list at level 31.
        if (step->nMaxLevel < level) {
            step->bFlags[0] = true;
            m_pending.erase(it);
            OverIdPush(id, step->nGroupID);
            continue;
        }
        // Task ids are compared by size, so nAccept 120 is met by main task 120 and by any higher
        // id.
        if (taskId >= step->nAccept)
            step->bFlags[1] = true;
        if (step->nOverTaskID == finishedTaskId)
            step->bFlags[2] = true;
        if (checkID(step->nDoOverId))
            step->bFlags[4] = true;
        // Inside a group the predecessor may also count through its member record. A group that
        // can't be found doesn't hold the step back, but an id that isn't a member gives -1 and
        // does not pass.
        if (step->nGroupID > 0) {
            Guide_GroupMess_list* group = GetMessBylistId(step->nGroupID);
            if (!group || group->getValueById(step->nDoOverId) == 1)
                step->bFlags[4] = true;
        }
        if (step->nOpenUI == 0)
            step->bFlags[3] = true;
        if (step->nLoadMap <= 0)
            step->bFlags[5] = true;
        if (step->nSpecState <= 0)
            step->bFlags[6] = true;
        // A step with a delay stays pending here even when complete.
        if (step->GetStart() && step->llNeedTime == 0)
            _ShowNow(id);
    }
}

// Refreshes only the predecessor and UI conditions; the other five must already have been set by
// the other checks.
void CGameGuide::CheckOpen(int code)
{
    for (int id : Ids(m_pending)) {
        auto it = m_pending.find(id);
        if (it == m_pending.end())
            continue;
        Guide_struct* step = it->second;
        if (!step->GetStart()) {
            if (checkID(step->nDoOverId))
                step->bFlags[4] = true;
            if (step->nOpenUI == code)
                step->bFlags[3] = true;
            if (!step->GetStart())
                continue;
        }
        if (step->llNeedTime == 0)
            _ShowNow(id);
    }
}

void CGameGuide::CheckClose(int code)
{
    for (int id : Ids(m_shown)) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second)
            continue;
        Guide_struct* step = it->second;
        if (step->nOpenUI == code) {
            // The step's own UI closed, so the step is over and goes through the full close.
            _CloseAndDrop(id);
        } else if (step->nParentUI == code) {
            // Only the parent UI closed, so the step is not over: its effect goes, nothing is
            // recorded through OverIdPush, and it waits in m_pending for its UI to open again.
            step->bFlags[3] = false;
            CloseEffectByID(id);
            m_shown.erase(id);
            m_pending[id] = step;
        }
    }
    // Pending steps lose the UI condition too, which also stops a delayed step from opening over a
    // UI that has gone.
    for (int id : Ids(m_pending)) {
        auto it = m_pending.find(id);
        if (it != m_pending.end() && (it->second->nOpenUI == code || it->second->nParentUI == code))
            it->second->bFlags[3] = false;
    }
}

void CGameGuide::CompleteByOperato(int code)
{
    for (int id : Ids(m_shown)) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second)
            continue;
        const Guide_struct* step = it->second;
        // Close types 1 and from 4 up react to an operation code; 0, 2 and 3 ignore it.
        if ((step->nCloseType == 1 || step->nCloseType > 3) && step->nCloseOperator == code)
            _CloseAndDrop(id);
    }
}

void CGameGuide::OverTaskDoAccep(int taskId)
{
    for (int id : Ids(m_shown)) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second)
            continue;
        const Guide_struct* step = it->second;
        // Ends steps that were tied to accepting this task and name no finishing task of their
        // own, for close types from 2 up.
        if (step->nAccept == taskId && step->nOverTaskID == 0 && step->nCloseType > 1)
            _CloseAndDrop(id);
    }
}

void CGameGuide::CheckMissionUpdate()
{
    const long long now = getTimeMillSecondNow();
    for (int id : Ids(m_pending)) {
        auto it = m_pending.find(id);
        if (it == m_pending.end())
            continue;
        Guide_struct* step = it->second;
        if (!step->GetStart())
            continue;
        // The delay runs from the first frame on which all conditions hold, with 0 meaning not
        // started. With llNeedTime 2000 and a start at 5000, the step shows on the first frame at
        // 7000 or later.
        if (step->llStartTime == 0)
            step->llStartTime = now;
        // The elapsed time against the delay: a delay near the 64-bit ends cannot overflow.
        if (now - step->llStartTime >= step->llNeedTime)
            _ShowNow(id);
    }
}

void CGameGuide::SpecStateDeal()
{
    bool fired = false;
    for (auto& entry : m_pending) {
        Guide_struct* step = entry.second;
        if (step->nSpecState == 1 && step->nSpecStateTime == m_nIdle) {
            step->bFlags[6] = true;
            fired = true;
        }
    }
    // Reset after the loop, so that several steps waiting for the same idle count all fire in one
    // pass.
    if (fired)
        m_nIdle = 0;
}

void CGameGuide::DealTimeLoopByOne(int seconds)
{
    for (auto& entry : m_pending) {
        Guide_struct* step = entry.second;
        // Time stops counting once the flag is set, so a step still waiting for other conditions
        // begins its next run from zero.
        if (step->nSpecState != 5 || step->bFlags[6])
            continue;
        step->nSpecElapsed += seconds;
        if (step->nSpecElapsed >= step->nSpecStateTime) {
            step->nSpecElapsed = 0;
            step->bFlags[6] = true;
        }
    }
}

void CGameGuide::Update(float dt)
{
    const int now = NowSeconds();
    // The ids on hand first (closing drops entries); the list's storage is kept for the
    // next frame, as this runs in every one.
    thread_local std::vector<int> shown;
    shown.clear();
    for (const auto& entry : m_shown)
        shown.push_back(entry.first);
    for (int id : shown) {
        auto it = m_shown.find(id);
        if (it == m_shown.end())
            continue;
        Guide_struct* step = it->second;
        // CloseByCloseLevel leaves null entries behind; they are removed here.
        if (!step) {
            CloseEffectByID(id);
            m_shown.erase(it);
            continue;
        }
        const CloseEffect* record = GetDisplay(id);
        // Close types 0 and 3 end by the display record's deadline. The comparison is strict: a
        // deadline of 100 closes at second 101. Steps with nIsStrange set that are not closed this
        // way use their own deadline and pass the seconds left to the mask.
        if ((step->nCloseType == 0 || step->nCloseType == 3) && record && record->nDeadline < now) {
            _CloseAndDrop(id);
        } else if (step->nIsStrange != 0) {
            if (step->nStrangeDeadline < now)
                _CloseAndDrop(id);
            else if (GuideLinks().pMaskShowTime)
                GuideLinks().pMaskShowTime(step->nStrangeDeadline - now);
        }
    }
    // Both special-state checks run before CheckMissionUpdate, so a flag set in this frame can
    // open its step in the same frame.
    SpecStateDeal();
    m_fSeconds += dt;
    const int whole = static_cast<int>(m_fSeconds);
    if (whole > m_nSecondsCounted) {
        // Frame times add up and only whole seconds are handed on: going from 2.9 to 4.2 with 2
        // counted passes 2, and the 0.2 stays for later.
        const int n = whole - m_nSecondsCounted;
        m_nSecondsCounted = whole;
        DealTimeLoopByOne(n);
    }
    CheckMissionUpdate();
    if (m_pActivation)
        m_pActivation->update(dt);
}

// ---- closing ----

void CGameGuide::_CloseAndDrop(int id)
{
    const unsigned serial = m_showSerial[id];
    CloseShow(id);
    // A close that showed the step again (a re-armed step) keeps the new entry.
    if (m_showSerial[id] == serial)
        m_shown.erase(id);
}

void CGameGuide::CloseShow(int id)
{
    CloseEffectByID(id);
    auto it = m_shown.find(id);
    if (it == m_shown.end() || !it->second)
        return;
    // A close reached again from inside its own close (through the checks it runs) is
    // the same close.
    if (m_closing.count(id))
        return;
    // Stays marked until the checks at the end have run, since those are what can lead back here.
    m_closing.insert(id);
    Guide_struct* step = it->second;
    const SGuideLinks& links = GuideLinks();
    if (step->nIsStrange != 0) {
        if (links.pMaskClose)
            links.pMaskClose();
        // The lock count is read once, before the loop, so the number of releases doesn't depend
        // on how the count changes meanwhile.
        if (step->nCloseOperator != kNoJumpLock && links.pJumpLocks && links.pLessenJumpLock)
            for (int n = links.pJumpLocks(); n > 0; --n)
                links.pLessenJumpLock();
    }
    // Recorded before the final CheckListToThrow, so steps waiting for this one can open as part
    // of this close.
    OverIdPush(id, step->nGroupID);
    // The run total is a table value: compare in 64 bits so any total is a count.
    if (step->nSpecState > 0 &&
        static_cast<long long>(step->nSpecRuns) < static_cast<long long>(step->nSpecRunTotal) - 1) {
        if (step->nSpecState == 1) {
            // Without clearing the flag and the idle count, the final check could find the step
            // complete and show it again at once.
            step->bFlags[6] = false;
            m_nIdle = 0;
            m_pending[id] = step;
        } else if (step->nSpecState == 5) {
            step->bFlags[6] = false;
            // With nSpecRunTotal 3 the runs go 0 to 1 and 1 to 2, and the third close no longer
            // re-arms: three showings in all.
            ++step->nSpecRuns;
            step->nSpecElapsed = 0;
            m_pending[id] = step;
        }
    }
    CheckListToThrow(0, 0);
    m_closing.erase(id);
}

void CGameGuide::CloseByClick(const engine::Vec2& point)
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    const float scale = setting ? setting->GetScale() : 1.f;
    for (int id : Ids(m_shown)) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second || it->second->nCloseType != 4)
            continue;
        const Guide_struct* step = it->second;
        bool closes = false;
        const engine::Rect zero;
        // The first rule that applies decides: a nonzero nCloseOperator closes on a click
        // anywhere, then closeRect is tested, then strangeRect, and with neither rectangle set any
        // click closes.
        if (step->nCloseOperator != 0) {
            closes = true;
        } else if (!step->closeRect.equals(zero)) {
            const engine::Rect r(PixelToPhysical(step->closeRect.origin.x), PixelToPhysical(step->closeRect.origin.y),
                                 PixelToPhysical(step->closeRect.size.width),
                                 PixelToPhysical(step->closeRect.size.height));
            closes = r.containsPoint(point);
        } else if (step->strangeRect.equals(zero)) {
            closes = true;
        } else {
            // This rectangle is scaled by the system setting and the point is turned into pixels,
            // while closeRect above is converted to physical units and tested against the raw
            // point.
            const engine::Rect r(step->strangeRect.origin.x * scale, step->strangeRect.origin.y * scale,
                                 step->strangeRect.size.width * scale, step->strangeRect.size.height * scale);
            closes = r.containsPoint(engine::Vec2(PhysicalToPixel(point.x), PhysicalToPixel(point.y)));
        }
        if (closes)
            _CloseAndDrop(id);
    }
}

void CGameGuide::CloseByCloseLevel(int exclude)
{
    for (int id : Ids(m_shown)) {
        auto it = m_shown.find(id);
        if (it == m_shown.end() || !it->second)
            continue;
        const int own = it->second->nExclude;
        // Only steps sharing the same nonzero nExclude stay: for exclude 2, a step with 2 is kept
        // while those with 0 or 3 close.
        if (own == 0 || own != exclude) {
            const unsigned serial = m_showSerial[id];
            CloseShow(id);
            // The entry is dropped by the next frame; one shown again meanwhile stays.
            auto again = m_shown.find(id);
            if (again != m_shown.end() && m_showSerial[id] == serial)
                again->second = nullptr;
        }
    }
}

void CGameGuide::CloseStrangeUI()
{
    if (GuideLinks().pMaskClose)
        GuideLinks().pMaskClose();
}

// ---- touches ----

bool CGameGuide::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
    return false;
}

void CGameGuide::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void CGameGuide::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    (void)touch;
    (void)event;
}

void CGameGuide::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    (void)event;
    // Clicks can close steps only while the mask exists.
    if (!touch || !GuideLinks().pMaskExists || !GuideLinks().pMaskExists())
        return;
    CloseByClick(touch->getLocation());
}

} // namespace Dax
