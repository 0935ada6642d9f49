// The UI hub's routing: every client id and server id the game world leaves to the
// hub, as rows of (id or id range) -> what the hub does with it. A forward reaches
// its panel only while the panel exists; the rows with more to decide have a named
// handler below the tables.

#include "Logic/GameUI/CGameUILogic.h"

#include <string>
#include <type_traits>

#include "Activity/Task/RoleTask.h"
#include "Engine/Log.h"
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
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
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
#include "Logic/GameUI/CUILogicBase.h"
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
#include "Logic/Setting/CSystemSetting.h"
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
#include "Logic/zone/MiGong.h"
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
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/CPresageUI.h"
#include "ShowObject/CProphetNotifyUI.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/CLoginData.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

namespace {

// The rows and templates below use these three names in their signatures. N serves for both the
// message id and the payload length: in a handler taking (H&, N, P, N) the id comes first and the
// length last, and the compiler will not notice if the two are swapped.
typedef CGameUILogic H;
typedef const void* P;
typedef unsigned int N;

// Key into the language table; ReportVipHidden puts the text found there into its report line.
const int kVipHiddenText = 105310023;
// Rows 173 and 174 share _OnRecharge, which tells them apart by this id alone: 173 opens, and the
// other id of the row closes.
const unsigned int kRechargeOpen = 173;
// 411 to 414 share _OnReminder, and the id decides how many fields are read from the payload. 414
// has no constant here: it is the case left over once these three have been handled.
const unsigned int kReminderAdd = 411;
const unsigned int kReminderChange = 412;
const unsigned int kReminderRemove = 413;
const int kStrongerReminder = 34;  // the become-stronger entry of the to-do list
// Compared with <=, so a role with exactly 20 accepted daily tasks still gets the daily page of
// the task panel and one with 21 does not.
const int kMostDailyTasks = 20;
// Notice kinds the game world leaves to the hub alone for the chat store.
const unsigned char kChatNoticeSystem = 6;
const unsigned char kChatNoticeWorld = 31;
const int kChargeWebPage = 10;
// Recharge amounts the gold-purchase dialog takes (G4): whole tens in this range.
const int kLeastAmount = 100;
// Itself a whole ten, so rounding up after the clamp in RechargeAmount cannot climb past it.
const int kMostAmount = 99999990;
// Compared with the amount after rounding, so a request for 291 becomes 300 and counts, while 290
// stays 290 and does not.
const int kGoldFromAmount = 300;

// The recharge group of every channel that does not pay the default way (G1 for any
// channel not listed, G0 for the default channel 0): the channel configuration.
struct SChannelGroup {
    int channel;
    CGameUILogic::ERechargeGroup group;
};
// Searched in both directions, by channel in RechargeGroup and by group in RechargeChannel, and
// the first match wins each time. G2 stands here twice, so the order matters:
// RechargeChannel(kRechargeG2) gives 102 because that row comes before the button channel's.
const SChannelGroup kRechargeChannels[] = {
    {102, CGameUILogic::kRechargeG2}, {103, CGameUILogic::kRechargeG3}, {104, CGameUILogic::kRechargeG4},
    {105, CGameUILogic::kRechargeG5}, {106, CGameUILogic::kRechargeG6},
    // The channel with the main-screen button sells fixed products: its tap opens them.
    {CGameUILogic::kRechargeBtnChannel, CGameUILogic::kRechargeG2},
};

// The member's object, deleted through its virtual destructor; the member is cleared
// first, so whatever the destructor posts finds the panel gone.
template <class T>
void Drop(T*& member)
{
    // The parameter is a reference to the pointer, so it is the hub's own member that is cleared,
    // not a copy. Deleting null does nothing, which lets callers such as Delete and _OnMazePass
    // skip the test. T has to be a complete type at this point for its destructor to run, so a
    // panel dropped here needs its header included above.
    T* panel = member;
    member = nullptr;
    delete panel;
}

// -> the panel in member M, when it exists.
template <auto M>
void To(H& h, N id, P p, N n)
{
    // M is a pointer to member fixed at compile time, while h.*M is read at each message. That is
    // why a table built once can keep serving panels that come and go. MessageProc's result, if it
    // has one, is discarded, and a missing panel ends the message silently.
    if (auto* panel = h.*M)
        panel->MessageProc(id, p, n);
}

// -> the panel in member M through another handler of its class (MsgProc, MessagePro).
template <auto M, auto F>
void Via(H& h, N id, P p, N n)
{
    // F is given as a pointer to member function, for classes whose handler goes by another name
    // or that need a particular one. The parentheses are required, because ->* binds more loosely
    // than the call.
    if (auto* panel = h.*M)
        (panel->*F)(id, p, n);
}

// -> the panel in member M through its CUILogicBase slot.
template <auto M>
void ToBase(H& h, N id, P p, N n)
{
    // The conversion makes the compiler resolve MessageProc on CUILogicBase rather than on the
    // panel's own class. A null member converts to a null base pointer, so the existence test
    // still holds after the cast.
    if (CUILogicBase* panel = h.*M)
        panel->MessageProc(id, p, n);
}

// -> the singleton of T, when it exists.
template <class T>
void ToOne(N id, P p, N n)
{
    // The instance is asked for at each message and not kept, so a singleton created or removed
    // between two messages is handled correctly.
    if (T* one = T::GetInstance())
        one->MessageProc(id, p, n);
}

// ToOne in the shape of a table row. The hub argument is accepted and left unused; lambdas that
// feed a singleton along with a panel call ToOne directly.
template <class T>
void One(H&, N id, P p, N n)
{
    ToOne<T>(id, p, n);
}

// Calls the hub's create operation C with the payload when it takes one.
template <auto C>
void Make(H& h, P p, N n)
{
    // The choice is made at compile time and the branch not taken is never instantiated, so C may
    // take either (payload, length) or nothing. A create operation with any other parameters fails
    // to compile in the second branch; the ones taking an int go through OpenWithInt instead. The
    // casts to void keep p and n from being reported as unused when C takes nothing.
    if constexpr (std::is_invocable<decltype(C), H&, P, N>::value)
        (h.*C)(p, n);
    else
        (h.*C)();
    (void)p;
    (void)n;
}

// Create C, then -> the panel in member M.
template <auto C, auto M>
void MakeTo(H& h, N id, P p, N n)
{
    // C runs for each such message, whether or not the panel is already there, so what a repeated
    // opening does is up to the create operation. To then looks at the member afresh: when C left
    // it empty, the message simply ends.
    Make<C>(h, p, n);
    To<M>(h, id, p, n);
}

// Destroy D when the panel in M exists, create C otherwise.
template <auto M, auto C, auto D>
void Toggle(H& h, P p, N n)
{
    // The payload goes to the create operation alone. Nothing is forwarded to the new panel's
    // MessageProc, and when the panel is being closed the payload is ignored.
    if (h.*M)
        (h.*D)();
    else
        Make<C>(h, p, n);
}

// Construct the panel of member M when it is empty; then -> it.
template <auto M>
void KeepTo(H& h, N id, P p, N n)
{
    // The reference is essential: with a plain auto the new object would be stored in a local
    // copy, the member would stay empty and the object would leak. The dereferenced pointer is an
    // lvalue, so decltype yields a reference type and remove_reference is needed to get the class
    // to construct.
    auto& member = h.*M;
    if (!member)
        member = new typename std::remove_reference<decltype(*member)>::type();
    // The panel is never deleted here, so state gathered from one message is still in the object
    // at the next. For m_pSeeOtherInfo it is row 510 that ends this.
    To<M>(h, id, p, n);
}

// Delete the panel of member M when it exists.
template <auto M>
void Delete(H& h)
{
    // Nothing but the destructor runs. Panels that need Destroy or CloseUI called first have a row
    // of their own, such as 44 or 10136.
    Drop(h.*M);
}

// Opens with the message's one Int32 (a zone id or a count). A message cut inside it is
// dropped, not read as 0: that would open the window for zone 0 or a notice of 0 sweeps.
// With kEmptyIsNone, no payload at all is the sender's "no zone" and opens for 0.
template <auto C, bool kEmptyIsNone = false>
void OpenWithInt(H& h, N id, P p, N n)
{
    // MessageProc sets the length to 0 when the payload pointer is null, so a null payload counts
    // as empty here too. Row 385 is the one that sets the flag.
    if (kEmptyIsNone && n == 0) {
        (h.*C)(0);
        return;
    }
    // Failed() can be asked only after the read, so the value is taken first and used last. For
    // row 373 a payload of 2 bytes, for example, ends inside the Int32: it is reported and no
    // window opens.
    CDataParse in(p, n);
    const int value = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("message %u cut short (%u bytes), dropped", id, n);
        return;
    }
    (h.*C)(value);
}

// The request id alone.
void Request(unsigned int id)
{
    // A request opens with its own id as an Int32, and this one ends there. Requests that carry
    // more, such as those of rows 313 and MsgId::kTeamInviteOpen, build their buffer themselves.
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// Gates the download-reward rows and _OnDownloadRewardState. While the settings object does not
// exist the answer is false, so the feature counts as visible.
bool UpdatesHidden()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->GetHideUpdate();
}

// Asked by the VIP rows before they open anything. As in UpdatesHidden, a missing settings object
// means not hidden.
bool VipHidden()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->getHideVip();
}

// 485 and 487 while VIP is hidden: a report line instead of the panel.
void ReportVipHidden()
{
    // Both singletons may be absent. Without the language table the report still goes out, with
    // its text left as constructed; without the dispatcher nothing is sent at all.
    CReportMessageEvent report;
    report.nType = 1;
    if (CLanguageWords* words = CLanguageWords::GetInstance())
        report.strText = words->GetLanguageData(kVipHiddenText);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

} // namespace

