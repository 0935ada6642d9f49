/*
 * Routes each message to its receiver: an entity named in the payload, the hero, the UI hub, a
 * feature singleton or a method of the world itself. MessageProc looks the id up in the table
 * built by Routes, and an id that no row takes goes to _ModuleFallback, which decides by the id's
 * thousands. Handlers report the chosen destination through Tell just before they pass the message
 * on. Most receivers get the payload whole, so a handler that reads an id or a value first does so
 * with its own parser. Entering the game hangs on _OnHeroData, because _ToHero drops messages
 * until the hero has a nonzero entity id.
 */
#include "World/CGameWorld.h"

#include <cstdio>
#include <string>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Activity/Task/RoleTask.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/Friend/FriendManager.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Login/CDisplacement.h"
#include "Logic/Login/CLoadingUI.h"
#include "Logic/Login/CLogin.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Trade/TradeSystem.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "Message/ScriptPanelEvent.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "ShowObject/Notice/GameNotice.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CMainLogic.h"

namespace Dax {

namespace {

const char* const kLogFile = "GameWorld.log";
// The number of placeholders must agree with the withId argument given to _ToNamedEntity.
// kNoEntityWithId and kNoMonster print the entity id and the message id, so they need true; the
// others print the entity id alone and need false. A mismatch would make the log call read an
// argument that was not passed, or lose one.
const char* const kNoEntity = "获得实体失败！实体ID:【%lld】";
const char* const kNoEntityWithId = "获得实体失败！实体ID:【%lld】,消息编号【%d】";
const char* const kNoMonster = "can not find the monster(id:%lld) by MSG_id:%d";
const char* const kNoNpc = "NPC获得实体失败！实体ID:【%lld】";
const char* const kNoTeamLook = "更新人物组队外观 获得实体失败！实体ID:【%lld】";
const int kNoticeTextId = 100420019;
const int kRecentServerSlots = 3;

// One byte for each destination. The code here hands on the address of the array together with a
// destination's number, and neither reads nor writes the bytes.
char s_destinations[CGameWorld::kDestinationCount];

void Tell(CGameWorld::EDestination destination, unsigned int id)
{
    CMsgRouteTrace::Tell(CGameWorld::DestinationTable(), static_cast<size_t>(destination), id);
}

// Gives 0 when there is no hero object. Callers have to treat 0 as "nobody" and not compare it
// with an id from a payload, as NotTheHero does.
unsigned long long HeroId()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

// A message to the server carries its id as the first int inside the buffer, unlike SendMsg, which
// takes the id as a separate argument.
void SendIdOnly(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

void SendIdAndValue(unsigned int id, unsigned long long value)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    request.PushUInt64(value);
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// The login reads these keys cut at 127 bytes: they are written the same way.
std::string RecentKey(const std::string& user, const char* what, int slot)
{
    const std::string key = user + what + std::to_string(slot);
    return key.size() > 127 ? key.substr(0, 127) : key;
}

// Slot 0 takes the zone just entered; the other zones played before move up
// behind it in their old order, the current one not repeated.
void RotateRecentServers(const std::string& user, int zone, int sex)
{
    // For example, with zones 3, 5, 7 stored, entering 5 leaves 5, 3, 7: the old 5 is skipped and
    // 7 keeps its place. Entering 9 instead leaves 9, 3, 5, and 7 drops out because no slot is
    // left for it.
    CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
    if (!store)
        return;
    int oldServer[kRecentServerSlots];
    int oldSex[kRecentServerSlots];
    // All old slots are read before the first write. Writing slot 0 earlier would destroy the
    // entry that has to move to slot 1.
    for (int slot = 0; slot < kRecentServerSlots; ++slot) {
        oldServer[slot] = store->getIntegerForKey(RecentKey(user, "_server_id", slot).c_str(), 0);
        oldSex[slot] = store->getIntegerForKey(RecentKey(user, "_server_sex", slot).c_str(), 0);
    }
    store->setIntegerForKey(RecentKey(user, "_server_id", 0).c_str(), zone);
    store->setIntegerForKey(RecentKey(user, "_server_sex", 0).c_str(), sex);
    int next = 1;
    for (int slot = 0; slot < kRecentServerSlots && next < kRecentServerSlots; ++slot) {
        // Zero is the default for a key that was never written, so it marks an empty slot and is
        // not carried along. Skipping the current zone keeps it from standing both in slot 0 and
        // further down.
        if (oldServer[slot] == 0 || oldServer[slot] == zone)
            continue;
        // Zone and sex move as a pair with the same target slot; writing one without the other
        // would show a zone with the sex of another zone's hero.
        store->setIntegerForKey(RecentKey(user, "_server_id", next).c_str(), oldServer[slot]);
        store->setIntegerForKey(RecentKey(user, "_server_sex", next).c_str(), oldSex[slot]);
        ++next;
    }
}

// Short names for the signature shared by the handlers below, so that a table row fits on one
// line.
typedef CGameWorld W;
typedef const void* P;
typedef unsigned int N;

// Declared ahead of its definition because ThenProphet already uses it.
template <class T, W::EDestination D>
void To(W&, N id, P p, N n);

// Rows of the entities named in the payload.
void AnyEntity(W& w, N id, P p, N n) { w._ToNamedEntity(id, p, n, 0, kNoEntity, false); }
void NotTheHero(W& w, N id, P p, N n)
{
    // This parser only peeks at the id. _ToNamedEntity makes its own and starts again at the first
    // byte, so nothing is lost by reading here. A payload too short for an id falls through on
    // purpose: _ToNamedEntity reports and drops it.
    CDataParse in(p, n);
    const unsigned long long entityId = in.ReadINT_64();
    // The hero moves and jumps by its own reckoning: the echo would undo it.
    if (!in.Failed() && entityId != 0 && entityId == HeroId())
        return;
    w._ToNamedEntity(id, p, n, 0, kNoEntityWithId, true);
}
// Passes true because the monster text also prints the message id.
void Monster(W& w, N id, P p, N n) { w._ToNamedEntity(id, p, n, 0, kNoMonster, true); }
void Npc(W& w, N id, P p, N n) { w._ToNamedEntity(id, p, n, 0, kNoNpc, false); }
// Offset 1: the entity id lies in bytes 1 to 8, behind one leading byte.
void AfterOneByte(W& w, N id, P p, N n) { w._ToNamedEntity(id, p, n, 1, kNoEntity, false); }
// Offset 8 steps over a first 64-bit id, so the entity looked up is the one named in bytes 8 to
// 15.
void SecondId(W& w, N id, P p, N n) { w._ToNamedEntity(id, p, n, 8, kNoTeamLook, false); }
void ThenProphet(W& w, N id, P p, N n)
{
    // The null text keeps a missing entity out of the log. The result is ignored, so the prophet
    // check gets the message whether or not the entity was found.
    w._ToNamedEntity(id, p, n, 0, nullptr, false);
    To<CListenProphetNotifyCheck, W::kToProphet>(w, id, p, n);
}

// A feature singleton's MessageProc, when the feature exists.
template <class T, W::EDestination D>
void To(W&, N id, P p, N n)
{
    // Without the feature the message ends here without a trace or a log line. The handler returns
    // nothing, so it cannot ask for _ModuleFallback instead.
    if (T* feature = T::GetInstance()) {
        Tell(D, id);
        feature->MessageProc(id, p, n);
    }
}

// Has its own handler because the task logic must also wait for a hero object; To checks only the
// receiver.
void RoleTask(W&, N id, P p, N n)
{
    CRoleTask* task = CRoleTask::GetInstance();
    if (task && CRole::GetInstance()) {
        Tell(W::kToRoleTask, id);
        task->MessageProc(id, p, n);
    }
}

// Also the end of leaving the world: _LeaveGame sends this id after its other messages. The
// payload is ignored.
void ReopenLogin(W&, N id, P, N)
{
    if (CLogin* login = CLogin::GetInstance()) {
        Tell(W::kToLogin, id);
        login->OpenUI();
    }
}

// 199: the hero's map loads again; without a hero the map id is 0 and nothing changes.
void ChangeToHeroMap(W& world, N, P, N)
{
    CRole* hero = CRole::GetInstance();
    world.ChangeMap(hero ? hero->GetMapID() : 0);
}

// The text comes from the language table and not from the payload, which is ignored. Without the
// table the notice is still sent, with an empty text.
void NoticeText(W&, N id, P, N)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(kNoticeTextId) : std::string();
    Tell(W::kToNotice, id);
    SendNoticeMsg(1, text.c_str());
}

void Automation(W&, N id, P p, N n)
{
    if (CAutoMachineRule* rules = CAutoMachineRule::GetInstance()) {
        Tell(W::kToAutomation, id);
        // InitByParser takes a parser in place of an id and raw bytes, which is why To cannot
        // serve this receiver.
        CDataParse in(p, n);
        rules->InitByParser(in);
    }
}

// Same as To, but this class names its method MessagePro, so the template would not compile for
// it.
void LineButtons(W&, N id, P p, N n)
{
    if (CLineBtnUI* buttons = CLineBtnUI::GetInstance()) {
        Tell(W::kToLineButtons, id);
        buttons->MessagePro(id, p, n);
    }
}

// The empty handler still matters: a row that uses it keeps the id away from _ModuleFallback.
// Without its row, 140101 would give 140 there, match no case and be printed as unhandled.
void Consumed(W&) {}

// One byte of no use to anybody.
void ConsumeOneByte(W&, N id, P p, N n)
{
    // The byte is read only to check that it is present; its value goes nowhere.
    CDataParse in(p, n);
    in.ReadUINT8();
    if (in.Failed())
        ReportNoFileInfo("message %u without its byte dropped", id);
}

// Leaves two traces for one message when the team object exists: one for the printed line, one for
// the team.
void PrintedRoleTeam(W& w, N id, P p, N n)
{
    Tell(W::kToPrinted, id);
    std::printf("到来的信息（%d）\n", static_cast<int>(id));
    // Flushed at once so that the line is out before the team handles the message, even if stdout
    // is buffered.
    std::fflush(stdout);
    To<CRoleTeam, W::kToRoleTeam>(w, id, p, n);
}

void UIHub(W& w, N id, P p, N n) { w._ToUIHub(id, p, n); }
void Hero(W& w, N id, P p, N n) { w._ToHero(id, p, n); }

} // namespace

// Gives code outside this unit the base address that Tell uses, since the array itself has
// internal linkage.
const void* CGameWorld::DestinationTable()
{
    return s_destinations;
}

// A row holds one id, or the first and last id of a run, and then its handler. Handlers may be
// methods of the world or free functions, and take only the arguments they need: _LeaveGame takes
// none, _OnHeroData the payload and length, _BroadcastProc the id as well. A new id needs a row
// here unless the module rule in _ModuleFallback already sends it to the right place.
const CMsgRoutes<CGameWorld>& CGameWorld::Routes()
{
    // Built on the first call and shared by all worlds. That works because rows keep no object:
    // the world to act on is passed to Dispatch with each message.
    static const CMsgRoutes<CGameWorld> routes = {
        // The world's life cycle.
        {MsgId::kGameDisconnected, &CGameWorld::_OnConnectionLost},
        {MsgId::kFirstMap, &CGameWorld::_InitRes},
        {MsgId::kReopenLogin, ReopenLogin},
        {MsgId::kChangeMap, ChangeToHeroMap},
        {MsgId::kLeaveWorld, &CGameWorld::_LeaveGame},
        // Area-of-interest records.
        {101101, 101108, &CGameWorld::_AreaRecordProc},
        {101125, &CGameWorld::_AreaRecordProc},
        {101129, 101132, &CGameWorld::_AreaRecordProc},
        {114109, &CGameWorld::_AreaRecordProc},
        // Entity broadcasts.
        {102101, 102102, &CGameWorld::_BroadcastProc},
        {102105, &CGameWorld::_BroadcastProc},
        {104212, &CGameWorld::_BroadcastProc},
        {109102, &CGameWorld::_BroadcastProc},
        {109106, &CGameWorld::_BroadcastProc},
        {136102, &CGameWorld::_BroadcastProc},
        {162109, 162110, &CGameWorld::_BroadcastProc},
        {MsgId::kDeleteBullet, &CGameWorld::_DeleteBullet},
        {280, &CGameWorld::_BroadcastProc},
        {494, &CGameWorld::_BroadcastProc},
        // The entity named in the payload: its id first.
        {101109, AnyEntity},
        {101110, 101112, NotTheHero},
        {101113, 101114, AnyEntity},
        {101115, NotTheHero},
        {101116, AnyEntity},
        {101118, 101119, AnyEntity},
        {101121, 101123, NotTheHero},
        {101127, NotTheHero},
        {101128, AnyEntity},
        {101133, 101134, NotTheHero},
        {101135, AnyEntity},
        {101138, AnyEntity},
        {103101, AnyEntity},
        {103102, ThenProphet},
        {103104, 103106, AnyEntity},
        {103109, 103112, AnyEntity},
        {103115, ThenProphet},
        {103118, AnyEntity},
        {103124, AnyEntity},
        {103127, AnyEntity},
        {113102, 113103, AnyEntity},
        {113105, AnyEntity},
        {114101, 114108, Monster},
        {114110, Monster},
        {151106, AnyEntity},
        {162102, AnyEntity},
        {166104, AnyEntity},
        {185, 186, Npc},
        // ... after one byte; after another id.
        {115106, AfterOneByte},
        {118105, SecondId},
        // The hero.
        {10019, Hero},
        {10149, 10150, Hero},
        {100113, Hero},
        {101117, Hero},
        {101120, Hero},
        {103103, Hero},
        {103113, Hero},
        {103119, 103123, Hero},
        {103132, Hero},
        {106101, 106102, Hero},
        {107101, 107102, Hero},
        {107105, Hero},
        {107107, Hero},
        {108101, 108103, Hero},
        {113101, Hero},
        {113104, Hero},
        {115101, 115102, Hero},
        {127201, Hero},
        {140102, 140103, Hero},
        {158101, 158103, Hero},
        {MsgId::kHeroData, &CGameWorld::_OnHeroData},
        // The UI hub: client ids.
        {25, 127, UIHub},
        {129, 130, UIHub},
        {135, 137, UIHub},
        {143, 184, UIHub},
        {187, 191, UIHub},
        {193, 197, UIHub},
        // The exclusion registry's "revive" window closes with 201: the hub shuts
        // the death panel, so the id must not stop here.
        {MsgId::kReviveWindowClose, UIHub},
        {202, 224, UIHub},
        {226, 249, UIHub},
        {252, 259, UIHub},
        {261, 279, UIHub},
        {281, 282, UIHub},
        {284, 297, UIHub},
        {299, 301, UIHub},
        {303, 367, UIHub},
        {369, 379, UIHub},
        {381, 388, UIHub},
        {390, 471, UIHub},
        {473, 492, UIHub},
        {MsgId::kTeamSwitchesSet, UIHub},  // the team window sets its two boxes
        {495, 512, UIHub},
        {515, 527, UIHub},
        {533, UIHub},
        {10028, 10042, UIHub},
        {10046, 10069, UIHub},
        {10072, 10073, UIHub},
        {10076, 10111, UIHub},
        {10125, 10141, UIHub},
        {10144, 10145, UIHub},
        {10152, 10155, UIHub},
        // The UI hub: server ids.
        {103108, UIHub},
        {104115, UIHub},
        {112100, 112103, UIHub},
        {112105, 112106, UIHub},
        {115104, UIHub},
        {116101, UIHub},
        {119101, 119104, UIHub},
        {122110, UIHub},
        {123101, 123111, UIHub},
        {124101, 124104, UIHub},
        {124106, 124107, UIHub},
        {124110, UIHub},
        {126101, 126114, UIHub},
        {130101, 130105, UIHub},
        {132101, 132106, UIHub},
        {133101, 133110, UIHub},
        {136103, UIHub},
        {136105, 136106, UIHub},
        {137151, UIHub},
        {137251, UIHub},
        {138101, 138104, UIHub},
        {138110, UIHub},
        {141101, 141102, UIHub},
        {142101, 142102, UIHub},
        {143101, 143106, UIHub},
        {146115, 146116, UIHub},
        {147101, UIHub},
        {152101, 152103, UIHub},
        {153101, UIHub},
        {154101, UIHub},
        {155101, 155106, UIHub},
        {157101, 157106, UIHub},
        {158104, UIHub},
        {163101, 163126, UIHub},
        {165101, 165104, UIHub},
        {175103, UIHub},
        {177101, 177104, UIHub},
        {198101, 198104, UIHub},
        {199101, 199102, UIHub},
        // Feature destinations.
        {15, 18, To<CDisplacement, W::kToDisplacement>},
        {100103, To<CDisplacement, W::kToDisplacement>},
        {20, To<CMessageBox, W::kToMessageBox>},
        {192, RoleTask},
        {117101, 117103, RoleTask},
        {120101, 120118, RoleTask},
        {MsgId::kSwitchWords, &CGameWorld::_SetSwitchWords},
        {104112, NoticeText},
        {368, To<CBackPackage, W::kToBag>},
        {104101, 104107, To<CBackPackage, W::kToBag>},
        {104109, 104111, To<CBackPackage, W::kToBag>},
        {104113, 104114, To<CBackPackage, W::kToBag>},
        {104116, 104117, To<CBackPackage, W::kToBag>},
        {104214, To<CBackPackage, W::kToBag>},
        {105101, 105106, To<CShop, W::kToShop>},
        {MsgId::kShopFollowUp, &CGameWorld::_OnShopFollowUp},
        {380, To<CZoneManager, W::kToZoneManager>},
        {472, To<CZoneManager, W::kToZoneManager>},
        {10044, 10045, To<CZoneManager, W::kToZoneManager>},
        {10120, To<CZoneManager, W::kToZoneManager>},
        {103134, To<CZoneManager, W::kToZoneManager>},
        {10007, 10018, To<CGuildManager, W::kToGuild>},
        {10020, 10024, To<CGuildManager, W::kToGuild>},
        {149101, 149102, To<CGuildManager, W::kToGuild>},
        {118101, 118104, PrintedRoleTeam},
        {118112, [](W& w, N id, P p, N n) {
             // Two receivers for one message: each gets the full payload, and a missing first one
             // does not keep it from the second. The next lambda works the same way.
             To<CRoleTeam, W::kToRoleTeam>(w, id, p, n);
             To<CMaplogic, W::kToMapLogic>(w, id, p, n);
         }},
        // Team: the server's switches and the two notes the hero's team reads whole
        {118113, 118115, To<CRoleTeam, W::kToRoleTeam>},
        {118108, To<CCurrentMapTeam, W::kToCurrentMapTeam>},
        {118110, To<CCurrentMapTeam, W::kToCurrentMapTeam>},
        {118109, [](W& w, N id, P p, N n) {
             To<CCurrentMapPlayer, W::kToCurrentMapPlayer>(w, id, p, n);
             To<CFriendManager, W::kToFriends>(w, id, p, n);
         }},
        {118111, To<CWorldSearch, W::kToWorldSearch>},
        {119250, To<CFriendManager, W::kToFriends>},
        {10026, 10027, To<CBulletin, W::kToBulletin>},
        {170101, 170105, To<CCLoakLogic, W::kToCloak>},
        {103128, To<CChangeNameCardLogic, W::kToNameCard>},
        {103142, 103143, To<CChangeNameCardLogic, W::kToNameCard>},
        {103144, To<CChatDateMgr, W::kToChat>},
        {111101, &CGameWorld::_ChatThenHub},
        {111103, &CGameWorld::_ChatThenHub},
        {10142, 10143, To<CFourBeastsLogic, W::kToFourBeasts>},
        {10146, 10148, To<CFourBeastsLogic, W::kToFourBeasts>},
        {10151, To<CFourBeastsLogic, W::kToFourBeasts>},
        {178101, 178102, To<CFourBeastsLogic, W::kToFourBeasts>},
        {250, &CGameWorld::_TutorialCloseStrange},
        {283, &CGameWorld::_TutorialCloseActive},
        {167101, &CGameWorld::_TutorialFunctions},
        {144101, To<CGlobalInstanceMsg, W::kToGlobalState>},
        {146101, 146103, To<CGlobalInstanceMsg, W::kToGlobalState>},
        {146105, To<CGlobalInstanceMsg, W::kToGlobalState>},
        {146107, To<CGlobalInstanceMsg, W::kToGlobalState>},
        {152104, To<CGlobalInstanceMsg, W::kToGlobalState>},
        {169119, To<CGlobalInstanceMsg, W::kToGlobalState>},
        {162101, To<CHiddenWeaponsLogic, W::kToHiddenWeapons>},
        {162103, 162108, To<CHiddenWeaponsLogic, W::kToHiddenWeapons>},
        {101124, LineButtons},
        {132, 134, To<CMaplogic, W::kToMapLogic>},
        {138, 142, To<CMaplogic, W::kToMapLogic>},
        {200, To<CMaplogic, W::kToMapLogic>},
        {251, To<CMaplogic, W::kToMapLogic>},
        {166101, 166103, To<CProtectLectionLogic, W::kToProtectLection>},
        {166105, To<CProtectLectionLogic, W::kToProtectLection>},
        {176101, 176102, To<CQiXiFlowerLogic, W::kToQiXi>},
        {151101, 151105, To<CRoleArrowLogic, W::kToRoleArrow>},
        {513, 514, &CGameWorld::_ToScripts},
        {148101, &CGameWorld::_ToScripts},
        {148103, &CGameWorld::_ToScripts},
        {148388, 148390, &CGameWorld::_ToScripts},
        {10112, 10119, To<CShaChangeBaiZhanLogic, W::kToShaChange>},
        {10121, 10124, To<CShaChangeBaiZhanLogic, W::kToShaChange>},
        {175101, 175102, To<CShaChangeBaiZhanLogic, W::kToShaChange>},
        {175104, 175105, To<CShaChangeBaiZhanLogic, W::kToShaChange>},
        {175107, 175119, To<CShaChangeBaiZhanLogic, W::kToShaChange>},
        {173101, 173105, To<CStarArrayLogic, W::kToStarArray>},
        {19, To<CTipsMgr, W::kToTips>},
        {10070, To<CTradeSystem, W::kToTrade>},
        {122101, 122109, To<CTradeSystem, W::kToTrade>},
        {122111, 122112, To<CTradeSystem, W::kToTrade>},
        {MsgId::kAutomationRules, Automation},
        {MsgId::kJadeSealPosition, &CGameWorld::_OnJadeSealPosition},
        {MsgId::kScriptPanels, &CGameWorld::_OnScriptPanels},
        // Consumed without effect.
        {128, Consumed},
        {140101, Consumed},
        {140104, Consumed},
        {300102, Consumed},
        {115105, ConsumeOneByte},
    };
    return routes;
}

void CGameWorld::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // Parsers trust the length, so a null payload must count as empty. With a length of 8 left in
    // place, reading an entity id would go through the null pointer; with 0 the read fails and the
    // handler drops the message.
    if (!payload)
        length = 0;
    // Rows come before the module rule, so a single id can leave its module: 103128 goes to the
    // name card logic although module 103 falls back to the zone manager.
    if (!Routes().Dispatch(*this, id, payload, length))
        _ModuleFallback(id, payload, length);
}

