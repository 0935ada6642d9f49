#pragma once
// The hero's and the guild's fruit trees: the records the server's tree messages keep
// (filled from the start of the game, also while the window is closed), the window with
// its three tabs ("ui/tree.ui"), the periodic refresh while it is open, the requests of
// the trees and the to-do reminder of sub type 18. The UI hub makes the one object,
// routes 497/498, 502-509, 10139/10140 and 133101-133110 to it and ticks it.

#include <string>
#include <vector>

#include "Logic/GodTree/GodTreeRecords.h"
#include "Engine/Action.h"
#include "Engine/Node.h"
#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CProphetNotifyCheck;
class CPresageClick;

namespace Dax {

class CButton;
class CCheckbox;
class CEditbox;
class CIcon;
class CItem;
class CItemIconBox;
class CRadioGroup;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;

class CGodTree : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/tree.ui"
    static const char* const kSheet;   // "ui/tree.plist"
    static const char* const kTexture; // "ui/tree.pvr"
    static const int kSlots = 8;       // own slots: 0-5 ordinary, 6 silver, 7 gold
    static const int kGuildIcons = 9;  // 1-3 dry, 4-9 ripe
    static const int kPresageSubType = 18;
    static const int kFunction = 109;
    static const int kOperator = 1007;
    static constexpr float kRefreshSeconds = 180.f;
    // The first refresh after the first opening comes 20 s after it.
    static constexpr float kFirstRefreshStart = 160.f;

    CGodTree();
    ~CGodTree() override;

    // A new object that has asked for the own tree (133201).
    static CGodTree* CreateGodTree();
    // 497: opens the window; false, with 498 posted, when it stands already or cannot be built.
    bool Init();
    // 498: closes the window and drops what waited on it.
    void CloseMainUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // The remaining-time text: [days 106120005] hours 103920027 minutes 103920025 seconds
    // 103920026, with 103220016 (mode 0) or 103220017 (1) before it, or 103220018 (2),
    // 103220019 (3) or 103220020 (4) after it; other modes plain.
    static std::string GetTimeString(int seconds, int mode);

    // ---- queries ----
    int GetIndexByID(long long fruitId) const;
    int GetFruitRewardItemID(long long fruitId, int n) const;
    bool IsHaveNeedWater() const;
    bool IsHaveCanPick() const;
    bool IsBangHuiHaveNeedWater() const;
    bool IsBangHuiHaveCanPick() const;
    // 133202: kind 1 picks (op 3), kind 2 waters (op 1); fruit id 0 and other kinds send nothing.
    void SendToServer(int kind, long long fruitId);

    // The to-do list's periodic check and click.
    void ProphetNotifyCheck(CProphetNotifyCheck& event);
    void ProphetNotifyClick(CPresageClick& event);

    // ---- what tests and the panels read ----
    const SManFruitInfo& GetManFruitInfo() const { return m_stManFruitInfo; }
    const SBangHuiFruitInfo& GetBangHuiFruitInfo() const { return m_stBangHuiFruitInfo; }
    const std::vector<SGuildFruitLog>& GetFruitLog() const { return m_vecFruitLog; }
    const std::vector<SRewardbriefinfo>& GetRewardBrief() const { return m_vecRewardBrief; }
    const SSingleFruitInfo& GetLastSingleFruit() const { return m_stLastSingle; }
    bool IsOpened() const { return m_bOpened; }
    float GetRefreshTime() const { return m_fRefreshTime; }
    int GetSelectIndex() const { return m_nSelectIndex; }
    unsigned long long GetSelectFruitID() const { return m_llSelectFruitID; }
    unsigned long long GetRewardFruitID() const { return m_llRewardFruitID; }
    int GetSpeedUpLimit() const { return m_nSpeedUpLimit; }
    int GetRipenKind() const { return m_nRipenKind; }
    bool GetShowHint() const { return m_bShowHint; }
    CWidgetForm* GetMainForm() const { return m_window.GetWindow(); }
    CTab* GetTab() const { return m_pTab; }

    void TabClickEvent(CWidget* widget);
    void CloseBtnClicked(CWidget* widget);

