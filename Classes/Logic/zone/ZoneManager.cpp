/*
 * Owns the zone object of the current map and keeps the player's zone records, waiting rewards and
 * timers. Server messages enter through MessageProc, and their handlers read a message to its end
 * before they change state, post UI messages or raise events. Map events create the zone object
 * first and enter it later; m_bEntered tells the two stages apart. Update drives the entered zone,
 * the one-second counters and the opening notices. m_nRewardShowZoneID ties the reward handlers
 * together: while it is not 0 a reward is on show and others wait in m_vecPending.
 */
#include "Logic/zone/ZoneManager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <limits>

#include "Config/UITextFormat.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/zone/ClassicBattleZone.h"
#include "Logic/zone/DaxFengGuYun.h"
#include "Logic/zone/FloodZone.h"
#include "Logic/zone/JiaoChangeZone.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/MiGong.h"
#include "Logic/zone/Prison.h"
#include "Logic/zone/ScenarioZone.h"
#include "Logic/zone/SevenWarrior.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ShaChangeBaiZhanZone.h"
#include "Logic/zone/SwordPositional.h"
#include "Logic/zone/XianTianBaGua.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/CPresageUI.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// Turns on the trace lines of IsOpeningToday; its result is the same either way.
bool g_openOpenWeekLoging = false;

namespace {

const char* const kOpeningTrace = "IsOpeningToday.zip";
const char* const kZoneLog = "zonelog.zip";
const char* const kManagerLog = "ZoneManager.log";
const std::size_t kReminderBytes = 1024;

// Set through SetServerClock. While it is null, LocalNow converts time 0, so opening times are
// judged against the epoch and not against the device's clock.
CZoneManager::ServerClock g_clock = nullptr;

// Rewards of these zones are summed into m_nRewardCount and are not added to m_vecPending. Both
// ends count: 1000 and 1010 are in.
bool InSweepable(int zone) { return zone >= 1000 && zone <= 1010; }
// Rewards of these zones are requested from the server directly, without opening the card window.
bool InSevenWarrior(int zone) { return zone >= 4001 && zone <= 4007; }

// Null stands for a missing table as well as an unknown id, so callers test one pointer.
const SActivityResData* Row(int zoneId)
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    return table ? table->GetZoneData(zoneId) : nullptr;
}

// Local time of the server clock; false when it cannot be converted.
bool LocalNow(struct tm& out)
{
    const time_t now = static_cast<time_t>(g_clock ? g_clock() : 0);
    return localtime_r(&now, &out) != nullptr;
}

// tm_wday counts from Sunday as 0, while the opening data uses 1 to 7: Sunday becomes 7 and
// Wednesday stays 3.
int Weekday(const struct tm& t) { return t.tm_wday == 0 ? 7 : t.tm_wday; }

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void Post(unsigned int id, const CDataBuff& buff)
{
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

void PostInt(unsigned int id, int value)
{
    CDataBuff buff;
    buff.PushInt(value);
    Post(id, buff);
}

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void SendSevenWarriorReward()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kZoneRewardAsk));
    request.PushInt(4);
    Send(request);
}

void SendIdOnly(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    Send(request);
}

// Without a public dispatcher the event is dropped and the caller carries on.
template <class E>
void Raise(E& event)
{
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// A to-do template filled with its one argument; empty when the template does not hold
// exactly the one conversion its sub type takes.
std::string FillTemplate(int sub, long long number, const std::string* word)
{
    // A missing presage logic gives an empty pattern, which holds no conversion and so ends as an
    // empty result below.
    CPresageLogic* presage = CPresageLogic::GetInstance();
    const std::string pattern = presage ? presage->GetShowFormat(sub) : std::string();
    const std::vector<std::string> found = UITextConversions(pattern);
    if (word) {
        // The list must be exactly one plain "%s"; a "%d" or a second conversion in the table's
        // text is refused, because there is one word to fill in.
        if (found != std::vector<std::string>{"%s"})
            return std::string();
        return FormatUIText(pattern, std::vector<std::string>{*word}, kReminderBytes);
    }
    // The number form is the reverse case: "%s" is refused, since a number must not be formatted
    // as a string.
    if (found.size() != 1 || found[0] == "%s" || found[0].size() < 2)
        return std::string();
    return CutUTF8(FormatUIText(pattern, {number}), kReminderBytes);
}

// 411 or 412 with the filled template, as the to-do list already holds the sub type or not.
void PostReminder(int sub, long long number, const std::string* word)
{
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage)
        return;
    const std::string text = FillTemplate(sub, number, word);
    // Stopping here leaves the to-do list as it was: an entry already shown for this sub type
    // keeps its old text.
    if (text.empty()) {
        Sarnik::CLog::Log(kManagerLog, "to-do template of sub type %d does not fit", sub);
        return;
    }
    CDataBuff buff;
    buff.PushInt(sub);
    buff.PushString(text);
    Post(presage->HasItem(sub) ? MsgId::kPresageText : MsgId::kPresageAdd, buff);
}

bool InLevelRange(const SActivityResData& row, int level)
{
    return level >= row.nMinLevel && level <= row.nMaxLevel;
}

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    // Without a hero the level is 0, which fails the range of a zone whose minimum is above 0.
    return hero ? static_cast<int>(hero->GetLevel()) : 0;
}

bool GateOpen(int id)
{
    // A missing guide counts as a closed gate, so the reminders behind it are skipped.
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

} // namespace

void CZoneManager::SetServerClock(ServerClock clock) { g_clock = clock; }

// Listens on two sources: the public dispatcher for map, login, click and finish events, and the
// presage logic for its own check event. CZoneFinish is raised by this class too, so a reward
// message comes back through the dispatcher and renews the reminders.
CZoneManager::CZoneManager()
{
    CEventDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CZoneManager::OnEvtChangeMap);
    m_listeners.Listen(bus, this, &CZoneManager::OnEvtLoginBeginLoadingGameWorld);
    m_listeners.Listen(bus, this, &CZoneManager::OnEvtRoleEnterMap);
    m_listeners.Listen(bus, this, &CZoneManager::OnEvtProphetNotifyClick);
    m_listeners.Listen(CPresageLogic::GetInstance(), this, &CZoneManager::OnEvtProphetNotifyCheck);
    m_listeners.Listen(bus, this, &CZoneManager::OnEvtZoneFinish);
    Init();
    // A zone reward claimed from the to-do panel ends the waiting reward and the sweep.
    CPresageUI::SetZoneRewardClaimed([] {
        // The manager is looked up on each call instead of being captured, so the callback holds
        // no pointer that could outlive it.
        if (CZoneManager* zones = CZoneManager::GetInstance()) {
            zones->SetRewardCount(0);
            zones->SetZoneSaodangType(0);
        }
    });
}

CZoneManager::~CZoneManager()
{
    // The callback is withdrawn before anything is torn down, so a claim no longer reaches this
    // object.
    CPresageUI::SetZoneRewardClaimed(nullptr);
    Clear();
    m_listeners.Clear();
}