// Chooses by module for ids without a row. The thousands name the module: 145001 / 1000 gives 145,
// hence the zone manager. Ids below 1000 give 0 and end in the default case, where they are only
// printed.
void CGameWorld::_ModuleFallback(unsigned int id, const void* payload, unsigned int length)
{
    switch (id / 1000) {
    case 109:
        To<CGameNotice, kToNotice>(*this, id, payload, length);
        return;
    case 103:
    case 128:
    case 145:
    case 146:
    case 165:
        To<CZoneManager, kToZoneManager>(*this, id, payload, length);
        return;
    case 121:
        To<CGuildManager, kToGuild>(*this, id, payload, length);
        // This one id concerns the hero too, so he gets it after the guild manager. The check sits
        // inside module 121, and _ToHero still drops the message while the hero has no id.
        if (id == MsgId::kPlayerGuild)
            _ToHero(id, payload, length);
        return;
    case 110:
        _BroadcastProc(id, payload, length);
        return;
    default:
        Tell(kToPrinted, id);
        std::printf("未处理的信息（%d）\n", static_cast<int>(id));
        std::fflush(stdout);
        return;
    }
}

// Finds the entity whose 64-bit id starts at offset and gives it the message. Returns true only if
// an entity received it; a short payload or an unknown id gives false. A null missing text means
// that an unknown entity is not logged, but a short payload is reported in any case.
bool CGameWorld::_ToNamedEntity(unsigned int id, const void* payload, unsigned int length, unsigned int offset,
                                const char* missing, bool withId)
{
    CDataParse in(payload, length);
    // The skipped bytes are not checked one by one. A payload that ends inside them also fails on
    // the id, and the single Failed test below covers both.
    for (unsigned int i = 0; i < offset; ++i)
        in.ReadUINT8();
    const unsigned long long entityId = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("message %u without its entity id (%u bytes) dropped", id, length);
        return false;
    }
    // A missing registry is treated like an unknown entity and logged the same way.
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(entityId) : nullptr;
    if (!entity) {
        if (missing && withId)
            Sarnik::CLog::Log(kLogFile, missing, static_cast<long long>(entityId), static_cast<int>(id));
        else if (missing)
            Sarnik::CLog::Log(kLogFile, missing, static_cast<long long>(entityId));
        return false;
    }
    // The hero can be reached through the registry as well. Comparing the pointers gives him the
    // same trace as _ToHero, so his messages are counted under one destination.
    Tell(entity == CRole::GetInstance() ? kToHero : kToEntity, id);
    // The entity gets the payload from its first byte, including the part skipped by offset, and
    // has to parse past it itself.
    entity->MessageProc(id, payload, length);
    return true;
}

