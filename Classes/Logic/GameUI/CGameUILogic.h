/*
 * Declares the hub that ties the game world to its user interface. Messages enter through
 * MessageProc, and two static route tables link message ids to handlers that create, destroy or
 * feed a panel. Panels are held through raw pointer members, where null means the panel does not
 * exist at the moment, so code has to test a pointer before using it. Init turns a constructed hub
 * into a running one, marked by m_bInited, and registered listeners bring in hero,
 * function-opening and form events beside the messages. The map m_uiExclude links a form name to
 * its close message and serves the exclusion listener.
 */
#ifndef VALTO_LOGIC_GAMEUI_CGAMEUILOGIC_H
#define VALTO_LOGIC_GAMEUI_CGAMEUILOGIC_H

#include <map>
#include <string>

#include "Logic/GameUI/CFightPower.h"
#include "Logic/ProtectLection/ProtectLectionUI.h"
#include "Logic/Promotion/CPromotion.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

// A declaration is enough here because the class only returns CMsgRoutes by reference. A source
// file that builds or searches a table needs the full template, and the parameter list on this
// line has to agree with that definition.
template <class Owner>
class CMsgRoutes;
// Declared at global scope on purpose of lookup: the handlers inside Dax find it from there.
// Moving the line into the namespace would declare a different type, Dax::Event, and the handler
// signatures would no longer match listeners written for the global one.
class Event;

namespace Dax {

// Serves as the return type of _RaceIslandPanel and _CountryVotePanel, which hand out a panel
// without exposing its concrete class.
class CUILogicBase;
// Passed around as a non-const reference, so a handler or create method that receives a parser may
// change its state. A caller should not count on getting the parser back as it was.
class CDataParse;
// From here on the declarations name panel types that the hub holds by pointer, which needs no
// definition. The source file that creates or deletes a panel does need one: deleting through a
// pointer to an incomplete type is undefined if the type has a non-trivial destructor, and the
// panel's cleanup may not run. Include the panel's header wherever its destroy method is defined.
class CMessageBox;
class CSettingUI;
class CTransferLogic;
class CAutoSellBag;
class CAutoSellSetUI;
class CPlugSetUI;
class CActivityBtnUILogic;
class CActivityFunBtn;
class CActivityRoomUI;
class CAddFriendsLogic;
class CAddNewEquip;
class CAddNewItem;
class CAddSkillUI;
class CAddTeamMemberUI;
class CAgreeRefuseFrame;
class CArrowUI;
class CBackPackageUILogic;
class CBatchUseItem;
class CBattleCar;
class CBecomeStrong;
class CBuffLogic;
class CBuyBeautyGirlUI;
class CBuyConfirm;
class CBuyGold;
class CBuyItem;
class CChallenge;
class CChatBtnLogic;
class CChatForm;
class CChatPrompt;
class CCheckupResultUI;
class CCheckupUI;
class CCloakBlessTipsUI;
class CCloakStoneMergeUI;
class CCmdDisplay;
class CCombineRequest;
class CCommondMgr;
class CConsumeConfirm;
class CCountDownTimeUI;
class CCountryBattleInfo;
class CCountryBattleRule;
class CCountryBtn;
class CCountryEnter;
class CCountryInterface;
class CCountryRank;
class CCountryRankBtn;
class CCountryVote;
class CCycleActivity;
class CCycleActivityBuy;
class CCycleImformation;
class CCycleMainPanel;
class CDaZuoUILogic;
class CDaxFengGuYunUI;
class CDeBuffLogic;
class CDianJiangChunUI;
class CDiscountActivityButton;
class CDiscountActivityUI;
class CDoubleSelctUILogic;
class CEpalaceHuntUI;
class CExperienceArticleUILogic;
class CFaceBookButton;
class CFightBatter;
class CFirstRechargeBtn;
class CFirstRechargeUI;
class CFloodZoneAdapterUI;
class CFloodZoneUI;
class CFlowersBtn;
class CFourBeastsTipsUI;
class CFriendNotice;
class CFuncNpcUI;
class CGaiMingBtn;
class CGaiMingKaMainUI;
class CGaiMingUI;
class CGatherUI;
class CGemLogic;
class CGetBeautyByPhoneUI;
class CGetBeautyGirlUI;
class CGetZhenQiPath;
class CGodTree;
class CGuildButton;
class CHiddenWeaponBlessTipsUI;
class CHiddenWeaponIco;
class CHiddenWeaponSkillLearnUI;
class CHoliday;
class CHolidayButton;
class CHorseBtn;
class CHorseLogic;
class CJiaoChangRankUI;
class CJiaoChangResultUI;
class CKillBoss;
class CLegendWeaponUI;
class CLevelUpTipsUI;
class CLineBtnUI;
class CLineMapUILogic;
class CLoadResRewardUI;
class CLoginGiftBtn;
class CLoginGiftUI;
class CMailLogic;
class CMasterHeadLogic;
// Capital letters differ between CMeiHuaInfo, CMeihuaBtn and CMeihuaUI, and C++ names are
// case-sensitive. A forward declaration with one wrong letter compiles by itself as a new type;
// the error shows up later, where the pointer meets the real class.
class CMeiHuaInfo;
class CMeihuaBtn;
class CMeihuaUI;
class CMelting;
class CMemNoticeUI;
class CMiGongDir;
class CMiGongPassUI;
class CMinRequestList;
class CMoneyUnenoughTipUI;
class CMultiCharge;
class CMultiRechargeBtn;
class CNearInfoLogic;
class CNeiLiDunLogic;
class CNingDanLogic;
class CNingQuanLuNotice;
class COneKeyRiChang;
class COpenServerButton;
class COpenServerMain;
class COthersHeadUILogic;
class CPKModeChangeLogic;
class CPKModeLogic;
class CPayUI;
class CPetReliveUILogic;
class CPetUILogic;
class CPetViewBeautyGirl;
class CPlayerDieUI;
class CPlugBtnLogic;
class CPresageUI;
class CProPackageUI;
class CProphetNotifyUI;
class CProtectLectionUI;
class CQiXiFlowersUI;
class CRaceIslandLogic;
class CRankTaskNotice;
class CRankTaskUI;
class CRankingList;
class CRealmBlessTip;
class CReceiveVipRewards;
class CRecharge;
class CResult;
class CRoleAttrItemUI;
class CRoleUILogic;
class CSCBZRequestList;
class CScenarioZoneAutoChallengeUI;
class CScenarioZoneMonsterUI;
class CScenarioZoneQuitBox;
class CScenarioZoneQuitUI;
class CScenarioZoneUINew;
class CSeeOtherInfo;
class CSellConfirm;
class CSevenWarriorUI;
class CShopUI;
class CShowReward;
class CSignGetBeautyGirlUI;
class CSitBtnLogic;
class CSkillBookUseUI;
class CSkillChangeUI;
class CSkillGridUI;
class CSkillUI;
class CStallLogic;
class CStarArrayBlessTipsUI;
class CStarArrayMergeStoneUI;
class CStoreUI;
class CStrengthBlessTipsUI;
class CStrengthLogic;
class CSureCancelFrame;
class CSwordPositionalUI;
class CSystemTimeUI;
class CTaoFaPrompt;
class CTaskNpcUI;
class CTaskRequest;
class CTaskTrackShow;
class CTaskUI;
class CTeam;
class CTeamMainUI;
class CTeamNotice;
class CTiaoyueLogic;
class CToBeVipBtn;
class CToBeVipUI;
class CTransactionLogic;
class CUniversalNotice;
class CUserCenter;
class CVipShopUI;
class CXianTianBaGuaUI;
class CZoneActivityInfo;
class CZoneAutoReward;
class CZoneBullNotice;
class CZoneDescTips;
class CZoneTeamNotice;
class Cqxljzc;
// The letter after the leading C is lower case here, as it is in Cqxljzc and CzhandouUI. The
// member names keep it, so this panel sits in m_pscenarioZoneTimeUI, and a lookup by name has to
// use that exact spelling.
class CscenarioZoneTimeUI;
class CzhandouUI;

// The UI hub: a member object of the game world. It starts when the hero's
// data arrives, owns every HUD piece and feature panel through one pointer each,
// and hands UI and server messages to the panel that owns them.
class CGameUILogic : public CObjectBase
{
public:
    // Enumerators are pure compile-time values without storage, so they can be passed by const
    // reference freely. The static const int below is different: binding it to a reference, as
    // std::min does, needs a definition in a source file as well.
    enum { kMemLackLevelRow = 501, kMemLackLevel = 45 };
    // Sizes m_pSkillGrid, so valid slot indexes run from 0 to 9. Changing the number changes the
    // array and the range that slot messages may carry.
    enum { kSkillGridCount = 10 };
    // The one distribution channel that shows the recharge button.
    static const int kRechargeBtnChannel = 131;