// The table for ids below MsgId::kFirstServerId. A row is one id, or a first and last id with both
// ends included, as 173 to 174 shows, followed by its handler. Handlers may take nothing beyond
// the hub, a parser over the payload, the payload with its length, or the id as well; a range
// whose handler must tell its ids apart needs the last form. The numbered rows ascend and their
// ranges do not overlap, so put a new row in its place.
const CMsgRoutes<CGameUILogic>& CGameUILogic::ClientRoutes()
{
    // Built on the first call and kept for the rest of the run; the language makes that first
    // construction thread-safe. The lambdas capture nothing and take the hub as an argument, so
    // the one table holds no pointer to a particular hub object.
    static const CMsgRoutes<CGameUILogic> routes = {
        // Plum-blossom formation, the feature buttons, the help-request lists.
        {25, &H::CreateMeiHuaInfoPlateUI},
        {26, &H::DestoryMeiHuaInfoPlateUI},
        {27, &H::CreateMeiHuaBtn},
        {28, &H::DestoryMeiHuaBtn},
        {29, &H::CreateMeiHuaPlateUI},
        {30, &H::DestoryMeiHuaPlateUI},
        {31, [](H& h) { if (h.m_pMeihuaBtn) h.m_pMeihuaBtn->SetEnable(); }},
        {32, [](H& h) { if (CFaceBookButton::IsOffered()) h.CreateFaceBookBtn(); }},
        {33, [](H& h) { if (CFaceBookButton::IsOffered()) h.DestoryFaceBookBtn(); }},
        {34, [](H& h) { h.CreateSCBZLIST(false); }},
        {35, [](H& h, CDataParse& in) { h.DestorySCBZLIST(in.ReadBOOL()); }},
        {36, &H::CreateMinSCBZLIST},
        {37, &H::DestoryMinSCBZLIST},
        {38, [](H& h) { if (h.m_pMinRequestList) h.m_pMinRequestList->IsHide(); }},
        {39, &H::CreateQiXiFlowers},
        {40, &H::DestoryFlowers},
        {41, 42, To<&H::m_pQiXiFlowersUI>},
        // Arena panels.
        {43, &H::_OnChallengeTarget},
        {44, [](H& h) {
             if (h.m_pChallenge) {
                 // Destroy has to run while the object is alive and the member still points at it;
                 // Drop then clears the member and deletes. Once the member is empty, the next row
                 // 43 builds a new panel instead of calling Change on the old one.
                 h.m_pChallenge->Destroy();
                 Drop(h.m_pChallenge);
             }
         }},
        {45, [](H& h) {
             if (h.m_pzhandouUI) {
                 // The same order as in row 44. _OnFightReplay turns a replay away while this
                 // member is set, so it is this row that makes room for the next 177102.
                 h.m_pzhandouUI->Destroy();
                 Drop(h.m_pzhandouUI);
             }
         }},
        {46, [](H& h, P p, N n) {
             // A result that is already showing stands until row 47 removes it; a second 46 in
             // between is ignored without being read.
             if (h.m_pResult)
                 return;
             // The member is set before Init runs, so a message that reaches the hub during Init
             // already finds the panel and cannot create a second one.
             h.m_pResult = new CResult();
             CDataParse in(p, n);
             h.m_pResult->Init(in);
         }},
        {47, [](H& h) {
             if (h.m_pResult) {
                 // Shut down first, deleted second, as in row 44. After this row 46 accepts a
                 // result again.
                 h.m_pResult->Destroy();
                 Drop(h.m_pResult);
             }
         }},
        // The character panel and its growth pages.
        {48, &H::_OnRolePanel},
        {49, &H::_DestroyRoleUI},
        {50, To<&H::m_pRoleUILogic>},
        {51, &H::_CallBackMemLack},
        {52, MakeTo<&H::CreateZoneDescTips, &H::m_pZoneDescTips>},
        {53, &H::DestroyZoneDescTips},
        {54, 58, &H::_ToGemLogic},
        {59, MakeTo<&H::CreateBuyItem, &H::m_pBuyItem>},
        {60, &H::DestroyBuyItem},
        {61, [](H& h) { if (h.m_pRoleUILogic) h._CreateStrengthLogic(); }},
        {62, &H::_DestroyStrengthLogic},
        {63, 66, &H::_ToStrengthLogic},
        {67, To<&H::m_pRoleUILogic>},
        {68, &H::OpenStrengthBlessUI},
        {69, &H::DestroyStrengthBlessUI},
        {70, MakeTo<&H::CreateMeltLogic, &H::m_pMelting>},
        {71, &H::DestroyMeltLogic},
        {72, &H::DestroySellConfirm},
        {73, MakeTo<&H::CreateSellConfirm, &H::m_pSellConfirm>},
        // Legend weapon, star array, hidden weapon, cloak.
        {74, MakeTo<&H::CreateLegendWeaponUI, &H::m_pLegendWeaponUI>},
        {75, &H::DestroyLegendWeaponUI},
        {76, 79, To<&H::m_pLegendWeaponUI>},
        {80, &H::CreateMergeStoneUI},
        {81, &H::DestroyMergeStoneUI},
        {82, 84, To<&H::m_pStarArrayMergeStoneUI>},
        {85, &H::CreateStarArrayBlessUI},
        {86, &H::DestroyStarArrayBlessUI},
        {87, 93, To<&H::m_pLegendWeaponUI>},
        {94, &H::OpenHiddenWeaponBlessUI},
        {95, &H::DestroyHiddenWeaponBlessUI},
        {96, 98, To<&H::m_pLegendWeaponUI>},
        {99, &H::CreateCloakBlessUI},
        {100, &H::DestroyCloakBlessUI},
        {101, &H::CreateCloakMergeStone},
        {102, &H::DestroyCloakMergeStone},
        {103, 105, To<&H::m_pCloakStoneMergeUI>},
        {106, 110, To<&H::m_pLegendWeaponUI>},
        {111, 112, One<CCollectLogic>},
        // Military-rank tasks, promotion, platform activity.
        {113, [](H& h) {
             // The panel is created before the request goes out, so it is in place when data for
             // it arrives through server row 147101. Row 487 sends the same request for the VIP
             // rewards panel.
             h.CreateRankTaskUI();
             Request(MsgId::kRankTaskRequest);
         }},
        {114, &H::DestroyRankTaskUI},
        {115, [](H& h, N id, P p, N n) {
             // A notice without its task id would stand empty: no notice for it.
             if (!p || n < 4) {
                 engine::Log::print("CGameUILogic", "115 of %u bytes holds no rank task id: dropped", n);
                 return;
             }
             // At least 4 bytes are certain from here on, enough for one Int32. The notice is
             // created first and then receives the whole payload, reading the id itself.
             MakeTo<&H::CreateRankTaskNotice, &H::m_pRankTaskNotice>(h, id, p, n);
         }},
        {116, &H::DestroyRankTaskNotice},
        {117, 124, [](H& h, N id, P p, N n) { h.m_promotion.MessageProc(id, p, n); }},
        {125, 127, One<CPlatformActivity>},
        {129, &H::OpenRoleAttrItemUI},
        {130, &H::DestroyRoleAttrItemUI},
        {135, &H::_CreateLineBtn},
        {136, &H::_DestroyLineBtn},
        // Bag, chat, meditation, tasks.
        {143, 145, To<&H::m_pBackPackageUILogic>},
        {146, &H::_OnChatWindow},
        {147, &H::_DestroyChatViewUI},
        {148, 149, MakeTo<&H::_CreatChatViewUI, &H::m_pChatForm>},
        {150, To<&H::m_pChatBtnLogic>},
        {151, To<&H::m_pChatForm>},
        {152, &H::_CreatDaZuoUI},
        {153, &H::_DestroyDaZuoUI},
        {154, &H::_OnMeditationTotals},
        {155, &H::_OnTaskPanel},
        {156, &H::_CreateOneKeyRiChang},
        {157, &H::_DestroyOneKeyRiChang},
        {159, [](H& h, CDataParse& in) {
             const bool in_ = in.ReadBOOL();
             // The flag is read before the panel is looked up. Without the panel the message has
             // no effect and is not kept for a later one.
             if (h.m_pCycleMainPanel)
                 h.m_pCycleMainPanel->moveUI(in_);
         }},
        {160, &H::_DestroyTaskUI},
        {161, &H::_CreateTaskMess},
        {162, &H::_DestroyTaskMess},
        {163, &H::_CreateTaofaTaskMess},
        {164, &H::_DestroyTaoFaTaskMess},
        {166, [](H& h) { if (h.m_pOthersHeadUILogic) h.m_pOthersHeadUILogic->DestroyHeadUIShow(); }},
        // Shops and recharge.
        {167, [](H& h, N id, P p, N n) {
             // The shop singleton gets the message before the window does, so the window is
             // created and fed after the shop has processed it. On a first opening the payload
             // therefore goes to three places: CShop, _CreateShopUI and the new window's
             // MessageProc.
             ToOne<CShop>(id, p, n);
             if (!h.m_pShopUI)
                 h._CreateShopUI(p, n);
             To<&H::m_pShopUI>(h, id, p, n);
         }},
        {168, &H::_DestroyShopUI},
        {169, [](H& h, N id, P p, N n) {
             // Acts as a toggle, but Toggle does not fit: a newly made window must also receive
             // the message, which MakeTo does below. When the window is open the payload is
             // ignored and the window closed.
             if (h.m_pVipShopUI) {
                 h._DestroyVipShopUI();
                 return;
             }
             MakeTo<&H::_CreateVipShopUI, &H::m_pVipShopUI>(h, id, p, n);
         }},
        {170, &H::_DestroyVipShopUI},
        {171, [](H& h, N id, P p, N n) {
             // An open dialog is left as it is, so a second quick-buy opening does not change its
             // contents; it has to be closed by row 172 first.
             if (h.m_pBuyConfirm)
                 return;
             // The dialog drops a cut opening; a dialog made for it would stand
             // without a window and turn every later opening away.
             CDataParse in(p, n);
             // The two reads only test the length and their values are thrown away. This parser is
             // local, so the dialog still receives the whole payload and reads it from the start.
             // With 6 bytes the first Int32 fits, the second fails, and no dialog is made.
             in.ReadINT();
             in.ReadINT();
             if (in.Failed()) {
                 ReportNoFileInfo("quick-buy opening cut short (%u bytes), dropped", n);
                 return;
             }
             MakeTo<&H::_CreateBuyConfirmUI, &H::m_pBuyConfirm>(h, id, p, n);
         }},
        {172, &H::_DestroyBuyConfirmUI},
        {173, 174, &H::_OnRecharge},
        {175, Toggle<&H::m_pSettingUI, &H::_CreateSettingUI, &H::_DestroySettingUI>},
        {176, &H::_DestroySettingUI},
        {177, 178, To<&H::m_pBuffLogic>},
        {179, 180, To<&H::m_pShopUI>},
        // NPC dialogs, auto-play, gathering.
        {181, &H::_DestroyFuncNpcUI},
        {182, &H::_DestroyTaskNpcUI},
        {183, MakeTo<&H::_CreateFuncNpcUI, &H::m_pFuncNpcUI>},
        {184, MakeTo<&H::_CreateTaskNpcUI, &H::m_pTaskNpcUI>},
        {187, &H::_CreatePlugSetUI},
        {188, &H::_DestroyPlugSetUI},
        {189, &H::_CreateAutoSellSetUI},
        {190, &H::_DestroyAutoSellSetUI},
        {191, &H::_PlugSetMessage},
        {193, MakeTo<&H::_CreateGatherUI, &H::m_pGatherUI>},
        {194, &H::_DestoryGatherUI},
        {195, To<&H::m_pDoubleSelctUILogic>},
        {196, [](H& h, N id, P p, N n) {
             // The first message only creates the selection box and its payload is not passed on;
             // later ones are fed to the box. Row 195 feeds the box too but never creates it.
             if (h.m_pDoubleSelctUILogic)
                 To<&H::m_pDoubleSelctUILogic>(h, id, p, n);
             else
                 h._CreatDoubleSelectUI();
         }},
        {MsgId::kReviveWindowClose, [](H& h) { if (h.m_pPlayerDieUI) h.m_pPlayerDieUI->CloseDieUI(); }},
        {202, 206, To<&H::m_pShopUI>},
        // Skills and pets.
        {207, &H::_OnSkillPanel},
        {208, &H::_DestroySkillUI},
        {209, 211, To<&H::m_pSkillUI>},
        {212, &H::_CreateGetZhenqiPathUI},
        {213, &H::_DestroyGetZhenqiPathUI},
        {214, &H::_CreateRealmBlessTips},
        {215, &H::_DestroyRealmBlessTips},
        {216, &H::_OnPetPanel},
        {217, [](H& h) {
             if (!h.m_pPetUILogic)
                 return;
             // The window is closed through its own object before the hub destroys that object;
             // after the destroy call the pointer must not be used. With the member empty,
             // _OnPetPanel can open the panel again.
             h.m_pPetUILogic->CloseUI();
             h._DestroyPetUILogic();
         }},
        {218, [](H& h, N id, P p, N n) {
             // Two independent receivers: either may be missing without keeping the message from
             // the other.
             To<&H::m_pPetUILogic>(h, id, p, n);
             To<&H::m_pGetBeautyGirlUI>(h, id, p, n);
         }},
        {219, &H::_CreateAddSkillUI},
        {220, &H::_CloseCurrentAddSkillUI},
        {222, &H::_FlipSkillGrids},
        {229, 230, To<&H::m_pMasterHeadLogic>},
        {231, &H::_ChangeSkillGrid},
        {232, 233, &H::_SetDefaultSkillGrid},
        {234, To<&H::m_pPKModeChangeLogic>},
        {235, &H::_OnMainButtons},
        {236, &H::_DestroyMainBtnsUI},
        {237, &H::_OpenAutoSellBag},
        {238, &H::_CloseAutoSellBag},
        {239, &H::_PlugSetMessage},
        {240, &H::_CreateTaoFaPrompt},
        {241, [](H& h) {
             if (!h.m_pTaoFaPrompt)
                 return;
             // The prompt shuts itself down first, while it is still alive; the hub's destroy
             // operation follows. In the other order this call would go through a pointer that is
             // no longer valid.
             h.m_pTaoFaPrompt->Destroy();
             h._DestroyTaoFaPrompt();
         }},
        {242, Toggle<&H::m_pPKModeChangeLogic, &H::_CreatChangePKMode, &H::_DestoryChangePKMode>},
        {243, &H::_DestoryChangePKMode},
        {244, To<&H::m_pChatForm>},
        {245, To<&H::m_pHorseLogic>},
        {246, 247, KeepTo<&H::m_pPetReliveUILogic>},
        {248, &H::CreatePetViewBeauty},
        {249, &H::DestroyPetViewBeauty},
        {252, 258, To<&H::m_pHorseLogic>},
        // Provisional package, first recharge, VIP and feature buttons.
        {259, [](H& h) {
             // Creates the package if needed and then opens it, so the row also works on an object
             // that exists already. The second test covers a create operation that left the member
             // empty.
             if (!h.m_pProPackageUI)
                 h._CreateProPackageUI();
             if (h.m_pProPackageUI)
                 h.m_pProPackageUI->OnOpenUI();
         }},
        {261, [](H& h) {
             if (!h.m_pProPackageUI)
                 return;
             // The closing hook belongs before the destroy call, because it runs on the object
             // that is about to go.
             h.m_pProPackageUI->OnCloseUI();
             h._DestroyProPackageUI();
         }},
        {262, &H::_CreateFirstRechargeUI},
        {263, &H::_DestroyFirstRechargeUI},
        {264, &H::_DestroyFirstRechargeBtn},
        {265, [](H& h) { if (h.m_pFirstRechargeBtn) h.m_pFirstRechargeBtn->HideBtn(true); }},
        {266, [](H& h) { if (h.m_pFirstRechargeBtn) h.m_pFirstRechargeBtn->HideBtn(false); }},
        {267, &H::_CreateToBeVipBtn},
        {268, &H::_DestroyToBeVipBtn},
        {269, [](H& h) { if (h.m_pToBeVipBtn) h.m_pToBeVipBtn->HideBtn(false); }},
        {270, [](H& h) { if (h.m_pToBeVipBtn) h.m_pToBeVipBtn->HideBtn(true); }},
        {271, [](H& h) { if (h.m_pCountryBtn) h.m_pCountryBtn->SetFormShow(true); }},
        {272, [](H& h) { if (h.m_pCountryBtn) h.m_pCountryBtn->SetFormShow(false); }},
        {273, [](H& h) { if (h.m_pFlowersBtn) h.m_pFlowersBtn->SetFormShow(true); }},
        {274, [](H& h) { if (h.m_pFlowersBtn) h.m_pFlowersBtn->SetFormShow(false); }},
        {275, &H::CreateGaiMingUI},
        {276, &H::DestoryGaiMingUI},
        {277, &H::CreateGaiMingKaMainUI},
        {278, &H::DestoryGaiMingKaMainUI},
        {279, &H::CreateGaiMingBtn},
        {281, [](H& h, N id, P p, N n) {
             // One message with two uses: it opens the level-up tip and is also handed to the bag,
             // if there is one. The bag is served whether or not the tip was created.
             h._CreateLevelUpTipsUI(p, n);
             To<&H::m_pBackPackageUILogic>(h, id, p, n);
         }},
        {282, &H::_DestroyLevelUpTipsUI},
        {284, &H::_UpUI},
        {285, &H::_DownUI},
        {286, &H::_CreateAddNewEquip},
        {287, &H::_DestroyAddNewEquip},
        {288, &H::_CreateActivityRoomUI},
        {289, &H::_DestroyActivityRoomUI},
        {290, &H::_ToActivityRoom},
        {291, 292, To<&H::m_pLineMapUILogic>},
        {293, 294, &H::_HideShowUI},
        {295, 296, To<&H::m_pNearInfoLogic>},
        {297, One<CMainBtnsLogic>},
        {299, &H::_CreateAddNewItem},
        {300, &H::_DestroyAddNewItem},
        {MsgId::kHudExpand, One<CHideBtnLogic>},
        // Country, palace hunt, activity hub, team, ranking.
        {303, &H::_CreateCountryInterface},
        {304, To<&H::m_pCountryInterface>},
        {305, &H::_DestroyCountryInterface},
        {306, To<&H::m_pNeiLiDunLogic>},
        {307, &H::_CreateEpalaceHunUI},
        {308, &H::_DestroyEpalaceHuntUI},
        {309, [](H& h, CDataParse& in) {
             const int n = in.ReadINT();
             // 0 means a fresh start: an existing button set is destroyed and a new one created
             // with 0. A different number is applied only to a set that exists. So 5 arriving with
             // no buttons does nothing, while 0 followed by 5 creates the set and then calls
             // _CreateActivityFun(5) on it.
             if (n == 0) {
                 if (h.m_pActivityFunBtn)
                     h._DestroyActivityFun();
                 h._CreateActivityFun(0);
             } else if (h.m_pActivityFunBtn) {
                 // Here the create operation runs on top of the existing buttons; nothing is
                 // destroyed first, unlike in the 0 case.
                 h._CreateActivityFun(n);
             }
         }},
        {310, &H::_DestroyActivityFun},
        {311, Toggle<&H::m_pTeamMainUI, &H::_CreateTeamMainLogic, &H::_DestoryTeamMainLogic>},
        {MsgId::kTeamWindowClose, &H::_DestoryTeamMainLogic},
        {313, [](H& h) {
             // The request carries one char after its id, so the plain Request helper does not
             // fit. It is sent before the ranking window is created, both within the same call.
             CDataBuff request;
             request.PushInt(static_cast<int>(MsgId::kRankingRequest));
             request.PushChar(1);
             SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
             h._CreateRankingUI();
         }},
        {314, &H::_DestroyRankingUI},
        {315, 317, &H::_ToTeamPanels},
        {318, &H::_CreateCountryBattleRule},
        {319, &H::_DestroyCountryBattleRule},
        {320, &H::_CreateUnenoughUI},
        {321, &H::_DestroyUnenoughUI},
        {322, &H::CreateLoginGiftUI},
        {323, &H::DestroyLoginGiftUI},
        {324, &H::DestroyLoginGiftBtn},
        {325, [](H& h) {
             // The button needs a hero, and one who is not inside a zone. In either other case the
             // message is dropped and nothing brings the button back later, so it has to be sent
             // again after leaving the zone.
             CRole* hero = CRole::GetInstance();
             if (hero && !hero->IsInZone())
                 h.CreateLoginGiftBtn();
         }},
        {326, 358, One<CMarriageLogic>},
        {359, 367, One<CClassicBattleLogic>},
        // Zones.
        {369, Toggle<&H::m_pScenarioZoneUINew, &H::_CreateZone, &H::_DestroyZone>},
        {370, &H::_DestroyZone},
        {371, &H::_CreateScenarioZoneQuitUI},
        {372, &H::_DestroyScenarioZoneQuitUI},
        {373, OpenWithInt<&H::_CreateScenarioZoneMonsterUI>},
        {374, &H::_DestroyScenarioZoneMonsterUI},
        {375, [](H& h, CDataParse& in) {
             // True: a main task was accepted; false: its goals were met.
             const bool accepted = in.ReadBOOL();
             // The failure test matters because false has a meaning of its own: a cut message read
             // as false would play the goals-met animation for a task that never got there.
             if (!in.Failed() && h.m_pTaskTrackShow)
                 h.m_pTaskTrackShow->PlayTaskAni(accepted);
         }},
        {376, OpenWithInt<&H::_CreateScenarioZoneTimeUI>},
        {377, &H::_DestroyScenarioZoneTimeUI},
        {378, &H::_CreateScenariozoneShowRewardUI},
        {379, &H::_DestroyScenarioZoneRewardUI},
        {381, &H::_CreateScenariozoneQuitBoxUI},
        {382, &H::_DestroyScenarioZoneQuitBoxUI},
        {383, &H::_CreateSwordPositionalUI},
        {384, &H::_DestroySwordPositionalUI},
        {385, OpenWithInt<&H::_CreateScenarioZoneAutoChallengeUI, true>},
        {386, &H::_DestroyScenarioZoneAutoChallenge},
        {387, OpenWithInt<&H::CreateZoneAutoReward>},
        {388, &H::DestroyZoneAutoReward},
        {390, &H::CreateFloodZoneUI},
        {391, &H::DestroyFloodZoneUI},
        {392, &H::CreateFloodZoneAdapterUI},
        {393, [](H& h) { if (h.m_pFloodZoneAdapterUI) h.m_pFloodZoneAdapterUI->Add(); }},
        {394, &H::DestroyFloodZoneAdapterUI},
        // Reminders, bow, amulets, holidays.
        {395, &H::CreateProphetNotify},
        {396, &H::DestroyProphetNotify},
        {397, &H::CreateArrowUI},
        {398, &H::DestroyArrowUI},
        {399, [](H& h, CDataParse& in) { h.CreateProtectLectionUI(static_cast<EAMULETUI_Type>(in.ReadINT())); }},
        {400, &H::DestroyProtectLectionUI},
        {401, &H::CreateProtectCheckupUI},
        {402, &H::DestroyProtectCheckupUI},
        {403, &H::CreateProtectResultUI},
        {404, &H::DestroyProtectResultUI},
        {405, &H::CreateHolidayActivity},
        {406, &H::DestroyHolidayActivity},
        {407, &H::CreateHolidayButton},
        {408, &H::DestroyHolidayButton},
        {409, [](H& h, CDataParse& in) {
             // Checked by hand rather than through OpenWithInt, and silent: a cut message neither
             // opens the window nor leaves a report.
             const int sub = in.ReadINT();
             if (!in.Failed())
                 h.CreatePresageUI(sub);
         }},
        {410, &H::DestroyPresageUI},
        {411, 414, &H::_OnReminder},
        {415, [](H& h, CDataParse& in) {
             // The same rule as in OpenWithInt: a cut zone id is reported and dropped, so the
             // countdown is never opened for a number that was not sent.
             const int zone = in.ReadINT();
             if (in.Failed()) {
                 ReportNoFileInfo("short message 415 dropped");
                 return;
             }
             h.CreateCountDownTimeUI(zone);
         }},
        {416, &H::DestroyCountDownTimeUI},
        {417, &H::CreateHiddenWeaponSkillLearnUI},
        {418, &H::DestroyHiddenWeaponSkillLearnUI},
        {419, &H::CreateHiddenWeaponIcoUI},
        {420, &H::DestroyHiddenWeaponIcoUI},
        {421, &H::CreateDiscountActivityUI},
        {422, &H::DestroyDiscountActivityUI},
        {423, &H::CreateDiscountActivityButton},
        {424, &H::DestroyDiscountActivityButton},
        {425, &H::CreateRechargeBtn},
        {426, &H::DestroyRechargeBtn},
        {427, &H::_CreateUserCenter},
        {428, &H::_DestoryUserCenter},
        {429, &H::_CreateDaxFengGuYunUI},
        {430, &H::_DestroyDaxFengGuYunUI},
        {431, [](H& h, CDataParse& in) {
             // Updates a window that is already open and never creates one. Compare row 434, which
             // creates its window on demand.
             if (h.m_pDaxFengGuYunUI)
                 h.m_pDaxFengGuYunUI->DataUpdate(in);
         }},
        {432, &H::_CreateXianTianBaGuaUI},
        {433, &H::_DestroyXianTianBaGuaUI},
        {434, [](H& h, CDataParse& in) {
             // An update arriving before the window opens it, so data and opening may come in
             // either order. The member is tested again afterwards in case creation left it empty.
             if (!h.m_pXianTianBaGuaUI)
                 h._CreateXianTianBaGuaUI();
             if (h.m_pXianTianBaGuaUI)
                 h.m_pXianTianBaGuaUI->DataUpdate(in);
         }},
        {435, [](H& h, P p, N n) { if (!h.m_pSureCancelFrame) h._CreateSureCancel(p, n); }},
        {436, &H::_DestroySureCancel},
        {437, [](H& h, P p, N n) { if (!h.m_pAgreeRefuseFrame) h._CreatAgreeRefuse(p, n); }},
        {438, &H::_DestroyAgreeRefuse},
        {439, &H::_CreateCountryBattleInfo},
        {440, &H::_DestroyCountryBattleInfo},
        {441, [](H& h) { if (h.m_pActivityBtnUILogic) h.m_pActivityBtnUILogic->SetFormShow(true); }},
        {442, [](H& h) { if (h.m_pActivityBtnUILogic) h.m_pActivityBtnUILogic->SetFormShow(false); }},
        {443, &H::_CreateCountryEnter},
        {444, &H::_DestroyCountryEnter},
        {445, &H::_CreateCountryRank},
        {446, &H::_DestroyCountryRank},
        {447, [](H& h, CDataParse& in) {
             // The parser itself is handed over, so UpdateContent starts reading at the first byte
             // of the payload.
             if (h.m_pCountryRank)
                 h.m_pCountryRank->UpdateContent(in);
         }},
        {448, MakeTo<&H::_CreateBattleCar, &H::m_pBattleCar>},
        {449, &H::_DestroyBattleCar},
        {450, 451, ToBase<&H::m_pCountryVote>},
        {452, [](H& h) { if (h.m_pTaskTrackShow) h.m_pTaskTrackShow->Show(); }},
        {453, [](H& h) { if (h.m_pTaskTrackShow) h.m_pTaskTrackShow->Hide(); }},
        {MsgId::kTeamPanelOpen, [](H& h) {
             // Opening twice is harmless: an existing team panel is refreshed in place and its
             // window is not rebuilt.
             if (h.m_pTeam)
                 h.m_pTeam->UpdateData();
             else
                 h._CreateTeam();
         }},
        {MsgId::kTeamPanelClose, &H::_DestroyTeam},
        {456, 457, &H::_OnKillBossActivityMsg},
        {MsgId::kTeamInviteOpen, [](H& h) {
             // The query consists of its id and one string, pushed in that order. It is sent first
             // and the panel is created in the same call.
             CDataBuff request;
             request.PushInt(static_cast<int>(MsgId::kTeamPlayersQuery));
             request.PushString(std::string());
             SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
             // A panel left over from before is only noted in the log; _CreateAddTeamMemberUI runs
             // in both cases and must cope with a member that is already set.
             if (h.m_pAddTeamMemberUI)
                 Sarnik::CLog::Log("GameUILogic.log", "the add team member ui is not null when to init it.");
             h._CreateAddTeamMemberUI();
         }},
        {MsgId::kTeamInviteClose, &H::_DestroyAddTeamMemberUI},
        {460, &H::_OnKillBossActivityMsg},
        {461, [](H& h, P p, N n) { if (!h.m_pTeamNotice) h._CreatTeamNotice(p, n); }},
        {462, &H::_DestroTeamNotice},
        {463, &H::_CreateJiaoChangeRankUI},
        {464, &H::_DestroyJiaoChangeRankUI},
        {465, &H::_CreateJiaoChangeResultUI},
        {466, &H::_DestroyJiaoChangeResultUI},
        {467, &H::_CreateZoneActivityInfo},
        {468, &H::_DestroyZoneActivityInfo},
        {469, 471, Via<&H::m_pZoneActivityInfo, &CZoneActivityInfo::MsgProc>},
        {MsgId::kMemNoticeOpen, &H::_CreateMemNoticeUI},
        {474, &H::_DestroyMemNoticeUI},
        {475, [](H& h, P p, N n) {
             // A short invitation leaves the open one standing.
             SZoneTeamInvite invite;
             // Read here serves purely as a test before anything is torn down.
             // _CreateZoneTeamNotice gets the raw payload and not the parsed invite.
             if (!invite.Read(p, n))
                 return;
             // The newest invitation wins, unlike rows 435, 437 and 461, which ignore a second
             // message while their window stands. The old notice must go before the new one is
             // created.
             if (h.m_pZoneTeamNotice)
                 h._DestroyZoneTeamNotice();
             h._CreateZoneTeamNotice(p, n);
         }},
        {476, &H::_DestroyZoneTeamNotice},
        {477, [](H& h, P p, N n) {
             // Feeds the standing notice only. After row 476 has closed it, late updates are
             // ignored.
             if (h.m_pZoneTeamNotice)
                 h.m_pZoneTeamNotice->UpdataData(p, n);
         }},
        {478, To<&H::m_pCountryInterface>},
        {479, &H::_CreateCountryRankBtn},
        {480, &H::_DestroyCountryRankBtn},
        // The download reward and VIP.
        {MsgId::kDownloadReward, [](H&) {
             // Nothing opens here: the row only asks the server for the state. The window is
             // opened later by _OnDownloadRewardState, which checks the same setting again because
             // it may have changed in the meantime.
             if (!UpdatesHidden())
                 Request(MsgId::kDownloadRewardRequest);
         }},
        {MsgId::kDownloadRewardClose, [](H& h) {
             // The window closes but the object stays in the member. _OnDownloadRewardState relies
             // on that, since it reopens an existing object and never creates one.
             if (!UpdatesHidden() && h.m_pLoadResRewardUI)
                 h.m_pLoadResRewardUI->CloseUI();
         }},
        {483, 484, [](H& h, N id, P p, N n) {
             // Both ids are swallowed while updates are hidden, so the panel's state stands still
             // for that time.
             if (!UpdatesHidden())
                 To<&H::m_pLoadResRewardUI>(h, id, p, n);
         }},
        {MsgId::kOpenVipPanel, [](H& h) {
             // Hiding VIP does not leave the tap without an answer: the player gets a report line,
             // and no panel is created.
             if (VipHidden())
                 ReportVipHidden();
             else
                 h._CreateToBeVipUI();
         }},
        {486, &H::_DestroyToBeVipUI},
        {487, [](H& h) {
             // The test comes before the request, so while VIP is hidden the server is not asked
             // either.
             if (VipHidden()) {
                 ReportVipHidden();
                 return;
             }
             // Sent even when the rewards panel does not exist. Server row 147101 passes its data
             // to the VIP rewards panel and the rank task panel alike, whichever of them is there.
             Request(MsgId::kRankTaskRequest);
             if (h.m_pReceiveVipRewards)
                 h.m_pReceiveVipRewards->OpenUI();
         }},
        {488, [](H& h) { if (h.m_pReceiveVipRewards) h.m_pReceiveVipRewards->CloseUI(); }},
        // A cut opening or confirmation is dropped before the open panel is replaced.
        {489, [](H& h, P p, N n) {
             CDataParse in(p, n);
             // These reads check that a string and an Int32 are complete and discard both. The
             // parser is local, so _CreateBecomeStrongUI starts again from the first byte of the
             // payload.
             in.ReadString();
             in.ReadINT();
             if (in.Failed()) {
                 ReportNoFileInfo("become-stronger opening cut short (%u bytes), dropped", n);
                 return;
             }
             h._CreateBecomeStrongUI(p, n);
         }},
        {490, &H::_DestroyBecomeStrongUI},
        {491, [](H& h, N id, P p, N n) {
             CDataParse in(p, n);
             // Two Int32 are required, 8 bytes in all, before a box is created or an open one is
             // given new contents.
             in.ReadINT();
             in.ReadINT();
             if (in.Failed()) {
                 ReportNoFileInfo("consumption confirmation cut short (%u bytes), dropped", n);
                 return;
             }
             // Remembered before MakeTo, because afterwards a box made just now can no longer be
             // told from one that stood before. Only a box made by this very message is removed
             // again when its kind is negative; an older one stays, with whatever request it had.
             const bool fresh = !h.m_pConsumeConfirm;
             MakeTo<&H::CreateConsumeConfirm, &H::m_pConsumeConfirm>(h, id, p, n);
             // A box made for a request it could not read would stand with the bare
             // sentence and a confirm button with nothing to send.
             if (fresh && h.m_pConsumeConfirm && h.m_pConsumeConfirm->GetKind() < 0)
                 h.DestroyConsumeConfirm();
         }},
        {492, &H::DestroyConsumeConfirm},
        {493, &H::_ToTeamPanels},
        // God tree, spring festival, other players, islands, open-server events.
        {497, [](H& h) { if (h.m_pGodTree) h.m_pGodTree->Init(); }},
        {498, [](H& h) { if (h.m_pGodTree) h.m_pGodTree->CloseMainUI(); }},
        {499, &H::_CreateDianJiangChunUI},
        {500, [](H& h, N id, P p, N n) {
             // Two receivers in a fixed order: the open window first, then the check singleton,
             // which gets the message even when there is no window.
             To<&H::m_pDianJiangChunUI>(h, id, p, n);
             ToOne<CListenProphetNotifyCheck>(id, p, n);
         }},
        {501, &H::_DestroyDianJiangChunUI},
        {502, 509, To<&H::m_pGodTree>},
        {510, Delete<&H::m_pSeeOtherInfo>},
        {511, 512, KeepTo<&H::m_pSeeOtherInfo>},
        {515, 522, ToBase<&H::m_pRaceIslandLogic>},
        {523, 524, To<&H::m_pOpenServerMain>},
        {525, [](H& h) { if (h.m_pCountryRankBtn) h.m_pCountryRankBtn->ShowUI(); }},
        {526, &H::_CreateZoneBullNotice},
        {527, &H::_DestroyZoneBullNotice},
        {528, To<&H::m_pActivityBtnUILogic>},
        {529, To<&H::m_pActivityFunBtn>},
        {533, To<&H::m_pCountryInterface>},

        // ---- client ids from 10000 ----
        {10028, 10029, To<&H::m_pMailLogic>},
        {10030, 10032, To<&H::m_pStallLogic>},
        {10033, To<&H::m_pTransactionLogic>},
        {10034, 10035, To<&H::m_pStallLogic>},
        {10036, 10040, To<&H::m_pBackPackageUILogic>},
        {10041, 10042, To<&H::m_pStallLogic>},
        {10046, [](H&) { if (CFriendsLogic* friends = CFriendsLogic::GetInstance()) friends->OpenUI(); }},
        {10047, [](H&) { if (CFriendsLogic* friends = CFriendsLogic::GetInstance()) friends->CloseUI(); }},
        {10048, 10049, [](H& h, N id, P p, N n) {
             // The object is made on first use and kept, so the second message of the pair can
             // work with what the first one left in it. No test is needed before the call, because
             // a plain new throws rather than returning null.
             if (!h.m_pBatchUseItem)
                 h.m_pBatchUseItem = new CBatchUseItem();
             h.m_pBatchUseItem->MsgProc(id, p, n);
         }},
        {10050, &H::CreateAddFriendsLogic},
        {10051, &H::DestoryAddFriendsLogic},
        {10052, 10053, ToBase<&H::m_pFriendNotice>},
        {10054, &H::_OnMazePass},
        {10055, Delete<&H::m_pMiGongPassUI>},
        {10056, [](H& h, P p, N n) {
             // An existing object is reused and simply told to open again with the new payload;
             // row 10057 deletes it.
             if (!h.m_pMiGongDir)
                 h.m_pMiGongDir = new CMiGongDir();
             h.m_pMiGongDir->OpenUI(p, n);
         }},
        {10057, Delete<&H::m_pMiGongDir>},
        {10058, &H::_CreateGetBeautyGirlUI},
        {10059, &H::_DestroyGetBeautyGirlUI},
        {10060, &H::_CreateSignGetBeautyUI},
        {10061, &H::_DestroySignGetBeautyUI},
        {10062, &H::_CreateBuyBeautyUI},
        {10063, &H::_DestroyBuyBeautyUI},
        {10064, [](H& h, P p, N n) { if (h.m_pStoreUI) h.m_pStoreUI->CreateUI(p, n); }},
        {10065, [](H& h) { if (h.m_pStoreUI) h.m_pStoreUI->CloseUI(); }},
        {10066, 10068, To<&H::m_pStoreUI>},
        {10069, To<&H::m_pBackPackageUILogic>},
        {10072, [](H& h, P p, N n) { if (h.m_pGetBeautyByPhoneUI) h.m_pGetBeautyByPhoneUI->CreateUI(p, n); }},
        {10073, [](H& h) { if (h.m_pGetBeautyByPhoneUI) h.m_pGetBeautyByPhoneUI->CloseUI(); }},
        {10076, &H::CreateSevenWarriorUI},
        {10077, &H::DestroySevenWarriorUI},
        {10078, 10080, Via<&H::m_pSevenWarriorUI, &CSevenWarriorUI::MsgProc>},
        {10081, MakeTo<&H::CreateSkillChangeUI, &H::m_pSkillChangeUI>},
        {10082, [](H& h, N id, P p, N n) {
             // The change window goes first, then the message reaches the skill grids one after
             // another. Slots without a grid object are skipped, so the loop is valid while the
             // grids are only partly created.
             h.DestroySkillChangeUI();
             for (int slot = 0; slot < kSkillGridCount; ++slot)
                 if (h.m_pSkillGrid[slot])
                     h.m_pSkillGrid[slot]->MessageProc(id, p, n);
         }},
        {MsgId::kConfirmNotice, MakeTo<&H::CreateUniNoticeUI, &H::m_pUniversalNotice>},
        {10084, &H::DestroyUniNoticeUI},
        {10085, To<&H::m_pBackPackageUILogic>},
        {10086, 10097, One<CHorseWeaponLogic>},
        {10098, &H::CreateCycleActivity},
        {10099, &H::DestroyCycleActivity},
        {10100, &H::CreateCycleMainPanel},
        {10101, &H::DestroyCycleMainPanel},
        {10102, &H::CreateOpenServer},
        {10103, &H::DestroyOpenServer},
        {10104, &H::CreateCycleActivityBuy},
        {10105, &H::DestroyCycleActivityBuy},
        {10106, &H::CreateCycleActivityInformation},
        {10107, &H::DestroyCycleActivityInformation},
        {10108, To<&H::m_pCycleActivity>},
        {10109, [](H& h, N id, P p, N n) {
             // Opens the display when there is none, then feeds it. Row 10111 feeds the same panel
             // but never opens it, so its messages are lost while the display is closed.
             if (!h.m_pCmdDisplay)
                 h.CreateCmdDisplay();
             To<&H::m_pCmdDisplay>(h, id, p, n);
         }},
        {10110, &H::DestroyCmdDisplay},
        {10111, To<&H::m_pCmdDisplay>},
        {10125, 10126, ToBase<&H::m_pMultiCharge>},
        {10127, Delete<&H::m_pMultiRechargeBtn>},
        {10128, [](H& h) { if (h.m_pMultiRechargeBtn) h.m_pMultiRechargeBtn->HideBtn(true); }},
        {10129, [](H& h) {
             // The button comes back unless the recharge panel objects: without an m_pMultiCharge
             // object it is shown, and with one CanShowMainBtn decides. The order of the tests
             // keeps that call from going through a null pointer.
             if (h.m_pMultiRechargeBtn && (!h.m_pMultiCharge || h.m_pMultiCharge->CanShowMainBtn()))
                 h.m_pMultiRechargeBtn->HideBtn(false);
         }},
        {10130, &H::CreateNingDanLogic},
        {10131, &H::DestroyNingDanLogic},
        {10133, &H::DestroyNingQuanLuNoticeLogic},
        {10134, To<&H::m_pProtectLectionUI>},
        {10135, [](H& h, N id, P p, N n) {
             if (h.m_pSkillBookUseUI)
                 return;
             // As 171: a study made for a cut opening would turn the next one away.
             CDataParse in(p, n);
             // An Int32 and a 64-bit integer, 12 bytes together, must be complete. An 8-byte
             // payload passes the first read and fails the second, and the member stays empty for
             // the next opening.
             in.ReadINT();
             in.ReadINT_64();
             if (in.Failed()) {
                 ReportNoFileInfo("amulet study opening cut short (%u bytes), dropped", n);
                 return;
             }
             // The window object starts without the payload, which reaches it through the forward
             // that follows. The whole message is passed on, including the two fields tested
             // above.
             h.m_pSkillBookUseUI = new CSkillBookUseUI();
             ToBase<&H::m_pSkillBookUseUI>(h, id, p, n);
         }},
        {10136, [](H& h) {
             if (!h.m_pSkillBookUseUI)
                 return;
             // The cast resolves CloseUI on the base class, matching the way row 10135 feeds this
             // panel through its base. Closing comes before Drop because it needs the live object.
             static_cast<CUILogicBase*>(h.m_pSkillBookUseUI)->CloseUI();
             Drop(h.m_pSkillBookUseUI);
         }},
        {10137, 10138, To<&H::m_pProtectLectionUI>},
        {10139, 10140, To<&H::m_pGodTree>},
        {10141, To<&H::m_pActivityFunBtn>},
        {10144, &H::CreateFourBeastsTipsUI},
        {10145, &H::DestroyFourBeastsTipsUI},
        {10152, [](H& h, CDataParse& in) {
             // While one is open, further messages are ignored and their rank is not read; row
             // 10153 has to remove it first.
             if (h.m_pqxljzc)
                 return;
             const int rank = in.ReadINT();
             h.m_pqxljzc = new Cqxljzc();
             h.m_pqxljzc->Init(rank);
         }},
        {10153, [](H& h) {
             if (h.m_pqxljzc) {
                 // Destroy before Drop, as in row 44. With the member empty, row 10152 can show a
                 // new one.
                 h.m_pqxljzc->Destroy();
                 Drop(h.m_pqxljzc);
             }
         }},
        {10154, 10155, One<CChallengeLogic>},
    };
    return routes;
}

