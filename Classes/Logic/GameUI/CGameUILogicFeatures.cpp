// The hub's catalogue of feature panels: one line per panel (how it is built, what a
// second create does, what runs before it goes), then the panels whose create or
// destroy does more, the kill-boss messages, the showcase's skill row and the
// activity hub.

#include "Logic/GameUI/CGameUILogic.h"

#include "Logic/GameUI/PanelRowMacros.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
// Panels
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Activity/TaskUI/RankTaskNotice.h"
#include "Activity/TaskUI/RankTaskUI/RankTaskUI.h"
#include "ActivityPanels/CycleActivity.h"
#include "ActivityPanels/CycleActivityBuy.h"
#include "ActivityPanels/CycleImformation.h"
#include "ActivityPanels/CycleMainPanel.h"
#include "ActivityPanels/DiscountActivityButton.h"
#include "ActivityPanels/DiscountActivityUI.h"
#include "ActivityPanels/Holiday.h"
#include "ActivityPanels/HolidayButton.h"
#include "ActivityPanels/OpenServerButton.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Logic/BecomeStrong/BecomeStrong.h"
#include "Logic/ChangeName/GaiMingKaMainUI.h"
#include "Logic/ChangeName/GaiMingUI.h"
#include "Logic/CharacterPanel/RoleAttrItemUI.h"
#include "Logic/Cloak/CloakBlessTipsUI.h"
#include "Logic/Cloak/CloakStoneMergeUI.h"
#include "Logic/Companion/BuyBeautyGirlUI.h"
#include "Logic/Companion/GetBeautyByPhoneUI.h"
#include "Logic/Companion/GetBeautyGirlUI.h"
#include "Logic/Companion/SignGetBeautyGirlUI.h"
#include "Logic/CountryLogic/CountryInterface.h"
#include "Logic/CountryLogic/CountryVote.h"
#include "Logic/CountryWar/BattleCar.h"
#include "Logic/CountryWar/CountryBattleInfo.h"
#include "Logic/CountryWar/CountryBattleRule.h"
#include "Logic/CountryWar/CountryEnter.h"
#include "Logic/CountryWar/CountryRank.h"
#include "Logic/CountryWar/CountryRankBtn.h"
#include "Logic/DaZuo/NingDanLogic.h"
#include "Logic/DaZuo/NingQuanLuNotice.h"
#include "Logic/DebugCommand/CmdDisplay.h"
#include "Logic/DianJiangChun/DianJiangChunUI.h"
#include "Logic/DownloadReward/CLoadResRewardUI.h"
#include "Logic/EquipLogic/BuyItem.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "Logic/EquipLogic/Melting.h"
#include "Logic/EquipLogic/StrengthBlessTipsUI.h"
#include "Logic/EquipLogic/StrengthLogic.h"
#include "Logic/FourBeasts/FourBeastsTipsUI.h"
#include "Logic/Friend/AddFriendsLogic.h"
#include "Logic/Friend/FriendNotice.h"
#include "Logic/GameUI/CFaceBookButton.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/HiddenWeapon/HiddenWeaponBlessTipsUI.h"
#include "Logic/HiddenWeapon/HiddenWeaponIco.h"
#include "Logic/HiddenWeapon/HiddenWeaponSkillLearnUI.h"
#include "Logic/Mail/MailLogic.h"
#include "Logic/MainLogicUI/CountryBtn.h"
#include "Logic/MainLogicUI/FlowersBtn.h"
#include "Logic/MainLogicUI/GaiMingBtn.h"
#include "Logic/MainLogicUI/GuildButton.h"
#include "Logic/MainLogicUI/LevelUpTipsUI.h"
#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftBtn.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftUI.h"
#include "Logic/OthersHead/NearInfoLogic.h"
#include "Logic/Package/UniversalNotice.h"
#include "Logic/Pet/PetViewBeautyGirl.h"
#include "Logic/ProtectLection/CheckupResultUI.h"
#include "Logic/ProtectLection/CheckupUI.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/QiXiFlowers/QiXiFlowersUI.h"
#include "Logic/RankingList/RankingList.h"
#include "Logic/RoleArrow/ArrowUI.h"
#include "Logic/Shop/BuyGold.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Logic/Shop/MoneyUnenoughTipUI.h"
#include "Logic/Shop/PayUI.h"
#include "Logic/Shop/Recharge.h"
#include "Logic/Shop/SellConfirm.h"
#include "Logic/Skill/GetZhenQiPath.h"
#include "Logic/Skill/RealmBlessTip.h"
#include "Logic/Skill/SkillChangeUI.h"
#include "Logic/Stall/StallLogic.h"
#include "Logic/Stall/TransactionLogic.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "Logic/StarArray/StarArrayBlessTipsUI.h"
#include "Logic/StarArray/StarArrayMergeStoneUI.h"
#include "Logic/Stock/StoreUI.h"
#include "Logic/SystemTime/MemNoticeUI.h"
#include "Logic/SystemTime/SystemTimeUI.h"
#include "Logic/SystemTime/UserCenter.h"
#include "Logic/Team/AddTeamMemberUI.h"
#include "Logic/Team/AgreeRefuseFrame.h"
#include "Logic/Team/SureCancelFrame.h"
#include "Logic/Team/Team.h"
#include "Logic/Team/TeamMainUI.h"
#include "Logic/Team/TeamNotice.h"
#include "Logic/Tips/ZoneDescTips.h"
#include "Logic/TreasureHunt/EpalaceHuntUI.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "Logic/Vip/ToBeVipUI.h"
#include "Logic/activity_zones/KillBoss.h"
#include "Logic/activity_zones/RaceIslandLogic.h"
#include "Logic/activity_zones/ZoneActivityInfo.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/CountDownTimeUI.h"
#include "Logic/zone/DaxFengGuYunUI.h"
#include "Logic/zone/FloodZoneAdapterUI.h"
#include "Logic/zone/FloodZoneUI.h"
#include "Logic/zone/JiaoChangRankUI.h"
#include "Logic/zone/JiaoChangResultUI.h"
#include "Logic/zone/MeiHuaInfo.h"
#include "Logic/zone/MeihuaBtn.h"
#include "Logic/zone/MeihuaUI.h"
#include "Logic/zone/ScenarioZoneAutoChallengeUI.h"
#include "Logic/zone/ScenarioZoneMonsterUI.h"
#include "Logic/zone/ScenarioZoneQuitBox.h"
#include "Logic/zone/ScenarioZoneQuitUI.h"
#include "Logic/zone/ScenarioZoneUINew.h"
#include "Logic/zone/SevenWarriorUI.h"
#include "Logic/zone/ShaChangBaiZhan/MinRequestList.h"
#include "Logic/zone/ShaChangBaiZhan/SCBZRequestList.h"
#include "Logic/zone/ShowReward.h"
#include "Logic/zone/SwordPositionalUI.h"
#include "Logic/zone/XianTianBaGuaUI.h"
#include "Logic/zone/ZoneAutoReward.h"
#include "Logic/zone/ZoneBullNotice.h"
#include "Logic/zone/ZoneTeamNotice.h"
#include "Logic/zone/scenarioZoneTimeUI.h"
#include "ShowObject/CPresageUI.h"
#include "ShowObject/CProphetNotifyUI.h"