// Resets the sweep figures alone; zone records, the current zone object and waiting rewards are
// not touched.
void CZoneManager::Init()
{
    m_nSaodangType = 0;
    m_nQiYaoOneKey = 0;
    m_nSaodangTotal = 0;
    m_nSaodangElapsed = 0;
    m_bSaodang = false;
}

// Takes ownership of the zone passed in and deletes the one held. Passing the same pointer does
// nothing, as deleting it would leave a dangling member. OnLeaveMap is not called here, so callers
// do that first.
void CZoneManager::SetCurZoneObj(CZoneBase* zone)
{
    if (zone == m_pCurZone)
        return;
    delete m_pCurZone;
    m_pCurZone = zone;
}

void CZoneManager::Clear()
{
    m_mapZones.clear();
    m_mapTeamZones.clear();
    m_pApply.reset();
    // A zone that was created but not entered is deleted without a leave, which would otherwise
    // bring back a HUD that was not hidden.
    if (m_bEntered && m_pCurZone)
        m_pCurZone->OnLeaveMap();
    SetCurZoneObj(nullptr);
}

// Null for a zone without a record. The pointer belongs to the map and dies when a later update
// replaces that zone's record or Clear runs, so it should not be stored.
const RaidZoneInfo* CZoneManager::GetZoneBaseInfo(int zoneId) const
{
    auto it = m_mapZones.find(zoneId);
    return it == m_mapZones.end() ? nullptr : it->second.get();
}

const ZoneTeamInfo* CZoneManager::GetTeamZoneInfo(int zoneId) const
{
    auto it = m_mapTeamZones.find(zoneId);
    return it == m_mapTeamZones.end() ? nullptr : it->second.get();
}

// ---- readers ----

RaidZoneInfo* CZoneManager::Get_RaidZoneInfo_net(CDataParse& in)
{
    // The reads follow the order of the message. Fields that look unused still have to be read,
    // because each read moves the parser on to the next.
    std::unique_ptr<RaidZoneInfo> r(new RaidZoneInfo());
    r->nZoneId = in.ReadINT();
    r->nClearCount = in.ReadINT();
    r->nKept3 = in.ReadINT();
    r->cUsed = static_cast<signed char>(in.ReadINT8());
    r->cKept5 = static_cast<signed char>(in.ReadINT8());
    r->cStars = static_cast<signed char>(in.ReadINT8());
    r->nBestTime = in.ReadINT();
    r->strKept8 = in.ReadString();
    r->cKept9 = static_cast<signed char>(in.ReadINT8());
    r->nKept10 = in.ReadINT();
    // On success the caller owns the record; after a short read it is freed here and null comes
    // back. The readers below that return pointers follow the same rule.
    return in.Failed() ? nullptr : r.release();
}

ZoneTeamInfo* CZoneManager::Get_ZoneTeamInfo_net(CDataParse& in)
{
    std::unique_ptr<ZoneTeamInfo> r(new ZoneTeamInfo());
    r->nZoneId = in.ReadINT();
    r->cKept2 = in.ReadINT8();
    r->nUsed = in.ReadINT();
    r->cKept4 = in.ReadINT8();
    return in.Failed() ? nullptr : r.release();
}

GoodsAttribute CZoneManager::GetGoodsAttribute_net(CDataParse& in)
{
    GoodsAttribute a;
    a.nKind = in.ReadINT();
    a.nValue = in.ReadINT();
    return a;
}

ItemInfo* CZoneManager::Get_ItemInfo_net(CDataParse& in)
{
    std::unique_ptr<ItemInfo> r(new ItemInfo());
    return ReadItemInfo(in, *r) && !in.Failed() ? r.release() : nullptr;
}

ZoneApplyDataInfo* CZoneManager::Get_ZoneApplyDataInfo_net(CDataParse& in)
{
    std::unique_ptr<ZoneApplyDataInfo> r(new ZoneApplyDataInfo());
    r->nValue = in.ReadINT();
    // A count of 0 or below reads no entries; the record stands.
    const short names = in.ReadINT16();
    // The failure test in the loop stops a large count with little data behind it at the first
    // failed read, instead of filling the list with up to 32767 empty entries.
    for (short i = 0; i < names && !in.Failed(); ++i)
        r->vecNames.push_back(in.ReadString());
    const short values = in.ReadINT16();
    for (short i = 0; i < values && !in.Failed(); ++i)
        r->vecValues.push_back(in.ReadINT());
    return in.Failed() ? nullptr : r.release();
}

ZoneMonstrInfo* CZoneManager::Get_ZoneMonstrInfo_net(CDataParse& in)
{
    std::unique_ptr<ZoneMonstrInfo> r(new ZoneMonstrInfo());
    r->nMonsterId = in.ReadINT();
    r->nRequired = in.ReadINT();
    return in.Failed() ? nullptr : r.release();
}

ZoneRewardNumInfo* CZoneManager::Get_ZoneRewardNumInfo_net(CDataParse& in)
{
    std::unique_ptr<ZoneRewardNumInfo> r(new ZoneRewardNumInfo());
    r->nZoneId = in.ReadINT();
    r->nCount = in.ReadINT();
    return in.Failed() ? nullptr : r.release();
}

// ---- dispatch ----

bool CZoneManager::_ToZone(unsigned int id, const void* payload, unsigned int length)
{
    // The result says whether there was a zone to hand the message to. What MsgProc itself
    // returned is not passed on.
    if (!m_pCurZone)
        return false;
    m_pCurZone->MsgProc(id, payload, length);
    return true;
}

bool CZoneManager::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // A null payload with a length would make the parser and the zones read from null, so the pair
    // is made consistent first.
    if (!payload)
        length = 0;
    // One parser serves whichever handler is chosen. Handlers that forward a message pass the raw
    // payload, so the zone reads it again from its first byte and not from where this parser
    // stopped.
    CDataParse in(payload, length);
    switch (id) {
    case MsgId::kFloodZoneRewardClosed:
        _OnRewardShowUIEnd(in, payload, length);
        return true;
    case MsgId::kSceneObjectAppear:
    case MsgId::kSceneObjectLeave:
        if (m_pCurZone && m_pCurZone->HandlesSceneObjects()) {
            m_pCurZone->MsgProc(id, payload, length);
            return true;
        }
        // False tells the caller that the scene object record was not taken. The current zone gets
        // it only when its HandlesSceneObjects agrees.
        return false;
    case MsgId::kZoneText:
        _OnZoneText(in, payload, length);
        return true;
    case MsgId::kZoneRewardItems:
        _OnServNotifyRewardItemInfo(in, payload, length);
        return true;
    case MsgId::kZoneChosenReward:
        _OnChosenReward(in);
        return true;
    case MsgId::kZoneRecords:
        _OnServUpdateZoneData(in);
        return true;
    case MsgId::kZoneAutoBegin:
        _OnAutoBegin(in);
        return true;
    case MsgId::kZonePendingRewards:
        _OnServNotifyReward(in);
        return true;
    case MsgId::kZoneSaodangBegin:
        _OnSaodangBegin(in);
        return true;
    case MsgId::kZoneSaodangEnd:
        _OnSaodangEnd(in);
        return true;
    case MsgId::kZoneTeamRecords:
        _OnServUpdateTeamZoneData(in);
        return true;
    case MsgId::kZoneTeamInviteServ:
        ZoneTeamNoticeToClient(in);
        return true;
    case MsgId::kZoneTeamAnswerServ:
        ZoneTeamNoticeSelectToClient(in);
        return true;
    case MsgId::kZoneOpened:
        OnOpenBullToClient(in);
        return true;
    case MsgId::kFloodZoneApply:
        _OnFloodApply(in);
        return true;
    default:
        return _ToZone(id, payload, length);
    }
}