// The table for ids from MsgId::kFirstServerId upward, built and kept like the client table.
// Several handlers serve both tables, among them _ToGemLogic, _ToStrengthLogic, _ToActivityRoom
// and the promotion object, so a change made for one side has to hold for the other. Server
// messages mostly feed panels that exist already; the exceptions include rows 175103 and 177102
// and the KeepTo rows.
const CMsgRoutes<CGameUILogic>& CGameUILogic::ServerRoutes()
{
    static const CMsgRoutes<CGameUILogic> routes = {
        {103108, KeepTo<&H::m_pSeeOtherInfo>},
        {103131, To<&H::m_pFirstRechargeUI>},
        {104115, One<CChallengeLogic>},
        {MsgId::kChatNotice, &H::_OnChatNotice},
        {109106, To<&H::m_pChatPrompt>},
        {111101, To<&H::m_pChatPrompt>},
        {111103, To<&H::m_pChatPrompt>},
        {112100, 112103, To<&H::m_pStoreUI>},
        {112105, 112106, To<&H::m_pStoreUI>},
        {115104, &H::_ToSkillPanel},
        {116101, [](H& h, N id, P p, N n) {
             // The same pair of receivers as in client row 500: the window if open, and the check
             // singleton in any case.
             To<&H::m_pDianJiangChunUI>(h, id, p, n);
             ToOne<CListenProphetNotifyCheck>(id, p, n);
         }},
        {119101, 119103, [](H&, N id, P p, N n) {
             // The instance is held as a base pointer, so MessageProc is resolved on CUILogicBase.
             // This is ToBase for a singleton instead of a hub member.
             if (CUILogicBase* friends = CFriendsLogic::GetInstance())
                 friends->MessageProc(id, p, n);
         }},
        {119104, ToBase<&H::m_pFriendNotice>},
        {122110, To<&H::m_pTransactionLogic>},
        {123101, 123111, To<&H::m_pStallLogic>},
        {124101, 124104, To<&H::m_pMailLogic>},
        {124106, 124107, To<&H::m_pMailLogic>},
        {124110, To<&H::m_pMailLogic>},
        {126101, 126111, To<&H::m_pHorseLogic>},
        {126112, KeepTo<&H::m_pSeeOtherInfo>},
        {126113, 126114, To<&H::m_pHorseLogic>},
        {130101, 130102, &H::_ToStrengthLogic},
        {130103, To<&H::m_pRoleUILogic>},
        {130104, 130105, &H::_ToStrengthLogic},
        {132101, 132106, &H::_ToGemLogic},
        {133101, 133110, To<&H::m_pGodTree>},
        {136103, To<&H::m_pDaZuoUILogic>},
        {136105, &H::_OnPillNotice},
        {136106, &H::DestroyNingQuanLuNoticeLogic},
        {137151, &H::_ToActivityRoom},
        {137251, To<&H::m_pGetBeautyByPhoneUI>},
        {138101, 138103, To<&H::m_pOpenServerMain>},
        {MsgId::kDownloadRewardState, &H::_OnDownloadRewardState},
        {138110, To<&H::m_pOpenServerMain>},
        {141101, 141102, To<&H::m_pFightBatter>},
        {142101, 142102, To<&H::m_pRankingList>},
        {143101, 143106, [](H& h, N id, P p, N n) {
             // The hunt window needs its MessagePro handler, hence Via. The check singleton gets
             // the message as well, so it stays up to date while the window is closed.
             Via<&H::m_pEpalaceHuntUI, &CEpalaceHuntUI::MessagePro>(h, id, p, n);
             ToOne<CListenProphetNotifyCheck>(id, p, n);
         }},
        {146115, 146116, ToBase<&H::m_pCountryVote>},
        {147101, [](H& h, N id, P p, N n) {
             // Rows 113 and 487 send the same request for different panels, and the data does not
             // say here which one asked, so both panels are offered it.
             Via<&H::m_pReceiveVipRewards, &CReceiveVipRewards::MessagePro>(h, id, p, n);
             Via<&H::m_pRankTaskUI, &CRankTaskUI::MessagePro>(h, id, p, n);
         }},
        {152101, 152104, &H::_ToActivityRoom},
        {153101, One<CCollectLogic>},
        {154101, To<&H::m_pMelting>},
        {155101, 155104, One<CHorseWeaponLogic>},
        {155106, One<CHorseWeaponLogic>},
        {157101, 157106, ToBase<&H::m_pRaceIslandLogic>},
        {158104, &H::_ToSkillPanel},
        {163101, 163126, One<CMarriageLogic>},
        {165101, 165104, One<CClassicBattleLogic>},
        {175103, [](H& h, N id, P p, N n) {
             // The list is created with true, where client row 34 passes false. The message is
             // then forwarded, so data from the server brings up the list by itself.
             h.CreateSCBZLIST(true);
             To<&H::m_pSCBZRequestList>(h, id, p, n);
         }},
        {177101, One<CChallengeLogic>},
        {177102, &H::_OnFightReplay},
        {177103, 177104, One<CChallengeLogic>},
        {198101, 198104, [](H& h, N id, P p, N n) { h.m_promotion.MessageProc(id, p, n); }},
        {199101, 199102, ToBase<&H::m_pMultiCharge>},
    };
    return routes;
}