    // The default member initialisers already set m_bInited to false and the panel pointers to
    // null. A member added later needs an initialiser of its own, because an uninitialised pointer
    // would pass a null test and look like a live panel.
    CGameUILogic();
    // The panel members are raw pointers, which release nothing when the hub goes away, so panels
    // still alive at this point have to be destroyed explicitly. The override keyword makes the
    // compiler insist on a virtual destructor in CObjectBase, which lets the hub be deleted
    // correctly through a base pointer.
    ~CGameUILogic() override;

    // Separate from construction because the hub is a member of the game world and therefore
    // exists before the hero's data does. Work that depends on the hero belongs here or later, not
    // in the constructor.
    bool Init();
    void update(float dt);
    // The payload is untyped, and length is the only clue to how much of it may be read. The two
    // have to travel together through the handlers, and a handler should compare length with the
    // size it expects before it interprets the bytes.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Tells a constructed hub from a started one. Code that can run before the hero's data arrives
    // should ask this first.
    bool IsInited() const { return m_bInited; }
    // This getter and the four after it return the member as it is, so the result is null while
    // the panel does not exist. The hub keeps ownership: a caller must not delete the pointer, nor
    // keep it across a point where the matching destroy or close method may run, since it would
    // then dangle.
    CMessageBox* GetMessageBox() const { return m_pMessageBox; }
    CSettingUI* GetSettingUI() const { return m_pSettingUI; }
    CPlugSetUI* GetPlugSetUI() const { return m_pPlugSetUI; }
    CAutoSellSetUI* GetAutoSellSetUI() const { return m_pAutoSellSetUI; }
    CAutoSellBag* GetAutoSellBag() const { return m_pAutoSellBag; }
    // Returns a reference because the object is a value member: it exists as long as the hub does
    // and needs no null test. The same holds for GetPromotion.
    CFightPower& GetFightPower() { return m_fightPower; }
    CPromotion& GetPromotion() { return m_promotion; }

    // Client 51: memory runs short.
    void _CallBackMemLack();

