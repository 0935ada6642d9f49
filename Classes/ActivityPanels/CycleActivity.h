#pragma once
// The recurring activity panel: every activity of the list whose type is above 499999,
// sorted into up to eight main-type tabs and, inside the chosen tab, a column of category
// labels (one per group). Picking a label shows that category's page in "form1"; the panel
// counts down the page's time-left text. The selection survives every new list.

#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CActivityChanged;
class CVipChangeEvt;

namespace Dax {

struct ActivityInfo;
class CButton;
class CRadioGroup;
class CScrollWidget;
class CStaticText;
class CWidget;

class CCycleActivity : public CObjectBase
{
public:
    static const char* const kLayout;        // "ui/loop.ui"
    static const char* const kLabelLayout;   // "ui/loop_btn.ui"
    static const char* const kColumnLayout;  // "ui/itemsbar.ui"
    enum { kTabs = 8 };
    typedef std::vector<ActivityInfo*> Activities;
    typedef std::map<int, Activities> Groups;

    CCycleActivity();
    ~CCycleActivity() override;

    // A panel with its window, or null (the object deleted) when the window cannot be built.
    static CCycleActivity* Create();
    bool Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnUpdate(float dt);

    void OnExit(CWidget* widget);
    void OnMainActivity(CWidget* widget);
    void OnLableClicked(CWidget* widget);
    void OnScorllEnd(float x, float y);
    void OnOpenServerDataChange(CActivityChanged& event);
    void OnRequestOpenServerData(CVipChangeEvt& event);

    void UpdateLoopUI();
    // The label column of one main type (groups descending from the bottom), or null.
    CWidgetForm* CreateLabels(Groups& groups);
    void SetSelectEffect(CWidget* widget);
    void OnUpdateInfo(int mainType, int group);
    CWidgetForm* CreateInfo(Activities& activities);
    static void GetString(const std::string& src, std::string& out, const std::string& key);
    void InitActivityTime(CStaticText* text, int seconds);
    void UpdateActivityTime(float dt);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetCurMainType() const { return m_nCurMainType; }
    int GetCurGroup() const { return m_nCurGroup; }
    CButton* GetSelectEffect() const { return m_pSelectEffect; }
    const engine::Vec2& GetScrollOffset() const { return m_tScrollOffset; }
    long long GetRemainTime() const { return m_llRemainTime; }

private:
    CCycleActivity(const CCycleActivity&) = delete;
    CCycleActivity& operator=(const CCycleActivity&) = delete;

    CRadioGroup* Radio() const;
    void ShowTime();
    void ReleaseTime();

    std::map<int, Groups> m_mCycleActivity;
    CWindowHolder m_window;
    CRadioGroup* m_pTypeRadio = nullptr;
    CScrollWidget* m_pLabelScroll = nullptr;
    CButton* m_pSelectEffect = nullptr;
    CStaticText* m_pTimeText = nullptr;
    // Milliseconds; 64 bits so a page of weeks still counts down.
    long long m_llRemainTime = 0;
    int m_nCurMainType = 0;
    int m_nCurGroup = 0;
    engine::Vec2 m_tScrollOffset = engine::Vec2(0.f, 1.f);
    CListenerSet m_listeners;
};

} // namespace Dax