// Works in two passes: all records are read into a local list, and only a complete message is
// moved into m_mapZones. A message cut short therefore changes no record and posts no refresh.
// Zones that the message does not name keep their records.
void CZoneManager::_OnServUpdateZoneData(CDataParse& in)
{
    const unsigned short count = in.ReadUINT16();
    std::vector<std::unique_ptr<RaidZoneInfo>> records;
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<RaidZoneInfo> r(Get_RaidZoneInfo_net(in));
        if (!r)
            break;
        records.push_back(std::move(r));
    }
    if (in.Failed()) {
        ReportNoFileInfo("解析副本数据失败");
        return;
    }
    for (std::unique_ptr<RaidZoneInfo>& r : records) {
        const int zone = r->nZoneId;
        // The flags are fixed by the first complete message: 2 clears with 3 stars gives false,
        // while no clears or no stars gives true. Later updates leave them alone, so
        // GetFirstReward goes on answering from that first state.
        if (!m_bFirstRewardBuilt && m_mapFirstReward.find(zone) == m_mapFirstReward.end())
            m_mapFirstReward[zone] = !(r->nClearCount > 0 && r->cStars != 0);
        m_mapZones[zone] = std::move(r);
    }
    m_bFirstRewardBuilt = true;
    Post(MsgId::kZoneListRefresh);
    Post(MsgId::kZoneAutoChallengeClose);
    CzoneChanged changed;
    Raise(changed);
}

// Follows the same two passes as the single-zone records, but keeps no first-reward flags and
// raises no event; the list refresh is its one signal.
void CZoneManager::_OnServUpdateTeamZoneData(CDataParse& in)
{
    const unsigned short count = in.ReadUINT16();
    std::vector<std::unique_ptr<ZoneTeamInfo>> records;
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<ZoneTeamInfo> r(Get_ZoneTeamInfo_net(in));
        if (!r)
            break;
        records.push_back(std::move(r));
    }
    if (in.Failed()) {
        ReportNoFileInfo("解析数据错误");
        return;
    }
    for (std::unique_ptr<ZoneTeamInfo>& r : records)
        m_mapTeamZones[r->nZoneId] = std::move(r);
    Post(MsgId::kZoneListRefresh);
}

void CZoneManager::_OnZoneText(CDataParse& in, const void* payload, unsigned int length)
{
    const int kind = in.ReadINT();
    const int sub = in.ReadINT();
    const std::string text = in.ReadString();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneText));
        return;
    }
    // This text goes to the reward form in addition to the zone: the code falls through to _ToZone
    // afterwards.
    if (kind == 9100 && sub == 101) {
        CDataBuff buff;
        buff.PushString(text);
        Post(MsgId::kFourBeastsRewardForm, buff);
    }
    _ToZone(MsgId::kZoneText, payload, length);
}

// ---- map changes ----

CZoneBase* CZoneManager::CreateZoneObj(int mapId)
{
    // Map 0 is the one case that gives null. A map without a zone of its own gets a CCommonMap, so
    // callers can treat null as a failure. The caller owns the new object.
    if (mapId == 0)
        return nullptr;
    if (mapId == CCountryBattleZone::kMapId)
        return new CCountryBattleZone();
    if (mapId == 30005)
        return new CJiaoChangeZone();
    if (mapId >= 30007 && mapId <= 30013)
        return new CSevenWarrior();
    if (mapId >= 41101 && mapId <= 41120)
        return new CMiGong();
    if (mapId >= 42001 && mapId <= 42008)
        return new CXianTianBaGua();
    if (mapId == 42101)
        return new CDaxFengGuYun();
    if (mapId == 42111)
        return new CSwordPositional();
    if (mapId == CMeiHuaXuanWu::kMapId)
        return new CMeiHuaXuanWu();
    if (mapId == 42122)
        return new CPrison();
    if (mapId == 42124)
        return new CFloodZone();
    if (mapId >= 42127 && mapId <= 42134)
        return new CClassicBattleZone();
    if (mapId >= 43001 && mapId <= 43010)
        return new ScenarioZone();
    if (mapId == 60000)
        return new CShaChangeBaiZhanZone();
    return new CCommonMap();
}

int CZoneManager::MapIdToZoneID(int mapId)
{
    // These pairs win over the zone table: map 20008 gives 1004 without a lookup. The ranges below
    // come next, and the table is asked last.
    static const int kFixed[][2] = {{20003, 1000}, {20004, 1001}, {20005, 1002}, {20006, 1003},
                                    {20008, 1004}, {20010, 1006}, {30007, 4001}, {42124, 3005}};
    for (const auto& fixed : kFixed)
        if (fixed[0] == mapId)
            return fixed[1];
    if (mapId >= 42127 && mapId <= 42134)
        return 4009;
    // Here the zone is the one selected in the logic object, since the map alone does not tell.
    // Without that object the table decides.
    if (mapId == 60000) {
        if (CShaChangeBaiZhanLogic* sand = CShaChangeBaiZhanLogic::GetInstance())
            return sand->GetSelectZoneID();
    }
    // These twenty maps share one table entry: 41107 is looked up as 41101.
    if (mapId >= 41101 && mapId <= 41120)
        mapId = 41101;
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    if (!table)
        return 0;
    return table->GetZoneIdOfMap(mapId);
}

void CZoneManager::_LeaveAndDelete()
{
    // Runs the leave even for a zone that was not entered. CZoneBase then shows the common HUD but
    // restores no auto-play mode, because none was saved.
    m_bEntered = false;
    if (m_pCurZone)
        m_pCurZone->OnLeaveMap();
    SetCurZoneObj(nullptr);
}

void CZoneManager::_Enter(int mapId)
{
    // Needs a zone object, which both callers test for. The id is set before OnEnterMap so that
    // the zone's enter code can already read it.
    const int zone = MapIdToZoneID(mapId);
    m_pCurZone->_SetZoneID(zone);
    m_pCurZone->OnEnterMap();
    m_bEntered = true;
}