// An entity id of 0 means that the hero object exists but has not been filled from the server.
// Messages that come before that are dropped silently. Hero data itself must therefore not take
// this path: _OnHeroData calls the hero directly, as the id is still 0 then.
void CGameWorld::_ToHero(unsigned int id, const void* payload, unsigned int length)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetEntityID() == 0)
        return;
    Tell(kToHero, id);
    hero->MessageProc(id, payload, length);
}

// The hub is a member object and not a singleton, so it needs no null check and gets the message
// in every case.
void CGameWorld::_ToUIHub(unsigned int id, const void* payload, unsigned int length)
{
    Tell(kToUIHub, id);
    m_UILogic.MessageProc(id, payload, length);
}

// Only passes the news on: the log gets a line and the client's own kNetworkError message goes out
// without a payload.
void CGameWorld::_OnConnectionLost()
{
    Sarnik::CLog::Log(kLogFile, "网络连接断开 MessageProc");
    SendMsg(MsgId::kNetworkError, nullptr, 0);
}

void CGameWorld::_LeaveGame()
{
    // The settings are written before the server lets the client go.
    saveData();
    SendIdOnly(MsgId::kLeaving);
    // Client messages without payload, sent after the server has been told. The login comes last,
    // behind the messages that end the game and the frame.
    SendMsg(MsgId::kLeaveGame, nullptr, 0);
    SendMsg(MsgId::kEndFrame, nullptr, 0);
    SendMsg(MsgId::kReopenLogin, nullptr, 0);
}

