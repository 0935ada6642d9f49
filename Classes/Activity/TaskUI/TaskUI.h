#pragma once
// The task window: one full-screen object with three pages behind the tab "lable" of
// "ui/task.ui": the main story (chapter buttons, the chapter's task list of at most eight
// recycled rows and the detail of one main task), the conquer tasks (a row per task, the
// selected task's detail, combine and fast finish) and the daily task (its detail, the
// taken-today count, the extra rewards and the paid actions). Built in one go by Init and
// torn down in one go by the destructor; the UI hub creates it on 155 and deletes it on
// 160. The pages follow the task book's events and read the book; every request the
// window sends carries no currency: the server decides what it charges. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/TaskMgr.h"
#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "ShowObject/OneAnimationShow.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Node;
}

class COneAnimationShow;
class CMainTaskChange;
class CConquerTaskChange;
class CConquerTaskFinish;
class CConquerTaskCombine;
class CDailyTaskChange;
class CDailyTaskFinish;
class CTaskMessBox;
class CTaoFaMessBox;
class COpenFunEvent;
class Event;

namespace Dax {

class CWidget;
class CWidgetForm;
class CButton;
class CIcon;
class CStaticText;
class CStaticImage;
class CScrollWidget;
struct MainTaskInfo;
class ITemplet;

class CTaskUI : public CObjectBase
{
public:
    // Layouts and sheets.
    static const char* const kRootLayout;        // "ui/task.ui"
    static const char* const kMainDetailLayout;  // "ui/task_renwu_lflip.ui"
    static const char* const kListLayout;        // "ui/itemsbar.ui"
    static const char* const kMainRowLayout;     // "ui/task_huadong_btn.ui"
    static const char* const kConquerRowLayout;  // "ui/task_taofa_huadong_btn.ui"
    static const char* const kConquerDetailLayout;  // "ui/task_taofa_lflip.ui"
    static const char* const kConquerBadgeLayout;   // "ui/task_tishi2.ui"
    static const char* const kDailyDetailLayout;    // "ui/task_richang_lflip.ui"
    static const char* const kDailyBadgeLayout;     // "ui/task_tishi1.ui"
    static const char* const kGridLayout;           // "ui/zone_pass_grid.ui"
    static const char* const kSheets[3];            // "ui/task.plist", "ui/task_juqing.plist", "ui/task_taofa.plist"
    static const char* const kTextures[3];          // "ui/task.pvr", ...
    static const char* const kGuideEffectKey;       // "ui/lk"

    enum {
        kConquerBadgeTag = 4111,
        kDailyBadgeTag = 4159,
        kRowHeight = 50,          // main list, design pixels
        kRowWidth = 360,
        kMostRows = 8,            // main list rows that exist at once
        kConquerRowHeight = 68,
        kConquerListWidth = 408,
        kRewardSlots = 8,
        kMostDailyTasks = 20,
        kConquerFunction = 302,
        kDailyFunction = 303,
        kGuideLevelConstant = 1001,
    };
    // Operation reports for the tutorial.
    enum { kReportGo = 58, kReportFinishAll = 59, kReportFinishAllConfirmed = 60, kReportMainTab = 507,
           kReportConquerTab = 508, kReportDailyTab = 509, kReportWindow = 1004 };
    // Request kinds of the task request dialog.
    enum { kAskFastFinish = 0, kAskDailyFinish = 1, kAskDailyFinishAll = 2, kAskDailyEasier = 3,
           kAskDailyHarder = 4, kAskPaidCombine = 5 };

    CTaskUI();
    ~CTaskUI() override;

    void Init();
    // 0 main story, 1 conquer, 2 daily: as a tap on that tab box does, without a report.
    void SelectPage(int page);
    // The last page SelectPage was asked for (0-2), -1 before any.
    int GetPage() const { return m_nPage; }

    void OnClose(CWidget* widget);
    void OnMainTaskPage(CWidget* widget);
    void OnTaoFaPage(CWidget* widget);
    void OnRiChangPage(CWidget* widget);
    void OnShow(COpenFunEvent& event);
    void ClearMainTaskList();

    // ---- main story ----
    void MainTaskInit();
    void OnShenqi(CWidget* widget);
    void OnIcon(CWidget* widget);
    void mainTaskListCallBack(int leaving, int entering);
    CWidgetForm* UpdateItem(TaskIndex* entry);
    void OnMainList(CWidget* widget);
    void MainTaskChanged(CMainTaskChange& event);
    void UpdateMainTaskInfo(int taskId);
    void OnAutoTask(CWidget* widget);
    void OnShowRewardTips(CWidget* widget);

    // ---- conquer ----
    void TaoFaTaskInit();
    void UpdateTaoFaInfo(unsigned long long id);
    void OnTaoFaList(CWidget* widget);
    void TaoFaTaskChanged(CConquerTaskChange& event);
    void TaoFaTaskFinish(CConquerTaskFinish& event);
    void TaoFaTaskCombine(CConquerTaskCombine& event);
    void OnShowTaoFaRewardTips(CWidget* widget);
    void OnAutoTaoFaTask(CWidget* widget);
    void OnShowBossInfoTips(CWidget* widget);
    void ChangeTaoFaButton();
    void Oncombine(CWidget* widget);
    void OnFastFinish(CWidget* widget);
    void OnTaskMess(CTaskMessBox& event);
    void Oncombine_Ok(CTaoFaMessBox& event);