// Entry point for messages left to the hub. It picks the table by id and returns 1 when Dispatch
// reports the message as handled, otherwise 0. The row handlers return nothing, so a 1 does not
// say that a panel made use of the message: a forward to a missing panel looks the same to the
// caller.
int CGameUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // From here on a length above 0 implies a payload pointer that is not null. Handlers such as
    // _OnRolePanel, _OnRecharge and _OnSkillPanel rely on this and look at the length alone.
    if (!payload)
        length = 0;
    const CMsgRoutes<CGameUILogic>& routes = id >= MsgId::kFirstServerId ? ServerRoutes() : ClientRoutes();
    return routes.Dispatch(*this, id, payload, length) ? 1 : 0;
}

// Maps a channel to its way of paying: 0 gives G0, a listed channel its own group, such as 104
// giving G4, and a channel not found gives G1. There is no error result, so a new channel behaves
// as G1 until it gets a row in kRechargeChannels.
CGameUILogic::ERechargeGroup CGameUILogic::RechargeGroup(int channel)
{
    if (channel == 0)
        return kRechargeG0;
    for (const SChannelGroup& entry : kRechargeChannels)
        if (entry.channel == channel)
            return entry.group;
    return kRechargeG1;
}

// The reverse of RechargeGroup, though not an exact one: it returns one channel standing for the
// group. The button channel maps to G2, and G2 maps back to 102. Because 1 stands for G1 here,
// channel 1 must stay out of the table.
int CGameUILogic::RechargeChannel(ERechargeGroup group)
{
    if (group == kRechargeG0)
        return 0;
    for (const SChannelGroup& entry : kRechargeChannels)
        if (entry.group == group)
            return entry.channel;
    // Any channel the configuration does not list pays the G1 way.
    return 1;
}

