/*
 * Runs the country-war map: swaps HUD pieces on entering and leaving, decodes the zone's messages
 * and steps a siege-car shot through a small state machine. The handlers that decode a body read
 * it whole first and store nothing when the read failed. _OnShot and _OnImpact only set fields and
 * a state; Update later does the camera moves, the request and the effect. Both share m_nShotState
 * and m_cCarType, so a newer message replaces the step in progress. The free functions at the end
 * turn a count of time into text.
 */
#include "Logic/CountryWar/CountryBattleZone.h"

#include <climits>
#include <cstdio>
#include <ctime>

#include "Activity/Task/RoleTask.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

// Indexed by car type minus 1: type 2 gives 16, a square of 33 by 33 tiles.
const int distance[4] = {10, 16, 12, 18};

namespace {

const char* const kLog = "CCountryBattleZone.log";
// Pixels along one side of a tile, used both ways: pixel / 25 for the tile, tile * 25 + 12 for the
// pixel at its middle.
const int kTile = 25;

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

// Only logs; the caller itself has to return before it stores anything.
void Dropped(unsigned int id, unsigned int length)
{
    Sarnik::CLog::Log(kLog, "短消息 %u (%u 字节) 丢弃", id, length);
}

// A request without fields: the body is the id as one int, the same head the shot request in
// Update starts with.
void SendIdOnly(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Takes the name display down and puts it up again, so that it is built afresh after the map or
// the king flag changed.
void RebuildName(CPlayer* player)
{
    player->_CancelNameShow();
    player->_ShowName();
}

// What the war map takes away on arrival, in order; the hero's steps stand between.
const unsigned int kEnterBefore[] = {MsgId::kTaskTrackerHide, MsgId::kHolidayButtonClose,
                                     MsgId::kDiscountButtonClose, MsgId::kSocialButtonClose, MsgId::kMapTextsHide};
const unsigned int kEnterAfter[] = {MsgId::kCountryWarInfoOpen,
                                    MsgId::kCountryRankButtonMake,
                                    MsgId::kBecomeVipBtnHide,
                                    MsgId::kFirstRechargeBtnHide,
                                    MsgId::kActivityButtonHide,
                                    MsgId::kPresageButtonHide,
                                    MsgId::kCycleActivityClose,
                                    MsgId::kOpenServerClose,
                                    MsgId::kLoginGiftButtonClose,
                                    MsgId::kMultiRechargeBtnHide,
                                    MsgId::kPlatformPanelClose,
                                    MsgId::kPlatformButtonHide,
                                    MsgId::kRechargeButtonClose,
                                    MsgId::kSurveyButtonDrop,
                                    MsgId::kFlowerButtonHide};
// And what it gives back on leaving.
const unsigned int kLeaveBefore[] = {MsgId::kTaskTrackerShow, MsgId::kCountryRankButtonDrop, MsgId::kMapTextsShow};
// Not a plain mirror of the enter lists: the siege car and ranking windows are closed here too,
// and the social button is missing because OnLeaveMap posts it under a condition.
const unsigned int kLeaveAfter[] = {MsgId::kCountryWarInfoClose,
                                    MsgId::kSiegeCarClose,
                                    MsgId::kCountryRankClose,
                                    MsgId::kFirstRechargeBtnShow,
                                    MsgId::kBecomeVipBtnShow,
                                    MsgId::kActivityButtonShow,
                                    MsgId::kReminderButtonOpen,
                                    MsgId::kLoginGiftButtonOpen,
                                    MsgId::kMultiRechargeBtnShow,
                                    MsgId::kPlatformButtonShow,
                                    MsgId::kRechargeButtonOpen,
                                    MsgId::kSurveyButtonMake,
                                    MsgId::kFlowerButtonShow};

} // namespace

// The hero may be absent: the messages go out all the same and only the hero's own steps are
// skipped.
void CCountryBattleZone::OnEnterMap()
{
    for (unsigned int id : kEnterBefore)
        Post(id);
    CRole* hero = CRole::GetInstance();
    if (hero)
        hero->Enable(1, false);
    for (unsigned int id : kEnterAfter)
        Post(id);
    if (hero)
        RebuildName(hero);
}

void CCountryBattleZone::OnLeaveMap()
{
    for (unsigned int id : kLeaveBefore)
        Post(id);
    CRole* hero = CRole::GetInstance();
    if (hero)
        hero->Enable(1, true);
    for (unsigned int id : kLeaveAfter)
        Post(id);
    SendIdOnly(MsgId::kActivityListRequest);
    CHideBtnLogic* collapse = CHideBtnLogic::GetInstance();
    // The social button comes back only while the HUD is not collapsed; with the flag set, or
    // without a CHideBtnLogic instance, nothing is posted.
    if (collapse && !collapse->GetCurHideFlag())
        Post(MsgId::kSocialButtonOpen);
    if (CRoleTask* tasks = CRoleTask::GetInstance())
        tasks->createOpenServerActivity();
    if (hero)
        RebuildName(hero);
}

// Returns 0 for handled and unknown ids alike, so the result does not tell the caller whether a
// message was taken.
int CCountryBattleZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kCountryBattleInfo:
        _OnCountryBattleInfo(length, payload);
        break;
    case MsgId::kCountryShotImpact:
        _OnImpact(length, payload);
        break;
    case MsgId::kCountryWarReward:
        _OnCountryBattleReward(length, payload);
        break;
    case MsgId::kCountryCarDamage:
        _OnWarCarDamage(length, payload);
        break;
    case MsgId::kCountryRankReply:
        _OnCountryRank(length, payload);
        break;
    case MsgId::kSiegeCarShot:
        _OnShot(length, payload);
        break;
    default:
        break;
    }
    return 0;
}