    // ---- the own-tree page ("ui/mytreeform.ui") ----
    static const char* const kMyTreeLayout;  // "ui/mytreeform.ui"
    CWidgetForm* GetMineTreeForm() const { return m_myTree.GetWindow(); }
    // Redraws the eight slots; fruits past the eighth have no slot.
    void ShowManFruitInfo();
    // Water every dry fruit, pick every ripe ordinary fruit: each starts its animation and
    // its request waits for the animation's end.
    void AutoWater();
    void AutoPick();
    // The pick animation (the icon floats up) and the water animation (a text rises and fades).
    void FruitIconAction(int slot);
    void WaterAction(int slot);
    bool IsPending(int entry) const { return entry >= 0 && entry < 2 * kSlots && m_stYijianInfo[entry].bPending; }

    // The selected fruit (the icon's name: fruit id, "_", slot) and its view.
    void OnMineTreeRadioGroupClick(CWidget* widget);
    void UpdateSelectInfo();
    void SingleWaterBtnClick(CWidget* widget);
    // A reward icon of the silver or gold view (named fruit id, "_", reward index): its item tip.
    void IconClick(CWidget* widget);

    void VipBtnClick(CWidget* widget);
    void SilverFruitBtnClick(CWidget* widget);
    void GoldFruitBtnClick(CWidget* widget);
    void LookOverBtnClick(CWidget* widget);
    void WaterBtnClick(CWidget* widget);
    void PickBtnClick(CWidget* widget);
    void RefurbishClick(CWidget* widget);

    // ---- the silver or gold fruit view ("ui/viewform2.ui") and its reward roulette ----
    static const char* const kGoldSilverLayout;  // "ui/viewform2.ui"
    static const int kRewardPlaces = 10;
    CWidgetForm* GetGoldSilverFruitForm() const { return m_goldSilver.GetWindow(); }
    CWidgetForm* GetMineViewForm() const { return m_pMineViewForm; }
    // The reward icons of the selected silver or gold fruit.
    void UpdateGoldSliverRewardItem();
    // Per frame: the highlight jumps while the roulette rolls; a shown result goes after 2 s.
    void ShowSelectRewardItem(float dt);
    int GetRewardState() const { return m_nRewardState; }
    int GetSpeedUpCost() const { return m_nSpeedUpCost; }
    unsigned long long GetLastFruitID() const { return m_llLastFruitID; }
    // The marker over reward place k, null outside 0-9 or while the window is closed.
    engine::Node* GetRewardMark(int k) const;
    CItemIconBox* GetRewardBox(int k) const;
    // The page's effects: over the silver and the gold button, behind the silver and the gold fruit.
    engine::Node* GetSilverBtnEffect() const { return m_pSilverBtnEffect; }
    engine::Node* GetGoldBtnEffect() const { return m_pGoldBtnEffect; }
    engine::Node* GetSilverFruitEffect() const { return m_pSilverFruitEffect; }
    engine::Node* GetGoldFruitEffect() const { return m_pGoldFruitEffect; }

    // ---- speed-up and ripening ----
    static const char* const kRipenLayout;  // "ui/tree_quicken.ui"
    static const int kMaxRipenings = 50;
    // The ordinary view's button: pick when ripe, else a speed-up (133202 op 2).
    void SinglePickSpeedBtnClick(CWidget* widget);
    // The silver or gold view's button: pick (with the roulette when the bag has room), else
    // the gold-spend confirmation (491 kind 1).
    void GoldSilverFruitPickSpeedBtnClick(CWidget* widget);
    void OnOpenRipenUI();
    void OnCloseRipenUI();
    void RipenCloseClick(CWidget* widget);
    void OnEditChange(const std::string& text);
    void OnMaxClick(CWidget* widget);
    void OnRipenBtnClick(CWidget* widget);
    CWidgetForm* GetRipenForm() const { return m_ripen.GetWindow(); }

    // ---- the result of a fruit's action (133102 action 3 on an ordinary fruit) ----
    void ShowSingleFruitInfo(const SSingleFruitInfo& info);
    engine::Node* GetSpeedUpTip() const { return m_pSpeedUpTip.get(); }

    // ---- the intro dialog ("ui/treeintro.ui") ----
    static const char* const kIntroLayout;
    void OnOpenTreeIntro();
    void OnCloseTreeIntro();
    void TreeIntroClose(CWidget* widget);
    CWidgetForm* GetIntroForm() const { return m_intro.GetWindow(); }