    // ---- the create / destroy pair of every panel (catalogue) ----
    void _CreatTransferLogic(); void _DestroyTransfer();  // CTransferLogic
    // The type named behind each pair leads to the member: drop the leading C and put m_p in
    // front, so CRoleUILogic is held in m_pRoleUILogic. Method names are a weaker guide;
    // _CreateDownLoadRewardUI, for example, works with m_pLoadResRewardUI. The one deviation is
    // CSkillGridUI, whose array is called m_pSkillGrid.
    void _CreateRoleUI(); void _DestroyRoleUI();  // CRoleUILogic
    void _CreatOthersHeadUI(); void _DestroyOthersHeadUI();  // COthersHeadUILogic
    void _CreateMessageBox(); void _DestroyMessageBox();  // CMessageBox
    void _CreatLineMapUI(); void _DestroyLineMapUI();  // CLineMapUILogic
    void _CreatActivityBtnUI(); void _DestroyActivityBtnUI();  // CActivityBtnUILogic
    void _CreatExperienceUI(); void _DestroyExperienceUI();  // CExperienceArticleUILogic
    void _CreatBackPackLogic(); void _DestroyBackPackLogic();  // CBackPackageUILogic
    void _CreatePetUILogic(); void _DestroyPetUILogic();  // CPetUILogic
    void _CreatChatViewUI(); void _DestroyChatViewUI();  // CChatForm
    void _CreatChatPromptUI(); void _DestroyChatPromptUI();  // CChatPrompt
    void _CreatDoubleSelectUI(); void _DestroyDoubleSelectUI();  // CDoubleSelctUILogic
    void _CreatDaZuoUI(); void _DestroyDaZuoUI();  // CDaZuoUILogic
    // Creates that take payload and length build the panel from the message that asked for it.
    // Such a panel cannot be opened from elsewhere without supplying equivalent data.
    void _CreateShopUI(const void* payload, unsigned int length); void _DestroyShopUI();  // CShopUI
    void _CreateVipShopUI(); void _DestroyVipShopUI();  // CVipShopUI
    void _CreateBuyConfirmUI(); void _DestroyBuyConfirmUI();  // CBuyConfirm
    void _CreateFuncNpcUI(); void _DestroyFuncNpcUI();  // CFuncNpcUI
    void _CreateTaskNpcUI(); void _DestroyTaskNpcUI();  // CTaskNpcUI
    // The second half is spelled _Destory here and in a number of other pairs, so a text search
    // for _Destroy does not find them. Search by the panel's type when looking for the place where
    // it is removed.
    void _CreateGatherUI(); void _DestoryGatherUI();  // CGatherUI
    void _CreatePlugSetUI(); void _DestroyPlugSetUI();  // CPlugSetUI
    void _CreateAutoSellSetUI(); void _DestroyAutoSellSetUI();  // CAutoSellSetUI
    void _CreateSettingUI(); void _DestroySettingUI();  // CSettingUI
    void _CreatePlugBtnUI(); void _DestroyPlugBtnUI();  // CPlugBtnLogic
    void _CreateTaskUI(); void _DestroyTaskUI();  // CTaskUI
    void _CreatePlayerDieUI(); void _DestroyPlayerDieUI();  // CPlayerDieUI
    void _CreateSkillUI(); void _DestroySkillUI();  // CSkillUI
    void _CreateAddSkillUI(const void* payload, unsigned int length); void _DestroyAddSkillUI();  // CAddSkillUI
    // Unlike the pairs around it, this one stands for ten objects, the entries of m_pSkillGrid.
    // Code that works on the grid has to loop up to kSkillGridCount and test each slot by itself.
    void _CreateSkillGridUI(); void _DestroySkillGridUI();  // CSkillGridUI
    void _CreatMasterHeadUI(); void _DestroyMasterHeadUI();  // CMasterHeadLogic
    void _CreateTaskTrackShow(); void _DestroyTaskTrackShow();  // CTaskTrackShow
    void _CreateBuffLogic(); void _DestroyBuffLogic();  // CBuffLogic
    void _CreateDeBuffLogic(); void _DestroyDeBuffLogic();  // CDeBuffLogic
    void _CreatTiaoyueUI(); void _DestroyTiaoyueUI();  // CTiaoyueLogic
    void _CreatNeiLiDunUI(); void _DestroyNeiLiDunUI();  // CNeiLiDunLogic
    void _CreatChatBtnUI(); void _DestroyChatBtnUI();  // CChatBtnLogic
    // Has no destroy counterpart in this catalogue, and no pointer member holds a CHideBtnLogic.
    // FindPanel therefore cannot report this piece.
    void _CreatHideBtnUI();  // CHideBtnLogic
    void _CreatPKModeUI(); void _DestroyPKModeUI();  // CPKModeLogic
    void _CreatSitBtnUI(); void _DestroySitBtnUI();  // CSitBtnLogic
    // CMainBtnsLogic is not held by a pointer member either, so there is nothing in the hub to
    // test for null before calling this pair.
    void _CreatMainBtnsUI(); void _DestroyMainBtnsUI();  // CMainBtnsLogic
    void _CreateTaoFaPrompt(const void* payload, unsigned int length); void _DestroyTaoFaPrompt();  // CTaoFaPrompt
    void _CreatChangePKMode(); void _DestoryChangePKMode();  // CPKModeChangeLogic
    void _CreateHorseBtn(); void _DestoryHorseBtn();  // CHorseBtn
    void _CreateHorseLogic(); void _DestroyHorseLogic();  // CHorseLogic
    void _CreateOneKeyRiChang(); void _DestroyOneKeyRiChang();  // COneKeyRiChang
    // CTaskRequest and the CCombineRequest of the next pair have separate pointers, so the two can
    // exist at the same time, and destroying one leaves the other in place.
    void _CreateTaskMess(const void* payload, unsigned int length); void _DestroyTaskMess();  // CTaskRequest
    void _CreateTaofaTaskMess(const void* payload, unsigned int length); void _DestroyTaoFaTaskMess();  // CCombineRequest
    void _CreateAddNewEquip(const void* payload, unsigned int length); void _DestroyAddNewEquip();  // CAddNewEquip
    void _CreateAddNewItem(const void* payload, unsigned int length); void _DestroyAddNewItem();  // CAddNewItem
    void _CreateProPackageUI(); void _DestroyProPackageUI();  // CProPackageUI
    void _CreateLineBtn(); void _DestroyLineBtn();  // CLineBtnUI
    void _CreateFirstRechargeUI(const void* payload, unsigned int length); void _DestroyFirstRechargeUI();  // CFirstRechargeUI
    void _CreateFirstRechargeBtn(); void _DestroyFirstRechargeBtn();  // CFirstRechargeBtn
    void _CreateToBeVipBtn(); void _DestroyToBeVipBtn();  // CToBeVipBtn
    void _CreateLevelUpTipsUI(const void* payload, unsigned int length); void _DestroyLevelUpTipsUI();  // CLevelUpTipsUI
    void _CreateNearInfoLogic(); void _DestroyNearInfoLogic();  // CNearInfoLogic
    void _CreateGemLogic(); void _DestroyGemLogic();  // CGemLogic
    void _CreateActivityRoomUI(); void _DestroyActivityRoomUI();  // CActivityRoomUI
    void _CreateUserCenter(); void _DestoryUserCenter();  // CUserCenter
    void _CreateCountryLogic(); void _DestroyCountryLogic();  // CCountryBtn
    void _CreateCountryInterface(); void _DestroyCountryInterface();  // CCountryInterface
    void _CreateEpalaceHunUI(); void _DestroyEpalaceHuntUI();  // CEpalaceHuntUI
    void _CreateBuyGold(); void _DestroyBuyGold();  // CBuyGold
    void _CreatePayUI(); void _DestroyPayUI();  // CPayUI
    void _CreateZone(); void _DestroyZone();  // CScenarioZoneUINew
    void _CreateActivityFun(int value); void _DestroyActivityFun();  // CActivityFunBtn
    void _CreateTeamMainLogic(); void _DestoryTeamMainLogic();  // CTeamMainUI
    void _CreateRankingUI(); void _DestroyRankingUI();  // CRankingList
    void _CreateAddTeamMemberUI(); void _DestroyAddTeamMemberUI();  // CAddTeamMemberUI
    void _CreateMemNoticeUI(); void _DestroyMemNoticeUI();  // CMemNoticeUI
    void _CreateDownLoadRewardUI(); void _DestroyDownLoadRewardUI();  // CLoadResRewardUI
    void _CreateCountryBattleRule(); void _DestroyCountryBattleRule();  // CCountryBattleRule
    void _CreateCountryRankBtn(); void _DestroyCountryRankBtn();  // CCountryRankBtn
    void _CreateSureCancel(const void* payload, unsigned int length); void _DestroySureCancel();  // CSureCancelFrame
    void _CreateScenarioZoneQuitUI(); void _DestroyScenarioZoneQuitUI();  // CScenarioZoneQuitUI
    // Takes a decoded int instead of payload and length. Extracting the value from a message, and
    // dealing with a message too short to hold it, therefore falls to the caller.
    void _CreateScenarioZoneTimeUI(int value); void _DestroyScenarioZoneTimeUI();  // CscenarioZoneTimeUI
    void _CreateCountryBattleInfo(); void _DestroyCountryBattleInfo();  // CCountryBattleInfo
    void _CreateBattleCar(); void _DestroyBattleCar();  // CBattleCar
    void _CreateCountryEnter(); void _DestroyCountryEnter();  // CCountryEnter
    void _CreateCountryRank(); void _DestroyCountryRank();  // CCountryRank
    void _CreateTeam(); void _DestroyTeam();  // CTeam
    void _CreatAgreeRefuse(const void* payload, unsigned int length); void _DestroyAgreeRefuse();  // CAgreeRefuseFrame
    // The destroy half is spelled _DestroTeamNotice, without the y, and callers have to use that
    // name exactly.
    void _CreatTeamNotice(const void* payload, unsigned int length); void _DestroTeamNotice();  // CTeamNotice
    void _CreateScenarioZoneMonsterUI(int value); void _DestroyScenarioZoneMonsterUI();  // CScenarioZoneMonsterUI
    void _CreateScenariozoneShowRewardUI(const void* payload, unsigned int length); void _DestroyScenarioZoneRewardUI();  // CShowReward
    void _CreateDaxFengGuYunUI(); void _DestroyDaxFengGuYunUI();  // CDaxFengGuYunUI
    void _CreateJiaoChangeRankUI(); void _DestroyJiaoChangeRankUI();  // CJiaoChangRankUI
    void _CreateJiaoChangeResultUI(); void _DestroyJiaoChangeResultUI();  // CJiaoChangResultUI
    void _CreateXianTianBaGuaUI(); void _DestroyXianTianBaGuaUI();  // CXianTianBaGuaUI
    void _CreateScenariozoneQuitBoxUI(); void _DestroyScenarioZoneQuitBoxUI();  // CScenarioZoneQuitBox
    void _CreateZoneTeamNotice(const void* payload, unsigned int length); void _DestroyZoneTeamNotice();  // CZoneTeamNotice
    void _CreateZoneActivityInfo(); void _DestroyZoneActivityInfo();  // CZoneActivityInfo
    void _CreateGuildButton(); void _DestoryGuildButton();  // CGuildButton
    void _CreateSwordPositionalUI(); void _DestroySwordPositionalUI();  // CSwordPositionalUI
    void _CreateMailLogic(); void _DestroyMailLogic();  // CMailLogic
    void _CreateScenarioZoneAutoChallengeUI(int value); void _DestroyScenarioZoneAutoChallenge();  // CScenarioZoneAutoChallengeUI
    void _CreateOpenServerActivity(); void _DestroyOpenServerActivity();  // COpenServerMain
    void _CreateStrengthLogic(); void _DestroyStrengthLogic();  // CStrengthLogic
    void _CreateStallLogic(); void _DestroyStallLogic();  // CStallLogic
    void _CreateToBeVipUI(); void _DestroyToBeVipUI();  // CToBeVipUI
    void _CreateReceiveVipRewardUI(); void _DestroyReceiveVipRewardUI();  // CReceiveVipRewards
    void CreateAddFriendsLogic(); void DestoryAddFriendsLogic();  // CAddFriendsLogic
    void CreateFriendNoticeLogic(); void DestoryFriendNoticeLogic();  // CFriendNotice
    void CreateRaceIslandLogic(); void DestroyRaceIslandLogic();  // CRaceIslandLogic
    void CreateCountryVote(); void DestroyCountryVote();  // CCountryVote
    void _CreateUnenoughUI(const void* payload, unsigned int length); void _DestroyUnenoughUI();  // CMoneyUnenoughTipUI
    void _CreateZoneBullNotice(const void* payload, unsigned int length); void _DestroyZoneBullNotice();  // CZoneBullNotice
    void CreateBuyItem(); void DestroyBuyItem();  // CBuyItem
    void CreateTransactionLogic(); void DestroyTransactionLogic();  // CTransactionLogic
    void _CreateBecomeStrongUI(const void* payload, unsigned int length); void _DestroyBecomeStrongUI();  // CBecomeStrong
    void CreateRankTaskUI(); void DestroyRankTaskUI();  // CRankTaskUI
    void CreateGodTree(); void DestroyGodTree();  // CGodTree
    void _CreateDianJiangChunUI(); void _DestroyDianJiangChunUI();  // CDianJiangChunUI
    void CreateZoneAutoReward(int value); void DestroyZoneAutoReward();  // CZoneAutoReward
    void _CreateSystemTimeUI(); void _DestroySystemTimeUI();  // CSystemTimeUI
    void CreateMeltLogic(); void DestroyMeltLogic();  // CMelting
    void CreateFloodZoneUI(); void DestroyFloodZoneUI();  // CFloodZoneUI
    void _CreateGetBeautyGirlUI(); void _DestroyGetBeautyGirlUI();  // CGetBeautyGirlUI
    void CreateFloodZoneAdapterUI(); void DestroyFloodZoneAdapterUI();  // CFloodZoneAdapterUI
    void _CreateSignGetBeautyUI(const void* payload, unsigned int length); void _DestroySignGetBeautyUI();  // CSignGetBeautyGirlUI
    void _CreateGetBeautyByPhoneUI(); void _DestroyGetBeautyByPhoneUI();  // CGetBeautyByPhoneUI
    void _CreateBuyBeautyUI(const void* payload, unsigned int length); void _DestroyBuyBeautyUI();  // CBuyBeautyGirlUI
    void _CreateStoreLogic(); void _DestroyStoreLogic();  // CStoreUI
    void CreateSellConfirm(); void DestroySellConfirm();  // CSellConfirm
    void CreateRankTaskNotice(); void DestroyRankTaskNotice();  // CRankTaskNotice
    void CreateProphetNotify(); void DestroyProphetNotify();  // CProphetNotifyUI
    void CreateCycleActivity(); void DestroyCycleActivity();  // CCycleActivity
    void _CreateGetZhenqiPathUI(); void _DestroyGetZhenqiPathUI();  // CGetZhenQiPath
    void _CreateRealmBlessTips(const void* payload, unsigned int length); void _DestroyRealmBlessTips();  // CRealmBlessTip
    void CreateCycleMainPanel(); void DestroyCycleMainPanel();  // CCycleMainPanel
    // Receives the parser itself, so the panel's data is read from whatever state the caller left
    // it in. Reading from the parser before this call can change what the panel sees.
    void CreateCycleActivityBuy(CDataParse& parser); void DestroyCycleActivityBuy();  // CCycleActivityBuy
    void CreateConsumeConfirm(); void DestroyConsumeConfirm();  // CConsumeConfirm
    void CreateLoginGiftBtn(); void DestroyLoginGiftBtn();  // CLoginGiftBtn
    void CreateLoginGiftUI(); void DestroyLoginGiftUI();  // CLoginGiftUI
    void CreateSevenWarriorUI(); void DestroySevenWarriorUI();  // CSevenWarriorUI
    void CreateSkillChangeUI(); void DestroySkillChangeUI();  // CSkillChangeUI
    void CreateCmdDisplay(); void DestroyCmdDisplay();  // CCmdDisplay
    void CreateArrowUI(); void DestroyArrowUI();  // CArrowUI
    void CreateUniNoticeUI(); void DestroyUniNoticeUI();  // CUniversalNotice
    void CreateNingDanLogic(); void DestroyNingDanLogic();  // CNingDanLogic
    void CreateNingQuanLuNoticeLogic(const std::string& text, int a, int b); void DestroyNingQuanLuNoticeLogic();  // CNingQuanLuNotice
    // No pointer member holds a CMarriageLogic, so FindPanel has no entry for it. The same is true
    // of the CClassicBattleLogic behind CreateBattleLogic.
    void CreateMarryLogic(); void DestroyMarryLogic();  // CMarriageLogic
    // EAMULETUI_Type has to be declared before this line, and no forward declaration above does
    // that. The headers included at the top supply it, so they cannot be trimmed on the grounds
    // that the panels are only held by pointer.
    void CreateProtectLectionUI(EAMULETUI_Type type); void DestroyProtectLectionUI();  // CProtectLectionUI
    void CreateProtectCheckupUI(CDataParse& parser); void DestroyProtectCheckupUI();  // CCheckupUI
    void CreateProtectResultUI(CDataParse& parser); void DestroyProtectResultUI();  // CCheckupResultUI
    void CreateHolidayActivity(); void DestroyHolidayActivity();  // CHoliday
    void CreateHolidayButton(); void DestroyHolidayButton();  // CHolidayButton
    void CreateCycleActivityInformation(CDataParse& parser); void DestroyCycleActivityInformation();  // CCycleImformation
    void CreateBattleLogic(); void DestroyBattleLogic();  // CClassicBattleLogic
    void CreatePresageUI(int value); void DestroyPresageUI();  // CPresageUI
    void CreateCountDownTimeUI(int value); void DestroyCountDownTimeUI();  // CCountDownTimeUI
    void CreateZoneDescTips(); void DestroyZoneDescTips();  // CZoneDescTips
    void CreateLegendWeaponUI(); void DestroyLegendWeaponUI();  // CLegendWeaponUI
    // Easily confused with CreateCloakMergeStone, which has the same parameters. The types swap
    // two words as well, CStarArrayMergeStoneUI here and CCloakStoneMergeUI there, and each has
    // its own pointer.
    void CreateMergeStoneUI(const void* payload, unsigned int length); void DestroyMergeStoneUI();  // CStarArrayMergeStoneUI
    void CreateStarArrayBlessUI(); void DestroyStarArrayBlessUI();  // CStarArrayBlessTipsUI
    void CreateCloakBlessUI(); void DestroyCloakBlessUI();  // CCloakBlessTipsUI
    void CreateHiddenWeaponSkillLearnUI(CDataParse& parser); void DestroyHiddenWeaponSkillLearnUI();  // CHiddenWeaponSkillLearnUI
    void CreateCloakMergeStone(const void* payload, unsigned int length); void DestroyCloakMergeStone();  // CCloakStoneMergeUI
    void CreateHiddenWeaponIcoUI(); void DestroyHiddenWeaponIcoUI();  // CHiddenWeaponIco
    // The creating half is called Open here, as it is for CStrengthBlessTipsUI and
    // CRoleAttrItemUI. A search for Create methods passes over these three.
    void OpenHiddenWeaponBlessUI(); void DestroyHiddenWeaponBlessUI();  // CHiddenWeaponBlessTipsUI
    void CreateDiscountActivityButton(); void DestroyDiscountActivityButton();  // CDiscountActivityButton
    void CreateDiscountActivityUI(); void DestroyDiscountActivityUI();  // CDiscountActivityUI
    void CreatePetViewBeauty(const void* payload, unsigned int length); void DestroyPetViewBeauty();  // CPetViewBeautyGirl
    void OpenStrengthBlessUI(); void DestroyStrengthBlessUI();  // CStrengthBlessTipsUI
    void CreateOpenServer(); void DestroyOpenServer();  // COpenServerButton
    // The button is tied to channel 131, kRechargeBtnChannel. Code that touches m_pRecharge has to
    // expect null on other channels.
    void CreateRechargeBtn(); void DestroyRechargeBtn();  // CRecharge
    void CreateMeiHuaPlateUI(); void DestoryMeiHuaPlateUI();  // CMeihuaUI
    void CreateMeiHuaInfoPlateUI(); void DestoryMeiHuaInfoPlateUI();  // CMeiHuaInfo
    void CreateFaceBookBtn(); void DestoryFaceBookBtn();  // CFaceBookButton
    void CreateMeiHuaBtn(); void DestoryMeiHuaBtn();  // CMeihuaBtn
    // The only pair whose destroy half takes an argument, so the caller has to choose a flag when
    // removing the list as well as when creating it. The smaller CMinRequestList of the next pair
    // is a separate object with its own pointer.
    void CreateSCBZLIST(bool flag); void DestorySCBZLIST(bool flag);  // CSCBZRequestList
    void CreateMinSCBZLIST(); void DestoryMinSCBZLIST();  // CMinRequestList
    void OpenRoleAttrItemUI(); void DestroyRoleAttrItemUI();  // CRoleAttrItemUI
    void CreateQiXiFlowers(); void DestoryFlowers();  // CQiXiFlowersUI
    void _CreateFlowersLogic(); void _DestroyFlowersLogic();  // CFlowersBtn
    void CreateFourBeastsTipsUI(const void* payload, unsigned int length); void DestroyFourBeastsTipsUI();  // CFourBeastsTipsUI
    void CreateGaiMingBtn(); void DestroyGaiMingBtn();  // CGaiMingBtn
    void CreateGaiMingUI(); void DestoryGaiMingUI();  // CGaiMingUI
    void CreateGaiMingKaMainUI(); void DestoryGaiMingKaMainUI();  // CGaiMingKaMainUI

