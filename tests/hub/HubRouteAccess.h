/*
 * Gives tests a by-name view of the hub's panel pointers and a way to create, fetch and delete the
 * panels behind them. Panels builds a map from class name to address, and Panel and Knows are
 * lookups in a fresh copy of it. Make and Of reach a single member with its real type, through the
 * member pointers that the small getters at the end return. DropPanels clears a hub through Drop
 * and should run while that hub is still alive. The hub holds all the state, so a change made
 * through one method shows in the next call of another.
 */
#pragma once
// The hub's panel members by class name, for the routing tests: which panels exist
// after a message (the hub keeps one pointer per panel, null while it is absent).

#include <map>
#include <string>

#include "Logic/GameUI/CGameUILogic.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/TaskUI/CombineRequest.h"
#include "Activity/TaskUI/GatherUI.h"
#include "Activity/TaskUI/OneKeyRiChang.h"
#include "Activity/TaskUI/RankTaskNotice.h"
#include "Activity/TaskUI/RankTaskUI/RankTaskUI.h"
#include "Activity/TaskUI/TaoFaPrompt.h"
#include "Activity/TaskUI/TaskRequest.h"
#include "Activity/TaskUI/TaskTrackShow.h"
#include "Activity/TaskUI/TaskUI.h"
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
#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/AutoMachine/CAutoSellSetUI.h"
#include "Logic/AutoMachine/CPlugSetUI.h"
#include "Logic/BecomeStrong/BecomeStrong.h"
#include "Logic/Buff/BuffLogic.h"
#include "Logic/Buff/DeBuffLogic.h"
#include "Logic/Challenge/Challenge.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/Challenge/Result.h"
#include "Logic/Challenge/qxljzc.h"
#include "Logic/Challenge/zhandouUI.h"
#include "Logic/ChangeName/GaiMingKaMainUI.h"
#include "Logic/ChangeName/GaiMingUI.h"
#include "Logic/CharacterPanel/RoleAttrItemUI.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/ChatLogic/ChatForm.h"
#include "Logic/ChatLogic/ChatPrompt.h"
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
#include "Logic/DaZuo/DaZuoUILogic.h"
#include "Logic/DaZuo/DoubleSelctUILogic.h"
#include "Logic/DaZuo/NingDanLogic.h"
#include "Logic/DaZuo/NingQuanLuNotice.h"
#include "Logic/DebugCommand/CmdDisplay.h"
#include "Logic/DebugCommand/CommondMgr.h"
#include "Logic/DianJiangChun/DianJiangChunUI.h"
#include "Logic/DownloadReward/CLoadResRewardUI.h"
#include "Logic/EquipLogic/BuyItem.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "Logic/EquipLogic/Melting.h"
#include "Logic/EquipLogic/StrengthBlessTipsUI.h"
#include "Logic/EquipLogic/StrengthLogic.h"
#include "Logic/FourBeasts/FourBeastsTipsUI.h"
#include "Logic/Friend/AddFriendsLogic.h"
#include "Logic/Friend/FriendNotice.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/GameUI/CFaceBookButton.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/HiddenWeapon/HiddenWeaponBlessTipsUI.h"
#include "Logic/HiddenWeapon/HiddenWeaponIco.h"
#include "Logic/HiddenWeapon/HiddenWeaponSkillLearnUI.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Mail/MailLogic.h"
#include "Logic/MainLogicUI/AddNewEquip.h"
#include "Logic/MainLogicUI/AddNewItem.h"
#include "Logic/MainLogicUI/ChatBtnLogic.h"
#include "Logic/MainLogicUI/CountryBtn.h"
#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"
#include "Logic/MainLogicUI/FightBatter.h"
#include "Logic/MainLogicUI/FirstRechargeBtn.h"
#include "Logic/MainLogicUI/FlowersBtn.h"
#include "Logic/MainLogicUI/GaiMingBtn.h"
#include "Logic/MainLogicUI/GuildButton.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/HorseBtn.h"
#include "Logic/MainLogicUI/LevelUpTipsUI.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/MainLogicUI/MasterHeadLogic.h"
#include "Logic/MainLogicUI/MultiRechargeBtn.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/PKModeChangeLogic.h"
#include "Logic/MainLogicUI/PKModeLogic.h"
#include "Logic/MainLogicUI/PlugBtnLogic.h"
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"
#include "Logic/MainLogicUI/SitBtnLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Logic/MainLogicUI/ToBeVipBtn.h"
#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"
#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftBtn.h"
#include "Logic/MainLogicUI/TopUI/LoginGiftUI.h"
#include "Logic/MapLogic/TransferLogic.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Mount/HorseLogic.h"
#include "Logic/NpcDialog/FuncNpcUI.h"
#include "Logic/NpcDialog/TaskNpcUI.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/OthersHead/NearInfoLogic.h"
#include "Logic/OthersHead/OthersHeadUILogic.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Package/BatchUseItem.h"
#include "Logic/Package/ProPackageUI.h"
#include "Logic/Package/UniversalNotice.h"
#include "Logic/Pet/PetReliveUILogic.h"
#include "Logic/Pet/PetUILogic.h"
#include "Logic/Pet/PetViewBeautyGirl.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "Logic/ProtectLection/CheckupResultUI.h"
#include "Logic/ProtectLection/CheckupUI.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"
#include "Logic/QiXiFlowers/QiXiFlowersUI.h"
#include "Logic/RankingList/RankingList.h"
#include "Logic/RoleArrow/ArrowUI.h"
#include "Logic/Setting/CSettingUI.h"
#include "Logic/Shop/BuyConfirm.h"
#include "Logic/Shop/BuyGold.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Logic/Shop/FirstRechargeUI.h"
#include "Logic/Shop/MoneyUnenoughTipUI.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/Shop/PayUI.h"
#include "Logic/Shop/Recharge.h"
#include "Logic/Shop/SellConfirm.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Shop/ShopUI.h"
#include "Logic/Skill/AddSkillUI.h"
#include "Logic/Skill/GetZhenQiPath.h"
#include "Logic/Skill/RealmBlessTip.h"
#include "Logic/Skill/SkillChangeUI.h"
#include "Logic/Skill/SkillGridUI.h"
#include "Logic/Skill/SkillUI.h"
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
#include "Logic/Vip/VipShopUI.h"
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
#include "Logic/zone/MiGongDir.h"
#include "Logic/zone/MiGongPassUI.h"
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
#include "Message/MsgRoute.h"
#include "SDK/core/CDataParse.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/CPresageUI.h"
#include "ShowObject/CProphetNotifyUI.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/CMessageBox.h"