void CZoneManager::OnEvtChangeMap(CCMapChanged& event)
{
    CRole* hero = CRole::GetInstance();
    const int mapId = hero ? static_cast<int>(hero->GetMapID()) : 0;
    // Phase 1 swaps the object and phase 2 enters it. OnEvtRoleEnterMap can also do the entering;
    // m_bEntered lets whichever comes first win, so one object is not entered twice.
    if (event.nPhase == 1) {
        _LeaveAndDelete();
        // A plain assignment is enough, as _LeaveAndDelete has just deleted the old object and set
        // the pointer to null.
        m_pCurZone = CreateZoneObj(mapId);
        if (!m_pCurZone)
            Sarnik::CLog::Log(kManagerLog, "CZoneManager::OnEvtChangeMap 根据地图ID[%d]创建副本对象失败", mapId);
        return;
    }
    if (event.nPhase != 2 || m_bEntered || !m_pCurZone)
        return;
    _Enter(mapId);
    const int zone = m_pCurZone->GetZoneID();
    // Drops the to-do entry of sub type 20, the one _ReminderCheck fills for zones 3, 7 and 3000
    // to 3049, since the hero is now inside such a zone.
    if (zone == 3 || zone == 7 || (zone >= 3001 && zone <= 3005))
        PostInt(MsgId::kPresageDel, 20);
}

void CZoneManager::OnEvtLoginBeginLoadingGameWorld(CLoginBeginLoadingGameWorld& event)
{
    // Login only creates the object, from the map id in the event; entering waits for
    // OnEvtRoleEnterMap or for phase 2 of a map change.
    _LeaveAndDelete();
    m_pCurZone = CreateZoneObj(event.nMapId);
    if (!m_pCurZone) {
        Sarnik::CLog::Log(kManagerLog, "CZoneManager::OnEvtLoginBeginLoadingGameWorld 根据地图ID[%d]创建副本对象失败",
                          event.nMapId);
        return;
    }
    SendIdOnly(MsgId::kDungeonActivitySpend);
    SendIdOnly(MsgId::kChallengeInfoAsk);
}

void CZoneManager::OnEvtRoleEnterMap(CRoleEnterMap&)
{
    if (m_bEntered || !m_pCurZone)
        return;
    CRole* hero = CRole::GetInstance();
    _Enter(hero ? static_cast<int>(hero->GetMapID()) : 0);
}

// -1 means no zone object, which differs from 0, an ordinary map. The notices and the reward
// request compare with 0.
int CZoneManager::_ZoneTypeCode() const { return m_pCurZone ? m_pCurZone->Type() : -1; }

// ---- entries, opening times ----

int CZoneManager::GetStarNum(int mapId) const
{
    // Takes a map id, unlike its neighbours, and converts it first. An unknown map or a zone
    // without a record has 0 stars.
    const int zone = MapIdToZoneID(mapId);
    if (zone <= 0 || m_mapZones.empty())
        return 0;
    const RaidZoneInfo* r = GetZoneBaseInfo(zone);
    return r ? r->cStars : 0;
}

// Gives -1 for an unknown zone or a negative daily limit and otherwise 0 or more, so callers have
// to test for at least 1 and not for non-zero. The source of the count depends on the zone:
// challenge info, a fixed value, the single record or the team record.
int CZoneManager::GetResidualFightTimes(int zoneId) const
{
    const SActivityResData* row = Row(zoneId);
    if (!row || row->nDayTimes < 0)
        return -1;
    const int limit = row->nDayTimes;
    // Zone 3 is counted by the challenge info, not by a zone record. Missing info or a negative
    // count gives 0.
    if (zoneId == 3) {
        CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
        const int left = world ? world->GetChanllengeInfo()->nRemainCount : 0;
        return std::max(left, 0);
    }
    // Zone 7 has no count here: it reports one entry left whenever its row exists.
    if (zoneId == 7)
        return 1;
    const RaidZoneInfo* record = GetZoneBaseInfo(zoneId);
    if (row->nType == 1) {
        // With a limit of 3, 1 used and 2 extra VIP entries the result is 4. With 5 used and 1
        // extra the sum is -1, which the clamp below turns into 0.
        long long left = record ? static_cast<long long>(limit) - record->cUsed : 0;
        CRole* hero = CRole::GetInstance();
        CVipAuthorityDataMgr* vip = CVipAuthorityDataMgr::GetInstance();
        if (hero && hero->GetVipType() != 0 && vip)
            if (const VipAuthorityData* data = vip->GetVipData(hero->GetVipType()))
                left += data->extraZoneEntries;
        return ClampToInt(std::max(left, 0LL));
    }
    // Zone 3004 is kept out of this branch and counted by the team record, whatever its row says.
    // In both branches a missing record gives 0.
    if (row->nSingle == 1 && zoneId != 3004)
        return record && record->cUsed < limit ? ClampToInt(static_cast<long long>(limit) - record->cUsed) : 0;
    // The server's count may be negative: the difference is taken in 64 bits.
    const ZoneTeamInfo* team = GetTeamZoneInfo(zoneId);
    return team && team->nUsed < limit ? ClampToInt(static_cast<long long>(limit) - team->nUsed) : 0;
}

bool CZoneManager::IsFrontOver(int zoneId) const
{
    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    if (!table)
        return false;
    std::vector<SActivityResData*> daily;
    table->GetZoneData_Type(1, &daily);
    // Walks neighbouring pairs of the type 1 rows in the order the table gives them: row i is the
    // zone before, row i + 1 the one that may be reached. The bound i + 1 keeps the pair inside
    // the list.
    for (std::size_t i = 0; i + 1 < daily.size(); ++i) {
        const RaidZoneInfo* r = GetZoneBaseInfo(daily[i]->nZoneId);
        if (!r)
            continue;
        // Finished means cleared at least once, or all daily entries used with some stars. With a
        // limit of 2, 2 used and 1 star is enough; 2 used without a star is not.
        const bool finished = (r->cUsed >= daily[i]->nDayTimes && r->cStars != 0) || r->nClearCount > 0;
        if (daily[i + 1]->nZoneId == zoneId && finished)
            return true;
        // The first zone has no zone before it, so having a record is enough.
        if (i == 0 && daily[0]->nZoneId == zoneId)
            return true;
    }
    return false;
}

// Returns how many numbers of the time window were read, 4 for a complete one. A window of
// [19:30-20:00] gives 19, 30 and 20; the end minute is read but not handed out. Without a row the
// outputs keep their values, while a row without a window sets the three time outputs to 0.
int CZoneManager::GetOpeningTime(int zoneId, std::vector<int>& weekdays, unsigned char& startHour,
                                 unsigned char& startMinute, unsigned char& endHour, unsigned char last) const
{
    (void)last;
    const SActivityResData* row = Row(zoneId);
    if (!row)
        return 0;
    // The days as the row read them, 1 to 7 of the week group only, not every "w".
    weekdays = row->opening.weekDays;
    // The search runs from the end, so the last bracket group is taken as the time window and
    // earlier groups are passed over.
    const std::string::size_type bracket = row->strOpenTime.rfind('[');
    const std::string window = bracket == std::string::npos ? std::string() : row->strOpenTime.substr(bracket);
    if (window.find(':') == std::string::npos || window.find('-') == std::string::npos) {
        startHour = startMinute = endHour = 0;
        return 0;
    }
    int h1 = 0, m1 = 0, h2 = 0, m2 = 0;
    const int read = std::sscanf(window.c_str(), "[%d:%d-%d:%d]", &h1, &m1, &h2, &m2);
    startHour = static_cast<unsigned char>(h1);
    startMinute = static_cast<unsigned char>(m1);
    endHour = static_cast<unsigned char>(h2);
    // sscanf gives a negative value when the text ends before the first number, and callers see
    // that as 0.
    return read < 0 ? 0 : read;
}

