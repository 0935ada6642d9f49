#pragma once
// The hero's army window, "ui/army.ui", with two pages behind two tabs. The
// "dailyhonor" page lists the military-rank tasks in progress and finished (each row
// with its points; an in-progress row has a pay-to-finish button and a go button),
// the points gained today, the VIP line and button and the rank rewards with their
// collect buttons. The "myrank" page shows the rank titles in a row, the current and
// next rank with the points still needed, and the bonuses, required hero level and
// pet of a selected rank. The UI hub makes the panel on 113, forwards 147101 to it and
// deletes it on 114; the task book's rank events and "ActivityChanged" refresh it.
// A panel whose window or widgets are missing stays inert until it is deleted.

#include <map>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

class CRankFinished;
class CRankTaskChanged;
class CRankChanged;
class CRankUpdate;
class CActivityChanged;

namespace Dax {

class CWidget;
class CWidgetForm;
class CButton;
class CCheckbox;
class CIcon;
class CStaticText;
class CScrollWidget;
class CProgressUI;
class CLanguageWords;
struct RankTaskInfo;
struct RankData;
struct ActivityInfo;

class CRankTaskUI : public CObjectBase
{
public:
    static const char* const kLayout;       // "ui/army.ui"
    static const char* const kSheet;        // "ui/army.plist"
    static const char* const kContainer;    // "ui/itemsbar.ui"
    static const char* const kTaskRow;      // "ui/army_lefttask.ui"
    static const char* const kTitleCell;    // "ui/army_myrank_form1.ui"
    static const char* const kRewardRow;    // "ui/army_rightitem.ui"
    static const char* const kFrameSprite;  // "currency_warning.png"
    enum {
        kPageDaily = 1,
        kPageRank = 2,
        kSortConstant = 1002,  // task ids in display order, separated by ","
        kFirstRankReward = 1000001,
        kLastRankReward = 1000005,
        kDailyPointsFull = 313,  // today's points that fill the daily bar
    };
    enum {
        kOptionText = 103510013,
        kFinishCaption = 103510010,
        kReceiveCaption = 103510011,
        kPointsWord = 103520028,    // "%s+%d" with the task's points
        kRequiredWord = 103520029,  // "%s%s" with what is still required
        kRankTitleBase = 103520012, // + level: the title of the level
        kPresentRank = 103520030,   // a title
        kNextRank = 103520031,      // a title
        kLevelReached = 103520032,  // a title and a level
        kLevelMissing = 103520033,  // a title and a level
        kPetIntro = 103520042,      // a title
        kDayPoints = 103520043,     // an integer
        kVipBonus = 103520044,      // an integer
        kNotVipWord = 103520045,
        kVipCaption = 103520046,
        kBecomeVipWord = 103520047,
        kDayPercentWord = 103520048,
        kFinishedCount = 103520049,  // an integer
        kOpenCount = 103520050,      // an integer
        kSelectedRank = 103520051,   // a title
        kVipTaken = 103520027,
    };
    enum { kTextBytes = 255 };  // every composed line fits 256 bytes
    static const float kNoOffset;  // -9999: no remembered offset

    CRankTaskUI();
    ~CRankTaskUI() override;

    bool Init();
    void SetLanguageWord();
    // 147101 while open: the VIP reward state.
    int MessagePro(unsigned int id, const void* payload, unsigned int length);

    void UpdateGoOnTaskList();
    void UpdateOverTaskList();
    void SortTaskList(std::vector<const RankTaskInfo*>& list);
    CWidgetForm* InitTaskItem(const RankTaskInfo* info, int place);
    CWidgetForm* InitTaskItem(int taskId);

    void OnNotOverBtnClicked(CWidget* widget);
    void OnHasOverBtnClicked(CWidget* widget);
    void OnScorllEnd(float x, float y);
    void OnFinishTaskClicked(CWidget* widget);
    void OnTaskItemClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);
    void OnTaskTabClicked(CWidget* widget);

    // The "myrank" page.
    void OnMyLevelClicked(CWidget* widget);
    CWidgetForm* InitLevelItem(const RankData* record);
    void OnRankTitleClicked(CWidget* widget);