void CCountryBattleZone::_OnCountryBattleInfo(unsigned int length, const void* payload)
{
    // The reads follow the order of the fields in the message. They go to locals, so a cut message
    // leaves the members, and with them the getters, at the last good state.
    CDataParse in(payload, length);
    const unsigned long long side = in.ReadINT_64();
    const unsigned long long holder = in.ReadINT_64();
    const std::string name = in.ReadString();
    const short px = in.ReadINT16();
    const short py = in.ReadINT16();
    const int held = in.ReadINT();
    const int end = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kCountryBattleInfo, length);
        return;
    }
    m_llHolderId = holder;
    m_strHolderName = name;
    // Pixels to tiles, truncating toward zero.
    m_sSealX = static_cast<short>(px / kTile);
    // For example pixel (5362, 337) gives tile (214, 13), the same tile the members start with.
    m_sSealY = static_cast<short>(py / kTile);
    m_nHoldTime = held;
    m_nEndTime = end < 0 ? 0 : end;
    // Only a change of side costs the guide query and the walk over the entities. The new holder
    // id must be stored before this point, because the king flag is set by comparing with it.
    if (side != m_llSideId) {
        m_llSideId = side;
        SendIdOnly(MsgId::kGuideQuery);
        if (CEntityManager* registry = CEntityManager::GetInstance()) {
            for (auto& entry : registry->GetEntityChache()) {
                CEntity* entity = entry.second;
                // The cache can hold null entries and other kinds of entity; this test is what
                // makes the static_cast below valid.
                if (!entity || !entity->Isa(ECT_PLAYER))
                    continue;
                CPlayer* player = static_cast<CPlayer*>(entity);
                player->SetKingFlag(player->GetEntityID() == m_llHolderId);
                RebuildName(player);
            }
        }
    }
    // Sent for each message read in full, not just on a change of side, since the times and the
    // seal's place can change alone. It is filled from the members, so listeners see what the
    // getters return.
    CCountryBatInfo event;
    event.llSideId = m_llSideId;
    event.llHolderId = m_llHolderId;
    event.strHolderName = m_strHolderName;
    event.sSealX = m_sSealX;
    event.sSealY = m_sSealY;
    event.nHoldTime = m_nHoldTime;
    event.nEndTime = m_nEndTime;
    if (CRole* hero = CRole::GetInstance())
        hero->DispatchEvent(event);
}