// ---- the rows with logic ----

void CGameUILogic::_OnChallengeTarget(CDataParse& in)
{
    // The three fields are read in the order they are packed, before the branch, because both
    // paths need them: an open panel switches to the new target in place, otherwise a new one
    // starts with it.
    const int rank = in.ReadINT();
    const unsigned long long player = in.ReadINT_64();
    const std::string name = in.ReadString();
    if (m_pChallenge) {
        m_pChallenge->Change(rank, player, name);
        return;
    }
    // Stored in the member before Init, so a message that comes back to the hub during Init meets
    // the panel instead of building another.
    m_pChallenge = new CChallenge();
    m_pChallenge->Init(rank, player, name);
}

void CGameUILogic::_OnRolePanel(unsigned int id, const void* payload, unsigned int length)
{
    // Without payload the button toggles; with one the panel stays open and is fed.
    if (!m_pRoleUILogic || length > 0) {
        // Runs even when the panel is open and a payload came, so the create operation has to
        // accept being called again. With the panel closed and no payload, it opens and is still
        // given the empty message.
        _CreateRoleUI();
        To<&H::m_pRoleUILogic>(*this, id, payload, length);
        return;
    }
    // Reached only with an open panel and an empty payload. UnInit works on the live object, so it
    // must come before the destroy call.
    m_pRoleUILogic->UnInit();
    _DestroyRoleUI();
}

