/*
 * Flies a mover in a straight line over the ground while a sine arc lifts it, then plays the
 * landing animation. InitActivity plans the flight from the mover's position, speed and target;
 * DoActivity advances it through StartJump until the time is up and then waits for the landing to
 * finish. SetSecondJump plans nothing itself: it stores the target and sets the activity back to
 * waiting, so that InitActivity runs again while the values of the old flight are still there.
 * ActivityOver gives back the move lock and the mount.
 */
#include "Activity/JumpActivity.h"

#include <cmath>

#include "Config/EffectInfoMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Mover.h"
#include "Engine/AudioEngine.h"
#include "Engine/Node.h"
#include "Logic/Setting/CSystemSetting.h"
#include "ShowObject/COtherShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

namespace {

const EStateType kStateFirstJump = static_cast<EStateType>(0);
const EStateType kStateSecondJump = static_cast<EStateType>(1);
const EActionID kActionJump = static_cast<EActionID>(27);
const EActionID kActionLand = static_cast<EActionID>(32);
const float kPi = 3.1415926f;
// A mount is looked for along at most this many tiles of the flight.
const int kMountScanSteps = 30;

const char* const kDustKeys[] = {"other/7", "other/8"};
const char* const kDustFolders[] = {"animation/effect/other/7/", "animation/effect/other/8/"};

bool SoundOff() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->getClientValue(CLIENT_SOUND_OFF);
}

void PlaySound(int type) {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    const char* path = settings ? settings->GetAudioPath(type) : nullptr;
    if (path && *path) engine::AudioEngine::getInstance()->playEffect(path);
}

}  // namespace

CJumpActivity::CJumpActivity(CMover* mover, Position from, Position to) : m_pMover(mover), m_targetTile(to) {
    (void)from;
    CGlobalData* globals = CGlobalData::GetInstance();
    // Without this record the interval keeps its default of 5.
    if (GlobalData* interval = globals ? globals->GetGlobalData(1008) : nullptr) m_nCanYinInterval = interval->value;
}

// Centre of a tile: tile 4 gives 4 * 25 + 13 = 113, and 113 / 25 cut to a whole number is 4 again,
// so a landing there yields the same tile.
TilePixelPosition CJumpActivity::GetTilePixelPos(Position tile) {
    return TilePixelPosition(std::fabs(tile.x * 25.f + 13.f), std::fabs(tile.y * 25.f + 13.f));
}

