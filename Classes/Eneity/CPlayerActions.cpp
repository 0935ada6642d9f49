// What the server makes another player do and the client only shows: jumps,
// meditation, the inner-force shield, the realm effect, the success grid and the
// head countdown; and the player's work in every frame.

#include <string>

#include "Activity/PlayerNeiLiDunAct.h"
#include "Activity/PlayerSitdownActivity.h"
#include "Activity/StateActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/Node.h"
#include "Engine/SpriteBatch.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLog = "Player.log";
const char* const kRealmKey = "realm_effect";
const char* const kCountdownKey = "time_effect_num";
// Serves both as the lookup key for the effect's settings and as part of its folder: with the root
// below, the grid plays from "animation/effect/other/31/".
const char* const kSuccessKey = "other/31";
const char* const kEffectRoot = "animation/effect/";
const int kGridSide = 8;
const float kGridStep = 55.f;
const float kCountdownLift = 40.f;
const int kCountdownZ = 1;
const EStateType kStateDead = EStateType_Dead;
const EActionID kActionSeated = static_cast<EActionID>(47);
const EActionID kActionDeadPose = static_cast<EActionID>(15);
// The shield needs a tenth of the maximum MP.
const double kShieldMpShare = 0.1;

// A pixel position of the current map as a tile; false off the map (or without a map).
bool PixelTile(int x, int y, PathSeek::Position& tile) {
    // Without a map there are no bounds to test against, so every position counts as off the map
    // and the callers drop the record.
    GameMap* map = GameMap::GetInstance();
    if (!map) return false;
    // Truncation toward zero: a few pixels left of or above the edge still land on tile 0.
    tile = PathSeek::Position(static_cast<int>(static_cast<float>(x) / 25.f), static_cast<int>(static_cast<float>(y) / 25.f));
    // For example x = -24 gives -0.96 and so tile 0, while x = -25 gives tile -1 and is refused;
    // the upper bounds are exclusive.
    return tile.x >= 0 && tile.y >= 0 && tile.x < map->GetXTiledNum() && tile.y < map->GetYTiledNum();
}

// Folds eight directions into five animation variants: up 0, the upper diagonals 1, the sides 2,
// the lower diagonals 3, down 4. The left-hand directions reuse the right-hand variant mirrored.
// Up and "no direction" both take the default, variant 0 unmirrored.
void DirectionVariant(int direction, int& add, bool& mirrored) {
    mirrored = false;
    switch (direction) {
    case PathSeek::EDirection_UpRight: add = 1; break;
    case PathSeek::EDirection_UpLeft: add = 1; mirrored = true; break;
    case PathSeek::EDirection_Right: add = 2; break;
    case PathSeek::EDirection_Left: add = 2; mirrored = true; break;
    case PathSeek::EDirection_DownRight: add = 3; break;
    case PathSeek::EDirection_DownLeft: add = 3; mirrored = true; break;
    case PathSeek::EDirection_Down: add = 4; break;
    default: add = 0; break;
    }
}

}  // namespace

// Reads the record in its fixed order; the values not kept must still be read, or the coordinates
// after them would come from the wrong bytes. Step 1 needs start and target, step 2 only the
// target, and other step values change nothing.
void CPlayer::_OnJump(CDataParse& record) {
    record.ReadINT_64();
    const unsigned char step = record.ReadUINT8();
    record.ReadINT();
    record.ReadINT16();
    const short startX = record.ReadINT16();
    const short startY = record.ReadINT16();
    const short targetX = record.ReadINT16();
    const short targetY = record.ReadINT16();
    if (record.Failed()) {
        Sarnik::CLog::Log(kLog, "jump record of player %llu cut short: dropped", m_nEntityID);
        return;
    }
    // Filled only for step 1. A second jump neither checks nor uses the start position, so a start
    // off the map does not drop it.
    PathSeek::Position from, to;
    // A jump off the map would place the player outside every tile list.
    if (!PixelTile(targetX, targetY, to) || (step == 1 && !PixelTile(startX, startY, from))) {
        Sarnik::CLog::Log(kLog, "jump of player %llu off the map (%d,%d)->(%d,%d): dropped", m_nEntityID, startX, startY,
                          targetX, targetY);
        return;
    }
    if (step == 1)
        OnFirstJump(from, to);
    else if (step == 2)
        OnSecondJump(to);
}