    // ---- daily ----
    void DailyTaskInit();
    void ChangeDailyButton();
    void OnAutoRiChangTask(CWidget* widget);
    void OnShowRiChangRewardTips(CWidget* widget);
    void TaoRiChangskChanged(CDailyTaskChange& event);
    void RiChangTaskFinish(CDailyTaskFinish& event);
    void OnPaymentFinish(CWidget* widget);
    void OnPaymentAllFinish(CWidget* widget);
    void OnDecreaseHard(CWidget* widget);
    void OnAddHard(CWidget* widget);

    // An amount as the reward slots write it: decimal up to 10000, above that text
    // 101410109 filled with amount / 10000 (its one floating conversion), cut at maxBytes.
    static std::string AmountText(int amount, std::size_t maxBytes);
    // Conquer row kill progress: "0%" without progress or without a needed count.
    static std::string KillPercent(int count, int needed);
    // The quality index 0-5 of an item reward's quality byte, and of the "|" count of an
    // equipment reward entry.
    static int QualityIndex(int quality);
    static int BarColour(int bars);

    // For tests and the demo.
    CWidgetForm* GetRoot() const { return m_pTaskRootUI; }
    CWidgetForm* GetMainDetail() const { return m_pMainTaskInfoUI; }
    CWidgetForm* GetTaskList() const { return m_pTaskList; }
    CWidgetForm* GetTaoFaList() const { return m_pTaoFaList; }
    CWidgetForm* GetTaoFaDetail() const { return m_pTaoFaInfoUI; }
    CWidgetForm* GetRiChangDetail() const { return m_pRiChangDetail; }
    const std::vector<CWidgetForm*>& GetTaoFaRows() const { return m_vecTaoFaItems; }
    size_t GetMainListSize() const { return m_vecMainTaskList.size(); }
    int GetSelectMainTaskID() const { return m_nSelectMainTaskID; }
    int GetChapter() const { return m_nChapter; }
    engine::Node* GetAutoTaskEffect() const { return m_pAutoTaskEffect; }
    engine::Node* GetTaoFaTaskEffect() const { return m_pTaoFaTaskEffect; }
    engine::Node* GetRiChangGoEffect() const { return m_pRiChangGoEffect; }
    const std::map<int, int>& GetRewardItems() const { return m_mapRewardItem; }

private:
    CTaskUI(const CTaskUI&) = delete;
    CTaskUI& operator=(const CTaskUI&) = delete;

    template <class T>
    T* _Root(const char* name) const;
    static std::string _Word(int id);
    static void _Report(int operation, int phase);
    // The looping guide effect on a go button while the hero is below constant 1001;
    // null when the rule does not hold or the effect cannot be made.
    static COneAnimationShow* _GuideEffect(CButton* button);
    static void _SetGoLook(CButton* button);
    // Builds main list row i and adds it to the list container.
    void _AddMainRow(int index);
    void _BuildMainRows(CScrollWidget* area);
    void _FillMainList(int chapter, bool current);
    void _PlaceConquerRows();
    // The conquer check box of the detail form, or null.
    CButton* _CombineBox() const;
    void _CombineSteps();
    // 161 {kind, title, cost} or 320 {missing gold}: reputation first, then gold.
    static void _AskToPay(int kind, int reputationPrice, int goldPrice, int titleId, int goldLineId);
    static void _SendDaily(unsigned int requestId, int taskId, bool withFlag, int flag);

    int m_nPage;
    CWidgetForm* m_pTaskRootUI;
    engine::RefPtr<CWidgetForm> m_pMainTaskInfoUI;
    engine::RefPtr<CWidgetForm> m_pTaskList;
    ITemplet* m_pTempletObj;  // borrowed: the template last looked up
    int m_nMainTaskID;
    unsigned char m_byMainTaskState;
    int m_nSelectMainTaskID;
    int m_nChapter;
    MainTaskInfo* m_pMainTaskInfo;
    std::map<int, int> m_mapRewardItem;
    TaskIndexList m_vecMainTaskList;
    CWidgetForm* m_pTaoFaForm;
    engine::RefPtr<CWidgetForm> m_pTaoFaList;
    engine::RefPtr<CWidgetForm> m_pTaoFaInfoUI;
    std::map<int, int> m_mapTaoFaRewardItem;
    std::vector<CWidgetForm*> m_vecTaoFaItems;
    CWidgetForm* m_pRiChangForm;
    engine::RefPtr<CWidgetForm> m_pRiChangDetail;
    engine::Node* m_pAutoTaskEffect;
    engine::Node* m_pTaoFaTaskEffect;
    engine::Node* m_pRiChangGoEffect;
    CWindowHolder m_window;
    CListenerSet m_listeners;
};

template <class T>
T* CTaskUI::_Root(const char* name) const
{
    return m_pTaskRootUI ? dynamic_cast<T*>(m_pTaskRootUI->GetChild(name)) : nullptr;
}

} // namespace Dax