    // The panel a member holds, by the member's name ("m_pShopUI"); null when that
    // member is empty or no member has the name. For traces and tests.
    const void* FindPanel(const std::string& member) const;
    // Slots count from 0, so valid arguments are 0 to 9. A slot within that range can still be
    // null while the grid has not been created, and the result needs a test before use.
    CSkillGridUI* GetSkillGrid(int slot) const;

    // ---- catalogue operations that are not plain pairs ----
    // The ten skill slots: 232/233 select the slot of a skill id (payload: int), 231
    // moves the selection to slot n - 1 (payload: int n), 220 drops the current
    // new-skill notice.
    void _SetDefaultSkillGrid(const void* payload, unsigned int length);
    // The payload counts from one while the array counts from zero: n = 1 selects m_pSkillGrid[0]
    // and n = 10 selects m_pSkillGrid[9]. An n of 0 would mean index -1 and an n of 11 index 10,
    // both outside the array, so the range matters before indexing.
    void _ChangeSkillGrid(const void* payload, unsigned int length);
    void _CloseCurrentAddSkillUI();
    // 284 / 285 to the HUD pieces along the lower edge.
    void _UpUI();
    void _DownUI();
    // The kill-boss activity messages: the panel is made on the first one.
    void _OnKillBossActivityMsg(unsigned int id, const void* payload, unsigned int length);
    // The showcase's skill row: the skill slots and the shield piece.
    void CreateExhibitUI();
    // There is no separate showcase object among the members; the skill slots are the ones in
    // m_pSkillGrid. Removing the showcase row therefore affects the same slots that the normal HUD
    // uses, so the two should not be treated as independent.
    void DestoryExhibitUI();