void CPlayer::_OnJumpRevise(CDataParse& record) {
    record.ReadINT_64();
    const short x = record.ReadINT16();
    const short y = record.ReadINT16();
    PathSeek::Position tile;
    if (record.Failed() || !PixelTile(x, y, tile)) {
        Sarnik::CLog::Log(kLog, "jump correction of player %llu cut short or off the map: dropped", m_nEntityID);
        return;
    }
    // Pixel and tile are set together so that they agree. The integer division truncates just as
    // PixelTile does, so x = -10, which passed the check as tile 0, is 0 here too and does not
    // wrap in the unsigned cast.
    SetPixel(static_cast<float>(x), static_cast<float>(y));
    SetTile(static_cast<unsigned short>(x / 25), static_cast<unsigned short>(y / 25), false);
}

// Takes one of three ways: a sit-down already at the head of the activities is reset with the new
// parameters; otherwise a non-zero type starts a new sit-down; otherwise type 0 just puts the
// player into a resting pose.
void CPlayer::_OnDazuoBoardCast(const void* payload, unsigned int length) {
    CDataParse parse(payload, length, true);
    SSitdownParams params;
    if (!params.Init(parse)) {
        Sarnik::CLog::Log(kLog, "sit-down record for player %llu cut short: dropped", m_nEntityID);
        return;
    }
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_PlayerSitdown) {
        static_cast<CPlayerSitdownActivity*>(head)->Reset(params);
        return;
    }
    if (params.nType != 0) {
        // The record carries two seats. The first is assumed, and the player takes the second when
        // its own id is the record's second id.
        short x = params.nFirstX;
        short y = params.nFirstY;
        if (m_nEntityID == params.nSecondID) {
            x = params.nSecondX;
            y = params.nSecondY;
        }
        // The current tile is the fallback: if the seat cannot be converted (0 means success here)
        // or there is no map, the failure is reported, no move happens and the player sits down
        // where it is.
        PathSeek::Position tile(m_nTileX, m_nTileY);
        GameMap* map = GameMap::GetInstance();
        unsigned short tx = 0, ty = 0;
        if (map && map->ConvertPixelToTile(static_cast<float>(x), static_cast<float>(y), tx, ty) == 0) {
            tile = PathSeek::Position(tx, ty);
        } else {
            ReportNoFileInfo("玩家[%lld]打坐时,转换服务器传的像素坐标[%hd,%hd]失败。PixelMax[%d, %d]",
                             static_cast<long long>(m_nEntityID), x, y, map ? map->GetXPixelNum() : 0,
                             map ? map->GetYPixelNum() : 0);
        }
        if (tile != PathSeek::Position(m_nTileX, m_nTileY)) StopMove(tile);
        CancelAllActivity();
        AppendActivity(new CPlayerSitdownActivity(this, params));
        // Queued behind the sit-down, so the player has a standing state to go to when that ends.
        AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
        return;
    }
    // Type 0 with no sit-down at the head. A dead player is kept in the dead state, since a stand
    // activity would make the figure look alive again.
    CancelAllActivity();
    if (m_eState == kStateDead)
        AppendActivity(new CStateActivity(this, kStateDead, kActionDeadPose));
    else
        AppendActivity(new CStateActivity(this, EStateType_Stand, kActionSeated));
}