    // ---- the ripening results ("ui/treeflips.ui"): every batch of 133110, oldest first ----
    static const char* const kRewardLayout;
    static const int kMostRewardRows = 12;
    void OnOpenRewardUI();
    void OnCloseRewardUI();
    void RewardClose(CWidget* widget);
    // Rebuilds the list: the newest rows as widgets, the older ones as the view reaches them.
    void ShowRewardsToArea();
    void CallBackRewardsAreaScroll(int removeIndex, int addIndex);
    void AddSingleReward(int index, CWidgetForm* content, const SRewardbriefinfo& row);
    CWidgetForm* GetRewardForm() const { return m_reward.GetWindow(); }
    CScrollWidget* GetRewardScroll() const { return m_pRewardScroll; }

    // ---- the VIP privilege dialog ("ui/treeviptips.ui") ----
    static const char* const kVipLayout;
    void OnOpenVipUI();
    void OnCloseVipUI();
    void VipCloseBtn(CWidget* widget);
    CWidgetForm* GetVipForm() const { return m_vip.GetWindow(); }

    // ---- the pick-all question ("ui/updatanews.ui") ----
    static const char* const kQuestionLayout;
    void OpenSelectForm();
    void CloseSelectForm();
    CWidgetForm* GetSelectForm() const { return m_select.GetWindow(); }
    // Yes picks the ripe gold and silver fruits too; no only the ordinary ones.
    void SelectBtnYes(CWidget* widget);
    void SelectBtnNo(CWidget* widget);

    // ---- the guild tree page ("ui/factiontreeform.ui") and the page without a guild ----
    static const char* const kGuildLayout;    // "ui/factiontreeform.ui"
    static const char* const kNoGuildLayout;  // "ui/nofactiontreeform.ui"
    static const int kGuildPickMax = 125;     // global constant: guild picks a day
    CWidgetForm* GetBangHuiTreeChildForm() const { return m_bangHui.GetWindow(); }
    CWidgetForm* GetNoBangHuiTreeForm() const { return m_noBangHui.GetWindow(); }
    CWidgetForm* GetBangHuiTreeViewForm() const { return m_pBangHuiTreeViewForm; }
    CCheckbox* GetBangHuiIcon(int index) const
    {
        return index >= 0 && index < kGuildIcons ? m_pBangHuiCheckbox[index] : nullptr;
    }
    bool InitBangHuiTree();
    bool InitNoBangHui();
    // Redraws the nine icons (1-3 the dry list, 4-9 the ripe list) and the picks line.
    void ShowBangHuiFruitInfo();
    void SetBangHuiAridFruitInfo(int index, const std::string& upImage, const std::string& overImage,
                                 const SFruitInfo& fruit);
    void SetBangHuiMatureFruitInfo(int index, const std::string& upImage, const std::string& overImage,
                                   const SFruitInfo& fruit);
    // The guild fruit with that id from the dry list, then the ripe list; otherwise an
    // empty record (id 0), cleared again on every call.
    SFruitInfo& GetBangHuiFruitInfo(long long fruitId);
    void OnBangHuiRadioGroupClick(CWidget* widget);
    // Once a second while the guild tab shows: the last and next fruit lines and the fruits' times.
    void UpdateBangHuiTreeInfo(float dt);
    void ClickToInBangHui(CWidget* widget);
    unsigned long long GetBangHuiFruitID() const { return m_llBangHuiFruitID; }
    int GetBangHuiSelIndex() const { return m_nBangHuiSelIndex; }

    // ---- care of the guild tree: each watering and pick waits for its animation ----
    void BangHuiPickRipenClick(CWidget* widget);
    void BangHuiAutoWaterClick(CWidget* widget);
    void BangHuiAutoPickClick(CWidget* widget);
    void BangHuiTreeRefurbish(CWidget* widget);
    // The rise of guild icon 0-8 before its pick (133205 op 2 with `key`).
    void BangHuiFruitAction(int index, unsigned long long key);
    // The rising text on dry icon 0-2 before its watering (133205 op 1).
    void BangHuiWaterAction(int index);
    int GetBangHuiPickCount() const { return m_nBangHuiPickCount; }
    int GetBangHuiWaterCount() const { return m_nBangHuiWaterCount; }