namespace Dax {

// Nothing is stored here: the methods are static and work on the hub or the member they are
// handed. Members are named directly, so renaming or removing one in the hub stops this header
// from compiling instead of quietly changing a test result. A new panel member needs a row in
// Panels to be visible by name and a line in DropPanels to be deleted with the others; the
// compiler reminds nobody of either.
class CGameUILogicRouteAccess {
public:
    // Takes the pointer by reference, so the hub's own member is cleared and not a copy of it. T
    // is deduced from the member's declared type, and delete has to see the full definition of
    // that type to run its destructor. This is why the header includes the panel headers and does
    // not make do with forward declarations.
    template <class T>
    static void Drop(T*& member)
    {
        // The address is kept in a local because the next statement wipes the only other copy this
        // function has.
        T* panel = member;
        // Cleared before the delete, not after: a panel destructor that reaches back to the hub
        // then finds null in this member and not the address of an object that is half gone. The
        // null also stays behind, so later code that tests or deletes the member meets no dangling
        // pointer.
        member = nullptr;
        // Deleting null does nothing, so callers need not check whether the panel was ever made,
        // and dropping the same member twice is harmless.
        delete panel;
    }

    // Every panel member by its class name; the ten skill slots as "CSkillGridUI#<slot>".
    static std::map<std::string, const void*> Panels(const CGameUILogic& h)
    {
        // A snapshot of addresses, taken anew on each call. Null members get a row too, so the set
        // of keys is the same whichever panels exist; a test can compare a map from before a
        // message with one from after it, and a key whose value went from null to an address is a
        // panel that was made. The keys are typed by hand, and a map keeps one row per key: a
        // copied row with its old name would drop out without an error. As const void* the values
        // serve for null and identity checks, not for calls on the panel.
        std::map<std::string, const void*> panels = {
            {"CRoleUILogic", h.m_pRoleUILogic},
            {"CLineMapUILogic", h.m_pLineMapUILogic},
            {"CActivityBtnUILogic", h.m_pActivityBtnUILogic},
            {"CExperienceArticleUILogic", h.m_pExperienceArticleUILogic},
            {"CBackPackageUILogic", h.m_pBackPackageUILogic},
            {"CPetUILogic", h.m_pPetUILogic},
            {"CPetReliveUILogic", h.m_pPetReliveUILogic},
            {"CChatForm", h.m_pChatForm},
            {"CChatPrompt", h.m_pChatPrompt},
            {"COthersHeadUILogic", h.m_pOthersHeadUILogic},
            {"CDoubleSelctUILogic", h.m_pDoubleSelctUILogic},
            {"CDaZuoUILogic", h.m_pDaZuoUILogic},
            {"CShopUI", h.m_pShopUI},
            {"CVipShopUI", h.m_pVipShopUI},
            {"CBuyConfirm", h.m_pBuyConfirm},
            {"CTaskUI", h.m_pTaskUI},
            {"CFuncNpcUI", h.m_pFuncNpcUI},
            {"CTaskNpcUI", h.m_pTaskNpcUI},
            {"CGatherUI", h.m_pGatherUI},
            {"CPlugSetUI", h.m_pPlugSetUI},
            {"CAutoSellSetUI", h.m_pAutoSellSetUI},
            {"CPlugBtnLogic", h.m_pPlugBtnLogic},
            {"CSettingUI", h.m_pSettingUI},
            {"CPlayerDieUI", h.m_pPlayerDieUI},
            {"CSkillUI", h.m_pSkillUI},
            {"CAddSkillUI", h.m_pAddSkillUI},
            {"CMasterHeadLogic", h.m_pMasterHeadLogic},
            {"CTaskTrackShow", h.m_pTaskTrackShow},
            {"CTiaoyueLogic", h.m_pTiaoyueLogic},
            {"CNeiLiDunLogic", h.m_pNeiLiDunLogic},
            {"CChatBtnLogic", h.m_pChatBtnLogic},
            {"CBuffLogic", h.m_pBuffLogic},
            {"CDeBuffLogic", h.m_pDeBuffLogic},
            {"CPKModeLogic", h.m_pPKModeLogic},
            {"CSitBtnLogic", h.m_pSitBtnLogic},
            {"CTransferLogic", h.m_pTransferLogic},
            {"CAutoSellBag", h.m_pAutoSellBag},
            {"CTaoFaPrompt", h.m_pTaoFaPrompt},
            {"CPKModeChangeLogic", h.m_pPKModeChangeLogic},
            {"CHorseBtn", h.m_pHorseBtn},
            {"CUserCenter", h.m_pUserCenter},
            {"CGuildButton", h.m_pGuildButton},
            {"CHorseLogic", h.m_pHorseLogic},
            {"COneKeyRiChang", h.m_pOneKeyRiChang},
            {"CTaskRequest", h.m_pTaskRequest},
            {"CCombineRequest", h.m_pCombineRequest},
            {"CProPackageUI", h.m_pProPackageUI},
            {"CNearInfoLogic", h.m_pNearInfoLogic},
            {"CFirstRechargeUI", h.m_pFirstRechargeUI},
            {"CFirstRechargeBtn", h.m_pFirstRechargeBtn},
            {"CToBeVipBtn", h.m_pToBeVipBtn},
            {"CMoneyUnenoughTipUI", h.m_pMoneyUnenoughTipUI},
            {"CBecomeStrong", h.m_pBecomeStrong},
            {"CDianJiangChunUI", h.m_pDianJiangChunUI},
            {"CGetBeautyGirlUI", h.m_pGetBeautyGirlUI},
            {"CSignGetBeautyGirlUI", h.m_pSignGetBeautyGirlUI},
            {"CBuyBeautyGirlUI", h.m_pBuyBeautyGirlUI},
            {"CStoreUI", h.m_pStoreUI},
            {"CGetZhenQiPath", h.m_pGetZhenQiPath},
            {"CRealmBlessTip", h.m_pRealmBlessTip},
            {"CMessageBox", h.m_pMessageBox},
            {"CAddNewEquip", h.m_pAddNewEquip},
            {"CFightBatter", h.m_pFightBatter},
            {"CAddNewItem", h.m_pAddNewItem},
            {"CLineBtnUI", h.m_pLineBtnUI},
            {"CLevelUpTipsUI", h.m_pLevelUpTipsUI},
            {"CActivityRoomUI", h.m_pActivityRoomUI},
            {"CCountryBtn", h.m_pCountryBtn},
            {"CFlowersBtn", h.m_pFlowersBtn},
            {"CLoginGiftBtn", h.m_pLoginGiftBtn},
            {"CLoginGiftUI", h.m_pLoginGiftUI},
            {"CCountryInterface", h.m_pCountryInterface},
            {"CEpalaceHuntUI", h.m_pEpalaceHuntUI},
            {"CBuyGold", h.m_pBuyGold},
            {"CPayUI", h.m_pPayUI},
            {"CStrengthLogic", h.m_pStrengthLogic},
            {"CGemLogic", h.m_pGemLogic},
            {"CScenarioZoneUINew", h.m_pScenarioZoneUINew},
            {"CScenarioZoneQuitUI", h.m_pScenarioZoneQuitUI},
            {"CscenarioZoneTimeUI", h.m_pscenarioZoneTimeUI},
            {"CScenarioZoneMonsterUI", h.m_pScenarioZoneMonsterUI},
            {"CShowReward", h.m_pShowReward},
            {"CZoneTeamNotice", h.m_pZoneTeamNotice},
            {"CScenarioZoneQuitBox", h.m_pScenarioZoneQuitBox},
            {"CSwordPositionalUI", h.m_pSwordPositionalUI},
            {"CScenarioZoneAutoChallengeUI", h.m_pScenarioZoneAutoChallengeUI},
            {"CZoneAutoReward", h.m_pZoneAutoReward},
            {"CFloodZoneUI", h.m_pFloodZoneUI},
            {"CFloodZoneAdapterUI", h.m_pFloodZoneAdapterUI},
            {"CCycleMainPanel", h.m_pCycleMainPanel},
            {"CCycleActivityBuy", h.m_pCycleActivityBuy},
            {"CCycleActivity", h.m_pCycleActivity},
            {"CProtectLectionUI", h.m_pProtectLectionUI},
            {"CCheckupUI", h.m_pCheckupUI},
            {"CCheckupResultUI", h.m_pCheckupResultUI},
            {"CHoliday", h.m_pHoliday},
            {"CHolidayButton", h.m_pHolidayButton},
            {"CCycleImformation", h.m_pCycleImformation},
            {"CPresageUI", h.m_pPresageUI},
            {"CCountDownTimeUI", h.m_pCountDownTimeUI},
            {"CHiddenWeaponSkillLearnUI", h.m_pHiddenWeaponSkillLearnUI},
            {"CHiddenWeaponIco", h.m_pHiddenWeaponIco},
            {"CDiscountActivityUI", h.m_pDiscountActivityUI},
            {"CDiscountActivityButton", h.m_pDiscountActivityButton},
            {"COpenServerButton", h.m_pOpenServerButton},
            {"CActivityFunBtn", h.m_pActivityFunBtn},
            {"CTeamMainUI", h.m_pTeamMainUI},
            {"CRankingList", h.m_pRankingList},
            {"CSureCancelFrame", h.m_pSureCancelFrame},
            {"CKillBoss", h.m_pKillBoss},
            {"CZoneActivityInfo", h.m_pZoneActivityInfo},
            {"CDaxFengGuYunUI", h.m_pDaxFengGuYunUI},
            {"CXianTianBaGuaUI", h.m_pXianTianBaGuaUI},
            {"CChallenge", h.m_pChallenge},
            {"CzhandouUI", h.m_pzhandouUI},
            {"CResult", h.m_pResult},
            {"CCountryBattleRule", h.m_pCountryBattleRule},
            {"CCountryBattleInfo", h.m_pCountryBattleInfo},
            {"CCountryEnter", h.m_pCountryEnter},
            {"CCountryRank", h.m_pCountryRank},
            {"CBattleCar", h.m_pBattleCar},
            {"CCountryRankBtn", h.m_pCountryRankBtn},
            {"CTeam", h.m_pTeam},
            {"CAgreeRefuseFrame", h.m_pAgreeRefuseFrame},
            {"CTeamNotice", h.m_pTeamNotice},
            {"CAddTeamMemberUI", h.m_pAddTeamMemberUI},
            {"CJiaoChangRankUI", h.m_pJiaoChangRankUI},
            {"CJiaoChangResultUI", h.m_pJiaoChangResultUI},
            {"CMemNoticeUI", h.m_pMemNoticeUI},
            {"CLoadResRewardUI", h.m_pLoadResRewardUI},
            {"COpenServerMain", h.m_pOpenServerMain},
            {"CStallLogic", h.m_pStallLogic},
            {"CToBeVipUI", h.m_pToBeVipUI},
            {"CReceiveVipRewards", h.m_pReceiveVipRewards},
            {"CZoneBullNotice", h.m_pZoneBullNotice},
            {"CMailLogic", h.m_pMailLogic},
            {"CBuyItem", h.m_pBuyItem},
            {"CTransactionLogic", h.m_pTransactionLogic},
            {"CRankTaskUI", h.m_pRankTaskUI},
            {"CGodTree", h.m_pGodTree},
            {"CBatchUseItem", h.m_pBatchUseItem},
            {"CAddFriendsLogic", h.m_pAddFriendsLogic},
            {"CFriendNotice", h.m_pFriendNotice},
            {"CSystemTimeUI", h.m_pSystemTimeUI},
            {"CSeeOtherInfo", h.m_pSeeOtherInfo},
            {"CMelting", h.m_pMelting},
            {"CRaceIslandLogic", h.m_pRaceIslandLogic},
            {"CMiGongPassUI", h.m_pMiGongPassUI},
            {"CMiGongDir", h.m_pMiGongDir},
            {"CSellConfirm", h.m_pSellConfirm},
            {"CRankTaskNotice", h.m_pRankTaskNotice},
            {"CProphetNotifyUI", h.m_pProphetNotifyUI},
            {"CGetBeautyByPhoneUI", h.m_pGetBeautyByPhoneUI},
            {"CConsumeConfirm", h.m_pConsumeConfirm},
            {"CCountryVote", h.m_pCountryVote},
            {"CCommondMgr", h.m_pCommondMgr},
            {"CSevenWarriorUI", h.m_pSevenWarriorUI},
            {"CCmdDisplay", h.m_pCmdDisplay},
            {"CMultiCharge", h.m_pMultiCharge},
            {"CArrowUI", h.m_pArrowUI},
            {"CSkillChangeUI", h.m_pSkillChangeUI},
            {"CUniversalNotice", h.m_pUniversalNotice},
            {"CMultiRechargeBtn", h.m_pMultiRechargeBtn},
            {"CNingQuanLuNotice", h.m_pNingQuanLuNotice},
            {"CNingDanLogic", h.m_pNingDanLogic},
            {"CSkillBookUseUI", h.m_pSkillBookUseUI},
            {"CPetViewBeautyGirl", h.m_pPetViewBeautyGirl},
            {"CZoneDescTips", h.m_pZoneDescTips},
            {"CLegendWeaponUI", h.m_pLegendWeaponUI},
            {"CStarArrayMergeStoneUI", h.m_pStarArrayMergeStoneUI},
            {"CStarArrayBlessTipsUI", h.m_pStarArrayBlessTipsUI},
            {"CCloakBlessTipsUI", h.m_pCloakBlessTipsUI},
            {"CHiddenWeaponBlessTipsUI", h.m_pHiddenWeaponBlessTipsUI},
            {"CCloakStoneMergeUI", h.m_pCloakStoneMergeUI},
            {"CStrengthBlessTipsUI", h.m_pStrengthBlessTipsUI},
            {"CRecharge", h.m_pRecharge},
            {"CMeihuaUI", h.m_pMeihuaUI},
            {"CMeiHuaInfo", h.m_pMeiHuaInfo},
            {"CMeihuaBtn", h.m_pMeihuaBtn},
            {"CFaceBookButton", h.m_pFaceBookButton},
            {"CSCBZRequestList", h.m_pSCBZRequestList},
            {"CMinRequestList", h.m_pMinRequestList},
            {"CRoleAttrItemUI", h.m_pRoleAttrItemUI},
            {"CQiXiFlowersUI", h.m_pQiXiFlowersUI},
            {"CFourBeastsTipsUI", h.m_pFourBeastsTipsUI},
            {"CGaiMingBtn", h.m_pGaiMingBtn},
            {"CGaiMingUI", h.m_pGaiMingUI},
            {"CGaiMingKaMainUI", h.m_pGaiMingKaMainUI},
            {"Cqxljzc", h.m_pqxljzc},
        };
        // The slots share one class, so the slot number is what keeps their keys apart: slot 0 is
        // "CSkillGridUI#0", and with ten slots the last is "CSkillGridUI#9". There is no plain
        // "CSkillGridUI" key. The map sorts its keys as text, so iterating over it does not follow
        // the order of the rows above, and a slot 10 would come between #1 and #2.
        for (int slot = 0; slot < CGameUILogic::kSkillGridCount; ++slot)
            panels["CSkillGridUI#" + std::to_string(slot)] = h.m_pSkillGrid[slot];
        return panels;
    }