void CGameUILogic::_ToGemLogic(unsigned int id, const void* payload, unsigned int length)
{
    // Without the gem logic there is nothing to tell or to feed, and the message is dropped.
    if (!m_pGemLogic)
        return;
    // The gem panels open only beside the role panel: every gem message, local or from
    // the server, tells the gem logic how that panel stands now.
    m_pGemLogic->SetRoleUIOpen(false);
    if (m_pRoleUILogic)
        m_pGemLogic->SetRoleUIOpen(true);
    // Comes last on purpose: the logic has to know the current state of the role panel before it
    // handles the message. Were the flag set afterwards, the first gem message after opening the
    // role panel would still be judged by the old state.
    m_pGemLogic->MessageProc(id, payload, length);
}

// Serves client rows 63 to 66 and the server's strength rows. Two things must exist: the role
// panel, tested here, and the strength page, tested inside To. Row 61 likewise creates the page
// only while the role panel is there.
void CGameUILogic::_ToStrengthLogic(unsigned int id, const void* payload, unsigned int length)
{
    // Strengthening is a page of the role panel: nothing reaches it without the panel.
    if (m_pRoleUILogic)
        To<&H::m_pStrengthLogic>(*this, id, payload, length);
}

// Opens the chat window when it is closed, without looking at the payload. When it is open the
// bool decides: true leaves it standing, false closes it.
void CGameUILogic::_OnChatWindow(CDataParse& in)
{
    if (!m_pChatForm) {
        _CreatChatViewUI();
        return;
    }
    const bool keep = in.ReadBOOL();
    if (!keep)
        _DestroyChatViewUI();
}