    // ---- the guild tree log ("ui/tree_message.ui") ----
    static const char* const kLogLayout;      // "ui/tree_message.ui"
    static const char* const kLogListLayout;  // "ui/party_container.ui"
    static const char* const kLogLineLayout;  // "ui/singlemessage.ui"
    static const int kMostLogLines = 17;
    // The server's clock in seconds, for the log's day filters; the world sets it.
    typedef unsigned long long (*ServerClock)();
    static void SetServerClock(ServerClock clock);
    CWidgetForm* GetLogMainForm() const { return m_log.GetWindow(); }
    CScrollWidget* GetLogScroll() const { return m_pLogScroll; }
    int GetLogType() const { return m_nLogType; }
    bool InitTreeLog();
    void ShowBangHuiLog();
    void ShowBangHuiLog(int type);
    // Whether a log time passes day filter 0 (today), 1 (yesterday, within the month) or
    // 2 (any other day).
    bool IsTypeLog(int type, int time) const;
    void AddLogItem(int index, CWidgetForm* container, const SGuildFruitLog* entry);
    void CallBackLogAreaScroll(int removeIndex, int addIndex);
    std::string ConvertLog(const SGuildFruitLog* entry) const;
    void BangHuiLogTodayClick(CWidget* widget);
    void BangHuiLogYesterdayClick(CWidget* widget);
    void BangHuiLogOtherClick(CWidget* widget);

private:
    CGodTree(const CGodTree&) = delete;
    CGodTree& operator=(const CGodTree&) = delete;

    // Every member to its start value.
    void Clear();
    bool InitMainUI();
    bool InitMyTree();
    void SetIconInfo(int slot, const std::string& upPicture, const std::string& overPicture, const SFruitInfo& fruit);
    // Sends what waited for an animation that has ended.
    void ReleaseAction();
    void _ReleaseAnimations();
    // The water and pick buttons follow the fruits, with a hint effect while they can act.
    void DealWaterPickBtn();
    // Once a second while the own tab shows: the counters and ripening times go down.
    void UpdateMyTreeTime(float dt);
    void _RemoveHint(engine::RefPtr<engine::Node>& hint);
    void _PickAll(bool goldAndSilver);
    bool _InitGoldSilverView();
    void _AddPageEffects();
    // Starts a slot's pick and marks it pending.
    void _PickSlot(int slot, long long fruitId);
    // The speed-up cost of the silver or gold fruit with `remaining` seconds left; false
    // (cost unchanged) when the group has no growing time.
    bool _GoldSilverCost(int group, int remaining);
    // The ordinary view's speed button after the countdown's tick.
    bool _TickSpeedButton();
    void _ReleaseRewardItems();
    // The selected tab's name, "" without the tab bar.
    std::string _SelectedTab() const;
    void _UpdateSpeedUpLimit();
    // The reminder's speed-up step (after the ripe-fruit check, and after the pick-all answer).
    void _RemindSpeedUps(const std::string& format);
    // The speed-up part of sub type 18's format; false when the function is locked or the
    // format is not two parts.
    bool _RemindFormat(std::string& speedUps) const;
    // The format's parts, split again only when the format text changes: the reminder check
    // runs in frames that otherwise allocate nothing.
    const std::vector<std::string>& _RemindParts(const std::string& format) const;
    static void _SendEmpty(unsigned int id);
    // The one log line of a dialog whose layout lacks a widget or has one of another kind.
    static void _LogMissing(const CWindowHolder& dialog);
    // A page of the window could not be built: logged, everything built so far dropped.
    bool _FailPages(const char* line);
    void _ClosePages();
    // The guild log filtered by day, newest first.
    std::vector<const SGuildFruitLog*> _FilteredLog(int type) const;
    // The share line of a ripe guild fruit: its count times its yield percent, a hundredth.
    std::string _BangHuiShareText(int group, const SFruitInfo& fruit) const;
    void _ReleaseBangHuiAnimations();
    // The deferred sender's guild steps: picks first, waterings last.
    void _ReleaseBangHuiPicks();
    void _ReleaseBangHuiWaters();
    // The guild tree's buttons follow its fruits as the own page's do.
    void _DealBangHuiButtons();
    // A water and pick button pair enabled by what the fruits need, each with its hint.
    void _DealButtonPair(CButton* water, CButton* pick, engine::RefPtr<engine::Node>& waterHint,
                         engine::RefPtr<engine::Node>& pickHint, bool needWater, bool canPick);
    // Global constant 125; false when the table lacks it.
    bool _GuildPickMax(int& most) const;
    void _RaiseTooManyPicks();