bool CZoneManager::IsOpeningToday(int zone) const
{
    const bool trace = g_openOpenWeekLoging;
    struct tm now;
    // If the clock cannot be converted, today is 0 and matches none of the days 1 to 7; only a
    // zone without listed days is then open.
    const int today = LocalNow(now) ? Weekday(now) : 0;
    if (trace) {
        CLoging::Inst().Log(kOpeningTrace, "Zone[%d] Begin----------", zone);
        CLoging::Inst().Log(kOpeningTrace, "Local week[%d]", today);
    }
    static const std::vector<int> kNoDays;
    const SActivityResData* row = Row(zone);
    // The same days as GetOpeningTime gives: a stray "w" makes no day that never comes.
    const std::vector<int>& days = row ? row->opening.weekDays : kNoDays;
    // An empty list means open daily. An unknown zone has the empty list too, so it also counts as
    // open.
    if (days.empty()) {
        if (trace)
            CLoging::Inst().Log(kOpeningTrace, "Zone[%d] End daliy zone----------", zone);
        return true;
    }
    for (int day : days) {
        if (trace)
            CLoging::Inst().Log(kOpeningTrace, "Week [%d] open.", day);
        if (day == today) {
            if (trace)
                CLoging::Inst().Log(kOpeningTrace, "Zone[%d] End opening today----------", zone);
            return true;
        }
    }
    if (trace)
        CLoging::Inst().Log(kOpeningTrace, "Zone[%d] End not opening----------", zone);
    return false;
}

// Gives the seconds left until the zone closes, not a clock time. 0 means closed now or an opening
// time that could not be read, and -1 means an unknown zone or one open the whole day. Callers
// looking for a zone about to end therefore test for more than 0.
int CZoneManager::GetEndingUTC(int zoneId) const
{
    const SActivityResData* row = Row(zoneId);
    if (!row)
        return -1;
    // Read with the row: the opening notice and the reminder round check it again and again.
    const SZoneOpening& open = row->opening;
    if (!open.bFiveParts) {
        ReportNoFileInfo("解析[%d]副本活动ID的开启时间异常[%s]", zoneId, row->strOpenTime.c_str());
        return 0;
    }
    struct tm now;
    if (!LocalNow(now))
        return 0;
    // The weekday is the bit number: Wednesday tests bit 3. The shift binds tighter than the and,
    // so the mask is compared with that single bit.
    if (!open.bEveryDay && (open.weekMask & 1u << Weekday(now)) == 0)
        return 0;
    if (open.bWholeDay)
        return -1;
    // The table's figures are any int: minutes and seconds are counted in 64 bits.
    const long long h1 = open.startHour, m1 = open.startMinute, h2 = open.endHour, m2 = open.endMinute;
    // For a window of 19:30 to 20:00 at 19:40, at is 1180 and lies between 1170 and 1200; the
    // result is 3600 - 2400 = 1200 seconds. The running minute's seconds are not counted, and in
    // the closing minute itself the result is 0, the same as closed.
    const long long at = now.tm_hour * 60LL + now.tm_min;
    if (at >= h1 * 60 + m1 && at <= h2 * 60 + m2)
        return ClampToInt((h2 - now.tm_hour) * 3600 + (m2 - now.tm_min) * 60);
    return 0;
}

int CZoneManager::GetWillEndCycleZoneID(int kind) const
{
    // Sets ending even when it returns false, so the loops below read it only after a true result.
    // Zones open the whole day give -1 and do not qualify.
    auto candidate = [this](int zone, int& ending) {
        ending = GetEndingUTC(zone);
        return ending > 0 && GetResidualFightTimes(zone) > 0;
    };
    int ending = 0;
    if (kind == 0) {
        int best = 0, bestEnd = 0;
        // Keeps the zone that closes first. The comparison is strict, so of two zones closing
        // together the lower id stays.
        for (int zone = 1000; zone <= 1049; ++zone)
            if (candidate(zone, ending) && (best == 0 || ending < bestEnd)) {
                best = zone;
                bestEnd = ending;
            }
        return best;
    }
    if (kind != 1)
        return 0;
    int result = 0;
    const int three = GetEndingUTC(3);
    int bound = three > 0 ? three : 0;
    if (bound > 0 && GetResidualFightTimes(3) > 0)
        result = 3;
    const int seven = GetEndingUTC(7);
    if (seven > 0 && seven < bound) {
        result = 7;
        bound = seven;
    }
    // With a bound of 0 the first candidate is taken; from then on a zone has to close strictly
    // earlier to replace it.
    for (int zone = 3000; zone <= 3049; ++zone)
        if (candidate(zone, ending) && (bound == 0 || ending < bound)) {
            result = zone;
            bound = ending;
        }
    return result;
}

// ---- timers ----

void CZoneManager::_OnAutoBegin(CDataParse& in)
{
    const int seconds = in.ReadINT();
    const int zone = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneAutoBegin));
        return;
    }
    CzoneAutoBegin event;
    // Two separate clocks: these zones count elapsed seconds up to a total, while the others also
    // keep a remaining count that Update lowers.
    if (InSevenWarrior(zone)) {
        m_nQiYaoTotal = seconds;
        m_nQiYaoZone = zone;
        m_nQiYaoElapsed = 0;
        event.cType = 4;
    } else {
        m_nChallengeElapsed = 0;
        m_nChallengeRemain = seconds;
        // Remaining and total start equal. Update moves one second at a time from remaining to
        // elapsed, so the two add up to the total that the percentage is taken from.
        m_nChallengeTotal = seconds;
        m_nChallengeZone = zone;
        event.cType = 1;
    }
    Raise(event);
}