void CPlayer::_StartBlock(CDataParse& record) {
    (void)record;
    // The product is truncated: with a maximum of 1005 the limit is 100, so 100 MP is enough and
    // 99 is not.
    if (m_nMP < static_cast<int>(m_nMaxMP * kShieldMpShare)) return;
    // A jump or a chase in progress is not interrupted; the shield request is then dropped, not
    // queued.
    CActivity* head = GetCurActivity();
    if (head && (head->GetActivityType() == EActivity_RoleJump || head->GetActivityType() == EActivity_ChaseFight))
        return;
    if (IsCanDoNewActivity()) DoActivity(new CPlayerNeiLiDunAct(m_nEntityID));
}

void CPlayer::_StopBlock(CDataParse& record) {
    (void)record;
    // Only a running shield is ended. A stop arriving after the player has begun something else
    // must not cut that off.
    CActivity* head = GetCurActivity();
    if (head && head->GetActivityType() == EActivity_NeiLiDun)
        DoActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
}

// The level on display is read back from the node's tag, so repeating the same level leaves the
// running effect alone instead of restarting it. A level below 1 returns at once and leaves an
// existing effect in place.
void CPlayer::RefreshRealmEffect(int level) {
    if (level < 1) return;
    if (m_pRealmEffect && m_pRealmEffect->GetNode() && m_pRealmEffect->GetNode()->getTag() == level) return;
    if (HasOtherShow(kRealmKey)) {
        RemoveOtherShow(kRealmKey);
        m_pRealmEffect = nullptr;
    }
    CreateRealmEffect(level);
}

void CPlayer::_ShowLYuanSuccessGrid() {
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(kSuccessKey, info);
    std::string folder = std::string(kEffectRoot) + kSuccessKey + "/";
    GameMap* map = GameMap::GetInstance();
    const float cx = GetPixelX();
    // The entity's pixel Y counts down from the top of the map while node positions count up from
    // the bottom, hence the flip: on a map 2000 high, y = 600 becomes 1400.
    const float cy = static_cast<float>(map ? map->GetYPixelNum() : 0) - GetPixelY();
    // Half the grid's width to the left and below: -3.5 * 55 = -192.5, so the offsets run from
    // -192.5 to 192.5. With an even side no effect sits on the centre; the nearest are 27.5 away
    // on each axis.
    const float first = -(kGridSide - 1) / 2.f * kGridStep;
    for (int i = 0; i < kGridSide; ++i)
        for (int j = 0; j < kGridSide; ++j)
            _PlayLYuanSuccessEffect(folder, m_nEntityID, info,
                                    engine::Point(cx + first + kGridStep * i, cy + first + kGridStep * j));
}

// Plays one effect either in the scene at p, or attached to the entity, in which case p is not
// used. The show belongs to this function until it is handed over.
void CPlayer::_PlayLYuanSuccessEffect(std::string& folder, unsigned long long entityId, SEffectInfo& effect,
                                      engine::Point p) {
    if (folder.empty()) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(entityId) : nullptr;
    if (!entity) return;
    const int direction = effect.Dir == 0 ? PathSeek::EDirection_None : entity->GetDirection();
    int animation = effect.ActionID;
    bool mirrored = false;
    // These three actions start blocks of five direction variants, such as 47 to 51. Facing right
    // turns 47 into 49; facing left gives 49 mirrored. Other actions are played as given.
    if (animation == 47 || animation == 52 || animation == 57) {
        int add = 0;
        DirectionVariant(direction, add, mirrored);
        animation += add;
    }
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show) return;
    if (effect.Blend == 1) show->SetBlendFunc(engine::BlendFunc{0x307, 1});
    engine::Node* node = show->GetNode();
    if (effect.Scene == 1) {
        CSceneMgr* scenes = CSceneMgr::GetInstance();
        if (!scenes || !node) {
            // Nobody has taken the show over yet, so it must be deleted here or it would leak.
            delete show;
            return;
        }
        node->setPosition(PixelToPhysical(p.x), PixelToPhysical(p.y));
        node->setScale(effect.Scale);
        show->OnPlayAnimation(animation, 0, effect.Loop, mirrored ? 1 : 0, 0.12f);
        scenes->AddOtherShow(folder, show, effect.Under != 0, false);
        return;
    }
    if (node) node->setScale(effect.Scale);
    show->OnPlayAnimation(animation, 0, effect.Loop, mirrored ? 1 : 0, 0.1f);
    entity->AddOtherShow(folder, show, effect.Under != 0 ? -1 : 0, true);
}