    // ---- auto-play, in CGameUILogicAuto.cpp ----
    // 191/239 to the settings window; 237/238 the auto-sell confirmation.
    void _PlugSetMessage(unsigned int id, const void* payload, unsigned int length);
    // Open and close play the part of a create and destroy pair for CAutoSellBag. GetAutoSellBag
    // can return null outside the span between them.
    void _OpenAutoSellBag();
    void _CloseAutoSellBag();

    // ---- hubcore: start-up, exclusion and reactions (CGameUILogic.cpp, CGameUILogicExclude.cpp) ----
    enum { kMarriageFunction = 917, kDownloadNoticeWord = 110810001 };
    // Form name -> close message; empty name or id 0 changes nothing, a later id wins.
    void _RegisterUIExclude(const std::string& name, int id);
    // Fills the map through _RegisterUIExclude, whose rules shape the outcome. Registering one
    // name with 220 and then with 231 leaves a single entry holding 231, and a further call with 0
    // still leaves 231, so 0 cannot be used to remove an entry. The order of registrations matters
    // only where a name is repeated.
    void _RegisterAllUIExclude();
    // Being const, the returned map has no operator[]; look names up with find, and expect forms
    // that have no entry. Names compare exactly, including upper and lower case.
    const std::map<std::string, int>& GetUIExclude() const { return m_uiExclude; }
    // Listeners: the widget registry's "UIExcludeEvent", the public bus's
    // "RoleAttrChanged", "Open_fun_event" and "OpenFunInitOver_Event", the hero's "VipChange".
    void _DoUIExclude(Event& event);
    // The event is "RoleAttrChanged", which is wider than the level alone, so the handler can be
    // called when some other attribute of the hero has changed.
    void _CallBackRoleLvChange(Event& event);
    void CallBackRoleVip(Event& event);
    // Five event names are served by four handlers, and this one answers both function events. A
    // change made for a single function opening has to remain right for the end of the initial
    // load too.
    void OpenFunCallBack(Event& event);
    // 293 and 294 to every HUD piece that exists, in the HUD's order.
    void _HideShowUI(unsigned int id, const void* payload, unsigned int length);