// One byte with two meanings: 0 clears the hero's three meditation totals, and another value is
// handed to the meditation panel to save.
void CGameUILogic::_OnMeditationTotals(CDataParse& in)
{
    const unsigned char value = in.ReadUINT8();
    // Tested before both branches, so without a hero even a value meant for the panel is dropped.
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    if (value != 0) {
        // The value is kept only if the panel exists. The totals on the hero are not touched in
        // this branch.
        if (m_pDaZuoUILogic)
            m_pDaZuoUILogic->SaveDazuoInfo(value);
        return;
    }
    hero->SetDuration(0);
    hero->SetDazuoexp(0);
    hero->SetDazuozq(0);
}

// The payload is a page and a toggle flag. With the flag at 1 the page is ignored: an open panel
// closes and a closed one opens on page 0. With another flag the panel is opened if necessary and
// turned to the page. So (2, 1) on a closed panel shows page 0, while (2, 0) shows page 2 if the
// daily tasks allow it.
void CGameUILogic::_OnTaskPanel(CDataParse& in)
{
    const int page = in.ReadINT();
    const int toggle = in.ReadINT();
    // Checked once after both reads, which covers either field being cut. Acting on half a message
    // could close a panel that was meant to change its page.
    if (in.Failed()) {
        Sarnik::CLog::Log("TaskUI.log", "155 shorter than its page and toggle: dropped");
        return;
    }
    if (toggle == 1) {
        if (m_pTaskUI) {
            _DestroyTaskUI();
            return;
        }
        _CreateTaskUI();
        // The create operation is not trusted to have filled the member; the same test follows the
        // other create call further down.
        if (m_pTaskUI)
            m_pTaskUI->SelectPage(0);
        return;
    }
    if (!m_pTaskUI)
        _CreateTaskUI();
    if (!m_pTaskUI)
        return;
    // May be null. Page 0 does not need it, while pages 1 and 2 are skipped without it and the
    // panel stays on the page it has.
    CRoleTask* tasks = CRoleTask::GetInstance();
    switch (page) {
    case 0:
        m_pTaskUI->SelectPage(0);
        break;
    case 1:
        // The conquer page shows even an empty list.
        if (tasks)
            m_pTaskUI->SelectPage(1);
        break;
    case 2:
        // Two conditions beyond the task object: at most 20 accepted daily tasks, and at least one
        // such task reported by HasRiChangTask. If either fails the panel remains open on its
        // current page, with no message to the player.
        if (tasks && tasks->GetDaylyTaskacceptcount() <= kMostDailyTasks && tasks->HasRiChangTask())
            m_pTaskUI->SelectPage(2);
        break;
    // A page number outside 0 to 2 still opens the panel, because creation came earlier; only the
    // page selection is skipped.
    default:
        break;
    }
}

// Opens or closes whatever the channel's group uses for paying: the pay window, the gold-purchase
// dialog, a web page or a combination. The group is worked out anew for each message, so opening
// and closing agree as long as the login's platform id does not change in between.
void CGameUILogic::_OnRecharge(unsigned int id, const void* payload, unsigned int length)
{
    const CLoginData* login = CLoginData::GetInstance();
    // Without login data the channel counts as 0, which gives group G0.
    const ERechargeGroup group = RechargeGroup(login ? login->m_nPlatformId : 0);
    const bool open = id == kRechargeOpen;
    // An opening with no payload at all is allowed; what is refused is one that carries something
    // but ends inside its first Int32. The close message is not checked, since its payload is not
    // needed to close.
    if (open && length != 0) {
        CDataParse in(payload, length);
        in.ReadINT();
        if (in.Failed()) {
            ReportNoFileInfo("recharge opening cut short (%u bytes), dropped", length);
            return;
        }
    }
    // Captures by reference, which is fine because it is called only before this function returns.
    // The dialog is created first and then gets the opening message itself, from which it can read
    // the amount.
    auto buyGold = [&]() {
        _CreateBuyGold();
        To<&H::m_pBuyGold>(*this, id, payload, length);
    };
    // The money manager is a local object that lives just for this call. A page opened this way
    // leaves nothing in a hub member that a later close could find.
    auto webPage = []() {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(kChargeWebPage);
    };
    switch (group) {
    case kRechargeG0:
        if (open) {
            // G0 is the group that opens both windows at once, so its close has to take down both.
            _CreatePayUI();
            buyGold();
        } else {
            _DestroyPayUI();
            _DestroyBuyGold();
        }
        break;
    case kRechargeG1:
        if (open)
            buyGold();
        else
            _DestroyBuyGold();
        break;
    case kRechargeG2:
        if (open)
            _CreatePayUI();
        else
            _DestroyPayUI();
        break;
    case kRechargeG3:
        if (open)
            webPage();
        else
            _DestroyPayUI();
        break;
    case kRechargeG4:
        // An opening of this group ends in one of two windows depending on the amount, and the
        // close message does not say which it was, so both are taken down.
        if (!open) {
            _DestroyPayUI();
            _DestroyBuyGold();
        } else if (RechargeAmount(payload, length) >= kGoldFromAmount) {
            // Decided on the rounded amount: 295 becomes 300 and gets the dialog, 290 gets the pay
            // window.
            buyGold();
        } else {
            _CreatePayUI();
        }
        break;
    case kRechargeG5:
        // Closing has nothing to do in this group: the web page is not a hub panel.
        if (open)
            webPage();
        break;
    case kRechargeG6:
        if (open)
            webPage();
        else
            _DestroyBuyGold();
        break;
    }
}

// Turns the requested number into an amount the gold dialog accepts: first clamped to the range
// from 100 to 99999990, then rounded up to a whole ten. 37 gives 100, 101 gives 110, and 110 stays
// 110.
int CGameUILogic::RechargeAmount(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    long long amount = in.ReadINT();
    // The clamp comes before the rounding. Both limits are whole tens, so rounding a clamped value
    // cannot leave the range, and a negative request ends at 100.
    if (amount < kLeastAmount)
        amount = kLeastAmount;
    if (amount > kMostAmount)
        amount = kMostAmount;
    // Integer division drops the remainder, and adding 9 first turns that into rounding up: 101 +
    // 9 is 110, giving 11 tens or 110, while 110 + 9 is 119, which also gives 11 tens.
    amount = (amount + 9) / 10 * 10;
    // After the clamp the value is at most 99999990, so narrowing it to int loses nothing.
    return static_cast<int>(amount);
}