namespace Dax {

namespace panelrow {
namespace {

// ---- set-ups and refreshes of single rows ----

struct InitUI : ByConstructor {
    // Set-up policy for panels whose set-up method is called InitUI. Run returns true without
    // looking at a result, so a row with this policy cannot report a failed set-up. As a template
    // it is compiled only for the panels whose row names it, and such a panel must have the
    // method.
    template <class T>
    static bool Run(T& panel) { panel.InitUI(); return true; }
};

// The clock's set-up carries its own spelling.
struct Inti : ByConstructor {
    // Must keep calling the method by exactly this name. The m_pSystemTimeUI row uses this policy,
    // and changing the spelling here without changing the panel class stops the build.
    template <class T>
    static bool Run(T& panel) { panel.Inti(); return true; }
};

// Used by the m_pEpalaceHuntUI row, whose panel has neither Init nor CreateUI as its entry point
// but CreateHuntFormUI. Like the two policies above it derives from ByConstructor and adds only
// the set-up step.
struct CreateHuntForm : ByConstructor {
    template <class T>
    static bool Run(T& panel) { panel.CreateHuntFormUI(); return true; }
};

// The god tree comes from its own factory.
struct GodTreeCreate {
    // Replaces plain construction for this row, which is why the struct does not derive from
    // ByConstructor. Whatever the factory returns is the panel the row works with.
    template <class T>
    static T* Make() { return T::CreateGodTree(); }
    // Nothing is left to set up once the factory has run, so the panel is not touched. Run still
    // has to exist and report success, because a policy is made of both steps, Make and Run.
    template <class T>
    static bool Run(T&) { return true; }
};

// The level-up tip: built for the level, then its animation starts.
struct LevelUpTip : ByConstructor {
    // Takes the level as an extra argument, which the row's Create in _CreateLevelUpTipsUI passes
    // through. Unlike the policies above it can fail, so its answer matters to the row.
    template <class T>
    static bool Run(T& panel, int level)
    {
        // The result is checked before anything is animated: when the form could not be built for
        // this level, RunAction is not reached and false goes back to the row.
        if (!panel.CreateUI(level))
            return false;
        // Comes after CreateUI because the animation needs the form that call has built.
        panel.RunAction();
        // Success depends on CreateUI alone; the result of the animation call, if it has one, is
        // not looked at.
        return true;
    }
};

// The to-do list already open shows its entries again.
struct RefreshPresage {
    // Named in the m_pPresageUI row as its step for a panel that is already present. That row
    // carries an int for Init, so Run has to accept it too, but the value is ignored: an open list
    // refreshes its entries whatever the new number says.
    template <class T>
    static void Run(T& panel, int) { panel.OnDataChange(true); }
};

// An open appraisal result shows the new payload.
struct ChangeShow {
    // Named in the m_pCheckupResultUI row. The parser goes in by reference, so the open panel
    // reads the fields itself from the same position a newly built one would start at. A repeated
    // result therefore updates the panel instead of being dropped, as a Keep row would do.
    template <class T>
    static void Run(T& panel, CDataParse& parser) { panel.ChangeShow(parser); }
};

} // namespace
} // namespace panelrow

namespace pr = panelrow;

// ---- the table ----
//    create                              destroy                            member                          set-up          while present          destroy extra
VALTO_PANEL(_CreateNearInfoLogic,             _DestroyNearInfoLogic,             m_pNearInfoLogic,               StaticCreate,   Keep,                  NoExtra)
// Built once by Init; a second call keeps the first rather than losing it.
VALTO_PANEL(_CreateGemLogic,                  _DestroyGemLogic,                  m_pGemLogic,                    StaticCreate,   Keep,                  NoExtra)
VALTO_PANEL(_CreateActivityRoomUI,            _DestroyActivityRoomUI,            m_pActivityRoomUI,              CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(_CreateCountryLogic,              _DestroyCountryLogic,              m_pCountryBtn,                  Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateCountryInterface,          _DestroyCountryInterface,          m_pCountryInterface,            Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateEpalaceHunUI,              _DestroyEpalaceHuntUI,             m_pEpalaceHuntUI,               CreateHuntForm, Keep,                  NoExtra)
VALTO_PANEL(_CreateBuyGold,                   _DestroyBuyGold,                   m_pBuyGold,                     Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreatePayUI,                     _DestroyPayUI,                     m_pPayUI,                       Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateZone,                      _DestroyZone,                      m_pScenarioZoneUINew,           CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(_CreateTeamMainLogic,             _DestoryTeamMainLogic,             m_pTeamMainUI,                  Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateRankingUI,                 _DestroyRankingUI,                 m_pRankingList,                 InitUI,         Replace,               NoExtra)
VALTO_PANEL(_CreateAddTeamMemberUI,           _DestroyAddTeamMemberUI,           m_pAddTeamMemberUI,             OpenUI,         Keep,                  CloseUIExtra)
VALTO_PANEL(_CreateMemNoticeUI,               _DestroyMemNoticeUI,               m_pMemNoticeUI,                 OpenUI,         Keep,                  CloseUIExtra)
VALTO_PANEL(_CreateDownLoadRewardUI,          _DestroyDownLoadRewardUI,          m_pLoadResRewardUI,             CtorOnly,       Keep,                  CloseUIExtra)
VALTO_PANEL(_CreateCountryBattleRule,         _DestroyCountryBattleRule,         m_pCountryBattleRule,           Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateCountryRankBtn,            _DestroyCountryRankBtn,            m_pCountryRankBtn,              Init,           Replace,               NoExtra)
VALTO_PANEL(_CreateScenarioZoneQuitUI,        _DestroyScenarioZoneQuitUI,        m_pScenarioZoneQuitUI,          Init,           Keep,                  DestroyExtra)
VALTO_PANEL_INT(_CreateScenarioZoneTimeUI,    _DestroyScenarioZoneTimeUI,        m_pscenarioZoneTimeUI,          Init,           Keep,                  DestroyExtra)
VALTO_PANEL(_CreateCountryBattleInfo,         _DestroyCountryBattleInfo,         m_pCountryBattleInfo,           Init,           Keep,                  ClearExtra)
VALTO_PANEL(_CreateBattleCar,                 _DestroyBattleCar,                 m_pBattleCar,                   Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateCountryEnter,              _DestroyCountryEnter,              m_pCountryEnter,                Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateCountryRank,               _DestroyCountryRank,               m_pCountryRank,                 CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(_CreateTeam,                      _DestroyTeam,                      m_pTeam,                        Init,           Keep,                  NoExtra)
VALTO_PANEL_INT(_CreateScenarioZoneMonsterUI, _DestroyScenarioZoneMonsterUI,     m_pScenarioZoneMonsterUI,       Init,           Keep,                  DestroyExtra)
VALTO_PANEL(_CreateDaxFengGuYunUI,            _DestroyDaxFengGuYunUI,            m_pDaxFengGuYunUI,              CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(_CreateJiaoChangeRankUI,          _DestroyJiaoChangeRankUI,          m_pJiaoChangRankUI,             CreateUIResult, ReplaceDirect,         NoExtra)
VALTO_PANEL(_CreateJiaoChangeResultUI,        _DestroyJiaoChangeResultUI,        m_pJiaoChangResultUI,           CreateUIResult, ReplaceDirect,         NoExtra)
VALTO_PANEL(_CreateXianTianBaGuaUI,           _DestroyXianTianBaGuaUI,           m_pXianTianBaGuaUI,             CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(_CreateScenariozoneQuitBoxUI,     _DestroyScenarioZoneQuitBoxUI,     m_pScenarioZoneQuitBox,         Init,           Keep,                  DestroyExtra)
VALTO_PANEL(_CreateZoneActivityInfo,          _DestroyZoneActivityInfo,          m_pZoneActivityInfo,            OpenUIResult,   Keep,                  CloseUIExtra)
VALTO_PANEL(_CreateGuildButton,               _DestoryGuildButton,               m_pGuildButton,                 Init,           Keep,                  NoExtra)
VALTO_PANEL(_CreateSwordPositionalUI,         _DestroySwordPositionalUI,         m_pSwordPositionalUI,           Init,           Keep,                  DestroyExtra)
VALTO_PANEL(_CreateMailLogic,                 _DestroyMailLogic,                 m_pMailLogic,                   CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL_INT(_CreateScenarioZoneAutoChallengeUI, _DestroyScenarioZoneAutoChallenge, m_pScenarioZoneAutoChallengeUI, Init,       Keep,                  DestroyExtra)
VALTO_PANEL(_CreateOpenServerActivity,        _DestroyOpenServerActivity,        m_pOpenServerMain,              CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(_CreateStrengthLogic,             _DestroyStrengthLogic,             m_pStrengthLogic,               CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(_CreateStallLogic,                _DestroyStallLogic,                m_pStallLogic,                  StaticCreate,   Keep,                  NoExtra)
VALTO_PANEL(_CreateToBeVipUI,                 _DestroyToBeVipUI,                 m_pToBeVipUI,                   OpenUI,         Replace,               CloseUIExtra)
VALTO_PANEL(_CreateReceiveVipRewardUI,        _DestroyReceiveVipRewardUI,        m_pReceiveVipRewards,           CtorOnly,       Replace,               CloseUIExtra)
VALTO_PANEL(CreateAddFriendsLogic,            DestoryAddFriendsLogic,            m_pAddFriendsLogic,             OpenUI,         Keep,                  NoExtra)
VALTO_PANEL(CreateFriendNoticeLogic,          DestoryFriendNoticeLogic,          m_pFriendNotice,                CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateRaceIslandLogic,            DestroyRaceIslandLogic,            m_pRaceIslandLogic,             CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateCountryVote,                DestroyCountryVote,                m_pCountryVote,                 CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL_DESTROY(_DestroyUnenoughUI,                                          m_pMoneyUnenoughTipUI,                          NoExtra)
VALTO_PANEL(CreateBuyItem,                    DestroyBuyItem,                    m_pBuyItem,                     CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateTransactionLogic,           DestroyTransactionLogic,           m_pTransactionLogic,            CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL_HANDED_ON(_CreateBecomeStrongUI,  _DestroyBecomeStrongUI,            m_pBecomeStrong,                CreateUIResult, ReplaceDirect,         NoExtra)
VALTO_PANEL(CreateRankTaskUI,                 DestroyRankTaskUI,                 m_pRankTaskUI,                  CtorOnly,       Keep,                  NoExtra)
// Built once by Init; a second call keeps the first rather than losing it.
VALTO_PANEL(CreateGodTree,                    DestroyGodTree,                    m_pGodTree,                     GodTreeCreate,  Keep,                  NoExtra)
VALTO_PANEL(_CreateDianJiangChunUI,           _DestroyDianJiangChunUI,           m_pDianJiangChunUI,             CreateUI,       ReplaceDirect,         NoExtra)
VALTO_PANEL_INT(CreateZoneAutoReward,         DestroyZoneAutoReward,             m_pZoneAutoReward,              Init,           Keep,                  DestroyExtra)
VALTO_PANEL(_CreateSystemTimeUI,              _DestroySystemTimeUI,              m_pSystemTimeUI,                Inti,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateMeltLogic,                  DestroyMeltLogic,                  m_pMelting,                     CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateFloodZoneUI,                DestroyFloodZoneUI,                m_pFloodZoneUI,                 Init,           Keep,                  DestroyExtra)
VALTO_PANEL(_CreateGetBeautyGirlUI,           _DestroyGetBeautyGirlUI,           m_pGetBeautyGirlUI,             CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateFloodZoneAdapterUI,         DestroyFloodZoneAdapterUI,         m_pFloodZoneAdapterUI,          Init,           Keep,                  DestroyExtra)
VALTO_PANEL_HANDED_ON(_CreateSignGetBeautyUI, _DestroySignGetBeautyUI,           m_pSignGetBeautyGirlUI,         CreateUIResult, ReplaceDirect,         NoExtra)
VALTO_PANEL(_CreateGetBeautyByPhoneUI,        _DestroyGetBeautyByPhoneUI,        m_pGetBeautyByPhoneUI,          CtorOnly,       ReplaceDirect,         NoExtra)
VALTO_PANEL_HANDED_ON(_CreateBuyBeautyUI,     _DestroyBuyBeautyUI,               m_pBuyBeautyGirlUI,             CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(_CreateStoreLogic,                _DestroyStoreLogic,                m_pStoreUI,                     CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateSellConfirm,                DestroySellConfirm,                m_pSellConfirm,                 CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateRankTaskNotice,             DestroyRankTaskNotice,             m_pRankTaskNotice,              CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateProphetNotify,              DestroyProphetNotify,              m_pProphetNotifyUI,             Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateCycleActivity,              DestroyCycleActivity,              m_pCycleActivity,               StaticCreate,   Toggle,                NoExtra)
VALTO_PANEL(_CreateGetZhenqiPathUI,           _DestroyGetZhenqiPathUI,           m_pGetZhenQiPath,               CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL_HANDED_ON(_CreateRealmBlessTips,  _DestroyRealmBlessTips,            m_pRealmBlessTip,               CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateCycleMainPanel,             DestroyCycleMainPanel,             m_pCycleMainPanel,              Init,           Keep,                  DestroyExtra)
VALTO_PANEL_PARSER(CreateCycleActivityBuy,    DestroyCycleActivityBuy,           m_pCycleActivityBuy,            Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateConsumeConfirm,             DestroyConsumeConfirm,             m_pConsumeConfirm,              CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateLoginGiftBtn,               DestroyLoginGiftBtn,               m_pLoginGiftBtn,                CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateLoginGiftUI,                DestroyLoginGiftUI,                m_pLoginGiftUI,                 CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateSevenWarriorUI,             DestroySevenWarriorUI,             m_pSevenWarriorUI,              CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateSkillChangeUI,              DestroySkillChangeUI,              m_pSkillChangeUI,               CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateCmdDisplay,                 DestroyCmdDisplay,                 m_pCmdDisplay,                  Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateArrowUI,                    DestroyArrowUI,                    m_pArrowUI,                     OpenUI,         Toggle,                CloseUIExtra)
VALTO_PANEL(CreateUniNoticeUI,                DestroyUniNoticeUI,                m_pUniversalNotice,             CtorOnly,       Keep,                  NoExtra)
VALTO_PANEL(CreateNingDanLogic,               DestroyNingDanLogic,               m_pNingDanLogic,                Init,           Keep,                  NoExtra)
VALTO_PANEL_PARSER(CreateProtectCheckupUI,    DestroyProtectCheckupUI,           m_pCheckupUI,                   OpenUI,         Keep,                  CloseUIExtra)
VALTO_PANEL_PARSER(CreateProtectResultUI,     DestroyProtectResultUI,            m_pCheckupResultUI,             OpenUI,         Refresh<pr::ChangeShow>,   CloseUIExtra)
VALTO_PANEL(CreateHolidayActivity,            DestroyHolidayActivity,            m_pHoliday,                     Init,           Toggle,                DestroyExtra)
VALTO_PANEL(CreateHolidayButton,              DestroyHolidayButton,              m_pHolidayButton,               Init,           Keep,                  DestroyExtra)
VALTO_PANEL_PARSER(CreateCycleActivityInformation, DestroyCycleActivityInformation, m_pCycleImformation,          Init,           Keep,                  DestroyExtra)
VALTO_PANEL_INT(CreatePresageUI,              DestroyPresageUI,                  m_pPresageUI,                   Init,           Refresh<pr::RefreshPresage>, DestroyExtra)
VALTO_PANEL_INT(CreateCountDownTimeUI,        DestroyCountDownTimeUI,            m_pCountDownTimeUI,             Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateZoneDescTips,               DestroyZoneDescTips,               m_pZoneDescTips,                CtorOnly,       Replace,               NoExtra)
VALTO_PANEL(CreateLegendWeaponUI,             DestroyLegendWeaponUI,             m_pLegendWeaponUI,              InitResult,     Replace,               NoExtra)
VALTO_PANEL_HANDED_ON(CreateMergeStoneUI,     DestroyMergeStoneUI,               m_pStarArrayMergeStoneUI,       CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateStarArrayBlessUI,           DestroyStarArrayBlessUI,           m_pStarArrayBlessTipsUI,        CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateCloakBlessUI,               DestroyCloakBlessUI,               m_pCloakBlessTipsUI,            CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL_PARSER(CreateHiddenWeaponSkillLearnUI, DestroyHiddenWeaponSkillLearnUI, m_pHiddenWeaponSkillLearnUI, Init,           Keep,                  DestroyExtra)
VALTO_PANEL_HANDED_ON(CreateCloakMergeStone,  DestroyCloakMergeStone,            m_pCloakStoneMergeUI,           CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateHiddenWeaponIcoUI,          DestroyHiddenWeaponIcoUI,          m_pHiddenWeaponIco,             Init,           Keep,                  DestroyExtra)
VALTO_PANEL(OpenHiddenWeaponBlessUI,          DestroyHiddenWeaponBlessUI,        m_pHiddenWeaponBlessTipsUI,     CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateDiscountActivityButton,     DestroyDiscountActivityButton,     m_pDiscountActivityButton,      Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateDiscountActivityUI,         DestroyDiscountActivityUI,         m_pDiscountActivityUI,          Init,           Keep,                  DestroyExtra)
VALTO_PANEL_HANDED_ON(CreatePetViewBeauty,    DestroyPetViewBeauty,              m_pPetViewBeautyGirl,           CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(OpenStrengthBlessUI,              DestroyStrengthBlessUI,            m_pStrengthBlessTipsUI,         CreateUIResult, Keep,                  NoExtra)
VALTO_PANEL(CreateOpenServer,                 DestroyOpenServer,                 m_pOpenServerButton,            Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateMeiHuaPlateUI,              DestoryMeiHuaPlateUI,              m_pMeihuaUI,                    Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateMeiHuaInfoPlateUI,          DestoryMeiHuaInfoPlateUI,          m_pMeiHuaInfo,                  Init,           Toggle,                DestroyExtra)
VALTO_PANEL(CreateFaceBookBtn,                DestoryFaceBookBtn,                m_pFaceBookButton,              Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateMeiHuaBtn,                  DestoryMeiHuaBtn,                  m_pMeihuaBtn,                   Init,           Toggle,                DestroyExtra)
VALTO_PANEL(CreateMinSCBZLIST,                DestoryMinSCBZLIST,                m_pMinRequestList,              Init,           Keep,                  DestroyExtra)
VALTO_PANEL(OpenRoleAttrItemUI,               DestroyRoleAttrItemUI,             m_pRoleAttrItemUI,              InitResult,     Keep,                  NoExtra)
VALTO_PANEL(CreateQiXiFlowers,                DestoryFlowers,                    m_pQiXiFlowersUI,               Init,           Keep,                  DestroyExtra)
VALTO_PANEL(CreateGaiMingBtn,                 DestroyGaiMingBtn,                 m_pGaiMingBtn,                  InitResult,     Keep,                  NoExtra)
VALTO_PANEL(CreateGaiMingUI,                  DestoryGaiMingUI,                  m_pGaiMingUI,                   StaticCreate,   Keep,                  NoExtra)

// Destroys of the rows whose create has its own body below.
VALTO_PANEL_DESTROY(_DestroyLevelUpTipsUI,        m_pLevelUpTipsUI,        CloseUIExtra)
VALTO_PANEL_DESTROY(_DestoryUserCenter,           m_pUserCenter,           NoExtra)
VALTO_PANEL_DESTROY(_DestroySureCancel,           m_pSureCancelFrame,      NoExtra)
VALTO_PANEL_DESTROY(_DestroyAgreeRefuse,          m_pAgreeRefuseFrame,     NoExtra)
VALTO_PANEL_DESTROY(_DestroTeamNotice,            m_pTeamNotice,           NoExtra)
VALTO_PANEL_DESTROY(_DestroyScenarioZoneRewardUI, m_pShowReward,           DestroyExtra)
VALTO_PANEL_DESTROY(_DestroyZoneTeamNotice,       m_pZoneTeamNotice,       NoExtra)
VALTO_PANEL_DESTROY(_DestroyZoneBullNotice,       m_pZoneBullNotice,       NoExtra)
VALTO_PANEL_DESTROY(DestroyNingQuanLuNoticeLogic, m_pNingQuanLuNotice,     NoExtra)
VALTO_PANEL_DESTROY(DestroyProtectLectionUI,      m_pProtectLectionUI,     DestroyExtra)
VALTO_PANEL_DESTROY(DestroyRechargeBtn,           m_pRecharge,             NoExtra)
VALTO_PANEL_DESTROY(_DestroyFlowersLogic,         m_pFlowersBtn,           NoExtra)
VALTO_PANEL_DESTROY(DestroyFourBeastsTipsUI,      m_pFourBeastsTipsUI,     NoExtra)

// ---- panels with their own rule ----

void CGameUILogic::_CreateLevelUpTipsUI(const void* payload, unsigned int length)
{
    // The level is read and checked before the row is touched. That order matters because the row
    // replaces: a broken message must not take away a tip that is showing.
    CDataParse parser(payload, length);
    const int level = parser.ReadINT();
    // Failed covers the read just made. An empty payload, for example, has no int to give, so the
    // message is logged as "281 of 0 bytes cut short, dropped" and the level is not used.
    if (parser.Failed()) {
        ReportNoFileInfo("281 of %u bytes cut short, dropped", length);
        return;
    }
    // The tip of the newer level replaces an older one outright.
    pr::Row<pr::LevelUpTip, pr::ReplaceDirect>::Create(m_pLevelUpTipsUI, level);
}

// Builds the button unless the settings ask for it to be hidden. The check is made only at
// creation, so changing the setting later does not by itself remove a button that is already up.
void CGameUILogic::_CreateUserCenter()
{
    // Missing settings count as not hidden: the button is left out only when the settings object
    // exists and says so.
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetHideWJDC())
        return;
    // The table above holds only the destroy for this member. Its create stands here because of
    // the settings check, so a change to how the panel is built or removed has to look at both
    // places.
    pr::Row<pr::InitResult>::Create(m_pUserCenter);
}

// Calls Init again on the same object each time, with the entry to open as its value. If the hub
// has not been built yet, the call does nothing and the value is lost; it is not remembered for
// later.
void CGameUILogic::_CreateActivityFun(int value)
{
    // The activity hub is built once by Init; this only opens it on an entry.
    if (m_pActivityFunBtn)
        m_pActivityFunBtn->Init(value);
}

// Despite its name this deletes nothing. The panel is closed and m_pActivityFunBtn keeps its
// value, so the next _CreateActivityFun can open the same object again.
void CGameUILogic::_DestroyActivityFun()
{
    if (m_pActivityFunBtn)
        m_pActivityFunBtn->CloseUI();
}

// Reads a question from the message and opens the dialog with it. The payload is only needed
// during this call as far as the hub is concerned: the fields are taken out into locals first.
void CGameUILogic::_CreateSureCancel(const void* payload, unsigned int length)
{
    // An open dialog keeps its question; the new one is not read.
    if (m_pSureCancelFrame)
        return;
    // Each field is read in its own statement because the parser moves forward with every read.
    // The message order is int, 64-bit id, 8-bit flag, string. Written as arguments of one call,
    // the reads could run in any order the compiler picks, and the fields would be mixed up.
    CDataParse parser(payload, length);
    const int a = parser.ReadINT();
    const unsigned long long id = parser.ReadINT_64();
    const unsigned char flag = parser.ReadINT8();
    const std::string text = parser.ReadString();
    // Init wants the text first although it is the last field in the message. The order of the
    // reads follows the message and the order here follows the panel, so the two must not be
    // aligned with each other.
    pr::Row<pr::Init>::Create(m_pSureCancelFrame, text, a, id, flag);
}

namespace {
// The six fields of a team question: two ids, a name, two ints and a text.
struct STeamQuestion {
    // The order of these members is the order of the fields in the message. C++ initialises
    // members in the order they are declared, whatever the initialiser list says, so moving one
    // member changes which bytes it receives.
    unsigned long long id1;
    unsigned long long id2;
    std::string name;
    int a;
    int b;
    std::string text;

    // Reads the whole question by constructing it: id1 takes the first 64 bits, id2 the next, then
    // come the name, a, b and the text. explicit keeps a parser from turning into a question
    // unnoticed, which would consume its data.
    explicit STeamQuestion(CDataParse& parser)
        : id1(parser.ReadINT_64()), id2(parser.ReadINT_64()), name(parser.ReadString()),
          a(parser.ReadINT()), b(parser.ReadINT()), text(parser.ReadString())
    {
    }
};
} // namespace

// Opens the agree-or-refuse dialog for a team question. It reads the same six fields as
// _CreatTeamNotice but fills another member, so both windows can be open at the same time.
void CGameUILogic::_CreatAgreeRefuse(const void* payload, unsigned int length)
{
    // The test comes before the parser is made, so a second question is dropped while the first is
    // still on screen. It is not queued, and the sender gets no answer from here.
    if (m_pAgreeRefuseFrame)
        return;
    CDataParse parser(payload, length);
    // The struct fixes the order of the reads. Putting the six reads straight into the call below
    // would leave their order to the compiler.
    const STeamQuestion q(parser);
    // The two ids share a type, and so do a and b, so the compiler would not notice if a pair were
    // swapped here. Keep the order of the struct.
    pr::Row<pr::Init>::Create(m_pAgreeRefuseFrame, q.id1, q.id2, q.name, q.a, q.b, q.text);
}

// Shares the message layout of STeamQuestion with _CreatAgreeRefuse. A change of that layout has
// to fit both messages, or this one needs a struct of its own.
void CGameUILogic::_CreatTeamNotice(const void* payload, unsigned int length)
{
    // The first notice stays until it is destroyed; one that arrives in the meantime is ignored
    // unread.
    if (m_pTeamNotice)
        return;
    CDataParse parser(payload, length);
    const STeamQuestion q(parser);
    pr::Row<pr::Init>::Create(m_pTeamNotice, q.id1, q.id2, q.name, q.a, q.b, q.text);
}

// Opens the invitation to a zone. The decoding lives in SZoneTeamInvite::Read, so this function
// knows the fields by name only and not their order in the message.
void CGameUILogic::_CreateZoneTeamNotice(const void* payload, unsigned int length)
{
    SZoneTeamInvite invite;
    // The order of the two tests saves work: with a notice already up, || stops at once and Read
    // is not called. If Read reports failure the invite is dropped, and no window opens with
    // half-filled fields.
    if (m_pZoneTeamNotice || !invite.Read(payload, length))
        return;
    // nDecideSeconds and nEntrySeconds are both passed as plain numbers, the decision time first.
    // Swapping them would compile and give the notice the wrong two times.
    pr::Row<pr::Init>::Create(m_pZoneTeamNotice, invite.llInviter, invite.strInviter, invite.nZoneId,
                              invite.nDecideSeconds, invite.nEntrySeconds);
}

void CGameUILogic::_CreateZoneBullNotice(const void* payload, unsigned int length)
{
    // A notice already on screen keeps its value; the newer one is not read.
    if (m_pZoneBullNotice)
        return;
    CDataParse parser(payload, length);
    // The message is a single int, passed on to the panel as it is, with no check of its range
    // here.
    const int value = parser.ReadINT();
    pr::Row<pr::Init>::Create(m_pZoneBullNotice, value);
}

// Adds the run time to the reward message before the panel sees it. The time comes from another
// panel, m_pscenarioZoneTimeUI, so the reward has to be created while that timer still exists;
// after it is destroyed the cards get 0.
void CGameUILogic::_CreateScenariozoneShowRewardUI(const void* payload, unsigned int length)
{
    // The cards show the time the zone took, when its timer is up.
    const float seconds = m_pscenarioZoneTimeUI ? m_pscenarioZoneTimeUI->GetTotalTime() : 0.f;
    // The payload goes to the panel unread, and Init does the decoding. The extra step named here,
    // DestroyExtra, matches the destroy row of m_pShowReward in the table; change both together so
    // the panel is torn down the same way on either path.
    pr::Row<pr::Init, pr::Keep, pr::DestroyExtra>::Create(m_pShowReward, payload, length, seconds);
}

// Takes values that are already decoded, so there is no parser and nothing to check here. The
// destroy belonging to it is a row in the table.
void CGameUILogic::CreateNingQuanLuNoticeLogic(const std::string& text, int a, int b)
{
    // a and b have the same type and are told apart only by their place. Init receives them in the
    // order the caller gave.
    pr::Row<pr::Init>::Create(m_pNingQuanLuNotice, text, a, b);
}

void CGameUILogic::CreateMarryLogic()
{
    // The unlock events may come more than once: one marriage logic.
    if (!CMarriageLogic::GetInstance())
        new CMarriageLogic();
}

// Ends the marriage logic that CreateMarryLogic started. The hub keeps no pointer to it, so both
// functions work through GetInstance.
void CGameUILogic::DestroyMarryLogic()
{
    // Deleting a null pointer does nothing in C++, so a call without a marriage logic, for example
    // before the function was unlocked, needs no test.
    delete CMarriageLogic::GetInstance();
}

// Starts the classic battle logic and asks it for its information. Like the marriage logic it has
// no hub member and is found through GetInstance.
void CGameUILogic::CreateBattleLogic()
{
    // An instance that exists is left as it is, and its information is not requested again. A
    // caller that wants newer data has to ask the instance itself.
    if (CClassicBattleLogic::GetInstance())
        return;
    CClassicBattleLogic* battle = new CClassicBattleLogic();
    // Called on the new object only, so a newly created logic starts with one request and repeated
    // creates add none.
    battle->GetBattleInfo(false);
}

void CGameUILogic::DestroyBattleLogic()
{
    // No test for null is needed, since delete accepts a null pointer. Pointers that other code
    // took from GetInstance earlier must not be used after this.
    delete CClassicBattleLogic::GetInstance();
}

// The type is passed through to Init and chooses nothing here. With Keep, asking for another type
// while the panel is open does not switch it; the panel has to be destroyed first.
void CGameUILogic::CreateProtectLectionUI(EAMULETUI_Type type)
{
    // DestroyExtra is also named in the destroy row of m_pProtectLectionUI. The two have to agree,
    // or the panel would be torn down differently depending on which path removes it.
    pr::Row<pr::Init, pr::Keep, pr::DestroyExtra>::Create(m_pProtectLectionUI, type);
}

void CGameUILogic::CreateRechargeBtn()
{
    // Only one channel offers the button; without login data it is shown.
    CLoginData* login = CLoginData::GetInstance();
    // Leaves only when login data exists and names another channel. The three cases are: no login
    // data, button built; platform equal to kRechargeBtnChannel, button built; any other platform,
    // nothing built.
    if (login && login->m_nPlatformId != kRechargeBtnChannel)
        return;
    // CreateUIResult is a set-up whose result counts, as _CreateUnenoughUI shows by testing it.
    // m_pRecharge should therefore be tested before use even right after this call.
    pr::Row<pr::CreateUIResult>::Create(m_pRecharge);
}

// One entry point with two jobs. With true it opens the request list; with false it opens nothing
// and only sends a request, so the caller cannot expect m_pSCBZRequestList to be set afterwards.
void CGameUILogic::CreateSCBZLIST(bool flag)
{
    // The list is opened without data being passed in, so this path is meant for when the answer
    // to the request has arrived.
    if (flag) {
        pr::Row<pr::Init>::Create(m_pSCBZRequestList);
        return;
    }
    // false asks the server for the help requests of the selected zone; the list
    // opens on the answer.
    CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
    // The zone id comes from this object. Without it there is no zone to ask about, and nothing is
    // sent.
    if (!sandField)
        return;
    CDataBuff request;
    // The order of the pushes is the layout of the packet: the message id comes first, then the
    // zone. The server reads them by position, so a new field must not be put between or before
    // these two.
    request.PushInt(MsgId::kSandFieldHelpList);
    // The selection is read at the moment of sending. If the player picks another zone before the
    // answer comes, the answer still belongs to the zone sent here.
    request.PushInt(sandField->GetSelectZoneID());
    // Data and length are taken from the buffer after both pushes, so they cover the complete
    // packet. The buffer is a local and ends with this function.
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// Written out by hand because Destroy takes a flag here, which the plain destroy rows of the table
// do not pass. The flag is handed through unchanged.
void CGameUILogic::DestorySCBZLIST(bool flag)
{
    CSCBZRequestList* list = m_pSCBZRequestList;
    if (!list)
        return;
    // The member is cleared before Destroy runs. If Destroy leads back into this function, that
    // inner call finds null and returns, so the list is deleted once. Code that runs during
    // Destroy also sees the list as already gone.
    m_pSCBZRequestList = nullptr;
    // Has to come before the delete: it is a call on the object, which must still be alive to
    // close its window.
    list->Destroy(flag);
    delete list;
}

// Follows the same pattern as _CreateUserCenter: a settings switch can suppress the button, and
// the check is made only when the button is created.
void CGameUILogic::_CreateFlowersLogic()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // The null test comes first in the condition, so the switch is read only on an existing
    // object. Without settings the button is built.
    if (settings && settings->GetHideQXSH())
        return;
    // Init is used here and not InitResult as in _CreateUserCenter. Pick the policy by the method
    // the panel offers when copying this pattern for another button.
    pr::Row<pr::Init>::Create(m_pFlowersBtn);
}

// Opens the tip for one type, read from the message. The table holds only its destroy, because the
// row macros shown there do not log and drop a short payload in the way this function does.
void CGameUILogic::CreateFourBeastsTipsUI(const void* payload, unsigned int length)
{
    CDataParse parser(payload, length);
    const int type = parser.ReadINT();
    // Tested before the type is used. A payload too short for the int would otherwise open a tip
    // for a number the server never sent.
    if (parser.Failed()) {
        // The log line gives the received length, so a cut message can be told from a wrong one:
        // an empty payload reads "10144 of 0 bytes cut short, dropped".
        ReportNoFileInfo("10144 of %u bytes cut short, dropped", length);
        return;
    }
    // The type is an argument of the set-up, so a tip for another type needs a new set-up and not
    // just a new value in the hub.
    pr::Row<pr::CreateUIResult>::Create(m_pFourBeastsTipsUI, type);
}

// Pairs with DestoryGaiMingKaMainUI, which shows the button again. Opening the panel by another
// way would leave the button visible, and removing it by another way would leave the button
// hidden.
void CGameUILogic::CreateGaiMingKaMainUI()
{
    // The rename button hides behind the main panel, also when that is already open.
    if (m_pGaiMingBtn)
        m_pGaiMingBtn->SetFormShow(false);
    // Runs after the button is hidden and does not change that: the button's state does not depend
    // on whether the row builds a panel or finds one already there.
    pr::Row<pr::StaticCreate>::Create(m_pGaiMingKaMainUI);
}

void CGameUILogic::DestoryGaiMingKaMainUI()
{
    // The panel goes first and the button comes back after it, the reverse of the order in
    // CreateGaiMingKaMainUI. The button is therefore not shown while the panel still covers its
    // place.
    pr::Remove<pr::NoExtra>(m_pGaiMingKaMainUI);
    if (m_pGaiMingBtn)
        m_pGaiMingBtn->SetFormShow(true);
}

// ---- kill-boss messages and the showcase's skill row ----

void CGameUILogic::_OnKillBossActivityMsg(unsigned int id, const void* payload, unsigned int length)
{
    // The logic is made by the first message that needs it and then kept in m_pKillBoss, so later
    // messages reach the same object and find the state left by earlier ones. No separate create
    // call is needed before the first message.
    if (!m_pKillBoss)
        m_pKillBoss = new CKillBoss();
    // Id, payload and length are forwarded untouched, including on the call that has just created
    // the object: the first message is processed and not used up by the creation.
    m_pKillBoss->MsgProc(id, payload, length);
}

// The showcase owns no panel of its own here. It borrows two HUD parts, the skill grid and
// m_pNeiLiDunLogic's panel, through the hub's ordinary create functions, so a change to those
// functions also changes the showcase.
void CGameUILogic::CreateExhibitUI()
{
    _CreateSkillGridUI();
    _CreatNeiLiDunUI();
}

// Takes down the same two parts that CreateExhibitUI puts up. If a part is added to one of these
// functions it has to be added to the other, or it stays on screen after the showcase ends.
void CGameUILogic::DestoryExhibitUI()
{
    _DestroySkillGridUI();
    _DestroyNeiLiDunUI();
}

// 320: an open tip is deleted outright and a new one made with the shortfall; a tip
// that cannot be made (or is switched off) is noted in the class log and leaves nothing.
void CGameUILogic::_CreateUnenoughUI(const void* payload, unsigned int length)
{
    ::Dax::panelrow::Remove< ::Dax::panelrow::NoExtra>(m_pMoneyUnenoughTipUI);
    // Build comes after the removal, so the member is free for the new tip. The raw payload goes
    // to the panel, which reads the shortfall itself. A false result ends in a log line only:
    // nothing is retried, and the player sees no tip for this message.
    if (!::Dax::panelrow::Build< ::Dax::panelrow::CreateUIResult>(m_pMoneyUnenoughTipUI, payload, length))
        Sarnik::CLog::Log("CGameUILogic.log", "CGameUILogic::_CreateUnenoughUI create MoneyUnenoughUI failed!!!");
}

} // namespace Dax