    // ---- hubroutes: the hub's message routing, in CGameUILogicRoutes.cpp ----
    // How a channel pays (173 / 174): G0 the default channel 0, G1 every channel the
    // channel configuration does not list, G2-G6 the listed ones.
    enum ERechargeGroup { kRechargeG0, kRechargeG1, kRechargeG2, kRechargeG3, kRechargeG4, kRechargeG5, kRechargeG6 };
    // The table is shared by the whole class and belongs to no particular hub, so it must not hold
    // state of one instance. Because this is a member function, it may name the private handlers
    // below as route targets, which a free function could not do.
    static const CMsgRoutes<CGameUILogic>& ClientRoutes();
    // Kept apart from the client table, so a message has to be looked up in the table of its own
    // origin. A handler needed for both origins has to be entered in both.
    static const CMsgRoutes<CGameUILogic>& ServerRoutes();
    // Channel 0 has to be settled before the configuration is consulted, since an unlisted 0 would
    // otherwise count as G1. An unlisted channel still gets a group, so a new channel pays the G1
    // way until the configuration lists it, and then moves to one of G2 to G6. Being static, the
    // function can be asked without a hub.
    static ERechargeGroup RechargeGroup(int channel);
    // A channel of the group (the first the configuration lists).
    static int RechargeChannel(ERechargeGroup group);
    // The amount of a G4 recharge message: 100 to 99,999,990, raised to whole tens.
    static int RechargeAmount(const void* payload, unsigned int length);

private:
    // Tests read the members the routing changes through this one door.
    friend class CGameUILogicRouteAccess;

    // The handlers come in different shapes: some get a parser, some the raw payload, and some the
    // message id too, which lets one handler serve several messages. The friend class named above
    // has to be defined inside namespace Dax, because an unqualified friend declaration refers to
    // the enclosing namespace.
    void _OnChallengeTarget(CDataParse& in);
    void _OnRolePanel(unsigned int id, const void* payload, unsigned int length);
    void _ToGemLogic(unsigned int id, const void* payload, unsigned int length);
    void _ToStrengthLogic(unsigned int id, const void* payload, unsigned int length);
    void _OnChatWindow(CDataParse& in);
    void _OnMeditationTotals(CDataParse& in);
    void _OnTaskPanel(CDataParse& in);
    // The channel's group decides how 173 and 174 are carried out. For G4 the amount goes up to
    // whole tens, so 101 becomes 110 while 100 stays 100. The upper limit of 99,999,990 is itself
    // a multiple of ten, so rounding an amount within the limits cannot push it past the top:
    // 99,999,981 becomes 99,999,990.
    void _OnRecharge(unsigned int id, const void* payload, unsigned int length);
    void _OnSkillPanel(const void* payload, unsigned int length);
    void _OnPetPanel(const void* payload, unsigned int length);
    void _FlipSkillGrids();
    void _OnMainButtons(CDataParse& in);
    void _ToActivityRoom(unsigned int id, const void* payload, unsigned int length);
    void _ToTeamPanels(unsigned int id, const void* payload, unsigned int length);
    void _OnReminder(unsigned int id, const void* payload, unsigned int length);
    void _OnMazePass(const void* payload, unsigned int length);
    void _OnChatNotice(unsigned int id, const void* payload, unsigned int length);
    void _ToSkillPanel(unsigned int id, const void* payload, unsigned int length);
    void _OnPillNotice(const void* payload, unsigned int length);
    void _OnDownloadRewardState(unsigned int id, const void* payload, unsigned int length);
    void _OnFightReplay(const void* payload, unsigned int length);
    // ---- end hubroutes ----

private:
    // The message id is the only input, so moving up with 284 and moving down with 285 can share
    // one list of pieces. Keeping that list in one place matters: a piece that got one message but
    // not the other would stay shifted.
    void _ShiftLowerHud(unsigned int id);

    // Copying would give two hubs the same raw panel pointers, and the second one to clean up
    // would delete panels that are already gone. Deleting both copy operations turns such a
    // mistake into a compile error.
    CGameUILogic(const CGameUILogic&) = delete;
    CGameUILogic& operator=(const CGameUILogic&) = delete;

    // False until start-up, and read from outside through IsInited.
    bool m_bInited = false;