// Fills the hero first and then runs the steps of entering the game. The order counts, because the
// id, sex and level used below come from the data the hero has just read.
void CGameWorld::_OnHeroData(const void* payload, unsigned int length)
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    Tell(kToHero, MsgId::kHeroData);
    hero->MessageProc(MsgId::kHeroData, payload, length);
    if (hero->GetEntityID() == 0) {
        // No hero was read: nothing to enter the game with.
        ReportNoFileInfo("hero data without a hero (%u bytes): the game does not start", length);
        return;
    }
    CItemUse* itemUse = CItemUse::GetInstance();
    // The hero has already taken the new data at this point. Only the entry steps are left out:
    // the report, the recent zones, the guide, the hub's Init and the bulletin.
    if (itemUse && itemUse->IsUseBianXinKa())
        return;

    // Without login data the report and the recent zones are skipped, but the rest of the entry
    // goes on.
    if (CLoginData* login = CLoginData::GetInstance()) {
        const std::string user = login->GetPlatformUserName();
        const int zone = login->m_nZoneId;
        // Going through unsigned char keeps the number from turning negative where char is signed:
        // a byte of 0xFF becomes 255, not -1. The same value is stored by RotateRecentServers.
        const int sex = static_cast<unsigned char>(hero->GetSex());
        // Field order is part of the message: id, user name, zone, then the sex as one byte.
        CDataBuff report;
        report.PushInt(MsgId::kAfterEntryReport);
        report.PushString(user);
        report.PushInt(zone);
        report.PushChar(static_cast<char>(sex));
        if (CMainLogic* logic = CMainLogic::GetInstance())
            logic->SaveDataToLoginServ(report.GetData(), static_cast<unsigned>(report.GetLength()));
        // Runs even when there is no CMainLogic to send the report, so the local list does not
        // depend on it.
        RotateRecentServers(user, zone, sex);
    }

    if (m_pGameGuide)
        m_pGameGuide->load();
    m_UILogic.Init();
    // The loading screen is hidden only here. On the early returns above, this method leaves it as
    // it is.
    if (CLoadingUI* loading = CLoadingUI::GetInstance())
        loading->OnSetIsVisible(false);
    CBulletin* bulletin = CBulletin::GetInstance();
    // The limit is inclusive: with a limit of 30, a hero of level 30 gets the bulletin and one of
    // level 29 does not. IsHasOpened stops it from being opened again when hero data arrives
    // later.
    if (bulletin && bulletin->GetLevelLimit() <= hero->GetLevel() && !bulletin->IsHasOpened()) {
        CDataBuff open;
        open.PushInt(0);
        open.PushInt(1);
        SendMsg(MsgId::kBulletinOpen, open.GetData(), static_cast<unsigned>(open.GetLength()));
    }
    if (CMainLogic* logic = CMainLogic::GetInstance())
        logic->PPSTotalMark(2);
    UITotalByFlurry("main");
}