float CJumpActivity::GetDistance(TilePixelPosition a, TilePixelPosition b) {
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

bool CJumpActivity::InitActivity() {
    CActivity::InitActivity();
    if (!m_pMover) return ActivityOver();
    // A restarted jump still holds the lock. Taking it a second time would leave the mover locked,
    // because ActivityOver gives back just one.
    if (m_nKind == 0 && !m_bLocked) {
        m_pMover->AddReferMove();
        m_bLocked = true;
    }
    if (m_nKind == 1) {
        // The tile is set at touchdown, so in mid-flight the start tile has to come from the pixel
        // position.
        m_startTile = Position(static_cast<int>(m_pMover->GetPixelX() / m_fTileSize),
                               static_cast<int>(m_pMover->GetPixelY() / m_fTileSize));
        // Carry the height reached in the jump in progress.
        m_fStartHeight = m_fDuration > 0.f ? -std::sin(kPi * m_fElapsed / m_fDuration) * m_fDistance / 4.f : 0.f;
        m_pMover->SetState(kStateSecondJump);
    } else {
        m_fStartHeight = 0.f;
        m_startTile = Position(m_pMover->GetTileX(), m_pMover->GetTileY());
        m_pMover->SetState(kStateFirstJump);
    }
    m_pMover->SetActionID(kActionJump, true);
    // Cleared only now, because the carried height above is worked out from the old elapsed time,
    // duration and distance.
    m_fElapsed = 0.f;
    m_pMover->SetDirection(GameMap::GetDirection(m_startTile, m_targetTile));
    m_startPixel = TilePixelPosition(m_pMover->GetPixelX(), m_pMover->GetPixelY());
    m_targetPixel = GetTilePixelPos(m_targetTile);
    m_fDistance = GetDistance(m_startPixel, m_targetPixel);
    const float speed = static_cast<float>(m_pMover->GetMoveSpeed()) * 2.5f;
    if (m_fDistance <= 0.0005f || speed <= 0.f) {
        // A jump on the spot (or a mover that cannot move): up and down again.
        m_fVx = m_fVy = 0.f;
        m_fDuration = 0.5f;
        // With no velocity the distance serves only for the arc, whose peak is a quarter of it:
        // 400 pixels give a hop of 100.
        if (m_fDistance <= 0.0005f) m_fDistance = PixelToPhysical(400.f);
        m_targetPixel = m_startPixel;
    } else {
        // A move speed of 100 flies 250 units a second, so a distance of 500 takes 2 seconds and
        // peaks at 125.
        m_fDuration = m_fDistance / speed;
        m_fVx = (m_targetPixel.x - m_startPixel.x) / m_fDuration;
        m_fVy = (m_targetPixel.y - m_startPixel.y) / m_fDuration;
    }
    // Needs both tiles set above, since it scans the ground between them.
    ChangeHorseShow(true);
    // Only the hero's own take-off is heard.
    if (!SoundOff() && m_pMover->Isa(ECT_ROLE)) {
        CPlayer* hero = dynamic_cast<CPlayer*>(m_pMover);
        PlaySound(hero && hero->GetSex() == 1 ? AUDIO_JUMP_1 : AUDIO_JUMP_2);
    }
    return true;
}

void CJumpActivity::StartJump(float dt) {
    // Capped at the duration, so a long last tick ends exactly on the target instead of flying
    // past it.
    m_fElapsed = std::min(m_fElapsed + dt, m_fDuration);
    m_pMover->SetPixel(m_startPixel.x + m_fVx * m_fElapsed, m_startPixel.y + m_fVy * m_fElapsed);
    const float t = m_fDuration > 0.f ? m_fElapsed / m_fDuration : 1.f;
    // Negative offsets lift the mover. A carried height fades out evenly while the new arc is
    // added: starting at -50 with a distance of 200, the middle of the flight is at -25 - 50 =
    // -75, and the end is at 0 again.
    m_pMover->SetOffsetY(m_fStartHeight * (1.f - t) - (m_fDistance / 4.f) * std::sin(kPi * t));
    // The counter starts at 0, so the first tick of a second jump already creates one; with an
    // interval of 5 the next follows six ticks later.
    if (m_pMover->GetState() == kStateSecondJump && --m_nCanYinCount < 0) {
        m_pMover->CreateCanYin();
        m_nCanYinCount = m_nCanYinInterval;
    }
}

bool CJumpActivity::DoActivity(float dt) {
    if (!m_pMover) return ActivityOver();
    // The action tells the two phases apart: until the landing action is set the mover flies,
    // afterwards only the end of the animation is awaited. A restart sets the jump action and so
    // returns to flying.
    if (m_pMover->GetActionID() != kActionLand) {
        StartJump(dt);
        if (m_fElapsed >= m_fDuration) {
            const float x = m_pMover->GetPixelX();
            const float y = m_pMover->GetPixelY();
            // A negative position has no unsigned tile, so the mover then keeps its old one.
            if (x >= 0.f && y >= 0.f)
                m_pMover->SetTile(static_cast<unsigned short>(x / m_fTileSize), static_cast<unsigned short>(y / m_fTileSize),
                                  false);
            // Must follow SetTile, because it reads the mover's tile to tell water from dry
            // ground.
            PlayFloorAni();
            m_pMover->SetActionID(kActionLand, false);
        }
        return true;
    }
    if (m_pMover->AnimationPlayEnd()) return ActivityOver();
    return true;
}

bool CJumpActivity::ActivityOver() {
    // The flag makes a repeated call harmless: the lock is given back once, and the mount is shown
    // again only if the jump was not over yet.
    if (m_bLocked && m_pMover) {
        m_pMover->LessenReferMove();
        m_bLocked = false;
    }
    if (GetActivityStatus() != EActivity_Over) ChangeHorseShow(false);
    return CActivity::ActivityOver();
}

void CJumpActivity::PlayFloorAni() {
    if (!SoundOff()) PlaySound(AUDIO_LANDING);
    const unsigned x = m_pMover->GetTileX();
    const unsigned y = m_pMover->GetTileY();
    GameMap* map = GameMap::GetInstance();
    if (map && (map->bIsWater(x, y) || map->bIsShallowWater(x, y))) return;
    CLoadResource* resources = CLoadResource::GetInstance();
    if (!resources) return;
    for (const char* folder : kDustFolders) {
        std::string key = folder;
        if (!resources->HasResourceForKey(key)) return;
    }
    CAniOtherShow* shows[2] = {nullptr, nullptr};
    SEffectInfo records[2];
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    for (int i = 0; i < 2; ++i) {
        shows[i] = CAniOtherShow::create(kDustFolders[i]);
        if (effects) effects->GetEffectInfoByKey(kDustKeys[i], records[i]);
    }
    // Dust is shown as a pair or not at all. Neither show has an owner yet, so the one that was
    // created is deleted here.
    if (!shows[0] || !shows[1]) {
        delete shows[0];
        delete shows[1];
        return;
    }
    for (int i = 0; i < 2; ++i) {
        // Set up before attaching: the mover takes the show over (and drops it without a figure).
        shows[i]->OnPlayAnimation(records[i].ActionID, 0, 1, 0, 0.1f);
        if (engine::Node* node = shows[i]->GetNode()) node->setScale(records[i].Scale);
        // Clears dust left under the same key by an earlier landing.
        m_pMover->RemoveOtherShow(kDustKeys[i]);
        m_pMover->AddOtherShow(kDustKeys[i], shows[i], 1, true);
    }
}

void CJumpActivity::ChangeHorseShow(bool jumping) {
    if (!m_pMover || !m_pMover->Isa(ECT_PLAYER)) return;
    CPlayer* player = dynamic_cast<CPlayer*>(m_pMover);
    if (!player || player->GetHorseID() == 0) return;
    if (!jumping) {
        player->ChangeShowHorse(player->GetHorseID());
        return;
    }
    if (m_startTile == m_targetTile) return;
    GameMap* map = GameMap::GetInstance();
    if (!map) return;
    // Over walkable dry ground the rider keeps the mount; over a wall or water it is hidden.
    Position tile = m_startTile;
    // Steps one tile at a time towards the target, choosing the direction anew, so a bent line is
    // followed too. The start tile is not tested, the target tile is, and tiles after the
    // thirtieth are not looked at.
    for (int step = 0; step < kMountScanSteps && !(tile == m_targetTile); ++step) {
        switch (GameMap::GetDirection(tile, m_targetTile)) {
            case PathSeek::EDirection_UpLeft: --tile.x, --tile.y; break;
            case PathSeek::EDirection_UpRight: ++tile.x, --tile.y; break;
            case PathSeek::EDirection_DownLeft: --tile.x, ++tile.y; break;
            case PathSeek::EDirection_DownRight: ++tile.x, ++tile.y; break;
            case PathSeek::EDirection_Up: --tile.y; break;
            case PathSeek::EDirection_Right: ++tile.x; break;
            case PathSeek::EDirection_Down: ++tile.y; break;
            case PathSeek::EDirection_Left: --tile.x; break;
            default: return;
        }
        if (tile.x < 0 || tile.y < 0) return;
        const unsigned x = static_cast<unsigned>(tile.x), y = static_cast<unsigned>(tile.y);
        // Mind the sense of bIsBlock: a tile for which it returns false counts as the wall here.
        if (!map->bIsBlock(x, y) || map->bIsWater(x, y)) {
            player->ChangeShowHorse(0);
            return;
        }
    }
}

// Kind 1 turns a first jump and carries its height; kind 2 starts afresh from the ground during
// the landing of a second jump. In other states the flight under way goes on unchanged, as its
// velocity and end were fixed by InitActivity.
void CJumpActivity::SetSecondJump(Position to) {
    m_targetTile = to;
    if (GetActivityStatus() != EActivity_Doing || !m_pMover) return;
    if (m_pMover->GetState() == kStateFirstJump)
        m_nKind = 1;
    else if (m_pMover->GetState() == kStateSecondJump && m_pMover->GetActionID() == kActionLand)
        m_nKind = 2;
    else
        return;
    SetActivityStatus(EActivity_Wait);
}

}  // namespace Dax
