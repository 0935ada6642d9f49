#pragma once
// The recurring activity panel: every activity of the list whose type is above 499999,
// sorted into up to eight main-type tabs and, inside the chosen tab, a column of category
// labels (one per group). Picking a label shows that category's page in "form1" (limited
// buy, exchange, get award or material benefit, by the page kind type % 10000); the panel
// counts down the page's time-left text. The selection survives every new list. It also
// owns the batch convert dialog of the exchange page (a count, minus, plus and maximum
// buttons that repeat while held, confirm and close), which 10108 closes.

#include <map>
#include <memory>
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
class CEditbox;
class CItem;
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
    static const char* const kBuyLayout;        // "ui/loop_form2_goumai.ui"
    static const char* const kConvertLayout;    // "ui/loop_form3_duihuan.ui"
    static const char* const kGetAwardLayout;   // "ui/loop_form1_lingjiang.ui"
    static const char* const kMaterialLayout;   // "ui/loop_form2_tehuixiangou.ui"
    static const char* const kGetAwardRowLayout;  // "ui/loop_form1_btn.ui"
    static const char* const kConvertRowLayout;   // "ui/loop_form3_btn.ui"
    static const char* const kRewardCellLayout;   // "ui/zone_pass_grid.ui"
    static const char* const kBagCellLayout;      // "ui/baggrid.ui"
    static const char* const kBatchLayout;        // "ui/loop_pay2.ui"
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
    void InitActivityTime(CStaticText* text, unsigned int seconds);
    void UpdateActivityTime(float dt);

    // The pages, each from a non-empty category list; null when the page cannot be built.
    CWidgetForm* MaterialBenefit(Activities& activities);
    CWidgetForm* CreateGetAward(Activities& activities);
    CWidgetForm* CreateBuy(Activities& activities);
    CWidgetForm* CreateConvert(Activities& activities);
    // Bag-style reward cells side by side in window.
    void AddItemsBox(CWidgetForm* window, const std::string& reward);
    void OnInfoButton(CWidget* widget);
    void OnIconClick(CWidget* widget);
    // Seconds since 1970 of "2014-05-01 10:00:00" in local time; 0 when it cannot be had.
    static long long GetTime(const std::string& text);

    // The batch convert dialog.
    void OpenBatchConvert(const ActivityInfo* activity);
    void CloseBatchConvert();
    void OnReduceBtn(CWidget* widget);
    void OnAddBtn(CWidget* widget);
    void OnMaxBtn(CWidget* widget);
    void OnConfirmBtn(CWidget* widget);
    void OnCloseBtn(CWidget* widget);
    void ConvertNumChange(const std::string& text);
    void OnNumEditAttach(CWidget* widget);
    void OnNumEditDetach(CWidget* widget);
    void CheckLongTouch(float dt);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetCurMainType() const { return m_nCurMainType; }
    int GetCurGroup() const { return m_nCurGroup; }
    CButton* GetSelectEffect() const { return m_pSelectEffect; }
    const engine::Vec2& GetScrollOffset() const { return m_tScrollOffset; }
    long long GetRemainTime() const { return m_llRemainTime; }
    CWidgetForm* GetBatchForm() const { return m_pBatchForm; }
    // The item the last reward tip showed (kept while the tip may show it).
    CItem* GetTipItem() const { return m_pTipItem.get(); }

private:
    CCycleActivity(const CCycleActivity&) = delete;
    CCycleActivity& operator=(const CCycleActivity&) = delete;

    CRadioGroup* Radio() const;
    void ShowTime();
    void ReleaseTime();
    // The rewards of one activity as reward cells side by side in target.
    void AddRewardRow(const ActivityInfo& activity, CWidgetForm* target);
    void ShowTip(const std::string& rawReward);
    void DropTipItem();
    // The count box's number, then written back.
    int BatchCount() const;
    void SetBatchCount(int n);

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
    std::unique_ptr<CItem> m_pTipItem;

    // The batch convert dialog; the widgets only while it is open.
    CWidgetForm* m_pBatchForm = nullptr;
    CWindowHolder m_batch;
    CButton* m_pAddBtn = nullptr;
    CButton* m_pReduceBtn = nullptr;
    CEditbox* m_pNumEdit = nullptr;
    int m_nBatchMax = 0;
    int m_nBatchActID = 0;
    float m_fHoldTime = 0.f;
    float m_fRepeatDelay = 0.5f;
};

} // namespace Dax