void CCountryBattleZone::_OnImpact(unsigned int length, const void* payload)
{
    CDataParse in(payload, length);
    const unsigned char type = in.ReadUINT8();
    const int x = in.ReadINT();
    const int y = in.ReadINT();
    const unsigned long long shooter = in.ReadINT_64();
    if (in.Failed()) {
        Dropped(MsgId::kCountryShotImpact, length);
        return;
    }
    // The message brings a car type but no car key: m_nCarKey keeps the key of the last shot,
    // which Update needs to reopen the car panel.
    m_cCarType = type;
    m_nHitX = x;
    m_nHitY = y;
    m_llShooterId = shooter;
    // Replaces a shot still waiting for its second: that one is never sent.
    m_nShotState = kShotImpact;
}

void CCountryBattleZone::_OnCountryBattleReward(unsigned int length, const void* payload)
{
    CDataParse in(payload, length);
    const int qi = in.ReadINT();
    const int exp = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kCountryWarReward, length);
        return;
    }
    // Kept in members as well as sent in the event, so the getters still have the reward after the
    // event has passed.
    m_nZhenQi = qi;
    m_nExperience = exp;
    CCountryRewrad event;
    event.nZhenQi = m_nZhenQi;
    event.nExperience = m_nExperience;
    if (CRole* hero = CRole::GetInstance())
        hero->DispatchEvent(event);
}

void CCountryBattleZone::_OnWarCarDamage(unsigned int length, const void* payload)
{
    CDataParse in(payload, length);
    in.ReadINT16();
    in.ReadINT16();
    in.ReadINT16();
    if (in.Failed())
        Dropped(MsgId::kCountryCarDamage, length);
}

// A null payload goes on with length 0, so the receiver is not told of bytes that do not exist.
void CCountryBattleZone::_OnCountryRank(unsigned int length, const void* payload)
{
    // The window reads the rows; the zone only passes them on.
    ::SendMsg(MsgId::kCountryRankData, payload, payload ? length : 0);
}

void CCountryBattleZone::_OnShot(unsigned int length, const void* payload)
{
    CDataParse in(payload, length);
    const int key = in.ReadINT();
    const unsigned char type = in.ReadUINT8();
    const int x = in.ReadINT();
    const int y = in.ReadINT();
    if (in.Failed()) {
        Dropped(MsgId::kSiegeCarShot, length);
        return;
    }
    // Key 0 means no new car: key and type stay those of the earlier shot and only the target
    // changes.
    if (key != 0) {
        m_nCarKey = key;
        m_cCarType = type;
    }
    m_nTargetX = x;
    m_nTargetY = y;
    m_nShotState = kShotAim;
}