void CZoneManager::_OnSaodangBegin(CDataParse& in)
{
    const int total = in.ReadINT();
    const int elapsed = in.ReadINT();
    const int rewards = in.ReadINT();
    // Read only to reach the kind behind it.
    in.ReadINT();
    const int kind = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneSaodangBegin));
        return;
    }
    CzoneBegeinSaodang event;
    event.nElapsed = elapsed;
    event.nTotal = total;
    if (kind == 1) {
        m_nSaodangTotal = total;
        m_nSaodangElapsed = elapsed;
        m_nRewardCount = rewards;
        m_bSaodang = true;
        // The type is 1 while the sweep runs, 2 once _OnSaodangEnd reports success, and 0 again
        // when the reward is claimed from the to-do panel.
        m_nSaodangType = 1;
        if (rewards < 1)
            PostInt(MsgId::kPresageDel, 34);
        else
            PostReminder(34, rewards, nullptr);
        event.cType = 1;
        event.nRewardCount = rewards;
        Raise(event);
    } else if (kind == 4 && total > elapsed) {
        // Reached only with time left, so _Tick starts with elapsed below the total. A sweep of
        // this kind that is already over changes nothing and raises no event.
        m_nQiYaoTotal = total;
        m_nQiYaoElapsed = elapsed;
        m_nQiYaoOneKey = 1;
        event.cType = 4;
        event.nRewardCount = m_nRewardCount;
        Raise(event);
    }
}

void CZoneManager::_OnSaodangEnd(CDataParse& in)
{
    const int value = in.ReadINT();
    const unsigned char success = in.ReadINT8();
    const int kind = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneSaodangEnd));
        return;
    }
    // A failed end leaves the sweep running: the counters go on and no event is raised.
    if (success == 0)
        return;
    if (kind == 1) {
        m_bSaodang = false;
        m_nSaodangType = 2;
    } else if (kind == 4) {
        // A total of 0 is what stops this counter in _Tick.
        m_nQiYaoTotal = 0;
        m_nQiYaoElapsed = 0;
        m_nQiYaoOneKey = 0;
        SendSevenWarriorReward();
    }
    // Raised for every kind that succeeded, including those that change no state above.
    CzoneEndSaodang event;
    event.nSuccess = success;
    event.nValue = value;
    event.cType = static_cast<uint8_t>(kind);
    Raise(event);
}

void CZoneManager::_OnFloodApply(CDataParse& in)
{
    std::unique_ptr<ZoneApplyDataInfo> apply(Get_ZoneApplyDataInfo_net(in));
    const int state = in.ReadINT();
    if (!apply || in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kFloodZoneApply));
        return;
    }
    // The new application replaces the stored one whatever the state is; the states below only
    // decide the refresh and the count.
    m_pApply = std::move(apply);
    if (state == 1) {
        Post(MsgId::kFloodZoneMatchRefresh);
    } else if (state == 2) {
        Post(MsgId::kFloodZoneMatchRefresh);
        m_nFloodSeconds = 0;
        m_cFloodState = 2;
    }
}

// State 0 stops the count and clears it. Setting another state keeps the seconds already counted,
// so _Tick goes on from there.
void CZoneManager::SetRegisterFloodZoneID(unsigned char state)
{
    m_cFloodState = state;
    if (state == 0)
        m_nFloodSeconds = 0;
}

void CZoneManager::Update(float dt)
{
    // A zone that is created but not yet entered gets no ticks.
    if (m_bEntered && m_pCurZone)
        m_pCurZone->Update(dt);
    m_fSecond += dt;
    if (m_fSecond > 1.0f) {
        // One second is taken off and the rest is kept, so the counters do not drift. A long frame
        // is worked off one second per call: after 3.5 seconds, 2.5 remain for the following
        // frames.
        m_fSecond -= 1.0f;
        if (m_nChallengeRemain > 0) {
            ++m_nChallengeElapsed;
            --m_nChallengeRemain;
            if (m_nChallengeRemain < 1) {
                m_nChallengeZone = m_nChallengeElapsed = m_nChallengeTotal = m_nChallengeRemain = 0;
                Post(MsgId::kZoneAutoChallengeClose);
                return;
            }
            CUpdateTime event;
            event.nRemaining = m_nChallengeRemain;
            // 50 of 200 seconds give 25. The total cannot be 0 here, because it started equal to a
            // remaining count that is still above 0.
            event.fPercent = static_cast<float>(static_cast<double>(m_nChallengeElapsed) / m_nChallengeTotal * 100.0);
            Raise(event);
        }
        _Tick();
    }
    m_fNotice += dt;
    // Set back to 0 and not reduced by 120, so a long pause leads to one check and not to several
    // in a row.
    if (m_fNotice >= 120.0f) {
        m_fNotice = 0.0f;
        BullOpenNotice();
    }
}

void CZoneManager::_Tick()
{
    if (m_cFloodState == 1) {
        ++m_nFloodSeconds;
        CFloodZoneUpdateTime event;
        event.nSeconds = m_nFloodSeconds;
        event.cState = 1;
        Raise(event);
    } else if (m_cFloodState == 2) {
        // Started from 0, state 2 raises events for seconds 1 to 5; the sixth tick finds 5,
        // returns to state 0 and raises nothing.
        if (m_nFloodSeconds > 4) {
            m_cFloodState = 0;
            m_nFloodSeconds = 0;
        } else {
            ++m_nFloodSeconds;
            CFloodZoneUpdateTime event;
            event.nSeconds = m_nFloodSeconds;
            event.cState = 2;
            Raise(event);
        }
    }
    if (m_bSaodang) {
        // The elapsed seconds come from the server and stop at the largest int.
        if (m_nSaodangElapsed < std::numeric_limits<int>::max())
            ++m_nSaodangElapsed;
        CzoneSaodangTime event;
        event.nElapsed = m_nSaodangElapsed;
        event.nTotal = m_nSaodangTotal;
        Raise(event);
    }
    if (m_nQiYaoTotal > 0) {
        ++m_nQiYaoElapsed;
        // Both figures are cleared before the event goes out, so listeners see the end as 0 of 0,
        // and the next tick skips this block.
        if (m_nQiYaoElapsed >= m_nQiYaoTotal)
            m_nQiYaoTotal = m_nQiYaoElapsed = 0;
        CQiYaoTime event;
        event.nElapsed = m_nQiYaoElapsed;
        event.nTotal = m_nQiYaoTotal;
        Raise(event);
    }
}

long long CZoneManager::GetFloodZoneExp() const
{
    // The cast gives null for another kind of zone and for no zone at all, so this getter and the
    // two below return 0 outside the flood zone.
    const CFloodZone* flood = dynamic_cast<const CFloodZone*>(m_pCurZone);
    return flood ? flood->GetFloodZoneExp() : 0;
}

int CZoneManager::GetFloodZoneResult() const
{
    const CFloodZone* flood = dynamic_cast<const CFloodZone*>(m_pCurZone);
    return flood ? flood->GetFloodZoneResult() : 0;
}

int CZoneManager::GetGroupmark() const
{
    const CFloodZone* flood = dynamic_cast<const CFloodZone*>(m_pCurZone);
    return flood ? flood->GetGroupmark() : 0;
}

// ---- rewards, notices, reminders ----

bool CZoneManager::GetFirstReward(int zoneId) const
{
    // A zone that was not in the first record message has no flag and answers false.
    auto it = m_mapFirstReward.find(zoneId);
    return it != m_mapFirstReward.end() && it->second;
}