    void DoManFruitInfo(const void* payload, unsigned int length);
    void DoSingleFruitInfo(const void* payload, unsigned int length);
    void DoBangHuiFruitInfo(const void* payload, unsigned int length);
    void DoFruitReward(const void* payload, unsigned int length);
    void DoBangHuiLastNextFruitInfo(const void* payload, unsigned int length);
    void DoFruitRipeSuccess(const void* payload, unsigned int length);
    void DoBangHuiLog(const void* payload, unsigned int length);
    void DoTreeError(const void* payload, unsigned int length);
    void DoTreeGetOff(const void* payload, unsigned int length);
    void DoContinuousRipe(const void* payload, unsigned int length);

    SManFruitInfo m_stManFruitInfo;
    SBangHuiFruitInfo m_stBangHuiFruitInfo;
    std::vector<SGuildFruitLog> m_vecFruitLog;
    // Continuous ripening results, oldest first; never cleared while the object lives.
    std::vector<SRewardbriefinfo> m_vecRewardBrief;
    SSingleFruitInfo m_stLastSingle;
    SBangHuiShow m_stBangHuiShow[kGuildIcons];
    // 0-7 picks of slots 0-7, 8-15 waterings of slots 0-7.
    SYijianPickInfo m_stYijianInfo[2 * kSlots];

    bool m_bOpened = false;
    float m_fRefreshTime = kFirstRefreshStart;
    int m_nSelectIndex = 7;
    unsigned long long m_llSelectFruitID = 0;
    int m_nRipenKind = -1;
    int m_nSpeedUpLimit = 6;
    unsigned long long m_llLastFruitID = 0;
    unsigned long long m_llBangHuiFruitID = 0;
    int m_nBangHuiPickCount = 0;
    int m_nBangHuiWaterCount = 0;
    bool m_bShowHint = true;
    int m_nRewardState = 0;
    float m_fRewardRollTime = 0.f;
    float m_fRewardWaitTime = 0.f;
    unsigned long long m_llRewardFruitID = 0;
    int m_nSpeedUpCost = 0;

    CWindowHolder m_window;
    CTab* m_pTab = nullptr;
    CCheckbox* m_pMyTreeCheck = nullptr;
    CCheckbox* m_pFactionTreeCheck = nullptr;
    CCheckbox* m_pMessageCheck = nullptr;
    CWidgetForm* m_pMyTreeTabForm = nullptr;
    CWidgetForm* m_pFactionTreeTabForm = nullptr;
    CWidgetForm* m_pFruitLogForm = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CStaticImage* m_pBackground = nullptr;
    CStaticText* m_pCaption = nullptr;
    CButton* m_pHelpBtn = nullptr;

    CWindowHolder m_select;
    CWindowHolder m_vip;
    CButton* m_pVipClose = nullptr;
    CStaticText* m_pVipText[6] = {};
    CWindowHolder m_myTree;
    CRadioGroup* m_pMineRadioGroup = nullptr;
    CCheckbox* m_pMineFruitIcon[kSlots] = {};
    CButton* m_pVipBtn = nullptr;
    CButton* m_pSilverFruitBtn = nullptr;
    CButton* m_pGoldFruitBtn = nullptr;
    CButton* m_pWaterBtn = nullptr;
    CButton* m_pPickBtn = nullptr;
    CButton* m_pIntroBtn = nullptr;
    CButton* m_pRefreshBtn = nullptr;
    CButton* m_pSingleWaterBtn = nullptr;
    CStaticText* m_pNextPickText = nullptr;
    CStaticText* m_pNextText = nullptr;
    CStaticText* m_pWaterText = nullptr;
    CStaticText* m_pGatherText = nullptr;
    CWidgetForm* m_pMineViewForm = nullptr;
    int m_ptMineIconPos[kSlots][2] = {};
    // Retained while they run; released when they end or the window closes.
    engine::RefPtr<engine::Action> m_pPickAction[kSlots];
    engine::RefPtr<engine::Node> m_pWaterNode[kSlots];
    engine::RefPtr<engine::Node> m_pWaterHint;
    engine::RefPtr<engine::Node> m_pPickHint;
    // The hint's animation could not be made: not tried again every frame while open.
    bool m_bHintMissing = false;
    // The ordinary view's lines, found when a fruit is shown.
    CStaticText* m_pViewTimeText = nullptr;
    // The page's effects (children of the page and of icons 7 and 8).
    engine::Node* m_pSilverBtnEffect = nullptr;
    engine::Node* m_pGoldBtnEffect = nullptr;
    engine::Node* m_pSilverFruitEffect = nullptr;
    engine::Node* m_pGoldFruitEffect = nullptr;

