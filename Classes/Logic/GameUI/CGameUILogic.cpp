// The hub's life: what it builds when the hero's data arrives, what it ticks every
// frame and how it tears everything down. Each of the three is one ordered list, so
// the order can be read (and checked) in one place.
#include "Logic/GameUI/CGameUILogic.h"
#include "Engine/SpriteFrameCache.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/TextureCache.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "Logic/GameUI/CFaceBookButton.h"
#include "Logic/GameUI/HubPanels.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/GameGuide.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"

#include "Eneity/Role/Role.h"
#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/Setting/CSettingUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/CGlobalData.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLogFile = "GameUILogic.log";
const char* const kMainSheet = "ui/mainUI.plist";
const char* const kMainTexture = "ui/mainUI.pvr";

// A request to the game server that is the id alone.
void SendBareRequest(int id)
{
    CDataBuff request;
    request.PushInt(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// Deletes an owned object and clears the member that held it.
template <class T>
void DeleteMember(T*& member)
{
    // The member is cleared before the delete, so code that runs in the object's destructor and
    // looks at the hub finds null and not an object that is half gone. A null member may be passed
    // as well, since deleting null does nothing.
    T* object = member;
    member = nullptr;
    delete object;
}

// For objects the hub reaches through GetInstance instead of a member. An instance that does not
// exist needs no test, because deleting null does nothing. The helper does not clear the
// registered instance itself.
template <class T>
void DeleteSingleton()
{
    delete T::GetInstance();
}

} // namespace

// The body is empty because the HUD is built in Init, whose steps read the hero and send requests
// to the server.
CGameUILogic::CGameUILogic() {}

// ---- start-up ----

bool CGameUILogic::Init()
{
    // The hero's data may come again in one game world; building the HUD twice would
    // stack a second auto-sell bag, activity hub, command manager and collapse button
    // over the first and register every listener again.
    if (m_bInited) {
        // False tells the caller that this call built nothing; apart from the log entry it changes
        // nothing.
        CLoging::Inst().Log(kLogFile, "CGameUILogic::Init called again, ignored");
        return false;
    }
    // Set before the steps run and not after them: if a step led back into Init, the call would
    // otherwise pass the test above and start a second build inside the first.
    m_bInited = true;

    // A step is a plain function pointer. The lambdas convert to it because they capture nothing,
    // which is why the hub comes in as h; being written inside a member function, they may still
    // use its private members. The steps run from top to bottom, so a new one belongs after
    // whatever it depends on. A return inside a step leaves that step alone, not Init.
    typedef void (*Step)(CGameUILogic&);
    static const Step kSteps[] = {
        [](CGameUILogic&) { engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kMainSheet); },
        [](CGameUILogic& h) {
            // The hub starts to listen before the panels are built, so an open-function event
            // raised while they are being made already reaches it. Both events share one handler,
            // which therefore has to cope with panels that do not exist yet.
            CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
            h.m_listeners.Listen(bus, COpenFunEvent::EventName, &h, &CGameUILogic::OpenFunCallBack);
            h.m_listeners.Listen(bus, COpenFunInitOverEvent::EventName, &h, &CGameUILogic::OpenFunCallBack);
        },
        [](CGameUILogic& h) { h._CreatMasterHeadUI(); },
        [](CGameUILogic& h) {
            if (CFaceBookButton::IsOffered())
                h.CreateFaceBookBtn();
        },
        [](CGameUILogic& h) { h._CreatLineMapUI(); },
        [](CGameUILogic& h) { h._CreatActivityBtnUI(); },
        [](CGameUILogic& h) { h._CreatExperienceUI(); },
        [](CGameUILogic& h) { h._CreatChatPromptUI(); },
        [](CGameUILogic& h) { h._CreatDoubleSelectUI(); },
        [](CGameUILogic& h) { h._CreateSkillGridUI(); },
        [](CGameUILogic& h) { h._CreatTiaoyueUI(); },
        [](CGameUILogic& h) { h._CreatNeiLiDunUI(); },
        [](CGameUILogic& h) { h._CreatChatBtnUI(); },
        [](CGameUILogic& h) { h._CreatPKModeUI(); },
        [](CGameUILogic& h) { h._CreatSitBtnUI(); },
        [](CGameUILogic& h) { h.CreateTransactionLogic(); },
        [](CGameUILogic& h) { h._CreateStallLogic(); },
        // The guild manager answers with 149101 and 149102.
        [](CGameUILogic&) { SendBareRequest(MsgId::kHubGuildRequest); },
        [](CGameUILogic& h) { h._CreatOthersHeadUI(); },
        [](CGameUILogic& h) { h._CreatePlayerDieUI(); },
        [](CGameUILogic& h) { h._CreateTaskTrackShow(); },
        [](CGameUILogic& h) { h._CreateBuffLogic(); },
        [](CGameUILogic& h) { h._CreateDeBuffLogic(); },
        [](CGameUILogic& h) { h._CreatePlugBtnUI(); },
        [](CGameUILogic& h) { h._CreatTransferLogic(); },
        [](CGameUILogic& h) { h._CreateMessageBox(); },
        [](CGameUILogic& h) { h._CreatBackPackLogic(); },
        [](CGameUILogic& h) { h._CreateHorseBtn(); },
        [](CGameUILogic& h) { h._CreateGuildButton(); },
        [](CGameUILogic& h) { h._CreateHorseLogic(); },
        [](CGameUILogic& h) { h._CreateGemLogic(); },
        [](CGameUILogic& h) { h._CreateFirstRechargeBtn(); },
        [](CGameUILogic& h) { h._CreateToBeVipBtn(); },
        [](CGameUILogic& h) { h._CreateOpenServerActivity(); },
        [](CGameUILogic& h) { h._CreateNearInfoLogic(); },
        [](CGameUILogic& h) { h.CreateRechargeBtn(); },
        [](CGameUILogic& h) { h._CreatHideBtnUI(); },
        [](CGameUILogic& h) { h._CreateMailLogic(); },
        [](CGameUILogic& h) { h._CreateCountryLogic(); },
        [](CGameUILogic& h) { h._CreateFlowersLogic(); },
        [](CGameUILogic& h) { h._RegisterAllUIExclude(); },
        [](CGameUILogic& h) { h.CreateGodTree(); },
        [](CGameUILogic& h) { h.CreateFriendNoticeLogic(); },
        [](CGameUILogic& h) { h._CreateSystemTimeUI(); },
        [](CGameUILogic& h) { h._CreateStoreLogic(); },
        [](CGameUILogic& h) { h.CreateProphetNotify(); },
        [](CGameUILogic& h) { h._CreateReceiveVipRewardUI(); },
        [](CGameUILogic& h) { h._CreateDownLoadRewardUI(); },
        [](CGameUILogic&) { _OfferDownloadReward(); },
        [](CGameUILogic&) {
            // Its constructor registers the instance; the hub keeps no pointer.
            if (!CListenProphetNotifyCheck::GetInstance())
                new CListenProphetNotifyCheck();
        },
        [](CGameUILogic& h) { h.CreateRaceIslandLogic(); },
        [](CGameUILogic& h) { h.CreateCountryVote(); },
        [](CGameUILogic& h) {
            // The marriage panel depends on the guide's answer at this moment: with the function
            // closed, or with no guide at all, this step makes nothing and leaves the hub without
            // the panel. The matching DestroyMarryLogic in the destructor is called regardless, so
            // it has to accept that case.
            CGameGuide* guide = CGameGuide::GetInstance();
            if (guide && guide->GetFunIsOpen(kMarriageFunction))
                h.CreateMarryLogic();
        },
        [](CGameUILogic& h) { h.CreateBattleLogic(); },
        [](CGameUILogic& h) {
            // This object is made before the next step sends its request, so that it exists when
            // the answers come in. The test keeps one that is already there; a plain assignment
            // would overwrite the pointer and lose the old object.
            if (!h.m_pMultiCharge)
                h.m_pMultiCharge = new CMultiCharge();
        },
        // CMultiCharge hears the answers 199101 and 199102.
        [](CGameUILogic&) { SendBareRequest(MsgId::kMultiChargeRequest); },
        [](CGameUILogic& h) {
            // An existing button or the hide setting ends this step, and the list goes on with the
            // next one. Missing settings count as not hidden, the same reading that
            // CFaceBookButton::IsOffered gives its own switch.
            CSystemSetting* settings = CSystemSetting::GetInstance();
            if (h.m_pMultiRechargeBtn || (settings && settings->getHideMultiRecharge()))
                return;
            // The pointer is stored before Init runs, so code called from Init that looks at the
            // hub already finds the button.
            h.m_pMultiRechargeBtn = new CMultiRechargeBtn();
            h.m_pMultiRechargeBtn->Init();
        },
        [](CGameUILogic& h) { h._CreateGetBeautyByPhoneUI(); },
        [](CGameUILogic& h) { h._CreateUserCenter(); },
        [](CGameUILogic& h) { h.m_pAutoSellBag = new CAutoSellBag(); },
        [](CGameUILogic& h) { h.m_fightPower.Init(); },
        [](CGameUILogic&) {
            // This step prepares an instance that is made elsewhere: it neither creates one nor
            // keeps the pointer, and without one it does nothing.
            if (CFirstRechargeReward* reward = CFirstRechargeReward::GetInstance())
                reward->Init();
        },
        [](CGameUILogic&) {
            // The top-VIP data is set up just for a hero whose VIP type is 0. The hero is tested
            // before its type is read, so a missing hero skips the step, as does a missing
            // manager.
            CRole* hero = CRole::GetInstance();
            CTopVipRewardDataMgr* topVip = CTopVipRewardDataMgr::GetInstance();
            if (hero && hero->GetVipType() == 0 && topVip)
                topVip->Init();
        },
        [](CGameUILogic& h) {
            // The hub listens at three kinds of sender: the public dispatcher, the widget manager
            // and the hero. The destructor takes it off each of them explicitly, so a listener
            // added at a further sender needs its place there too.
            if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
                h.m_listeners.Listen(widgets, CUIExcludeEvent::EventName, &h, &CGameUILogic::_DoUIExclude);
        },
        [](CGameUILogic& h) {
            // Attribute changes are heard from this step on, after the panels above have been
            // built. One raised during the earlier steps does not reach _CallBackRoleLvChange,
            // which spares that handler a hub that is still half made.
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
                h.m_listeners.Listen(bus, CRoleAttrChanged::EventName, &h, &CGameUILogic::_CallBackRoleLvChange);
        },
        [](CGameUILogic& h) {
            // VIP changes are heard at the hero object itself and not on the bus. If there is no
            // hero at this moment, this step registers nothing, and no later step tries again.
            if (CRole* hero = CRole::GetInstance())
                h.m_listeners.Listen(hero, CVipChangeEvt::EventName, &h, &CGameUILogic::CallBackRoleVip);
        },
        [](CGameUILogic& h) {
            // Tested first, unlike m_pAutoSellBag above and m_pActivityFunBtn and m_pCommondMgr
            // below. Their plain assignments rely on m_bInited to keep the list from running
            // twice; otherwise the second run would lose the objects of the first.
            if (!h.m_pFightBatter)
                h.m_pFightBatter = new CFightBatter();
        },
        [](CGameUILogic& h) { h.m_pActivityFunBtn = new CActivityFunBtn(); },
        [](CGameUILogic& h) { h.m_pCommondMgr = new CCommondMgr(); },
        [](CGameUILogic&) {
            // Both constructors register their instance; the hub keeps no pointer.
            if (!CPlatformActivity::GetInstance())
                new CPlatformActivity();
            // The destructor deletes these two through their instances, in the reverse of the
            // order used here: CChallengeLogic first, then CPlatformActivity.
            if (!CChallengeLogic::GetInstance())
                new CChallengeLogic();
        },
    };
    // Steps return nothing, so a panel that could not be built does not stop the ones after it.
    // The true below means that the list has been run, not that each panel exists.
    for (Step step : kSteps)
        step(*this);
    return true;
}