// Handles one state per call. The aim state moves the camera, the wait state sends the request,
// the impact state draws and the landed state gives the view back. Nothing here leads from the
// wait to the impact: after the request the state rests at kShotIdle until the server's impact
// message sets it.
void CCountryBattleZone::Update(float dt)
{
    switch (m_nShotState) {
    case kShotAim:
        // The car panel closes before the view leaves for the target. Target tile 100 becomes
        // pixel 100 * 25 + 12 = 2512.
        Post(MsgId::kSiegeCarClose);
        // The target's tile comes from outside: its pixel is formed wide enough not to overflow.
        _MoveView(static_cast<float>(static_cast<long long>(m_nTargetX) * kTile + 12),
                  static_cast<float>(static_cast<long long>(m_nTargetY) * kTile + 12));
        m_nShotState = kShotWait;
        break;
    case kShotWait:
        m_fShotTimer += dt;
        if (m_fShotTimer > 1.0f) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kCountryShot));
            request.PushInt(m_nCarKey);
            request.PushChar(static_cast<char>(m_cCarType));
            request.PushInt(m_nTargetX);
            request.PushInt(m_nTargetY);
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
            // Set back to 0 because the landed state counts its two seconds on the same timer.
            m_fShotTimer = 0.f;
            m_nShotState = kShotIdle;
        }
        break;
    case kShotImpact:
        // The key is chosen before the type is checked: a type outside 1-4 arrives in _PlayEffect
        // with "hit/151" and draws nothing there.
        _PlayEffect(m_cCarType == 2 || m_cCarType == 4 ? "hit/150" : "hit/151");
        m_nShotState = kShotLanded;
        break;
    case kShotLanded: {
        CRole* hero = CRole::GetInstance();
        // For another player's shot, or without a hero, the state goes idle at once, and camera
        // and car panel are left alone.
        if (!hero || m_llShooterId != hero->GetEntityID()) {
            m_nShotState = kShotIdle;
            break;
        }
        m_fShotTimer += dt;
        if (m_fShotTimer > 2.0f) {
            m_fShotTimer = 0.f;
            CDataBuff reopen;
            reopen.PushInt(m_nCarKey);
            reopen.PushInt(0);
            ::SendMsg(MsgId::kSiegeCarWindow, reopen.GetData(), static_cast<unsigned int>(reopen.GetLength()));
            // Uses the hero's position at this moment, not the one at the time of the shot.
            _MoveView(hero->GetPixelX(), hero->GetPixelY());
            m_nShotState = kShotIdle;
        }
        break;
    }
    default:
        break;
    }
}

// Takes a map pixel and centres the view there. Without a map or a camera nothing moves.
void CCountryBattleZone::_MoveView(float x, float y)
{
    GameMap* map = GameMap::GetInstance();
    CViewPort* camera = CViewPort::GetInstance();
    if (!map || !camera)
        return;
    // Turns y over for the camera: on a map 200 tiles high the height is 5000, so y 337 becomes
    // 4663.
    const float height = static_cast<float>(map->GetYTiledNum() * kTile);
    const GamePoint origin = camera->Move(GamePoint(x, height - y));
    const float nx = -PixelToPhysical(origin.x);
    const float ny = -PixelToPhysical(origin.y);
    // The scene node and the map get the same negated origin, so the objects and the ground under
    // them shift together. A missing node does not keep the map from moving.
    if (CSceneMgr* scenes = CSceneMgr::GetInstance())
        if (engine::Node* node = scenes->GetMoveNode())
            node->setPosition(engine::Vec2(nx, ny));
    map->MapPostion(nx, ny);
}

