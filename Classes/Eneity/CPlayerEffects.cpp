// The effects that show a player's ranks and gear around its figure: the realm
// beside the name, the star array under the feet, the four beasts and the two
// amulets circling the head, the bow beside the name and the hidden weapon's
// one-shot strikes. Circle points are precomputed when an effect is made; the
// frame update only indexes them.

#include <cmath>
#include <string>

#include "Activity/Activity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/CPlayer.h"
#include "Engine/Node.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"

namespace Dax {

namespace {

const char* const kEffectRoot = "animation/effect/";
const char* const kRealmKey = "realm_effect";
const char* const kStarArrayKey = "stararrayeffect";
const char* const kStarArrayGlowKey = "jiaodiguangjuan";
const char* const kBeastKey = "beast_effect";
const char* const kArrowKey = "arrow_effect";
const char* const kAmuletKey = "amulet_effect";
const char* const kFQAmuletKey = "FQamulet_effect";
const char* const kAnQiPlayKey = "ANQI_PLAY_effect";
const char* const kAnQiResistKey = "ANQI_RESIST_effect";

// The table is indexed by level minus one, so its order is the level order: level 1 plays
// "other/jj_chu", level 8 "other/jj_sheng". A new entry needs kRealmLevels raised with it.
const char* const kRealmEffects[] = {"other/jj_chu", "other/jj_gao", "other/jj_wu",  "other/jj_xia",
                                     "other/jj_yi",  "other/jj_ying", "other/jj_zun", "other/jj_sheng"};
const int kRealmLevels = 8;
const int kStarArrayLevels = 7;
const int kArrowLevels = 7;
const int kAmuletStages = 7;
// Amulet stage 1 plays "other/104", stage 7 "other/110".
const int kAmuletFirstEffect = 104;

const float kSlowFrame = 0.25f;
const float kStarArrayFrame = 0.12f;
const float kOneShotFrame = 0.1f;
const int kStarArrayZ = -1;
const int kAnQiZ = 1;

// Three degrees per step, as the circles have always been drawn.
const double kOrbitStep = 0.052359876666666666;
// Counted in steps of kOrbitStep: 30 steps of three degrees make 90 degrees, 60 make 180.
const int kQuarterTurn = 30;
const int kHalfTurn = 60;
const float kBeastRadius = 35.f;
// The amulets' radius is not converted to screen points, unlike the beasts'.
const float kAmuletRadius = 30.f;
const float kBeastSpreadMax = 1.3f;
const double kAmuletSpreadMax = 2.0;
const float kSpreadRest = 1.0f;
// Added once per update rather than per second, so the spread follows the frame rate. Growing is
// faster than shrinking: the beasts need about ten updates to go from 1.0 to 1.3, and about
// fifteen to come back.
const double kSpreadGrow = 0.03;
const double kSpreadShrink = 0.02;

float P(float pixels) { return PixelToPhysical(pixels); }

// Any non-zero Under puts the effect at -1, behind the figure's own content; zero puts it at 99,
// in front.
int UnderZ(const SEffectInfo& info) { return info.Under != 0 ? -1 : 99; }

// False when the manager is missing or does not know the key. Callers that ignore the result go on
// with the SEffectInfo they passed in.
bool LookUp(const std::string& key, SEffectInfo& info) {
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    return effects && effects->GetEffectInfoByKey(key, info);
}

bool ResourceKnown(std::string folder) {
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->HasResourceForKey(folder);
}

// The steps every effect shares: folder, blend, play, scale. Null when the folder does not load.
CAniOtherShow* MakeEffect(const std::string& key, const SEffectInfo& info, int loops, float seconds) {
    // Key "other/gj_3" becomes "animation/effect/other/gj_3/". ResourceKnown is asked with the
    // same spelling, closing slash included, so the two must change together.
    CAniOtherShow* show = CAniOtherShow::create(std::string(kEffectRoot) + key + "/");
    if (!show) return nullptr;
    if (info.Blend == 1) show->SetBlendFunc(engine::BlendFunc{0x307, 1});
    if (show->GetNode()) show->GetNode()->setScale(info.Scale);
    show->OnPlayAnimation(info.ActionID, 0, loops, 0, seconds);
    return show;
}

// A jump counts as walking, and a player without a current activity counts as standing.
bool Walking(CActivity* current) {
    if (!current) return false;
    const int type = current->GetActivityType();
    return type == EActivity_Move || type == EActivity_Jump;
}

// Fills one full table, clockwise from the top, around the centre (-dx, dy); dx is subtracted
// while dy is added. With offset 0, entry 0 is (-dx, dy + radius) and entry 30 is (radius - dx,
// dy). An offset starts the circle that many steps further on.
void FillOrbit(engine::Point* orbit, int offset, float radius, float dx, float dy) {
    for (int i = 0; i < CPlayer::kOrbitPoints; ++i) {
        const double a = (i + offset) * kOrbitStep;
        orbit[i] = engine::Point(static_cast<float>(std::sin(a) * radius) - dx, static_cast<float>(std::cos(a) * radius) + dy);
    }
}

// The modulo keeps the index inside the table for whatever sum comes in, and the unsigned
// conversion keeps it from going negative. StepPhase relies on this.
unsigned OrbitIndex(int phase, int ahead) {
    return (static_cast<unsigned>(phase) + static_cast<unsigned>(ahead)) % CPlayer::kOrbitPoints;
}

// The phase may rest at kOrbitPoints for one step before it returns to 0, so it must not index a
// table directly; OrbitIndex maps that value to entry 0. A negative phase becomes a huge unsigned
// number here and is reset as well.
void StepPhase(int& phase) {
    ++phase;
    if (static_cast<unsigned>(phase) > static_cast<unsigned>(CPlayer::kOrbitPoints)) phase = 0;
}

}  // namespace

// Takes over the show in either case: on success the figure receives it through AddOtherShow, on
// failure it is deleted here. After a false result the caller must not touch the pointer again.
bool CPlayer::_AttachNameRelative(const char* key, COtherShow* show, float dx, float dy, int z) {
    // Without the name (or a figure to own the effect) it waits for the next create.
    if (!m_pNameShow || !m_pNameShow->GetNode() || !show->GetNode() || !m_pShowObject) {
        delete show;
        return false;
    }
    // The offset is applied to the name's position at this moment only. When the name moves later,
    // _ChangeNameShow has to carry the realm and the bow along, while the beasts and amulets read
    // the name anew on each update.
    const engine::Vec2& n = m_pNameShow->GetNode()->getPosition();
    show->GetNode()->setPosition(n.x + dx, n.y + dy);
    AddOtherShow(key, show, z, true);
    return true;
}

// Only the handles are cleared; nothing is detached or deleted here.
void CPlayer::_ForgetAttachedShows() {
    m_pNameShow = m_pFactionShow = m_pFuHuoBaoHuShow = m_pRaceIslandShow = nullptr;
    m_pKingShow = m_pMonsterTargetShow = m_pRealmEffect = m_pTeamMark = nullptr;
    m_pArrowShow = m_pAmuletShow = m_pFQAmuletShow = nullptr;
    for (ShowHandle<CAniOtherShow>& beast : m_pBeastShow) beast = nullptr;
}

// ---- realm ----

void CPlayer::CreateRealmEffect(int level) {
    // The old effect goes before the new one is looked up, so a key without an entry leaves no
    // realm effect rather than the one of the former level.
    if (HasOtherShow(kRealmKey)) {
        RemoveOtherShow(kRealmKey);
        m_pRealmEffect = nullptr;
    }
    level = level < 1 ? 1 : (level > kRealmLevels ? kRealmLevels : level);
    // Stored before anything can fail: _ShowName calls this method again with the stored level,
    // which is how an effect that found no name label still appears later. Out-of-range levels are
    // clamped first, so 0 is kept as 1 and 12 as 8.
    m_nRealmLevel = level;
    const std::string key = kRealmEffects[level - 1];
    SEffectInfo info;
    if (!LookUp(key, info)) return;
    CAniOtherShow* show = MakeEffect(key, info, info.Loop, kSlowFrame);
    // If the attach fails the show is already deleted, so the method returns before the tag and
    // the handle are set. The 13 above the name is repeated in _ChangeNameShow and _ShowFaction
    // and must stay equal there.
    if (!show || !_AttachNameRelative(kRealmKey, show, -P(105), P(13), UnderZ(info))) return;
    show->GetNode()->setTag(level);
    m_pRealmEffect = show;
}

// ---- star array ----

void CPlayer::CreateStarArrayEffect() {
    if (m_nStarArrayID < 1) return;
    RemoveOtherShow(kStarArrayKey);
    RemoveOtherShow(kStarArrayGlowKey);
    // Ids 1-9 (level 0) show the top array, as ids past the last level do.
    int level = m_nStarArrayID / 10;
    // The tens of the id are the level: id 34 gives 3 and plays "other/xzr_3", while id 85 gives 8
    // and falls back to 7.
    if (level < 1 || level > kStarArrayLevels) level = kStarArrayLevels;
    const std::string key = "other/xzr_" + std::to_string(level);
    SEffectInfo info;
    // The result is ignored on purpose of showing the array anyway: without an entry it plays with
    // the values info was constructed with.
    LookUp(key, info);
    CAniOtherShow* show = MakeEffect(key, info, -1, kStarArrayFrame);
    if (!show) return;
    // This effect hangs on the figure and needs no name label, so it does not go through
    // _AttachNameRelative and has to delete the unowned show itself.
    if (!m_pShowObject) {
        delete show;
        return;
    }
    m_pShowObject->AddOtherShow(kStarArrayKey, show, kStarArrayZ, true);
}

void CPlayer::DestroyStarArrayEffect() {
    if (m_pShowObject) m_pShowObject->RemoveOtherShow(kStarArrayKey);
}

// ---- beasts ----

CPlayer::SBeastSimpleInfo* CPlayer::GetBeastByType(int type) {
    // Returns the first match as a pointer into the list itself, not a copy, so it should not be
    // held across a change of the list.
    for (SBeastSimpleInfo& beast : m_listBeast)
        if (beast.nType == type) return &beast;
    return nullptr;
}

// The attach key depends on the type alone, the animation on type and level: type 2 at level 3 is
// attached as "beast_effect2" and plays "ui/sl/2_3". A level change therefore replaces the beast
// instead of adding a second one. Null means that nothing new was attached.
CAniOtherShow* CPlayer::CreateBeastEffect(int type, ShowHandle<CAniOtherShow>& slot) {
    SBeastSimpleInfo* beast = GetBeastByType(type);
    if (!beast || beast->nLevel < 1) return nullptr;
    const std::string attachKey = kBeastKey + std::to_string(type);
    bool replaced = false;
    engine::Vec2 kept;
    if (HasOtherShow(attachKey)) {
        // Must be read before RemoveOtherShow, after which the old node can no longer be relied
        // on.
        if (slot && slot->GetNode()) kept = slot->GetNode()->getPosition();
        RemoveOtherShow(attachKey);
        slot = nullptr;
        replaced = true;
    }
    const std::string key = "ui/sl/" + std::to_string(type) + "_" + std::to_string(beast->nLevel);
    SEffectInfo info;
    if (!LookUp(key, info)) return nullptr;
    CAniOtherShow* show = MakeEffect(key, info, -1, kSlowFrame);
    if (!show) return nullptr;
    if (!_AttachNameRelative(attachKey.c_str(), show, -P(100), P(80), UnderZ(info))) return nullptr;
    // Overrides the starting place next to the name, so a beast that changes level stays where it
    // was on the circle.
    if (replaced) show->GetNode()->setPosition(kept);
    slot = show;
    return show;
}

void CPlayer::CreateAllBeastEffect() {
    for (const SBeastSimpleInfo& beast : m_listBeast)
        if (beast.nType >= 1 && beast.nType <= kBeastTypes && beast.nLevel >= 1)
            CreateBeastEffect(beast.nType, m_pBeastShow[beast.nType - 1]);
    // One table serves all beasts; UpdateBeastShow gives each its own place in it. The centre is
    // 100 to the left of the name and 80 above it, and the update mirrors the x for the other
    // side.
    FillOrbit(m_beastOrbit, 0, P(kBeastRadius), P(100), P(80));
}

void CPlayer::UpdateBeastShow(int type, float dt) {
    (void)dt;
    if (type < 1 || type > kBeastTypes || !m_pNameShow) return;
    const engine::Vec2 b = m_pNameShow->GetNode() ? m_pNameShow->GetNode()->getPosition() : engine::Vec2(0.f, 0.f);
    // Each type runs a quarter turn ahead of the one before. At phase 10, type 1 reads step 40 and
    // type 2 step 70, so they stay 90 degrees apart without a phase of their own.
    const engine::Point& t = m_beastOrbit[OrbitIndex(m_nBeastOrbitIndex, type * kQuarterTurn)];
    const float s = m_fBeastStretch;
    CAniOtherShow* show = m_pBeastShow[type - 1];
    if (!show || !show->GetNode()) return;
    // The beasts stand on the side the figure faces.
    switch (GetDirection()) {
    case PathSeek::EDirection_Up: show->GetNode()->setPosition(b.x - t.x, b.y + t.y); break;
    case PathSeek::EDirection_UpRight:
    case PathSeek::EDirection_DownRight:
    // The table's x values lie around -100, so subtracting them moves the beast to the right of
    // the name and adding them to the left. The stretch scales the whole x, name included; that
    // widens only the offset because _ShowName puts the name at x 0.
    case PathSeek::EDirection_Right: show->GetNode()->setPosition((b.x - t.x) * s, b.y + t.y); break;
    case PathSeek::EDirection_Down: show->GetNode()->setPosition(b.x + t.x, b.y + t.y); break;
    case PathSeek::EDirection_UpLeft:
    case PathSeek::EDirection_DownLeft:
    case PathSeek::EDirection_Left: show->GetNode()->setPosition((b.x + t.x) * s, b.y + t.y); break;
    default: break;
    }
}

void CPlayer::UpdateAllBeastShow(float dt) {
    // The stretch changes once per update, before the loop, so every beast is placed with the same
    // value. The limit is tested before the step, so the stretch can end up to one step above it.
    if (Walking(GetCurActivity())) {
        if (m_fBeastStretch <= kBeastSpreadMax) m_fBeastStretch += static_cast<float>(kSpreadGrow);
    } else if (m_fBeastStretch > kSpreadRest) {
        // Tested before the step too: 1.01 goes to 0.99 and then stays there, since it is no
        // longer above 1.
        m_fBeastStretch -= static_cast<float>(kSpreadShrink);
    }
    for (const SBeastSimpleInfo& beast : m_listBeast)
        if (beast.nType >= 1 && beast.nType <= kBeastTypes) UpdateBeastShow(beast.nType, dt);
    // Stepped once for all beasts. Inside UpdateBeastShow it would advance once per beast, turning
    // the circle faster and spoiling the quarter-turn spacing.
    StepPhase(m_nBeastOrbitIndex);
}

// ---- bow ----

void CPlayer::CreateArrowShow(int level) {
    if (level < 1 || level > kArrowLevels) return;
    RemoveArrowShow();
    if (!CEffectInfoMgr::GetInstance()) return;
    const std::string key = "other/gj_" + std::to_string(level);
    SEffectInfo info;
    LookUp(key, info);
    // A folder the loader does not know ends here, before any show is built.
    if (!ResourceKnown(std::string(kEffectRoot) + key + "/")) return;
    CAniOtherShow* show = MakeEffect(key, info, info.Loop, kSlowFrame);
    if (!show || !_AttachNameRelative(kArrowKey, show, P(100), 0.f, UnderZ(info))) return;
    show->GetNode()->setTag(level);
    m_pArrowShow = show;
}

void CPlayer::RemoveArrowShow() {
    if (!HasOtherShow(kArrowKey)) return;
    RemoveOtherShow(kArrowKey);
    m_pArrowShow = nullptr;
}

// The same id returns early so the running animation is not restarted. Unlike an amulet id, this
// one is used directly as the level, 1 to 7.
void CPlayer::ChangeArrowShow(int id) {
    if (id == m_nArrowID) return;
    SetArrowID(id);
    CreateArrowShow(id);
}

// ---- amulets ----

CAniOtherShow* CPlayer::_CreateAmuletEffect(const char* attachKey, int id, float dx) {
    // Id 34 gives stage 3 and plays "other/106" (104 + 3 - 1). Ids below 10 give stage 0 and ids
    // from 80 give 8 or more; both return null, which leaves the caller without an amulet.
    const int stage = id / 10;
    if (stage < 1 || stage > kAmuletStages) return nullptr;
    const std::string key = "other/" + std::to_string(kAmuletFirstEffect + stage - 1);
    SEffectInfo info;
    if (!LookUp(key, info)) return nullptr;
    CAniOtherShow* show = MakeEffect(key, info, info.Loop, kSlowFrame);
    if (!show || !_AttachNameRelative(attachKey, show, dx, P(80), UnderZ(info))) return nullptr;
    show->GetNode()->setTag(id);
    return show;
}

void CPlayer::CreateAmuletShow(int id) {
    RemoveAmuletShow();
    m_pAmuletShow = _CreateAmuletEffect(kAmuletKey, id, -P(100));
    // The table is needed only while a show exists, because _UpdateAmuletCircle moves nothing for
    // a null handle.
    if (m_pAmuletShow) FillOrbit(m_amuletOrbit, 0, kAmuletRadius, P(100), P(80));
}

void CPlayer::RemoveAmuletShow() {
    if (HasOtherShow(kAmuletKey)) RemoveOtherShow(kAmuletKey);
    m_pAmuletShow = nullptr;
}

// Rebuilds from the stored id, so m_nAmuletID must hold the new value before this call.
void CPlayer::ChangeAmuletShow() { CreateAmuletShow(m_nAmuletID); }

void CPlayer::CreateFQAmuletShow(int id) {
    RemoveFQAmuletShow();
    // The -50 is only the starting place; the first update with a known direction puts the amulet
    // on its circle, which has the same centre as the first amulet's.
    m_pFQAmuletShow = _CreateAmuletEffect(kFQAmuletKey, id, -P(50));
    // Half a turn ahead of the first amulet.
    if (m_pFQAmuletShow) FillOrbit(m_fqAmuletOrbit, kHalfTurn, kAmuletRadius, P(100), P(80));
}

void CPlayer::RemoveFQAmuletShow() {
    if (HasOtherShow(kFQAmuletKey)) RemoveOtherShow(kFQAmuletKey);
    m_pFQAmuletShow = nullptr;
}

void CPlayer::ChangeFQAmuletShow() { CreateFQAmuletShow(m_nFQAmuletID); }

void CPlayer::_UpdateAmuletCircle() {
    if (!m_pNameShow || !m_pNameShow->GetNode()) return;
    const engine::Vec2 b = m_pNameShow->GetNode()->getPosition();
    if (Walking(GetCurActivity())) {
        // Computed in double and narrowed afterwards, unlike the beasts' stretch, and with the
        // wider limit of 2.
        if (m_fAmuletStretch <= kAmuletSpreadMax)
            m_fAmuletStretch = static_cast<float>(static_cast<double>(m_fAmuletStretch) + kSpreadGrow);
    } else if (m_fAmuletStretch > kSpreadRest) {
        m_fAmuletStretch = static_cast<float>(static_cast<double>(m_fAmuletStretch) - kSpreadShrink);
    }
    const float s = m_fAmuletStretch;
    const int direction = GetDirection();
    // The amulets keep to the side away from the facing, opposite the beasts.
    auto move = [&](CAniOtherShow* show, const engine::Point& t, int& phase) {
        // Without a show the phase stands still as well, so a new amulet continues from where the
        // last one stopped.
        if (!show) return;
        if (engine::Node* node = show->GetNode()) {
            switch (direction) {
            case PathSeek::EDirection_Up: node->setPosition(b.x + t.x, b.y + t.y); break;
            case PathSeek::EDirection_UpRight:
            case PathSeek::EDirection_DownRight:
            case PathSeek::EDirection_Right: node->setPosition((b.x + t.x) * s, b.y + t.y); break;
            case PathSeek::EDirection_Down: node->setPosition(b.x - t.x, b.y + t.y); break;
            case PathSeek::EDirection_UpLeft:
            case PathSeek::EDirection_DownLeft:
            case PathSeek::EDirection_Left: node->setPosition((b.x - t.x) * s, b.y + t.y); break;
            default: break;
            }
        }
        StepPhase(phase);
    };
    // The point is picked before move steps the phase, so the step shows on the next update. Each
    // amulet has its own phase; the half turn between them comes from the tables and holds while
    // both phases are equal.
    move(m_pAmuletShow, m_amuletOrbit[OrbitIndex(m_nAmuletOrbitIndex, 0)], m_nAmuletOrbitIndex);
    move(m_pFQAmuletShow, m_fqAmuletOrbit[OrbitIndex(m_nFQAmuletOrbitIndex, 0)], m_nFQAmuletOrbitIndex);
}

// ---- hidden weapon strikes ----

void CPlayer::_PlayAnQiEffect(const char* attachKey, const std::string& key) {
    // Clears the previous strike even when the new one cannot play, so at most one show hangs on
    // each key.
    RemoveOtherShow(attachKey);
    SEffectInfo info;
    if (key.empty() || !LookUp(key, info) || !ResourceKnown(std::string(kEffectRoot) + key + "/")) return;
    CAniOtherShow* show = MakeEffect(key, info, info.Loop, kSlowFrame);
    if (!show) return;
    if (!m_pShowObject) {
        delete show;
        return;
    }
    AddOtherShow(attachKey, show, kAnQiZ, true);
    // MakeEffect has already started the animation with the table's loop count at 0.25 seconds a
    // frame. This second call starts it again as a single run at 0.1 seconds.
    show->OnPlayAnimation(info.ActionID, 0, 1, 0, kOneShotFrame);
}

void CPlayer::PlayAnQiShow(int skillId, int value) {
    (void)value;
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* skill = skills ? skills->GetSkillData(skillId) : nullptr;
    if (!skill) return;
    _PlayAnQiEffect(kAnQiPlayKey, skill->strCastEffect);
}

// Uses the skill's bullet effect where PlayAnQiShow uses the cast effect. The separate attach key
// lets a strike and a resisted strike show at the same time.
void CPlayer::ResistAnQiShow(int skillId) {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* skill = skills ? skills->GetSkillData(skillId) : nullptr;
    if (!skill) return;
    _PlayAnQiEffect(kAnQiResistKey, skill->strBulletEffect);
}

}  // namespace Dax