    // Null has two meanings here: the panel is absent, or the name is no key at all. Panel(h,
    // "CSkillGridUI") gives null even when slot 0 is filled, because the key is "CSkillGridUI#0".
    // A test that expects a panel to be absent should therefore check the name with Knows first,
    // or a typing error would make it pass.
    static const void* Panel(const CGameUILogic& h, const std::string& name)
    {
        // The whole map is built for one lookup, which is fine for tests; a check of many names is
        // cheaper on one map from Panels. The local has to live until the return, as the iterator
        // points into it.
        const std::map<std::string, const void*> panels = Panels(h);
        // A lookup with find leaves the map as it is, while operator[] would add a null row for an
        // unknown name and does not compile on a const map.
        const auto it = panels.find(name);
        // What is returned is a copy of the stored address, so it stays usable after the map is
        // destroyed. It is valid for as long as the hub keeps that panel, and it does not turn
        // null when the panel is deleted later.
        return it == panels.end() ? nullptr : it->second;
    }

    // Tells whether the name is a key, not whether the panel exists: a member that is null still
    // counts 1 and gives true. The answer depends on the rows in Panels and the slot count, so it
    // is the same for any hub.
    static bool Knows(const CGameUILogic& h, const std::string& name) { return Panels(h).count(name) > 0; }