    // ---- members, in the hub's order ----
    CPromotion m_promotion;
    // From here on a null pointer is the one sign that a panel does not exist. After deleting a
    // panel its pointer has to be set back to null, otherwise later tests, the getters and
    // FindPanel would treat the freed object as a live one.
    CRoleUILogic* m_pRoleUILogic = nullptr;
    CLineMapUILogic* m_pLineMapUILogic = nullptr;
    CActivityBtnUILogic* m_pActivityBtnUILogic = nullptr;
    CExperienceArticleUILogic* m_pExperienceArticleUILogic = nullptr;
    CBackPackageUILogic* m_pBackPackageUILogic = nullptr;
    CPetUILogic* m_pPetUILogic = nullptr;
    CPetReliveUILogic* m_pPetReliveUILogic = nullptr;
    CChatForm* m_pChatForm = nullptr;
    CChatPrompt* m_pChatPrompt = nullptr;
    COthersHeadUILogic* m_pOthersHeadUILogic = nullptr;
    CDoubleSelctUILogic* m_pDoubleSelctUILogic = nullptr;
    CDaZuoUILogic* m_pDaZuoUILogic = nullptr;
    CShopUI* m_pShopUI = nullptr;
    CVipShopUI* m_pVipShopUI = nullptr;
    CBuyConfirm* m_pBuyConfirm = nullptr;
    CTaskUI* m_pTaskUI = nullptr;
    CFuncNpcUI* m_pFuncNpcUI = nullptr;
    CTaskNpcUI* m_pTaskNpcUI = nullptr;
    CGatherUI* m_pGatherUI = nullptr;
    CPlugSetUI* m_pPlugSetUI = nullptr;
    CAutoSellSetUI* m_pAutoSellSetUI = nullptr;
    CPlugBtnLogic* m_pPlugBtnLogic = nullptr;
    CSettingUI* m_pSettingUI = nullptr;
    CPlayerDieUI* m_pPlayerDieUI = nullptr;
    CSkillUI* m_pSkillUI = nullptr;
    CAddSkillUI* m_pAddSkillUI = nullptr;
    CMasterHeadLogic* m_pMasterHeadLogic = nullptr;
    CTaskTrackShow* m_pTaskTrackShow = nullptr;
    CTiaoyueLogic* m_pTiaoyueLogic = nullptr;
    CNeiLiDunLogic* m_pNeiLiDunLogic = nullptr;
    CChatBtnLogic* m_pChatBtnLogic = nullptr;
    // The empty braces set all ten entries to null, not just the first.
    CSkillGridUI* m_pSkillGrid[kSkillGridCount] = {};
    CBuffLogic* m_pBuffLogic = nullptr;
    CDeBuffLogic* m_pDeBuffLogic = nullptr;
    CPKModeLogic* m_pPKModeLogic = nullptr;
    CSitBtnLogic* m_pSitBtnLogic = nullptr;
    CTransferLogic* m_pTransferLogic = nullptr;
    CAutoSellBag* m_pAutoSellBag = nullptr;
    CTaoFaPrompt* m_pTaoFaPrompt = nullptr;
    CPKModeChangeLogic* m_pPKModeChangeLogic = nullptr;
    CHorseBtn* m_pHorseBtn = nullptr;
    CUserCenter* m_pUserCenter = nullptr;
    CGuildButton* m_pGuildButton = nullptr;
    CHorseLogic* m_pHorseLogic = nullptr;
    COneKeyRiChang* m_pOneKeyRiChang = nullptr;
    CTaskRequest* m_pTaskRequest = nullptr;
    CCombineRequest* m_pCombineRequest = nullptr;
    CProPackageUI* m_pProPackageUI = nullptr;
    CNearInfoLogic* m_pNearInfoLogic = nullptr;
    CFirstRechargeUI* m_pFirstRechargeUI = nullptr;
    CFirstRechargeBtn* m_pFirstRechargeBtn = nullptr;
    CToBeVipBtn* m_pToBeVipBtn = nullptr;
    CMoneyUnenoughTipUI* m_pMoneyUnenoughTipUI = nullptr;
    CBecomeStrong* m_pBecomeStrong = nullptr;
    CDianJiangChunUI* m_pDianJiangChunUI = nullptr;
    CGetBeautyGirlUI* m_pGetBeautyGirlUI = nullptr;
    CSignGetBeautyGirlUI* m_pSignGetBeautyGirlUI = nullptr;
    CBuyBeautyGirlUI* m_pBuyBeautyGirlUI = nullptr;
    CStoreUI* m_pStoreUI = nullptr;
    CGetZhenQiPath* m_pGetZhenQiPath = nullptr;
    CRealmBlessTip* m_pRealmBlessTip = nullptr;
    CMessageBox* m_pMessageBox = nullptr;
    // Held by value among the pointers, so it is built and destroyed with the hub and has no
    // create or destroy pair. Members are built in the order of declaration and destroyed in
    // reverse, so m_promotion is already there when this object is built and is still there when
    // it is destroyed.
    CFightPower m_fightPower;
    CAddNewEquip* m_pAddNewEquip = nullptr;
    CFightBatter* m_pFightBatter = nullptr;
    CAddNewItem* m_pAddNewItem = nullptr;
    CLineBtnUI* m_pLineBtnUI = nullptr;
    CLevelUpTipsUI* m_pLevelUpTipsUI = nullptr;
    CActivityRoomUI* m_pActivityRoomUI = nullptr;
    CCountryBtn* m_pCountryBtn = nullptr;
    CFlowersBtn* m_pFlowersBtn = nullptr;
    CLoginGiftBtn* m_pLoginGiftBtn = nullptr;
    CLoginGiftUI* m_pLoginGiftUI = nullptr;
    CCountryInterface* m_pCountryInterface = nullptr;
    CEpalaceHuntUI* m_pEpalaceHuntUI = nullptr;
    CBuyGold* m_pBuyGold = nullptr;
    CPayUI* m_pPayUI = nullptr;
    CStrengthLogic* m_pStrengthLogic = nullptr;
    CGemLogic* m_pGemLogic = nullptr;
    CScenarioZoneUINew* m_pScenarioZoneUINew = nullptr;
    CScenarioZoneQuitUI* m_pScenarioZoneQuitUI = nullptr;
    CscenarioZoneTimeUI* m_pscenarioZoneTimeUI = nullptr;
    CScenarioZoneMonsterUI* m_pScenarioZoneMonsterUI = nullptr;
    CShowReward* m_pShowReward = nullptr;
    CZoneTeamNotice* m_pZoneTeamNotice = nullptr;
    CScenarioZoneQuitBox* m_pScenarioZoneQuitBox = nullptr;
    CSwordPositionalUI* m_pSwordPositionalUI = nullptr;
    CScenarioZoneAutoChallengeUI* m_pScenarioZoneAutoChallengeUI = nullptr;
    CZoneAutoReward* m_pZoneAutoReward = nullptr;
    CFloodZoneUI* m_pFloodZoneUI = nullptr;
    CFloodZoneAdapterUI* m_pFloodZoneAdapterUI = nullptr;
    CCycleMainPanel* m_pCycleMainPanel = nullptr;
    CCycleActivityBuy* m_pCycleActivityBuy = nullptr;
    CCycleActivity* m_pCycleActivity = nullptr;
    CProtectLectionUI* m_pProtectLectionUI = nullptr;
    CCheckupUI* m_pCheckupUI = nullptr;
    CCheckupResultUI* m_pCheckupResultUI = nullptr;
    CHoliday* m_pHoliday = nullptr;
    CHolidayButton* m_pHolidayButton = nullptr;
    CCycleImformation* m_pCycleImformation = nullptr;
    CPresageUI* m_pPresageUI = nullptr;
    CCountDownTimeUI* m_pCountDownTimeUI = nullptr;
    CHiddenWeaponSkillLearnUI* m_pHiddenWeaponSkillLearnUI = nullptr;
    CHiddenWeaponIco* m_pHiddenWeaponIco = nullptr;
    CDiscountActivityUI* m_pDiscountActivityUI = nullptr;
    CDiscountActivityButton* m_pDiscountActivityButton = nullptr;
    COpenServerButton* m_pOpenServerButton = nullptr;
    CActivityFunBtn* m_pActivityFunBtn = nullptr;
    CTeamMainUI* m_pTeamMainUI = nullptr;
    CRankingList* m_pRankingList = nullptr;
    CSureCancelFrame* m_pSureCancelFrame = nullptr;
    // Filled by the first kill-boss message instead of a create method in the catalogue. Other
    // code has to expect null here until such a message has come.
    CKillBoss* m_pKillBoss = nullptr;
    CZoneActivityInfo* m_pZoneActivityInfo = nullptr;
    CDaxFengGuYunUI* m_pDaxFengGuYunUI = nullptr;
    CXianTianBaGuaUI* m_pXianTianBaGuaUI = nullptr;
    CChallenge* m_pChallenge = nullptr;
    CzhandouUI* m_pzhandouUI = nullptr;
    CResult* m_pResult = nullptr;
    CCountryBattleRule* m_pCountryBattleRule = nullptr;
    CCountryBattleInfo* m_pCountryBattleInfo = nullptr;
    CCountryEnter* m_pCountryEnter = nullptr;
    CCountryRank* m_pCountryRank = nullptr;
    CBattleCar* m_pBattleCar = nullptr;
    CCountryRankBtn* m_pCountryRankBtn = nullptr;
    CTeam* m_pTeam = nullptr;
    CAgreeRefuseFrame* m_pAgreeRefuseFrame = nullptr;
    CTeamNotice* m_pTeamNotice = nullptr;
    CAddTeamMemberUI* m_pAddTeamMemberUI = nullptr;
    CJiaoChangRankUI* m_pJiaoChangRankUI = nullptr;
    CJiaoChangResultUI* m_pJiaoChangResultUI = nullptr;
    CMemNoticeUI* m_pMemNoticeUI = nullptr;
    // _OfferDownloadReward is static and cannot read this pointer, so it does not know whether the
    // reward panel is already open. The notice number it uses, 110810001, is the value of
    // kDownloadNoticeWord.
    CLoadResRewardUI* m_pLoadResRewardUI = nullptr;
    COpenServerMain* m_pOpenServerMain = nullptr;
    CStallLogic* m_pStallLogic = nullptr;
    CToBeVipUI* m_pToBeVipUI = nullptr;
    CReceiveVipRewards* m_pReceiveVipRewards = nullptr;
    CZoneBullNotice* m_pZoneBullNotice = nullptr;
    CMailLogic* m_pMailLogic = nullptr;
    CBuyItem* m_pBuyItem = nullptr;
    CTransactionLogic* m_pTransactionLogic = nullptr;
    CRankTaskUI* m_pRankTaskUI = nullptr;
    CGodTree* m_pGodTree = nullptr;
    CBatchUseItem* m_pBatchUseItem = nullptr;
    CAddFriendsLogic* m_pAddFriendsLogic = nullptr;
    CFriendNotice* m_pFriendNotice = nullptr;
    CSystemTimeUI* m_pSystemTimeUI = nullptr;
    CSeeOtherInfo* m_pSeeOtherInfo = nullptr;
    CMelting* m_pMelting = nullptr;
    CRaceIslandLogic* m_pRaceIslandLogic = nullptr;
    CMiGongPassUI* m_pMiGongPassUI = nullptr;
    CMiGongDir* m_pMiGongDir = nullptr;
    CSellConfirm* m_pSellConfirm = nullptr;
    CRankTaskNotice* m_pRankTaskNotice = nullptr;
    CProphetNotifyUI* m_pProphetNotifyUI = nullptr;
    CGetBeautyByPhoneUI* m_pGetBeautyByPhoneUI = nullptr;
    CConsumeConfirm* m_pConsumeConfirm = nullptr;
    CCountryVote* m_pCountryVote = nullptr;
    CCommondMgr* m_pCommondMgr = nullptr;
    CSevenWarriorUI* m_pSevenWarriorUI = nullptr;
    CCmdDisplay* m_pCmdDisplay = nullptr;
    CMultiCharge* m_pMultiCharge = nullptr;
    CArrowUI* m_pArrowUI = nullptr;
    CSkillChangeUI* m_pSkillChangeUI = nullptr;
    CUniversalNotice* m_pUniversalNotice = nullptr;
    CMultiRechargeBtn* m_pMultiRechargeBtn = nullptr;
    CNingQuanLuNotice* m_pNingQuanLuNotice = nullptr;
    CNingDanLogic* m_pNingDanLogic = nullptr;
    CSkillBookUseUI* m_pSkillBookUseUI = nullptr;
    CPetViewBeautyGirl* m_pPetViewBeautyGirl = nullptr;
    CZoneDescTips* m_pZoneDescTips = nullptr;
    CLegendWeaponUI* m_pLegendWeaponUI = nullptr;
    CStarArrayMergeStoneUI* m_pStarArrayMergeStoneUI = nullptr;
    CStarArrayBlessTipsUI* m_pStarArrayBlessTipsUI = nullptr;
    CCloakBlessTipsUI* m_pCloakBlessTipsUI = nullptr;
    CHiddenWeaponBlessTipsUI* m_pHiddenWeaponBlessTipsUI = nullptr;
    CCloakStoneMergeUI* m_pCloakStoneMergeUI = nullptr;
    CStrengthBlessTipsUI* m_pStrengthBlessTipsUI = nullptr;
    CRecharge* m_pRecharge = nullptr;
    CMeihuaUI* m_pMeihuaUI = nullptr;
    CMeiHuaInfo* m_pMeiHuaInfo = nullptr;
    CMeihuaBtn* m_pMeihuaBtn = nullptr;
    CFaceBookButton* m_pFaceBookButton = nullptr;
    CSCBZRequestList* m_pSCBZRequestList = nullptr;
    CMinRequestList* m_pMinRequestList = nullptr;
    CRoleAttrItemUI* m_pRoleAttrItemUI = nullptr;
    CQiXiFlowersUI* m_pQiXiFlowersUI = nullptr;
    CFourBeastsTipsUI* m_pFourBeastsTipsUI = nullptr;
    CGaiMingBtn* m_pGaiMingBtn = nullptr;
    CGaiMingUI* m_pGaiMingUI = nullptr;
    CGaiMingKaMainUI* m_pGaiMingKaMainUI = nullptr;
    Cqxljzc* m_pqxljzc = nullptr;
    // Lives as long as the hub and starts false, so a newly built hub begins with no record of an
    // earlier memory notice.
    bool m_bMemLackNoticed = false;
    // Declared before m_listeners, which means it is destroyed after them. That order keeps the
    // map alive as long as a registered listener could still ask for it, so new members that
    // listeners use belong above m_listeners too.
    std::map<std::string, int> m_uiExclude;

    // ---- hubcore ----
    // 481 or the notice 110810001, when a further resource stage is open to the hero.
    static void _OfferDownloadReward();
    // Converting a derived pointer to its base needs the full panel type, which this header only
    // declares. Doing the conversion inside a method confines that include to one source file, and
    // callers work with CUILogicBase alone. A null member converts to null, so the result needs a
    // test.
    CUILogicBase* _RaceIslandPanel() const;
    // Gives the country vote panel the same base-class view, with the same need for a null test.
    CUILogicBase* _CountryVotePanel() const;
    // Every listener the hub registers; cleared with the hub.
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