// ---- per-frame tick ----

void CGameUILogic::update(float dt)
{
    // Straight-line calls: most members are empty in a frame, and a test and a branch
    // cost less than a call through a table.
    CGameUILogic& h = *this;
// The member is read at its own turn and not gathered up front, so a panel closed by an earlier
// tick of the same frame is skipped. That holds as long as whoever deletes a panel also clears its
// member, as DeleteMember does; a stale pointer would be called here. The op argument is needed
// because the classes name their tick update, Update or OnUpdate. Both macros take dt from this
// function, and this one takes h as well, so they are undefined again at its end.
#define HUB_TICK(member, op) if (h.member) h.member->op(dt)
// A singleton is looked up anew in each frame, since the hub keeps no pointer that could tell it
// whether the object is still there. The name one lives just inside its own if, so the macro can
// be used many times in one function.
#define HUB_TICK_ONE(cls, op) if (cls* one = cls::GetInstance()) one->op(dt)
    HUB_TICK(m_pGaiMingKaMainUI, update);
    HUB_TICK(m_pzhandouUI, update);
    HUB_TICK(m_pSCBZRequestList, Update);
    HUB_TICK(m_pMeihuaUI, Update);
    HUB_TICK(m_pChatPrompt, update);
    HUB_TICK(m_pBackPackageUILogic, OnUpdate);
    HUB_TICK(m_pDaZuoUILogic, update);
    HUB_TICK(m_pMasterHeadLogic, update);
    HUB_TICK(m_pDeBuffLogic, update);
    HUB_TICK(m_pTiaoyueLogic, update);
    HUB_TICK(m_pSitBtnLogic, update);
    HUB_TICK(m_pPKModeLogic, update);
    HUB_TICK(m_pNeiLiDunLogic, update);
    HUB_TICK(m_pChatBtnLogic, update);
    HUB_TICK(m_pExperienceArticleUILogic, update);
    HUB_TICK(m_pProphetNotifyUI, update);
    HUB_TICK(m_pCountDownTimeUI, Update);
    HUB_TICK(m_pScenarioZoneMonsterUI, Update);
    HUB_TICK(m_pCheckupResultUI, update);
    HUB_TICK(m_pArrowUI, Update);
    // The skill grid is an array of panels. Each slot is tested by itself, so an empty one does
    // not keep those after it from being ticked.
    for (CSkillGridUI* slot : m_pSkillGrid)
        if (slot)
            slot->update(dt);
    HUB_TICK(m_pBuffLogic, OnUpdate);
    HUB_TICK_ONE(CMainBtnsLogic, update);
    HUB_TICK_ONE(CChallengeLogic, update);
    HUB_TICK(m_pSkillUI, Update);
    HUB_TICK(m_pTaskNpcUI, Update);
    HUB_TICK(m_pHorseBtn, update);
    HUB_TICK(m_pUserCenter, update);
    HUB_TICK(m_pGuildButton, update);
    HUB_TICK(m_pHorseLogic, Update);
    HUB_TICK(m_pPetUILogic, Update);
    // This member has two lines in the list: update is called here and Update further down. C++
    // names are case-sensitive, so these are two separate methods, and both receive the full dt of
    // the frame.
    HUB_TICK(m_pPlugBtnLogic, update);
    // The fight-power display is held by value, so there is no pointer to test. Its Update returns
    // at once while no window is open.
    m_fightPower.Update(dt);
    HUB_TICK(m_pRoleUILogic, Update);
    HUB_TICK(m_pBuyConfirm, Update);
    HUB_TICK(m_pShopUI, Update);
    HUB_TICK(m_pLevelUpTipsUI, Update);
    HUB_TICK(m_pPetReliveUILogic, Update);
    HUB_TICK(m_pFirstRechargeUI, Update);
    HUB_TICK(m_pFightBatter, Update);
    HUB_TICK(m_pActivityBtnUILogic, update);
    HUB_TICK(m_pCountryBtn, update);
    HUB_TICK(m_pFlowersBtn, update);
    HUB_TICK(m_pBuyGold, Update);
    HUB_TICK(m_pscenarioZoneTimeUI, Update);
    HUB_TICK(m_pShowReward, Update);
    HUB_TICK(m_pSwordPositionalUI, Update);
    HUB_TICK(m_pScenarioZoneAutoChallengeUI, Update);
    HUB_TICK(m_pCountryBattleInfo, OnUpdate);
    HUB_TICK(m_pEpalaceHuntUI, update);
    HUB_TICK(m_pBattleCar, update);
    HUB_TICK(m_pTeamNotice, update);
    HUB_TICK(m_pJiaoChangRankUI, Update);
    HUB_TICK(m_pZoneTeamNotice, update);
    HUB_TICK(m_pTaskTrackShow, Update);
    HUB_TICK(m_pDaxFengGuYunUI, Update);
    HUB_TICK(m_pXianTianBaGuaUI, Update);
    HUB_TICK(m_pGemLogic, Update);
    HUB_TICK(m_pActivityRoomUI, update);
    HUB_TICK(m_pOpenServerMain, Update);
    HUB_TICK(m_pReceiveVipRewards, Update);
    HUB_TICK(m_pBuyItem, Update);
    HUB_TICK(m_pBecomeStrong, Update);
    HUB_TICK(m_pDianJiangChunUI, Update);
    HUB_TICK(m_pGodTree, Update);
    HUB_TICK(m_pBatchUseItem, Update);
    HUB_TICK(m_pZoneActivityInfo, Update);
    HUB_TICK(m_pKillBoss, Update);
    HUB_TICK(m_pStrengthLogic, Update);
    HUB_TICK(m_pPlugBtnLogic, Update);
    // These two are ticked through the panel base.
    if (CUILogicBase* panel = _RaceIslandPanel())
        panel->Update(dt);
    HUB_TICK(m_pSystemTimeUI, update);
    HUB_TICK(m_pGetBeautyGirlUI, Update);
    HUB_TICK(m_pMelting, Update);
    HUB_TICK(m_pStoreUI, Update);
    HUB_TICK_ONE(CMemoryMonitor, Update);
    HUB_TICK(m_pCycleActivity, OnUpdate);
    HUB_TICK(m_pStallLogic, OnUpdate);
    HUB_TICK_ONE(CCollectLogic, Update);
    HUB_TICK(m_pLoginGiftUI, Update);
    HUB_TICK(m_pLoginGiftBtn, Update);
    if (CUILogicBase* panel = _CountryVotePanel())
        panel->Update(dt);
    HUB_TICK(m_pSevenWarriorUI, Update);
    HUB_TICK(m_pGetBeautyByPhoneUI, Update);
    HUB_TICK(m_pNingDanLogic, Update);
    HUB_TICK_ONE(CMarriageLogic, Update);
    HUB_TICK(m_pProtectLectionUI, Update);
    HUB_TICK(m_pNingQuanLuNotice, Update);
    HUB_TICK_ONE(CHideBtnLogic, Update);
    HUB_TICK(m_pMailLogic, Update);
    // Of the members that Init creates with a plain new, this one and m_pFightBatter are ticked
    // here. m_pAutoSellBag, m_pCommondMgr, m_pMultiCharge and m_pMultiRechargeBtn have no line in
    // the list and so get no time from it; a new member that needs time must be given one.
    HUB_TICK(m_pActivityFunBtn, Update);
    HUB_TICK(m_pLegendWeaponUI, Update);
    HUB_TICK(m_pStarArrayBlessTipsUI, Update);
    HUB_TICK_ONE(CStarArrayLogic, Update);
    HUB_TICK(m_pCloakBlessTipsUI, Update);
    HUB_TICK_ONE(CCLoakLogic, Update);
    HUB_TICK_ONE(CHiddenWeaponsLogic, Update);
    // Init makes this instance and the CChallengeLogic ticked further up. Neither has a hub member
    // from Init, so both are reached through GetInstance here and in the destructor.
    HUB_TICK_ONE(CPlatformActivity, Update);
    HUB_TICK_ONE(CChangeNameCardLogic, Update);
    HUB_TICK_ONE(CClassicBattleLogic, Update);
#undef HUB_TICK
#undef HUB_TICK_ONE
}