    // Deletes every panel the rows made, last member first, before the hub goes: the
    // hub's own tear-down order is tested with its start-up.
    static void DropPanels(CGameUILogic& h)
    {
        // The slots go first because Panels adds them last. With ten slots the loop runs from 9
        // down to 0; the index has to be signed, since an unsigned one would never fall below zero
        // and the loop would not end.
        for (int slot = CGameUILogic::kSkillGridCount - 1; slot >= 0; --slot)
            Drop(h.m_pSkillGrid[slot]);
        // From here the lines run opposite to the rows in Panels, from its last row towards its
        // first. The map itself cannot drive this: its values are const void*, which carry no type
        // to destroy, and its order is alphabetical. Hence one typed call for each member. A new
        // panel's line belongs at the place that mirrors its row, so that the two lists can still
        // be compared side by side.
        Drop(h.m_pqxljzc);
        Drop(h.m_pGaiMingKaMainUI);
        Drop(h.m_pGaiMingUI);
        Drop(h.m_pGaiMingBtn);
        Drop(h.m_pFourBeastsTipsUI);
        Drop(h.m_pQiXiFlowersUI);
        Drop(h.m_pRoleAttrItemUI);
        Drop(h.m_pMinRequestList);
        Drop(h.m_pSCBZRequestList);
        Drop(h.m_pFaceBookButton);
        Drop(h.m_pMeihuaBtn);
        // This member has a capital H where MeihuaUI and MeihuaBtn have a small one, and the keys
        // in Panels are spelled the same way. Lookups are case sensitive: "CMeiHuaInfo" finds the
        // panel, while "CMeihuaInfo" is an unknown name and reads as null.
        Drop(h.m_pMeiHuaInfo);
        Drop(h.m_pMeihuaUI);
        Drop(h.m_pRecharge);
        Drop(h.m_pStrengthBlessTipsUI);
        Drop(h.m_pCloakStoneMergeUI);
        Drop(h.m_pHiddenWeaponBlessTipsUI);
        Drop(h.m_pCloakBlessTipsUI);
        Drop(h.m_pStarArrayBlessTipsUI);
        Drop(h.m_pStarArrayMergeStoneUI);
        Drop(h.m_pLegendWeaponUI);
        Drop(h.m_pZoneDescTips);
        Drop(h.m_pPetViewBeautyGirl);
        Drop(h.m_pSkillBookUseUI);
        Drop(h.m_pNingDanLogic);
        Drop(h.m_pNingQuanLuNotice);
        Drop(h.m_pMultiRechargeBtn);
        Drop(h.m_pUniversalNotice);
        Drop(h.m_pSkillChangeUI);
        Drop(h.m_pArrowUI);
        // MultiCharge and MultiRechargeBtn are separate members with similar names, and both can
        // also be filled by Make. Their lines here free such an object just like one the hub made
        // itself, as both end up in the same member.
        Drop(h.m_pMultiCharge);
        Drop(h.m_pCmdDisplay);
        Drop(h.m_pSevenWarriorUI);
        Drop(h.m_pCommondMgr);
        Drop(h.m_pCountryVote);
        Drop(h.m_pConsumeConfirm);
        Drop(h.m_pGetBeautyByPhoneUI);
        Drop(h.m_pProphetNotifyUI);
        Drop(h.m_pRankTaskNotice);
        Drop(h.m_pSellConfirm);
        Drop(h.m_pMiGongDir);
        Drop(h.m_pMiGongPassUI);
        Drop(h.m_pRaceIslandLogic);
        Drop(h.m_pMelting);
        Drop(h.m_pSeeOtherInfo);
        Drop(h.m_pSystemTimeUI);
        Drop(h.m_pFriendNotice);
        Drop(h.m_pAddFriendsLogic);
        Drop(h.m_pBatchUseItem);
        Drop(h.m_pGodTree);
        Drop(h.m_pRankTaskUI);
        Drop(h.m_pTransactionLogic);
        Drop(h.m_pBuyItem);
        Drop(h.m_pMailLogic);
        Drop(h.m_pZoneBullNotice);
        Drop(h.m_pReceiveVipRewards);
        Drop(h.m_pToBeVipUI);
        Drop(h.m_pStallLogic);
        Drop(h.m_pOpenServerMain);
        Drop(h.m_pLoadResRewardUI);
        Drop(h.m_pMemNoticeUI);
        Drop(h.m_pJiaoChangResultUI);
        Drop(h.m_pJiaoChangRankUI);
        Drop(h.m_pAddTeamMemberUI);
        Drop(h.m_pTeamNotice);
        Drop(h.m_pAgreeRefuseFrame);
        Drop(h.m_pTeam);
        Drop(h.m_pCountryRankBtn);
        Drop(h.m_pBattleCar);
        Drop(h.m_pCountryRank);
        Drop(h.m_pCountryEnter);
        Drop(h.m_pCountryBattleInfo);
        Drop(h.m_pCountryBattleRule);
        Drop(h.m_pResult);
        Drop(h.m_pzhandouUI);
        Drop(h.m_pChallenge);
        Drop(h.m_pXianTianBaGuaUI);
        Drop(h.m_pDaxFengGuYunUI);
        Drop(h.m_pZoneActivityInfo);
        Drop(h.m_pKillBoss);
        Drop(h.m_pSureCancelFrame);
        Drop(h.m_pRankingList);
        Drop(h.m_pTeamMainUI);
        Drop(h.m_pActivityFunBtn);
        Drop(h.m_pOpenServerButton);
        Drop(h.m_pDiscountActivityButton);
        Drop(h.m_pDiscountActivityUI);
        Drop(h.m_pHiddenWeaponIco);
        Drop(h.m_pHiddenWeaponSkillLearnUI);
        Drop(h.m_pCountDownTimeUI);
        Drop(h.m_pPresageUI);
        Drop(h.m_pCycleImformation);
        // Position in the list decides the order, not a rule about buttons and windows: here
        // HolidayButton goes before Holiday, while further down LoginGiftUI goes before
        // LoginGiftBtn. Sorting such pairs into one pattern would change the order in which the
        // destructors run.
        Drop(h.m_pHolidayButton);
        Drop(h.m_pHoliday);
        Drop(h.m_pCheckupResultUI);
        Drop(h.m_pCheckupUI);
        Drop(h.m_pProtectLectionUI);
        Drop(h.m_pCycleActivity);
        Drop(h.m_pCycleActivityBuy);
        Drop(h.m_pCycleMainPanel);
        Drop(h.m_pFloodZoneAdapterUI);
        Drop(h.m_pFloodZoneUI);
        Drop(h.m_pZoneAutoReward);
        Drop(h.m_pScenarioZoneAutoChallengeUI);
        Drop(h.m_pSwordPositionalUI);
        Drop(h.m_pScenarioZoneQuitBox);
        Drop(h.m_pZoneTeamNotice);
        Drop(h.m_pShowReward);
        Drop(h.m_pScenarioZoneMonsterUI);
        // The small s after the prefix is part of the member's name, and the key in Panels is
        // "CscenarioZoneTimeUI" to match. With a capital S, as in the ScenarioZone members around
        // it, a lookup by name would find nothing.
        Drop(h.m_pscenarioZoneTimeUI);
        Drop(h.m_pScenarioZoneQuitUI);
        Drop(h.m_pScenarioZoneUINew);
        Drop(h.m_pGemLogic);
        Drop(h.m_pStrengthLogic);
        Drop(h.m_pPayUI);
        Drop(h.m_pBuyGold);
        Drop(h.m_pEpalaceHuntUI);
        Drop(h.m_pCountryInterface);
        Drop(h.m_pLoginGiftUI);
        Drop(h.m_pLoginGiftBtn);
        Drop(h.m_pFlowersBtn);
        Drop(h.m_pCountryBtn);
        Drop(h.m_pActivityRoomUI);
        Drop(h.m_pLevelUpTipsUI);
        Drop(h.m_pLineBtnUI);
        Drop(h.m_pAddNewItem);
        Drop(h.m_pFightBatter);
        Drop(h.m_pAddNewEquip);
        Drop(h.m_pRealmBlessTip);
        Drop(h.m_pGetZhenQiPath);
        Drop(h.m_pStoreUI);
        Drop(h.m_pBuyBeautyGirlUI);
        Drop(h.m_pSignGetBeautyGirlUI);
        Drop(h.m_pGetBeautyGirlUI);
        Drop(h.m_pDianJiangChunUI);
        Drop(h.m_pBecomeStrong);
        Drop(h.m_pMoneyUnenoughTipUI);
        Drop(h.m_pToBeVipBtn);
        Drop(h.m_pFirstRechargeBtn);
        Drop(h.m_pFirstRechargeUI);
        // NearInfoLogic, like the other members that have a getter at the end of this class, may
        // hold an object from Make. The test that called Make has nothing to delete itself,
        // provided DropPanels runs afterwards.
        Drop(h.m_pNearInfoLogic);
        Drop(h.m_pProPackageUI);
        Drop(h.m_pCombineRequest);
        Drop(h.m_pTaskRequest);
        Drop(h.m_pOneKeyRiChang);
        Drop(h.m_pHorseLogic);
        Drop(h.m_pGuildButton);
        Drop(h.m_pUserCenter);
        Drop(h.m_pHorseBtn);
        Drop(h.m_pPKModeChangeLogic);
        Drop(h.m_pTaoFaPrompt);
        Drop(h.m_pSitBtnLogic);
        Drop(h.m_pPKModeLogic);
        Drop(h.m_pDeBuffLogic);
        Drop(h.m_pBuffLogic);
        Drop(h.m_pChatBtnLogic);
        Drop(h.m_pNeiLiDunLogic);
        Drop(h.m_pTiaoyueLogic);
        Drop(h.m_pTaskTrackShow);
        Drop(h.m_pMasterHeadLogic);
        Drop(h.m_pAddSkillUI);
        Drop(h.m_pSkillUI);
        Drop(h.m_pPlayerDieUI);
        Drop(h.m_pSettingUI);
        Drop(h.m_pPlugBtnLogic);
        Drop(h.m_pAutoSellSetUI);
        Drop(h.m_pPlugSetUI);
        Drop(h.m_pGatherUI);
        Drop(h.m_pTaskNpcUI);
        Drop(h.m_pFuncNpcUI);
        Drop(h.m_pTaskUI);
        Drop(h.m_pBuyConfirm);
        Drop(h.m_pVipShopUI);
        Drop(h.m_pShopUI);
        Drop(h.m_pDaZuoUILogic);
        Drop(h.m_pDoubleSelctUILogic);
        Drop(h.m_pOthersHeadUILogic);
        Drop(h.m_pChatPrompt);
        Drop(h.m_pChatForm);
        Drop(h.m_pPetReliveUILogic);
        Drop(h.m_pPetUILogic);
        Drop(h.m_pBackPackageUILogic);
        Drop(h.m_pExperienceArticleUILogic);
        Drop(h.m_pActivityBtnUILogic);
        Drop(h.m_pLineMapUILogic);
        // The first row of Panels goes last. The hub object itself is not deleted, and the members
        // dropped above are left null, so a second call finds nothing to do for them. Addresses a
        // test took earlier from Panels, Panel or Of for these members are dangling from here on.
        Drop(h.m_pRoleUILogic);
    }