// Scatters the effect over random tiles of the square around the hit.
void CCountryBattleZone::_PlayEffect(const std::string& key)
{
    // Cleared ahead of the early returns, so GetEffectTiles does not report the previous impact
    // when this one draws nothing.
    m_effectTiles.clear();
    SEffectInfo info;
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    if (!effects || !effects->GetEffectInfoByKey(key, info))
        return;
    // Must stay ahead of the array access below: type 0 would index -1 and type 5 would index 4,
    // both outside the four entries.
    if (m_cCarType == 0 || m_cCarType > 4) {
        Sarnik::CLog::Log(kLog, "战车类型错误【%d】", static_cast<int>(m_cCarType));
        return;
    }
    const int d = distance[m_cCarType - 1];
    // The seed is in whole seconds, so two impacts within one second start from the same seed.
    os::srand48(static_cast<long>(time(nullptr)));
    // The hit's tile comes from the server: the square around it is walked in 64 bits, so a
    // tile at the edge of the int range cannot overflow; tiles off the map are skipped below.
    std::vector<std::pair<long long, long long> > tiles;
    // The + 1 counts the hit tile itself: type 1 gives 21 * 21 = 441 tiles, type 4 gives 37 * 37 =
    // 1369.
    tiles.reserve(static_cast<size_t>((2 * d + 1) * (2 * d + 1)));
    const long long hitX = m_nHitX, hitY = m_nHitY;
    for (long long x = hitX - d; x <= hitX + d; ++x)
        for (long long y = hitY - d; y <= hitY + d; ++y)
            tiles.push_back(std::make_pair(x, y));
    const std::string folder = "animation/effect/" + key + "/";
    GameMap* map = GameMap::GetInstance();
    // Without the map or its row both sizes are 0, and no tile but (0, 0) passes the bounds test
    // below.
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(kMapId) : nullptr;
    const int width = row ? row->GetMapWidth() / kTile : 0;
    const int height = row ? row->GetMapHeight() / kTile : 0;
    const float pixelHeight = map ? static_cast<float>(map->GetYPixelNum()) : 0.f;
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    for (const auto& tile : tiles) {
        // Has to come before the casts to unsigned short, where a tile of -1 would turn into
        // 65535.
        if (tile.first < 0 || tile.first > width || tile.second < 0 || tile.second > height)
            continue;
        // Remainders 0 to 96 are skipped and 97 to 99 pass, about three tiles in a hundred: some
        // 13 of the 441 tiles of type 1.
        if (os::lrand48() % 100 <= 96)
            continue;
        CAniOtherShow* show = CAniOtherShow::create(folder);
        // Ends the whole walk, not just this tile, as each later tile would ask for the same
        // folder. Effects already placed stay.
        if (!show) {
            Sarnik::CLog::Log("Fight.log", "Can not get CAniOtherShow, %s", folder.c_str());
            return;
        }
        if (info.Blend == 1)
            show->SetBlendFunc(engine::BlendFunc{0x307, 1});
        show->GetNode()->setScale(info.Scale);
        float px = 0.f, py = 0.f;
        if (map)
            map->ConvertTileToPixel(static_cast<unsigned short>(tile.first), static_cast<unsigned short>(tile.second),
                                    px, py);
        // The tile's y is subtracted from the map's pixel height, the same turn as in _MoveView,
        // and only then scaled.
        show->GetNode()->setPosition(PixelToPhysical(px), PixelToPhysical(pixelHeight - py));
        show->OnPlayAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
        m_effectTiles.push_back(std::make_pair(static_cast<int>(tile.first), static_cast<int>(tile.second)));
        // Hands the object over to the scene manager, so show must not be used after this; without
        // a manager it is deleted here, or it would leak.
        if (scenes)
            scenes->AddOtherShow(key, show, info.Under != 0, false);
        else
            delete show;
    }
}

// Splits by division and remainder and drops what is left below a second. 90061000 ms gives day 1,
// hour 1, minute 1, second 1. The full unsigned range is 49 days, so the day count fits its field.
Data ConvertToData(unsigned int ms)
{
    Data d;
    d.day = static_cast<unsigned short>(ms / 86400000u);
    d.hour = static_cast<unsigned short>((ms / 3600000u) % 24u);
    d.minute = static_cast<unsigned short>((ms % 3600000u) / 60000u);
    d.second = static_cast<unsigned short>((ms % 3600000u % 60000u) / 1000u);
    return d;
}

const char* ConvertToDataString(const Data& data)
{
    static char s_text[512];
    // Day 1 and hour 1 become 25 hours. The width in the format is a minimum, so hours past 99
    // print in full: the largest count gives 1193:02:47.
    const unsigned int hours = static_cast<unsigned int>(data.day) * 24u + data.hour;
    std::snprintf(s_text, sizeof(s_text), "%02u:%02u:%02u", hours, static_cast<unsigned int>(data.minute),
                  static_cast<unsigned int>(data.second));
    return s_text;
}

const char* ConvertToDataString(unsigned int milliseconds) { return ConvertToDataString(ConvertToData(milliseconds)); }

unsigned int SecondsToMilliseconds(long long seconds)
{
    if (seconds <= 0)
        return 0;
    // Tested before the multiplication, so a huge count cannot overflow it. The limit is 4294967:
    // that many seconds still gives 4294967000, one more returns the cap.
    if (seconds > static_cast<long long>(UINT_MAX) / 1000)
        return UINT_MAX;
    const long long ms = seconds * 1000;
    return ms > static_cast<long long>(UINT_MAX) ? UINT_MAX : static_cast<unsigned int>(ms);
}

} // namespace Dax