void CZoneManager::_OnServNotifyRewardItemInfo(CDataParse& in, const void* payload, unsigned int length)
{
    // The whole message first: the card window reads the five figures after the zone id.
    const short count = in.ReadINT16();
    bool garbled = in.Failed() || count < 0;
    // The items are parsed only to prove the message whole and to reach the fields behind them.
    // Each one is dropped again, and the card window gets the raw payload.
    for (short i = 0; !garbled && i < count; ++i) {
        std::unique_ptr<ItemInfo> item(Get_ItemInfo_net(in));
        garbled = !item;
    }
    const unsigned char kind = in.ReadUINT8();
    const int zone = in.ReadINT();
    for (int i = 0; i < 5; ++i)
        in.ReadINT();
    if (garbled || in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneRewardItems));
        return;
    }
    // The arrival of a reward ends the automatic challenge; with nothing remaining, Update stops
    // counting it down.
    if (m_nChallengeZone != 0) {
        m_nChallengeZone = 0;
        m_nChallengeRemain = 0;
    }
    // Ends the handling early: no card window, no CZoneFinish and nothing for the zone object.
    if (kind == 1 && InSweepable(zone))
        return;
    // One reward is shown at a time. While the slot is taken, the new zone is added to
    // m_vecPending or its count there goes up by one, held at the largest int. A sweepable zone is
    // not added.
    if (m_nRewardShowZoneID != 0) {
        ReportNoFileInfo("意料之外的事情发生了,理论上来讲同时只会有一个领取奖励界面 m_nRewardShowZoneID[%d]",
                         m_nRewardShowZoneID);
        auto it = std::find(m_vecPending.begin(), m_vecPending.end(), zone);
        if (it != m_vecPending.end()) {
            if (it->nCount < std::numeric_limits<int>::max())
                ++it->nCount;
        } else if (!InSweepable(zone))
            m_vecPending.push_back(SRewardCount{zone, 1});
        CLoging::Inst().Log(kZoneLog, "ServNotifyRewardItemInfo RewardShowZoneID[%d]", m_nRewardShowZoneID);
    } else {
        // The slot is taken before any message is posted, since _OnRewardShowUIEnd compares the
        // zone id it receives with this one.
        m_nRewardShowZoneID = zone;
        if (!InSevenWarrior(zone)) {
            ::SendMsg(MsgId::kZoneRewardCards, payload, length);
        } else {
            SendSevenWarriorReward();
            PostInt(MsgId::kFloodZoneRewardClosed, zone);
        }
        CLoging::Inst().Log(kZoneLog, "ServNotifyRewardItemInfo Show[%d]", zone);
    }
    CZoneFinish finish;
    Raise(finish);
    _ToZone(MsgId::kZoneRewardItems, payload, length);
}

void CZoneManager::_OnChosenReward(CDataParse& in)
{
    std::unique_ptr<ItemInfo> item(Get_ItemInfo_net(in));
    // These two bytes are read to check that the message is complete; the event needs only the
    // item's template id.
    in.ReadINT8();
    in.ReadINT8();
    if (!item || in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneChosenReward));
        return;
    }
    CLoging::Inst().Log("ShowReward.zip", "trace: 3 S2C_SC_RESZONESELECTAWARD Message...");
    CDoAnimator event;
    event.nTemplateId = item->nTemplateId;
    Raise(event);
}

void CZoneManager::_OnRewardShowUIEnd(CDataParse& in, const void* payload, unsigned int length)
{
    const int zone = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kFloodZoneRewardClosed));
        return;
    }
    CLoging::Inst().Log(kZoneLog, "RewardShowUIEnd id[%d] RewardShowZoneID[%d]", zone, m_nRewardShowZoneID);
    // A mismatch is only reported. The slot is freed all the same, as otherwise a wrong id would
    // hold back the waiting rewards.
    if (zone != m_nRewardShowZoneID)
        ReportNoFileInfo("副本领取奖励界面关闭时,UI传过来的副本ID[%d]和副本管理器中的ID[%d]不一致", zone,
                         m_nRewardShowZoneID);
    m_nRewardShowZoneID = 0;
    RequestRewardListOnce();
    _ToZone(MsgId::kFloodZoneRewardClosed, payload, length);
}

void CZoneManager::RequestRewardListOnce()
{
    // Entries whose count is 0 stay in the list and are passed over. The count is not lowered
    // here; _OnServNotifyReward replaces it with the server's figure.
    auto it = std::find_if(m_vecPending.begin(), m_vecPending.end(),
                           [](const SRewardCount& r) { return r.nCount >= 1 && !InSweepable(r.nZoneId); });
    if (it == m_vecPending.end()) {
        CLoging::Inst().Log(kZoneLog, "RequestRewardListOnce nil nZoneID");
        return;
    }
    const int zone = it->nZoneId;
    if (!InSevenWarrior(zone)) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kZoneRewardRequest));
        // Sends 1 from an ordinary map and 0 from anywhere else, including when there is no zone
        // object.
        request.PushChar(static_cast<char>(_ZoneTypeCode() == 0 ? 1 : 0));
        request.PushInt(zone);
        Send(request);
        CLoging::Inst().Log(kZoneLog, "Request reward from serv %d", zone);
        return;
    }
    m_nRewardShowZoneID = zone;
    SendSevenWarriorReward();
    PostInt(MsgId::kFloodZoneRewardClosed, zone);
}

void CZoneManager::_OnServNotifyReward(CDataParse& in)
{
    const short count = in.ReadINT16();
    std::vector<SRewardCount> pairs;
    for (short i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<ZoneRewardNumInfo> pair(Get_ZoneRewardNumInfo_net(in));
        if (!pair)
            break;
        pairs.push_back(*pair);
    }
    if (in.Failed() || count < 0) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZonePendingRewards));
        return;
    }
    // The server's counts are summed wide and held at the largest int.
    long long total = 0;
    std::string log = "ServNotifyReward ";
    // Sweepable zones go into the total, the others into the waiting list. The pairs 1001 with 2,
    // 1005 with 3 and 3002 with 1 give a total of 5 and one waiting entry for 3002. A zone already
    // in the list has its count replaced, not added to, and zones the message does not name keep
    // theirs.
    for (const SRewardCount& pair : pairs) {
        if (pair.nCount > 0 && InSweepable(pair.nZoneId))
            total = std::min<long long>(total + pair.nCount, std::numeric_limits<int>::max());
        auto it = std::find(m_vecPending.begin(), m_vecPending.end(), pair.nZoneId);
        if (it != m_vecPending.end())
            it->nCount = pair.nCount;
        else if (!InSweepable(pair.nZoneId))
            m_vecPending.push_back(pair);
        log += std::to_string(pair.nZoneId) + "-" + std::to_string(pair.nCount) + " ";
    }
    m_nRewardCount = static_cast<int>(total);
    CRole* hero = CRole::GetInstance();
    CzoneOrdinarySaoDang event;
    // The reminder appears only while the hero is outside a zone. Inside one it is removed and the
    // event reports nothing, although m_nRewardCount keeps the real number.
    if (CPresageLogic::GetInstance() && m_nRewardCount > 0 && !(hero && hero->IsInZone())) {
        PostReminder(34, m_nRewardCount, nullptr);
        event.cNothing = 0;
        event.nRewardCount = m_nRewardCount;
    } else {
        PostInt(MsgId::kPresageDel, 34);
        event.cNothing = 1;
        event.nRewardCount = 0;
    }
    Raise(event);
    log += " RewardShowZoneID-" + std::to_string(m_nRewardShowZoneID);
    CLoging::Inst().Log(kZoneLog, "%s", log.c_str());
    CZoneFinish finish;
    Raise(finish);
    // While a reward is on show the request waits: _OnRewardShowUIEnd makes it once the slot is
    // free.
    if (m_nRewardShowZoneID == 0)
        RequestRewardListOnce();
}