    // The owners only the hub's start-up makes, put in place for a row that feeds them.
    template <class T>
    static void Make(CGameUILogic& h, T* CGameUILogic::*member)
    {
        // Creates only into an empty member: a panel that is already there stays, with its state,
        // and is not leaked by being overwritten. Calling Make twice thus leaves the first object
        // in place. The constructor is the only thing run on the new panel, so a test that needs
        // further set-up has to do it itself. The inner parentheses are required, because ! binds
        // tighter than .* and would otherwise apply to the hub.
        if (!(h.*member))
            h.*member = new T();
    }
    // The typed counterpart of Panel: the result is a T*, so a test can call the panel's own
    // methods on it. It takes a member pointer in place of a string, which means a wrong name
    // fails at compile time and null can only mean that the panel is absent.
    template <class T>
    static T* Of(const CGameUILogic& h, T* CGameUILogic::*member)
    {
        // Hands out the pointer and not the object; the hub's member still refers to the same
        // panel, so the caller must not delete it. The const on the hub protects the pointer
        // member but not the panel, which can be changed through the result.
        return h.*member;
    }
    // Returns the position of a member within the hub class, not a panel, so it needs no hub and
    // is valid before one exists. Tests combine it with the two templates above: Make(hub,
    // ActivityFunBtn()) fills the member if it is empty, and Of(hub, ActivityFunBtn()) then reads
    // it back. The auto return type takes over the declared panel type, from which Make and Of
    // deduce T, so a changed member type needs no edit here.
    static auto ActivityFunBtn() { return &CGameUILogic::m_pActivityFunBtn; }
    static auto NearInfoLogic() { return &CGameUILogic::m_pNearInfoLogic; }
    static auto FightBatter() { return &CGameUILogic::m_pFightBatter; }
    static auto MultiCharge() { return &CGameUILogic::m_pMultiCharge; }
    static auto MultiRechargeBtn() { return &CGameUILogic::m_pMultiRechargeBtn; }
    // The getter's name leaves out the UI ending that the member has. In a lookup by name the
    // panel is "CActivityRoomUI", with the ending.
    static auto ActivityRoom() { return &CGameUILogic::m_pActivityRoomUI; }
    // The button and the window are two members, and Make accepts either getter. Taking the wrong
    // one of the pair compiles and fills the other member, leaving the intended one null.
    static auto LoginGiftBtn() { return &CGameUILogic::m_pLoginGiftBtn; }
    static auto LoginGiftUI() { return &CGameUILogic::m_pLoginGiftUI; }
    // Each member offered by these getters also has its line in DropPanels, which is what frees an
    // object made through Make. A getter added here needs a member with such a line too.
    static auto BecomeStrong() { return &CGameUILogic::m_pBecomeStrong; }
};

}  // namespace Dax