// ---- tear-down ----

CGameUILogic::~CGameUILogic()
{
    // The steps run in the body of the destructor, while the hub's members are still whole, so
    // they may call its methods and use its pointers. The order is not Init's turned round: the
    // main sheet, loaded first there, is also removed first here. Before moving a step, check what
    // its neighbours still read from the hub.
    typedef void (*Step)(CGameUILogic&);
    static const Step kSteps[] = {
        [](CGameUILogic&) {
            // The frames and the texture they were cut from sit in two caches under different
            // keys. Removing the frames leaves the texture loaded, so it is named and removed by
            // itself.
            engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kMainSheet);
            engine::TextureCache::getInstance()->removeTextureForKey(kMainTexture);
        },
        [](CGameUILogic& h) {
            // The hub leaves the bus before the panels go, so an event sent during the tear-down
            // cannot lead its handlers to panels that are being deleted. Here the removal goes by
            // event name, one call for each of the three names that Init registered on the bus.
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
                bus->RemoveEventListener(COpenFunEvent::EventName, &h);
                bus->RemoveEventListener(COpenFunInitOverEvent::EventName, &h);
                bus->RemoveEventListener(CRoleAttrChanged::EventName, &h);
            }
        },
        [](CGameUILogic&) {
            DeleteSingleton<CChallengeLogic>();
            DeleteSingleton<CPlatformActivity>();
        },
        [](CGameUILogic& h) {
            // These calls are made whether or not the panel is open, so each of the methods has to
            // accept a panel that was not made or has already been closed. The same holds for the
            // two tables of destroy methods further down.
            h.DestroyHolidayActivity();
            h.DestorySCBZLIST(true);
            h.DestoryMinSCBZLIST();
            h._DestroyRoleUI();
            h._DestroyMasterHeadUI();
            h._DestroyLineMapUI();
            h._DestroyActivityBtnUI();
            h._DestroyExperienceUI();
            h._DestroyChatViewUI();
            h.DestoryMeiHuaPlateUI();
            h.DestoryMeiHuaInfoPlateUI();
            h.DestoryFaceBookBtn();
            h._DestroyChatPromptUI();
            h._DestroyBackPackLogic();
            h._DestroyPetUILogic();
            h._DestroyOthersHeadUI();
            h._DestroyShopUI();
        },
        [](CGameUILogic& h) {
            // Destroy runs first, while the object is complete and the hub still points to it; the
            // delete follows and clears the member. The test is there for the Destroy call, which
            // goes through the pointer; DeleteMember by itself would accept null.
            if (h.m_pChallenge) {
                h.m_pChallenge->Destroy();
                DeleteMember(h.m_pChallenge);
            }
            if (h.m_pzhandouUI) {
                h.m_pzhandouUI->Destroy();
                DeleteMember(h.m_pzhandouUI);
            }
        },
        [](CGameUILogic& h) {
            // The table takes methods without argument or result. A call that needs an argument,
            // such as DestorySCBZLIST(true) above, does not fit and is written out in a step of
            // its own.
            typedef void (CGameUILogic::*Destroy)();
            static const Destroy kDestroys[] = {
                &CGameUILogic::_DestroyVipShopUI, &CGameUILogic::_DestroyBuyConfirmUI,
                &CGameUILogic::_DestroyFuncNpcUI, &CGameUILogic::_DestroyTaskNpcUI,
                &CGameUILogic::_DestoryGatherUI, &CGameUILogic::_DestroyPlugSetUI,
                &CGameUILogic::_DestroyAutoSellSetUI, &CGameUILogic::_DestroyPlugBtnUI,
                &CGameUILogic::_DestroyTaskUI, &CGameUILogic::_DestroyDoubleSelectUI,
                &CGameUILogic::_DestroyPlayerDieUI, &CGameUILogic::_DestroySkillUI,
                &CGameUILogic::_DestroySkillGridUI, &CGameUILogic::_DestroyAddSkillUI,
                &CGameUILogic::_DestroyTaskTrackShow, &CGameUILogic::_DestroyBuffLogic,
                &CGameUILogic::_DestroyDeBuffLogic, &CGameUILogic::_DestroyTiaoyueUI,
                &CGameUILogic::_DestroyNeiLiDunUI, &CGameUILogic::_DestroyChatBtnUI,
                &CGameUILogic::_DestroyPKModeUI, &CGameUILogic::_DestroySitBtnUI,
                &CGameUILogic::_DestroyTransfer, &CGameUILogic::_DestroyMessageBox,
                &CGameUILogic::_DestoryHorseBtn, &CGameUILogic::_DestoryGuildButton,
                &CGameUILogic::_DestroyMainBtnsUI, &CGameUILogic::_DestroyDaZuoUI,
                &CGameUILogic::_DestoryChangePKMode, &CGameUILogic::_DestroyHorseLogic,
                &CGameUILogic::_DestroyAddNewEquip, &CGameUILogic::_DestroyProPackageUI,
                &CGameUILogic::_DestroyNearInfoLogic, &CGameUILogic::_DestroyLevelUpTipsUI,
                &CGameUILogic::_DestroyLineBtn, &CGameUILogic::_DestroyActivityRoomUI,
                &CGameUILogic::DestroyHolidayButton, &CGameUILogic::_DestroyFirstRechargeUI,
                &CGameUILogic::_DestroyFirstRechargeBtn, &CGameUILogic::_DestroySettingUI,
                &CGameUILogic::_DestroyAddNewItem, &CGameUILogic::_DestroyCountryLogic,
                &CGameUILogic::_DestroyCountryInterface, &CGameUILogic::_DestroyFlowersLogic,
                &CGameUILogic::_DestroyEpalaceHuntUI, &CGameUILogic::_DestroyPayUI,
                &CGameUILogic::_DestroyActivityFun, &CGameUILogic::_DestoryTeamMainLogic,
                &CGameUILogic::_DestroyCountryBattleRule, &CGameUILogic::_DestroyCountryEnter,
                &CGameUILogic::_DestroyCountryRank, &CGameUILogic::_DestroyCountryBattleInfo,
                &CGameUILogic::_DestroyCountryRankBtn, &CGameUILogic::DestroyHiddenWeaponSkillLearnUI,
                &CGameUILogic::DestroyHiddenWeaponIcoUI, &CGameUILogic::_DestroyZone,
                &CGameUILogic::_DestroyScenarioZoneQuitUI, &CGameUILogic::_DestroyScenarioZoneTimeUI,
                &CGameUILogic::_DestroyScenarioZoneMonsterUI, &CGameUILogic::_DestroyScenarioZoneRewardUI,
                &CGameUILogic::_DestroyZoneTeamNotice, &CGameUILogic::DestoryGaiMingKaMainUI,
                &CGameUILogic::DestoryGaiMingUI, &CGameUILogic::_DestroyScenarioZoneQuitBoxUI,
                &CGameUILogic::_DestroySwordPositionalUI, &CGameUILogic::_DestroyScenarioZoneAutoChallenge,
                &CGameUILogic::DestroyZoneAutoReward, &CGameUILogic::DestroyFloodZoneUI,
                &CGameUILogic::DestroyFloodZoneAdapterUI, &CGameUILogic::DestroyProphetNotify,
                &CGameUILogic::DestroyCycleMainPanel, &CGameUILogic::DestroyDiscountActivityButton,
                &CGameUILogic::DestroyDiscountActivityUI, &CGameUILogic::DestroyOpenServer,
                &CGameUILogic::DestroyRechargeBtn, &CGameUILogic::_DestroyBuyGold,
            };
            // The brackets around h.*destroy are required: a call binds more tightly than the .*
            // operator, so without them the line would not compile.
            for (Destroy destroy : kDestroys)
                (h.*destroy)();
        },
        [](CGameUILogic& h) {
            // No Destroy call goes ahead of these two deletes, so whatever the objects hold has to
            // be released by their destructors.
            DeleteMember(h.m_pAutoSellBag);
            DeleteMember(h.m_pPetReliveUILogic);
        },
        [](CGameUILogic& h) {
            // This table carries on from the one before. The split gives the two deletes above
            // their fixed place between the groups, so merging the tables would change the order.
            typedef void (CGameUILogic::*Destroy)();
            static const Destroy kDestroys[] = {
                &CGameUILogic::_DestroyGemLogic, &CGameUILogic::_DestroyStrengthLogic,
                &CGameUILogic::_DestroySureCancel, &CGameUILogic::_DestroyBattleCar,
                &CGameUILogic::_DestroyTeam, &CGameUILogic::_DestroyAgreeRefuse,
                &CGameUILogic::_DestroTeamNotice, &CGameUILogic::_DestroyJiaoChangeRankUI,
                &CGameUILogic::_DestroyJiaoChangeResultUI, &CGameUILogic::_DestroyDaxFengGuYunUI,
                &CGameUILogic::_DestroyXianTianBaGuaUI, &CGameUILogic::_DestroyRankingUI,
                &CGameUILogic::_DestroyAddTeamMemberUI, &CGameUILogic::_DestroyMemNoticeUI,
                &CGameUILogic::_DestroyOpenServerActivity, &CGameUILogic::_DestroyDownLoadRewardUI,
                &CGameUILogic::_DestroyMailLogic, &CGameUILogic::_DestroyToBeVipUI,
                &CGameUILogic::_DestroyReceiveVipRewardUI, &CGameUILogic::_DestroyStallLogic,
                &CGameUILogic::_DestroyToBeVipBtn, &CGameUILogic::_DestroyUnenoughUI,
                &CGameUILogic::_DestroyZoneBullNotice, &CGameUILogic::DestroyBuyItem,
                &CGameUILogic::DestroyTransactionLogic, &CGameUILogic::DestroyRankTaskUI,
                &CGameUILogic::DestroyGodTree, &CGameUILogic::_DestroyDianJiangChunUI,
                &CGameUILogic::DestoryAddFriendsLogic, &CGameUILogic::DestoryFriendNoticeLogic,
                &CGameUILogic::DestroyMeltLogic, &CGameUILogic::_DestroySystemTimeUI,
                &CGameUILogic::_DestroyGetBeautyGirlUI, &CGameUILogic::_DestroySignGetBeautyUI,
                &CGameUILogic::_DestroyGetBeautyByPhoneUI, &CGameUILogic::_DestroyBuyBeautyUI,
                &CGameUILogic::DestroyRaceIslandLogic, &CGameUILogic::_DestroyStoreLogic,
                &CGameUILogic::DestroySellConfirm, &CGameUILogic::DestroyRankTaskNotice,
                &CGameUILogic::DestroyCycleActivity, &CGameUILogic::DestroyCycleActivityBuy,
                &CGameUILogic::DestroyPresageUI, &CGameUILogic::DestroyCountDownTimeUI,
                &CGameUILogic::DestroyArrowUI, &CGameUILogic::_DestroyGetZhenqiPathUI,
                &CGameUILogic::_DestroyRealmBlessTips, &CGameUILogic::DestroyLoginGiftBtn,
                &CGameUILogic::DestroyLoginGiftUI, &CGameUILogic::DestroyCountryVote,
                &CGameUILogic::DestroyStarArrayBlessUI, &CGameUILogic::DestroyCloakBlessUI,
                &CGameUILogic::DestroyCloakMergeStone, &CGameUILogic::DestroyStrengthBlessUI,
                &CGameUILogic::_DestroyBecomeStrongUI,
            };
            for (Destroy destroy : kDestroys)
                (h.*destroy)();
        },
        [](CGameUILogic& h) {
            // m_pMultiCharge goes before its button and is null by the time the button is deleted,
            // so the button's destructor cannot count on finding it through the hub.
            DeleteMember(h.m_pMultiCharge);
            DeleteMember(h.m_pMultiRechargeBtn);
        },
        [](CGameUILogic& h) {
            h.DestroySevenWarriorUI();
            h.DestroySkillChangeUI();
            h.DestroyUniNoticeUI();
            // Init may have passed over the marriage panel because its function was closed, so
            // this call can meet a hub that has none.
            h.DestroyMarryLogic();
            h.DestroyBattleLogic();
            h.DestroyMergeStoneUI();
            h.DestroyPetViewBeauty();
            h.DestoryFlowers();
            h._DestoryUserCenter();
            h.DestroyGaiMingBtn();
        },
        [](CGameUILogic& h) {
            // Unlike the bus, these two senders are left after the groups above have closed. An
            // exclude or VIP event raised while those panels go can still reach the hub, so its
            // handlers may meet members that are already cleared. The calls name no event, just
            // the listener.
            if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
                widgets->RemoveEventListener(&h);
            if (CRole* hero = CRole::GetInstance())
                hero->RemoveEventListener(&h);
        },
        [](CGameUILogic& h) {
            // Init makes m_pFightBatter and m_pActivityFunBtn directly. The others in this step
            // may well be null at this point, which DeleteMember accepts, so none of them needs a
            // test here.
            DeleteMember(h.m_pFightBatter);
            DeleteMember(h.m_pKillBoss);
            h._DestroyZoneActivityInfo();
            DeleteMember(h.m_pActivityFunBtn);
            DeleteMember(h.m_pBatchUseItem);
            DeleteMember(h.m_pSeeOtherInfo);
            DeleteMember(h.m_pMiGongPassUI);
            DeleteMember(h.m_pMiGongDir);
        },
        [](CGameUILogic&) {
            // The first of these was made by Init without a pointer being kept, so the instance is
            // the way to it. CCollectLogic is treated differently: its main window is closed, but
            // the object itself is not deleted and lives on after the hub.
            DeleteSingleton<CListenProphetNotifyCheck>();
            DeleteSingleton<CHideBtnLogic>();
            if (CCollectLogic* collect = CCollectLogic::GetInstance())
                collect->CloseMainUI();
        },
        [](CGameUILogic& h) {
            // DestroyCmdDisplay runs while m_pCommondMgr is still set. With the two lines swapped
            // it would run against a cleared member.
            h.DestroyCmdDisplay();
            DeleteMember(h.m_pCommondMgr);
            h.DestroyNingDanLogic();
            h.DestroyNingQuanLuNoticeLogic();
            h.DestroyProtectLectionUI();
            h.DestroyZoneDescTips();
            h.DestroyLegendWeaponUI();
            h.DestroyHiddenWeaponBlessUI();
            h.DestroyRoleAttrItemUI();
            DeleteMember(h.m_pSkillBookUseUI);
        },
        // What is still open goes the way its close message takes it.
        [](CGameUILogic& h) {
            h._DestroyTaoFaPrompt();
            h._DestroyOneKeyRiChang();
            h._DestroyTaskMess();
            h._DestroyTaoFaTaskMess();
            h.DestroyProtectCheckupUI();
            h.DestroyProtectResultUI();
            h.DestroyCycleActivityInformation();
            // m_pResult, and m_pqxljzc below, get the same two-part ending as m_pChallenge:
            // Destroy through the tested pointer, then the delete that clears the member.
            if (h.m_pResult) {
                h.m_pResult->Destroy();
                DeleteMember(h.m_pResult);
            }
            h.DestroyConsumeConfirm();
            h.DestoryMeiHuaBtn();
            h.DestroyFourBeastsTipsUI();
            if (h.m_pqxljzc) {
                h.m_pqxljzc->Destroy();
                DeleteMember(h.m_pqxljzc);
            }
        },
        [](CGameUILogic&) {
            // This comes last because it drops whatever widgets are still children of the manager,
            // whoever put them there. Run earlier, it would take windows away from panels that
            // still hold pointers to them and use these in their own Destroy. The true asks for a
            // cleanup too, which stops actions and scheduled callbacks on the removed widgets.
            if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
                widgets->removeAllChildrenWithCleanup(true);
        },
    };
    for (Step step : kSteps)
        step(*this);
    // The exclusion registry, the fight-power display and the promoter go with the
    // members, in that order (they are declared the other way round).
}