void CGameWorld::_OnShopFollowUp(const void* payload, unsigned int length)
{
    // The shop gets the message before the length is checked, so it sees even a payload that is
    // dropped below.
    To<CShop, kToShop>(*this, MsgId::kShopFollowUp, payload, length);
    CDataParse in(payload, length);
    const unsigned long long value = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("shop follow-up cut short (%u bytes) dropped", length);
        return;
    }
    // A nonzero value is sent back to the server as a request; 0 means that there is nothing to
    // ask for.
    if (value != 0)
        SendIdAndValue(MsgId::kShopFollowUpRequest, value);
}

// Turns two 16-bit numbers, x first, into an event for whoever listens on the dispatcher. Both are
// read before the check, so a payload of 3 bytes raises no event rather than one with a false y.
void CGameWorld::_OnJadeSealPosition(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned short x = in.ReadUINT16();
    const unsigned short y = in.ReadUINT16();
    if (in.Failed()) {
        ReportNoFileInfo("jade seal position cut short (%u bytes) dropped", length);
        return;
    }
    CCYuXiPoint event;
    event.x = x;
    event.y = y;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// The scripts manager comes from _Scripts and not from a GetInstance call, so To cannot be used; a
// null result drops the message.
void CGameWorld::_ToScripts(unsigned int id, const void* payload, unsigned int length)
{
    if (CScriptsManager* scripts = _Scripts()) {
        Tell(kToScripts, id);
        scripts->MessageProc(id, payload, length);
    }
}

// The hub gets the message even when there is no chat manager, since To simply returns in that
// case.
void CGameWorld::_ChatThenHub(unsigned int id, const void* payload, unsigned int length)
{
    To<CChatDateMgr, kToChat>(*this, id, payload, length);
    _ToUIHub(id, payload, length);
}

void CGameWorld::_TutorialCloseStrange(unsigned int id, const void*, unsigned int)
{
    // The guide is optional: without it the three tutorial handlers do nothing and leave no trace.
    if (m_pGameGuide) {
        Tell(kToTutorial, id);
        m_pGameGuide->CloseStrangeUI();
    }
}

void CGameWorld::_TutorialCloseActive(unsigned int id, const void*, unsigned int)
{
    if (m_pGameGuide) {
        Tell(kToTutorial, id);
        m_pGameGuide->CloseActiveUI();
    }
}

void CGameWorld::_TutorialFunctions(unsigned int id, const void* payload, unsigned int length)
{
    if (m_pGameGuide) {
        Tell(kToTutorial, id);
        // Only the payload is passed on. DealFuncListState gets no id, so it can serve this one
        // message layout only.
        m_pGameGuide->DealFuncListState(payload, length);
    }
}

// Offers the message to the scripts first. If there is no manager, or it answers with a negative
// number, the payload is decoded here and each entry goes out as a script panel event.
void CGameWorld::_OnScriptPanels(const void* payload, unsigned int length)
{
    if (CScriptsManager* scripts = _Scripts()) {
        Tell(kToScripts, MsgId::kScriptPanels);
        // A script panel took it.
        if (scripts->MessageProc(MsgId::kScriptPanels, payload, length) >= 0)
            return;
    }
    struct SAnswer {
        int value;
        std::string name;
        std::vector<std::string> items;
    };
    // Read whole before anything leaves: a cut entry sends nothing at all.
    CDataParse in(payload, length);
    // Fields that are not used must still be read, in order, to move the parser on. The layout is
    // a string and a 16-bit count, then for each entry a string, an int, the name, a byte, a
    // 16-bit item count and the items.
    in.ReadString();
    const short count = in.ReadINT16();
    std::vector<SAnswer> answers;
    // A count of 0 or less skips the loop and sends nothing, without a report. The Failed test
    // ends the loop early when the count promises more entries than the payload holds; with a
    // count of 2 and the second entry cut, the first is not sent either.
    for (short i = 0; i < count && !in.Failed(); ++i) {
        // Made anew on each pass, so the items of one entry do not run into the next.
        SAnswer answer;
        in.ReadString();
        answer.value = in.ReadINT();
        answer.name = in.ReadString();
        in.ReadUINT8();
        const short items = in.ReadINT16();
        // Stops at the first failed read. Otherwise an item count of 30000 in a short payload
        // would add thousands of useless strings.
        for (short k = 0; k < items && !in.Failed(); ++k)
            answer.items.push_back(in.ReadString());
        answers.push_back(answer);
    }
    if (in.Failed()) {
        ReportNoFileInfo("script panels cut short (%u bytes) dropped", length);
        return;
    }
    for (const SAnswer& answer : answers)
        SendScriptPanelEvent(answer.value, answer.name, answer.items);
}

void CGameWorld::_SetSwitchWords(const void* payload, unsigned int length)
{
    // Repeats the null rule of MessageProc, so the method also holds when it is called directly.
    CDataParse in(payload, payload ? length : 0);
    // The client's word comes first in the payload, the server's second. Two separate statements
    // fix that order; as arguments of one call the reads could run in either order.
    int client = in.ReadINT();
    int server = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("switch words message cut short (%u bytes) dropped", length);
        return;
    }
    // Reached only when both words were read, so a cut message leaves the current settings
    // untouched.
    if (CSystemSetting* settings = CSystemSetting::GetInstance()) {
        Tell(kToSettings, MsgId::kSwitchWords);
        settings->DataInit(client, server);
    }
}

} // namespace Dax