void CZoneManager::ZoneTeamNoticeToClient(CDataParse& in)
{
    const unsigned long long inviter = in.ReadINT_64();
    const std::string name = in.ReadString();
    const int zone = in.ReadINT();
    const int inviteSeconds = in.ReadINT();
    const int entrySeconds = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneTeamInviteServ));
        return;
    }
    // The message is packed anew only after every field was read, so the UI does not receive an
    // invitation cut short.
    CDataBuff buff;
    buff.PushUInt64(inviter);
    buff.PushString(name);
    buff.PushInt(zone);
    buff.PushInt(inviteSeconds);
    buff.PushInt(entrySeconds);
    Post(MsgId::kZoneTeamInvite, buff);
}

void CZoneManager::ZoneTeamNoticeSelectToClient(CDataParse& in)
{
    const unsigned char answer = in.ReadUINT8();
    const unsigned long long member = in.ReadINT_64();
    const int zone = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneTeamAnswerServ));
        return;
    }
    CDataBuff buff;
    buff.PushChar(static_cast<char>(answer));
    buff.PushUInt64(member);
    buff.PushInt(zone);
    Post(MsgId::kZoneTeamAnswer, buff);
}

void CZoneManager::_NoticeOpening(int zone, bool fromMessage)
{
    (void)fromMessage;
    CRole* hero = CRole::GetInstance();
    if (!hero) {
        Sarnik::CLog::Log(kManagerLog, "CZoneManager::OnOpenBullToClient CRole::GetInstance() == NULL");
        return;
    }
    if (!ZoneDataMgr::GetInstance()) {
        Sarnik::CLog::Log(kManagerLog, "CZoneManager::OnOpenBullToClient ZoneDataMgr::GetInstance() == NULL");
        return;
    }
    const SActivityResData* row = Row(zone);
    if (!row) {
        Sarnik::CLog::Log(kManagerLog, "CZoneManager::OnOpenBullToClient 根据副本ID[%d]得到副本信息失败", zone);
        return;
    }
    // Only the minimum level counts here; a hero above the zone's maximum still gets the notice.
    if (static_cast<int>(hero->GetLevel()) < row->nMinLevel)
        return;
    PostInt(MsgId::kZoneOpenNotice, zone);
    CDataBuff glow;
    glow.PushBool(true);
    Post(MsgId::kActivityGlow, glow);
    PostInt(MsgId::kCycleZoneOpened, zone);
}

void CZoneManager::OnOpenBullToClient(CDataParse& in)
{
    const int zone = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kManagerLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneOpened));
        return;
    }
    _NoticeOpening(zone, true);
}

void CZoneManager::BullOpenNotice()
{
    const int zone = GetWillEndCycleZoneID(1);
    // Notices are given on ordinary maps only, and the zone just announced is not announced twice
    // in a row. The return comes before the id is stored, so a zone that opens while the hero is
    // elsewhere is tried again on a later round.
    if (zone < 1 || _ZoneTypeCode() != 0 || zone == m_nLastNoticedZone)
        return;
    m_nLastNoticedZone = zone;
    _NoticeOpening(zone, false);
}

// Finds the lowest of the seven zones with an entry left that the hero's level allows. On false,
// out keeps its value.
bool CZoneManager::SevenMonsterName(std::string& out) const
{
    if (!GateOpen(913) || !ZoneDataMgr::GetInstance())
        return false;
    const int level = HeroLevel();
    for (int zone = 4001; zone <= 4007; ++zone) {
        const SActivityResData* row = Row(zone);
        const RaidZoneInfo* record = GetZoneBaseInfo(zone);
        if (row && record && record->cUsed < row->nDayTimes && level >= row->nMinLevel) {
            out = row->strName;
            return true;
        }
    }
    return false;
}

void CZoneManager::OnEvtProphetNotifyCheck(CProphetNotifyCheck&) { _ReminderCheck(); }

void CZoneManager::OnEvtZoneFinish(CZoneFinish&) { _ReminderCheck(); }

void CZoneManager::_ReminderCheck()
{
    const int level = HeroLevel();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (GateOpen(909)) {
        // Adds up the entries left in the zones the hero can reach: 2 in one and 1 in another make
        // a reminder of 3. The test for at least 1 also keeps the -1 of an unknown zone out of the
        // sum.
        long long total = 0;
        for (int zone = 1000; zone <= 1049; ++zone) {
            const int left = GetResidualFightTimes(zone);
            const SActivityResData* row = Row(zone);
            if (left >= 1 && row && IsFrontOver(zone) && InLevelRange(*row, level))
                total += left;
        }
        if (presage && total > 0)
            PostReminder(0, total, nullptr);
        else if (presage)
            PostInt(MsgId::kPresageDel, 0);
    }
    if (GateOpen(910)) {
        // Every zone handled here shares the single to-do entry of sub type 20, so at most one of
        // them is named at a time.
        auto remind = [&](int zone, bool today) {
            const SActivityResData* row = Row(zone);
            if (presage && row && InLevelRange(*row, level) && (!today || IsOpeningToday(zone)))
                PostReminder(20, 0, &row->strName);
        };
        // Zone 3 comes first while it has entries. Otherwise zone 7 is named while it is open for
        // a limited time, and the range from 3000 is searched only when it is not.
        if (GetResidualFightTimes(3) >= 1) {
            remind(3, false);
        } else if (GetEndingUTC(7) < 1) {
            for (int zone = 3000; zone <= 3049; ++zone)
                if (GetResidualFightTimes(zone) >= 1) {
                    remind(zone, true);
                    break;
                }
        } else {
            remind(7, false);
        }
    }
    if (presage) {
        std::string name;
        if (SevenMonsterName(name))
            PostReminder(9, 0, &name);
        else
            PostInt(MsgId::kPresageDel, 9);
    }
}

void CZoneManager::OnEvtProphetNotifyClick(CPresageClick& event)
{
    // The ids are the sub types that _ReminderCheck posts. Clicks on others, such as 9 or 34, do
    // nothing here.
    if (event.nId == 0)
        Post(MsgId::kRankStoryDungeon);
    else if (event.nId == 20)
        Post(MsgId::kRankDungeonActivity);
}

} // namespace Dax