    // Daily points, the VIP line and the rewards.
    void UpdateRewardForm();
    void UpdateRewardList();
    CWidgetForm* InitRewardItem(const ActivityInfo* record);
    void OnVipBtnClicked(CWidget* widget);
    void OnGetRewardClicked(CWidget* widget);
    void OnItemClicked(CWidget* widget);

    void OnOverTaskChange(CRankFinished& event);
    void OnGoOnTaskChange(CRankTaskChanged& event);
    void OnRankNumChange(CRankChanged& event);
    void OnRankTitleChange(CRankUpdate& event);
    void OnRewardChange(CActivityChanged& event);

    // What tests read back.
    bool IsReady() const { return m_bReady; }
    int GetPage() const { return m_nPage; }
    float GetRememberedOffset() const { return m_fGoOnOffset; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetTaskContainer() const { return m_pTaskContainer; }
    CWidgetForm* GetTitleContainer() const { return m_pTitleContainer; }
    CWidgetForm* GetRewardContainer() const { return m_pRewardContainer; }
    const std::map<int, engine::RefPtr<CWidgetForm> >& GetGoOnRows() const { return m_goOnRows; }
    const std::map<int, engine::RefPtr<CWidgetForm> >& GetOverRows() const { return m_overRows; }
    const std::map<int, engine::RefPtr<CWidgetForm> >& GetRewardRows() const { return m_rewardRows; }
    const std::vector<CWidgetForm*>& GetTitleCells() const { return m_titleCells; }
    engine::Sprite* GetTitleFrame() const { return m_pTitleFrame.get(); }
    engine::Sprite* GetTabMarker() const { return m_pTabMarker; }

private:
    CRankTaskUI(const CRankTaskUI&) = delete;
    CRankTaskUI& operator=(const CRankTaskUI&) = delete;

    std::string _Word(int id) const;
    // The level comes from the server: a title id beyond int names no word.
    std::string _Title(long long level) const;
    CWidgetForm* _InitTaskRow(int taskId, const RankTaskInfo* info);
    void _ShowRows(const std::map<int, engine::RefPtr<CWidgetForm> >& rows, float offset);
    void _MarkTab(CButton* tab);

    CWidgetForm* m_pWindow;
    CCheckbox* m_pMyRank;
    CCheckbox* m_pDailyHonor;
    CWidgetForm* m_pTitleContainer;
    CStaticText* m_pPresentTxt;
    CStaticText* m_pNextRankTxt;
    CStaticText* m_pLoadingTxt;
    CStaticText* m_pPresentAblyTxt;
    CStaticText* m_pNextAblyTxt;
    CStaticText* m_pAttrTxt[8];
    CStaticText* m_pPetIntroTxt;
    CScrollWidget* m_pRankFlip;
    CIcon* m_pPetIcon;
    CStaticText* m_pPetNameTxt;
    CProgressUI* m_pRankBar;
    CButton* m_pOverTab;
    CButton* m_pGoOnTab;
    CButton* m_pVipBtn;
    CButton* m_pCloseBtn;
    CScrollWidget* m_pLeftFlip;
    CScrollWidget* m_pRewardFlip;
    CWidgetForm* m_pRewardContainer;
    CStaticText* m_pGotRankTxt;
    CStaticText* m_pVipRankTxt;
    CStaticText* m_pTaskPerTxt;
    CProgressUI* m_pDayBar;
    CWidgetForm* m_pTaskContainer;
    std::map<int, engine::RefPtr<CWidgetForm> > m_overRows;   // by task id
    std::map<int, engine::RefPtr<CWidgetForm> > m_goOnRows;   // by place in the sorted list
    std::map<int, engine::RefPtr<CWidgetForm> > m_rewardRows; // by activity id
    std::vector<CWidgetForm*> m_titleCells;
    engine::RefPtr<engine::Sprite> m_pTitleFrame;
    engine::Sprite* m_pTabMarker;
    bool m_bReady;
    unsigned char m_nPage;
    float m_fGoOnOffset;
    CLanguageWords* m_pWords;
    CWindowHolder m_window;
    CListenerSet m_listeners;
};

} // namespace Dax