    CWindowHolder m_goldSilver;
    CStaticText* m_pGoldSilverName = nullptr;
    CStaticText* m_pGoldSilverStage = nullptr;
    CStaticText* m_pGoldSilverFruitTime = nullptr;
    CButton* m_pGoldSilverBtn = nullptr;
    CStaticText* m_pGoldSilverAd = nullptr;
    CStaticText* m_pGoldSilverCost = nullptr;
    CIcon* m_pRewardIcon[kRewardPlaces] = {};
    CItemIconBox* m_pRewardBox[kRewardPlaces] = {};
    // Retained; released when replaced or when the window closes.
    engine::RefPtr<engine::Node> m_pRewardMark[kRewardPlaces];
    // The items the reward boxes show; owned, deleted when a box is bound again or closes.
    CItem* m_pRewardItem[kRewardPlaces] = {};

    CWindowHolder m_reward;
    CScrollWidget* m_pRewardScroll = nullptr;
    CButton* m_pRewardClose = nullptr;

    CWindowHolder m_intro;
    CButton* m_pIntroClose = nullptr;
    CStaticText* m_pIntroText[13] = {};

    CWindowHolder m_ripen;
    CEditbox* m_pRipenEdit = nullptr;
    CButton* m_pRipenClose = nullptr;
    CButton* m_pRipenMax = nullptr;
    CButton* m_pRipenConfirm = nullptr;
    CStaticText* m_pRipenText[6] = {};
    engine::RefPtr<engine::Node> m_pSpeedUpTip;

    CWindowHolder m_bangHui;
    CCheckbox* m_pBangHuiCheckbox[kGuildIcons] = {};
    int m_tBangHuiIconPos[kGuildIcons][2] = {};
    CRadioGroup* m_pBangHuiRadioGroup = nullptr;
    CWidgetForm* m_pBangHuiTreeViewForm = nullptr;
    CStaticText* m_pBangHuiNextPickText = nullptr;
    CStaticText* m_pBangHuiNextText = nullptr;
    CStaticText* m_pBangHuiIntroText4 = nullptr;
    CStaticText* m_pBangHuiIntroText5 = nullptr;
    CStaticText* m_pBangHuiIntroText6 = nullptr;
    CStaticText* m_pBangHuiLeftTimeText = nullptr;
    CStaticText* m_pBangHuiWaterText = nullptr;
    CStaticText* m_pBangHuiGatherText = nullptr;
    CButton* m_pBangHuiPickRipenBtn = nullptr;
    CButton* m_pBangHuiRefurbishBtn = nullptr;
    CButton* m_pBangHuiWaterBtn = nullptr;
    CButton* m_pBangHuiPickBtn = nullptr;
    int m_nBangHuiSelIndex = 0;
    // What a lookup of a fruit in neither guild list hands back.
    SFruitInfo m_stNoBangHuiFruit;
    // Retained while they run; released when they end or the window closes.
    engine::RefPtr<engine::Node> m_pBangHuiWaterNode[3];
    engine::RefPtr<engine::Node> m_pBangHuiWaterHint;
    engine::RefPtr<engine::Node> m_pBangHuiPickHint;
    CWindowHolder m_noBangHui;
    CButton* m_pNoBangHuiBtn = nullptr;
    CStaticText* m_pNoBangHuiText[3] = {};

    CWindowHolder m_log;
    CButton* m_pLogButtonToday = nullptr;
    CButton* m_pLogButtonYesterday = nullptr;
    CButton* m_pLogButtonOther = nullptr;
    CWidgetForm* m_pLogContentForm = nullptr;
    CScrollWidget* m_pLogScroll = nullptr;
    int m_nLogType = 0;

    CListenerSet m_listeners;
    mutable std::string m_strRemindFormat;
    mutable std::vector<std::string> m_vecRemindParts;
    // The speed-up line, made again only when its count changes.
    long long m_llRemindCount = -1;
    std::string m_strRemindFormatUsed;
    std::string m_strRemindText;
};

} // namespace Dax