// Clock 0 is what arms the countdown; the idle clock of 4.0 lies beyond the end of 3.3. Calling it
// during a countdown starts again from 3.
void CPlayer::_StartCountdown() {
    m_fCountdownEnd = kCountdownEnd;
    m_fCountdownClock = 0.f;
}

// Works by comparing clock and end: inside the range a digit is shown, outside it everything is
// put back to idle. False is returned only when the digit cannot be built; the clock has not
// advanced then, so the next frame tries the same moment again.
bool CPlayer::_UpdateCountdown(float dt) {
    if (m_fCountdownClock >= 0.f && m_fCountdownClock < m_fCountdownEnd) {
        // Truncated remaining time: 3.3 at the start shows 3 for about 0.3 s, then 2 and 1 for
        // about a second each. In the last second the result is 0 and no digit is shown.
        const int n = static_cast<int>(m_fCountdownEnd - m_fCountdownClock);
        if (HasOtherShow(kCountdownKey)) RemoveOtherShow(kCountdownKey);
        if (n != 0) {
            engine::SpriteBatch* digits = _CreateDigit(n);
            CBatchOtherShow* show = digits ? CBatchOtherShow::create(digits) : nullptr;
            if (!show) return false;
            // Anchored at the middle of its lower edge, so the digit stands centred above the
            // figure whatever its own height.
            show->GetNode()->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            show->GetNode()->setPosition(0.f, GetShowSize().height + PixelToPhysical(kCountdownLift));
            AddOtherShow(kCountdownKey, show, kCountdownZ, true);
        }
        m_fCountdownClock += dt;
        return true;
    }
    if (HasOtherShow(kCountdownKey)) RemoveOtherShow(kCountdownKey);
    m_fCountdownClock = kCountdownIdle;
    m_fCountdownEnd = kCountdownEnd;
    return true;
}

// Runs every frame, so a changed setting takes effect at once. Later HideEntity calls override
// earlier ones: the general switch decides first, then the guild switch for members of the hero's
// guild, then the ally switch.
void CPlayer::_ApplyDisplaySwitches() {
    CPlayer* hero = Hero();
    if (hero == this || Isa(ECT_ROLE)) return;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // A king is never hidden.
    auto on = [&](CLIENT_VALUE bit) { return settings && !m_bKing && settings->getClientValue(bit); };
    const bool hideAll = on(CLIENT_HIDE_PLAYER);
    HideEntity(hideAll);
    if (hideAll) return;
    // Guild id 0 means no guild; without that test a guildless hero and a guildless player would
    // count as members of the same guild.
    if (m_llBanghuiID != 0 && hero && hero->GetBanghuiID() == m_llBanghuiID) HideEntity(on(CLIENT_HIDE_GUILD_PLAYER));
    const SPlayerLinks& links = Links();
    if (links.guildRelation && links.guildRelation(m_llBanghuiID) == 1) HideEntity(on(CLIENT_HIDE_ALLY_PLAYER));
}

// The order matters: a failed countdown digit ends the frame's work here, so the display switches
// and the amulet movement wait for the next frame, while the base update and the beasts have
// already run.
void CPlayer::Update(float dt) {
    CAttacher::Update(dt);
    UpdateAllBeastShow(dt);
    if (!_UpdateCountdown(dt)) return;
    _ApplyDisplaySwitches();
    _UpdateAmuletCircle();
}

}  // namespace Dax