// ---- shared by the start-up and the attribute listener ----

void CGameUILogic::_OfferDownloadReward()
{
    // Init's lambda calls this without a hub, which works because the method is static; it can
    // therefore use no hub member and works on singletons alone. With no table, or with no reward
    // to open, it does nothing.
    CLoadResRewardDataMgr* table = CLoadResRewardDataMgr::GetInstance();
    if (!table || !table->WillOpenRewardUI())
        return;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // There are two outcomes: with the setting on, a message asks for the reward window;
    // otherwise, or with no settings, the player gets a notice text. The setting is read and not
    // cleared here, so repeated calls send the message again for as long as it stays on.
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    // The text is held in a local string, so the pointer from c_str stays valid until
    // SendNoticeMsg has returned.
    const std::string text = words ? words->GetLanguageData(kDownloadNoticeWord) : std::string();
    SendNoticeMsg(1, text.c_str());
}

// Hands the panel out as its base class, so that update can call Update through the base
// interface. Converting a null pointer to its base gives null again, which is why the caller's
// test still works.
CUILogicBase* CGameUILogic::_RaceIslandPanel() const
{
    return m_pRaceIslandLogic;
}

// The same conversion for the country vote panel. The hub remains the owner, so a caller should
// use the pointer at once and not keep it: DestroyCountryVote ends the panel's life independently
// of it.
CUILogicBase* CGameUILogic::_CountryVotePanel() const
{
    return m_pCountryVote;
}

} // namespace Dax
