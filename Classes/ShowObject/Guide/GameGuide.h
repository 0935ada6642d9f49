#pragma once
// The tutorial: steps of "guidance.xml" that open on the hero's level, tasks, the
// player's operations, maps and idle time, show an effect, a bubble and a mask, close
// by their rules and are remembered per role in "guidedata.xml". It owns the
// function-unlock gate, which every feature asks through GetFunIsOpen.
//
// The rules call each other inside other features' dispatches (closing a step checks
// the pending ones, which may show one, which closes the excluded ones...): every walk
// over the pending or shown steps walks a copy of the ids and looks each up again.

#include <list>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "ShowObject/Guide/ActivationSystem.h"
#include "ShowObject/Guide/GuideLinks.h"
#include "ShowObject/Guide/GuideTypes.h"

class Event;

namespace engine {
class Event;
class Node;
class Touch;
} // namespace engine

namespace Dax {

class CWidgetForm;

// What is drawn for one shown step.
struct CloseEffect {
    int nDeadline = 0;  // s since the epoch; close types 0 and 3 only
    engine::Node* pEffect = nullptr;
    CWidgetForm* pBubble = nullptr;
    engine::Node* pHost = nullptr;  // not owned
};

class CGameGuide : public CObjectBase, public CSingleton<CGameGuide> {
public:
    static const char* const kStepsPath;     // "Config/database/guidance.xml"
    static const char* const kProgressName;  // "guidedata.xml"
    enum { kNoJumpLock = 1501 };
    enum { kMaskSeconds = 10, kDefaultCloseSeconds = 5 };

    CGameGuide();
    ~CGameGuide() override;

    // ---- the gate ----
    bool GetFunIsOpen(int id) const;
    void SetFunOpen(int id, bool open);
    CActivationSystem* GetActivation() const { return m_pActivation; }
    void CloseActiveUI();
    // 167101 {UInt16 n, n x {UInt32 id, Int32 state}}; a cut message changes nothing.
    void DealFuncListState(const void* payload, unsigned int length);
    const std::map<int, int>& GetFuncStates() const { return m_funcStates; }

    // ---- steps and progress ----
    bool load();
    void readUserData();
    bool saveUserData();
    std::string GetUserData(const std::string& key) const;
    void PushData();
    void OverIdPush(int stepId, int groupId);
    bool checkID(int id) const;
    Guide_GroupMess_list* GetMessBylistId(int groupId);
    static std::string ProgressPath();

    // ---- triggers and closing ----
    void CheckFirst();
    void Update(float dt);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);
    void CloseStrangeUI();
    void CheckListToThrow(int taskId, int finishedTaskId);
    void CheckOpen(int code);
    void CheckClose(int code);
    void CompleteByOperato(int code);
    void OverTaskDoAccep(int taskId);
    void CheckMissionUpdate();
    void SpecStateDeal();
    void DealTimeLoopByOne(int seconds);
    void CloseShow(int id);
    void CloseByClick(const engine::Vec2& point);
    void CloseByCloseLevel(int exclude);
    static long long getTimeMillSecondNow();

    // Event handlers.
    void DealGuideOverEvent(Event& event);
    void TaskOver(Event& event);
    void TaskAccept(Event& event);
    void MapChangeEvent(Event& event);
    void EnterMap(Event& event);
    void DealOperatorEvent(Event& event);
    void DealLevelUp(Event& event);
    void StateTimerEvent(Event& event);
    void TimerEndEvent(Event& event);
    void getBackCellByItemEvent(Event& event);

    // ---- display ----
    void OpenShow(int id, Guide_struct* step);
    void showChangXiuTe(Guide_struct* step, CloseEffect* record);
    void CloseEffectByID(int id);

    // Read-outs.
    const std::list<int>& GetDoneList() const { return m_doneList; }
    const std::map<std::string, std::string>& GetProgress() const { return m_progress; }
    const std::string& GetUserKey() const { return m_userKey; }
    Guide_struct* GetStep(int id) const;
    bool IsPending(int id) const { return m_pending.count(id) != 0; }
    bool IsShown(int id) const;
    std::vector<int> GetShownIds() const;
    const CloseEffect* GetDisplay(int id) const;
    int GetIdleCount() const { return m_nIdle; }
    const engine::Rect& GetBagCell() const { return m_bagCell; }

private:
    CGameGuide(const CGameGuide&) = delete;
    CGameGuide& operator=(const CGameGuide&) = delete;

    void TotalEvent();
    void ReleaseEvent();
    void _ListenHero();
    void _OnMapEvent(Event& event);
    void _CheckReady(int id, bool show);
    // Closes a shown step and drops its entry unless the close showed it again.
    void _CloseAndDrop(int id);
    void _ShowNow(int id);
    void _Unlock(int id, Guide_struct* step);

    CActivationSystem* m_pActivation = nullptr;
    std::map<int, int> m_funcStates;
    std::map<int, Guide_GroupMess_list*> m_groups;
    std::list<int> m_doneList;
    std::map<int, Guide_struct*> m_allSteps;
    std::map<int, Guide_struct*> m_pending;
    std::map<int, Guide_struct*> m_shown;
    std::map<int, unsigned> m_showSerial;  // one more at each showing
    std::set<int> m_closing;
    int m_nLastMainTask = 0;
    std::map<int, CloseEffect*> m_displays;
    std::string m_userKey;
    std::map<std::string, std::string> m_progress;
    int m_nIdle = 0;
    engine::Rect m_bagCell;
    float m_fSeconds = 0.f;
    int m_nSecondsCounted = 0;
    CEventDispatcher* m_pHeroDispatcher = nullptr;
    CListenerSet m_listeners;
};

} // namespace Dax