void CGameUILogic::_OnSkillPanel(const void* payload, unsigned int length)
{
    // An empty payload means open, hence the default.
    bool close = false;
    if (length != 0) {
        CDataParse in(payload, length);
        close = in.ReadBOOL();
    }
    // Closing takes both the flag and an open panel. A message with true therefore works as a
    // toggle: it closes an open panel and opens a closed one. False or an empty payload calls the
    // create operation in either state.
    if (close && m_pSkillUI)
        _DestroySkillUI();
    else
        _CreateSkillUI();
}

void CGameUILogic::_OnPetPanel(const void* payload, unsigned int length)
{
    // An open panel is left alone and does not change its page; row 217 has to close it first.
    if (m_pPetUILogic)
        return;
    // The page used when ReadOpenPayload accepts the message without setting another. When it
    // refuses, nothing has been created yet, so there is nothing to undo.
    unsigned int page = 1;
    if (!CPetUILogic::ReadOpenPayload(payload, length, page))
        return;
    _CreatePetUILogic();
    if (!m_pPetUILogic)
        return;
    // Creating and showing are two steps: the page is known only here and is passed when the panel
    // opens.
    m_pPetUILogic->OpenUI(page);
}

// Each slot is reversed on its own and not set to a common state, so slots that differ before the
// call still differ after it. Two messages in a row restore the starting state. Empty slots are
// skipped.
void CGameUILogic::_FlipSkillGrids()
{
    for (CSkillGridUI* slot : m_pSkillGrid)
        if (slot)
            slot->SetIsEnable(!slot->GetIsEnable());
}

void CGameUILogic::_OnMainButtons(CDataParse& in)
{
    const int mode = in.ReadINT();
    const bool expand = in.ReadBOOL();
    // The value is not used. It is read so that Failed() covers the complete message and a request
    // that ends before this field is refused as well.
    in.ReadINT16();
    if (in.Failed()) {
        ReportNoFileInfo("function-button row request cut short, dropped");
        return;
    }
    // Takes priority over the mode: the request is passed on as kHudExpand, whose row hands it to
    // CHideBtnLogic, and the button row itself is not touched here.
    if (expand) {
        SendMsg(MsgId::kHudExpand, nullptr, 0);
        return;
    }
    // With no button row the message creates one, whatever the mode says. With a row present, mode
    // 1 leaves it as it is and any other mode starts its removal through DoBeforeDestroy.
    CMainBtnsLogic* buttons = CMainBtnsLogic::GetInstance();
    if (!buttons) {
        _CreatMainBtnsUI();
        return;
    }
    if (mode != 1)
        buttons->DoBeforeDestroy();
}

// Hands one message to six receivers in turn, each of which may be missing. It serves client row
// 290 and the server ids 137151 and 152101 to 152104 alike, and none of them is filtered here, so
// a receiver sees ids meant for the others and has to sort them itself.
void CGameUILogic::_ToActivityRoom(unsigned int id, const void* payload, unsigned int length)
{
    Via<&H::m_pActivityRoomUI, &CActivityRoomUI::MessagePro>(*this, id, payload, length);
    To<&H::m_pSignGetBeautyGirlUI>(*this, id, payload, length);
    To<&H::m_pGetBeautyByPhoneUI>(*this, id, payload, length);
    ToOne<CListenProphetNotifyCheck>(id, payload, length);
    To<&H::m_pLoginGiftBtn>(*this, id, payload, length);
    To<&H::m_pLoginGiftUI>(*this, id, payload, length);
}

void CGameUILogic::_ToTeamPanels(unsigned int id, const void* payload, unsigned int length)
{
    // The main team window is the gate for both panels: without it even an open add-member panel
    // gets nothing.
    if (!m_pTeamMainUI)
        return;
    To<&H::m_pTeamMainUI>(*this, id, payload, length);
    To<&H::m_pAddTeamMemberUI>(*this, id, payload, length);
}

// One handler for four messages that all begin with an Int32. 413 has just that, 411 and 412 add a
// string, and 414 goes on with a second string and another Int32. Reading advances step by step,
// and each branch asks Failed() once its own last field has been read, before anything is changed.
void CGameUILogic::_OnReminder(unsigned int id, const void* payload, unsigned int length)
{
    // A payload that ends inside its fields is dropped whole: the list and the button stay.
    CDataParse in(payload, payload ? length : 0, true);
    CPresageLogic* reminders = CPresageLogic::GetInstance();
    const int first = in.ReadINT();
    if (id == kReminderRemove) {
        if (in.Failed()) {
            engine::Log::print("CGameUILogic", "%u of %u bytes is short: dropped", id, length);
            return;
        }
        // The list and the button are updated independently. The button is reset for entry 34 even
        // if no list object exists, and removing another entry leaves the button alone.
        if (reminders)
            reminders->ReMoveItem(first);
        if (m_pProphetNotifyUI && first == kStrongerReminder)
            m_pProphetNotifyUI->NotifyDataChanged("dongtai_bianqiang_btn.png", "dongtai_bianqiang_btn.png", -1);
        return;
    }
    const std::string text = in.ReadString();
    if (id == kReminderAdd || id == kReminderChange) {
        // Failure is asked once for both fields, so a message with a whole number but a cut string
        // changes nothing.
        if (in.Failed()) {
            engine::Log::print("CGameUILogic", "%u of %u bytes is short: dropped", id, length);
            return;
        }
        // The object test stands in both conditions so that a missing list cannot fall through to
        // ChangeItem.
        if (reminders && id == kReminderAdd)
            reminders->AddItem(first, text);
        else if (reminders)
            reminders->ChangeItem(first, text);
        return;
    }
    // For 414 the same two fields mean something else, so they get new names. image1 refers to the
    // string read above and does not copy it.
    const int mode = first;
    const std::string& image1 = text;
    const std::string image2 = in.ReadString();
    const int kind = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print("CGameUILogic", "%u of %u bytes is short: dropped", id, length);
        return;
    }
    // Refreshed for every mode; mode 2 additionally resets the offset, and does so before the
    // refresh so that the refresh sees the reset position.
    if (m_pPresageUI) {
        if (mode == 2)
            m_pPresageUI->ReSetOffsetPoint();
        m_pPresageUI->OnDataChange(false);
    }
    // Mode 1 is the one that reaches the button, and both images and the kind go along. With the
    // other modes those fields must still be complete but are not used.
    if (m_pProphetNotifyUI && mode == 1)
        m_pProphetNotifyUI->NotifyDataChanged(image1, image2, kind);
}

void CGameUILogic::_OnMazePass(const void* payload, unsigned int length)
{
    // A short record replaces nothing; the newer pass replaces an open one.
    if (!payload || length < CMiGong::kRewardBytes) {
        Sarnik::CLog::Log("GameUILogic.log", "短消息 10054 丢弃 (%u 字节)", length);
        return;
    }
    // Harmless when no pass window is open. The old window is deleted before the new one is
    // constructed, so the two never exist side by side.
    Drop(m_pMiGongPassUI);
    m_pMiGongPassUI = new CMiGongPassUI();
    m_pMiGongPassUI->OpenUI(payload, length);
}

// ---- server rows with logic ----

void CGameUILogic::_OnChatNotice(unsigned int id, const void* payload, unsigned int length)
{
    // Comes before the check of the kind, so the prompt receives every chat notice, including
    // kinds that are not stored and notices too short to have a kind.
    To<&H::m_pChatPrompt>(*this, id, payload, length);
    // The game world gives the chat store kinds 30 and 32-34 itself; the hub adds
    // only the kinds the world leaves to it, so each notice is stored once.
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed()) {
        ReportNoFileInfo("chat notice %u without its kind dropped", id);
        return;
    }
    // The values are 6 and 31. A notice of kind 30, for example, reaches the prompt above but is
    // not stored from here, because a second entry would appear in the chat store.
    if (kind == kChatNoticeSystem || kind == kChatNoticeWorld)
        ToOne<CChatDateMgr>(id, payload, length);
}

void CGameUILogic::_ToSkillPanel(unsigned int id, const void* payload, unsigned int length)
{
    // The star-map tip's two bytes are the book's to read; the realm message carries a number.
    if (id != 115104) {
        // The number is read only to prove it is there; the panel parses the payload again from
        // its start. As the table stands, this check applies to 158104.
        CDataParse in(payload, length);
        in.ReadINT();
        if (in.Failed()) {
            ReportNoFileInfo("skill message %u cut short (%u bytes) dropped", id, length);
            return;
        }
    }
    To<&H::m_pSkillUI>(*this, id, payload, length);
}

void CGameUILogic::_OnPillNotice(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // One string and two numbers, all read before the old notice is touched, so a cut message
    // leaves a standing notice as it was.
    const std::string text = in.ReadString();
    const int a = in.ReadINT();
    const int b = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("pill notice cut short (%u bytes) dropped", length);
        return;
    }
    // A new notice replaces the old one rather than being added to it. The old one has to go
    // first, because there is a single member to hold it.
    if (m_pNingQuanLuNotice)
        DestroyNingQuanLuNoticeLogic();
    CreateNingQuanLuNoticeLogic(text, a, b);
}

void CGameUILogic::_OnDownloadRewardState(unsigned int id, const void* payload, unsigned int length)
{
    // The panel object must already exist; this handler shows it but does not make it. Updates may
    // also have been hidden after the request was sent, so the setting is asked again when the
    // state arrives.
    if (UpdatesHidden() || !m_pLoadResRewardUI)
        return;
    // The window opens only for a state it can show.
    CDataParse in(payload, length);
    in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("download reward state cut short (%u bytes) dropped", length);
        return;
    }
    // The window is opened first and then given the state, so the message always meets an open
    // window.
    m_pLoadResRewardUI->OpenUI();
    m_pLoadResRewardUI->MessageProc(id, payload, length);
}

void CGameUILogic::_OnFightReplay(const void* payload, unsigned int length)
{
    // A replay that arrives while another is on screen is ignored, not queued; client row 45 ends
    // the running one.
    if (m_pzhandouUI)
        return;
    // The member is filled before Init reads the data, so a replay message arriving during Init is
    // turned away by the test above.
    m_pzhandouUI = new CzhandouUI();
    CDataParse in(payload, length);
    m_pzhandouUI->Init(in);
}

} // namespace Dax
