/*
 * Runs one attack of an attacher: the attack animation, up to two cast effects and an optional
 * projectile. InitActivity looks up the skill, chooses the action, decides whether effects may be
 * shown and fills a path and an info record per slot. DoActivity counts each slot's delay down,
 * plays what is due and ends with the animation, while CancelActivity plays what is still pending.
 * A slot's DelayTime doubles as its state: above zero it waits, at zero or below it is due, and
 * kPlayed marks it done.
 */
#include "Activity/FightActivity.h"

#include <cmath>
#include <string>

#include "Activity/BulletActivity.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Attacher.h"
#include "Eneity/Bullet.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Entity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Pet.h"
#include "Eneity/PetOwner.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kEffectFolder = "animation/effect/";
// Stand-ins for an effect or projectile whose folder is not in the resources.
const char* const kFallbackEffectPath = "animation/effect/uer/15/";
const char* const kFallbackEffectKey = "uer/15";
const char* const kFallbackBulletKey = "locus/5";

CEntity* FindEntity(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    return registry ? registry->GetEntity(id) : nullptr;
}

// Without the settings object every switch counts as off.
bool ClientSwitch(CLIENT_VALUE bit) {
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting && setting->getClientValue(bit);
}

unsigned long long HeroID() {
    IHeroLink* link = CAttacher::GetHeroLink();
    return link ? link->GetHeroID() : 0;
}

bool HasResource(std::string path) {
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->HasResourceForKey(path);
}

void FillFromKey(const std::string& key, SEffectInfo& info) {
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(key, info);
}

// The player owning a pet; 0 when unknown.
unsigned long long PetOwner(CAttacher* pet) {
    if (IPetOwner* owned = dynamic_cast<IPetOwner*>(pet)) return owned->GetOwnerInstID();
    return 0;
}

// The attack animations whose end ends the attack.
bool IsAttackAction(int action) { return action == 0 || action == 5 || action == 10; }

// Animations drawn in five directions (the left side mirrored).
bool HasDirectionVariants(int action) { return action == 47 || action == 52 || action == 57; }

// The left side reuses the right side's drawings: action 47 facing down-left becomes 47 + 3 = 50,
// mirrored. Up and no direction keep the base action.
void DirectionVariant(int direction, int& add, bool& mirrored) {
    mirrored = false;
    switch (direction) {
    case PathSeek::EDirection_UpRight: add = 1; break;
    case PathSeek::EDirection_Right: add = 2; break;
    case PathSeek::EDirection_DownRight: add = 3; break;
    case PathSeek::EDirection_Down: add = 4; break;
    case PathSeek::EDirection_UpLeft: add = 1; mirrored = true; break;
    case PathSeek::EDirection_Left: add = 2; mirrored = true; break;
    case PathSeek::EDirection_DownLeft: add = 3; mirrored = true; break;
    default: add = 0; break;
    }
}

}  // namespace

// Adds one effect either to the scene at the entity's position or to the entity itself, as
// info.Scene says. The show belongs to this method until one of the AddOtherShow calls takes it,
// so the early returns after its creation delete it.
void CFightActivity::PlayEffect(std::string& folder, unsigned long long entityId, SEffectInfo& info) {
    if (folder.empty()) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(entityId) : nullptr;
    if (!entity) return;
    int direction = info.Dir == 0 ? PathSeek::EDirection_None : entity->GetDirection();
    int animation = info.ActionID;
    bool mirrored = false;
    if (HasDirectionVariants(animation)) {
        int add = 0;
        DirectionVariant(direction, add, mirrored);
        animation += add;
    }
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show) {
        CLoging::Inst().Log("Fight.log", "Can not get CAniOtherShow, %s", folder.c_str());
        return;
    }
    if (info.Blend == 1) show->SetBlendFunc(engine::BlendFunc{0x307, 1});
    show->GetNode()->setScale(info.Scale);
    if (info.Scene == 1) {
        // The vertical axis is flipped: with 100 rows the map is 2500 high, and an entity at y 600
        // is placed at 1900 before the conversion.
        const float mapHeight = static_cast<float>(GameMap::GetInstance() ? GameMap::GetInstance()->GetYTiledNum() * 25 : 0);
        show->GetNode()->setPosition(PixelToPhysical(entity->GetPixelX()),
                                     PixelToPhysical(mapHeight - entity->GetPixelY()));
        show->OnPlayAnimation(animation, 0, info.Loop, mirrored ? 1 : 0, 0.1f);
        CSceneMgr* scenes = CSceneMgr::GetInstance();
        if (!scenes) {
            delete show;
            return;
        }
        scenes->AddOtherShow(folder, show, info.Under != 0, false);
        return;
    }
    show->OnPlayAnimation(animation, 0, info.Loop, mirrored ? 1 : 0, 0.13f);
    if (!entity->GetShowObject()) {
        delete show;
        return;
    }
    entity->AddOtherShow(folder, show, info.Under != 0 ? -1 : 99, true);
}

CFightActivity::CFightActivity(CAttacher* attacher, unsigned long long targetId, int skillId,
                               PathSeek::EDirection direction)
    : m_pAttacher(attacher), m_nSkillID(skillId), m_eDirection(direction), m_llTargetID(targetId) {
    DAX_ASSERT(attacher);
}

// A target has to be given through SetDeffender before the start, since InitActivity cancels when
// the id finds no entity.
CFightActivity::CFightActivity(CAttacher* attacher)
    : m_pAttacher(attacher), m_nSkillID(0), m_eDirection(PathSeek::EDirection_Up), m_llTargetID(0) {
    DAX_ASSERT(attacher);
}

const std::string& CFightActivity::GetEffectPath(int which) const {
    static const std::string kNone;
    return which >= 0 && which < kSlots ? m_strPath[which] : kNone;
}

const SEffectInfo& CFightActivity::GetEffectInfo(int which) const {
    static const SEffectInfo kNone;
    return which >= 0 && which < kSlots ? m_info[which] : kNone;
}

// An id without an entity leaves the former target in place.
void CFightActivity::SetDeffender(unsigned long long targetId) {
    if (FindEntity(targetId)) {
        m_llTargetID = targetId;
        return;
    }
    CLoging::Inst().Log("Fight.log", "Can not set Defender id, skillid[%s]", std::to_string(targetId).c_str());
}

bool CFightActivity::_TargetExists() const { return FindEntity(m_llTargetID) != nullptr; }

// True for a slot that has an effect whose delay is still running; unused, due and played slots
// are excluded.
bool CFightActivity::_Pending(int which) const {
    return !m_strPath[which].empty() && m_info[which].DelayTime > 0.f && m_info[which].DelayTime < kPlayed;
}

// A null fallbackPath keeps the folder built from the name, and just the info record comes from
// the fallback key.
void CFightActivity::_FillEffect(int which, const std::string& name, const char* fallbackPath,
                                 const char* fallbackKey) {
    m_strPath[which] = kEffectFolder + name + "/";
    if (HasResource(m_strPath[which])) {
        FillFromKey(name, m_info[which]);
    } else {
        if (fallbackPath) m_strPath[which] = fallbackPath;
        FillFromKey(fallbackKey, m_info[which]);
    }
    // The records hold milliseconds and the countdown uses seconds: 500 becomes 0.5.
    m_info[which].DelayTime /= 1000.f;
}

void CFightActivity::_ReadEffects(const std::string& names) {
    if (names.empty()) return;
    // Just the first comma splits: "a,b,c" gives the names "a" and "b,c".
    const std::string::size_type comma = names.find(',');
    if (comma == std::string::npos) {
        // A lone name keeps its own folder even when it is unknown.
        _FillEffect(kFirst, names, nullptr, kFallbackEffectKey);
        return;
    }
    _FillEffect(kFirst, names.substr(0, comma), kFallbackEffectPath, kFallbackEffectKey);
    _FillEffect(kSecond, names.substr(comma + 1), kFallbackEffectPath, kFallbackEffectKey);
}

bool CFightActivity::InitActivity() {
    // Paths of an earlier blow never carry over, not even into a failed start.
    for (std::string& path : m_strPath) path.clear();
    m_fBulletTime = 0.f;
    CEntity* target = FindEntity(m_llTargetID);
    if (!m_pAttacher || !target) return CancelActivity();
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    const SkillData_add* skill = skills ? skills->GetSkillData(m_nSkillID) : nullptr;
    if (!skill) {
        CLoging::Inst().Log("Fight.log", "Can not get SkillData, skillid[%d]", m_nSkillID);
        return CancelActivity();
    }

    m_nActionID = skill->nAction;
    // A mounted player attacks with action 0 in place of the skill's own, and monsters below do
    // the same.
    if (m_pAttacher->Isa(ECT_PLAYER)) {
        CPlayer* player = dynamic_cast<CPlayer*>(m_pAttacher);
        if (player && player->GetHorseID() != 0) m_nActionID = 0;
    }
    if (m_pAttacher->ClassType() == ECT_MONSTER) m_nActionID = 0;
    m_pAttacher->SetDirection(m_eDirection);
    m_pAttacher->SetActionID(static_cast<EActionID>(m_nActionID), false);

    // Asked once and kept for the whole blow; when true, neither DoActivity nor CancelActivity
    // plays an effect or launches the projectile.
    m_bLowMemory = false;
    if (CLoadResource* loader = CLoadResource::GetInstance()) {
        std::string none;
        EReplaceType kind = ERT_EFFECT;
        m_bLowMemory = loader->CheckReplaceRes(none, m_pAttacher->GetEntityID(), kind);
    }

    m_bHidden = ClientSwitch(CLIENT_HIDE_SKILL_EFFECT);
    const EClassType type = m_pAttacher->ClassType();
    // A pet is judged by its owner and any other attacker by its own id, so this switch spares the
    // hero and the hero's pet.
    if (ClientSwitch(CLIENT_HIDE_PLAYER)) {
        if (type == ECT_PET) {
            if (PetOwner(m_pAttacher) != HeroID()) m_bHidden = true;
        } else if (m_pAttacher->GetEntityID() != HeroID()) {
            m_bHidden = true;
        }
    }
    if (ClientSwitch(CLIENT_HIDE_MONSTER) && type == ECT_MONSTER) m_bHidden = true;

    _ReadEffects(skill->strCastEffect);

    const std::string& bullet = skill->strBulletEffect;
    if (!bullet.empty()) {
        _FillEffect(kBullet, bullet, nullptr, kFallbackBulletKey);
        const float dx = m_pAttacher->GetPixelX() - target->GetPixelX();
        const float dy = m_pAttacher->GetPixelY() - target->GetPixelY();
        const float distance = std::sqrt(dx * dx + dy * dy);
        // Launched when its record's delay has run out, the projectile lands
        // delay / 1000 + distance / speed after the attack started.
        m_fBulletTime = skill->nBulletDelay / 1000.f;
        // Example: bullet delay 200, distance 300, speed 500 and a record delay of 0.1 s give 0.2
        // + 0.6 - 0.1 = 0.7. Launched at 0.1 s, it lands at 0.8 s. Speed 0 skips the division and
        // leaves the bullet delay as flight time.
        if (skill->nBulletSpeed != 0)
            m_fBulletTime = m_fBulletTime + distance / skill->nBulletSpeed - m_info[kBullet].DelayTime;
    }
    return CActivity::InitActivity();
}

// A target that has left the registry ends the attack by cancel, and then nothing pending is
// played, as CancelActivity checks the target too.
bool CFightActivity::DoActivity(float dt) {
    if (!m_pAttacher || !_TargetExists()) return CancelActivity();
    // Played slots stay at kPlayed, so they do not come due again.
    for (SEffectInfo& info : m_info)
        if (info.DelayTime > 0.f && info.DelayTime < kPlayed) info.DelayTime -= dt;

    // The action is read from the attacher, not from m_nActionID, so the attack goes on while an
    // animation outside this set is showing.
    if (IsAttackAction(m_pAttacher->GetActionID()) && m_pAttacher->AnimationPlayEnd()) {
        // Effects not yet due are dropped.
        m_pAttacher->SetState(EStateType_Stand);
        m_pAttacher->SetActionID(EActionID_Stand, false);
        // ActivityOver rather than CancelActivity, which would play the pending effects.
        return ActivityOver();
    }
    // The delays above keep running and the animation still ends the attack; just the drawing is
    // left out.
    if (m_bLowMemory || m_bHidden) return true;

    const unsigned long long self = m_pAttacher->GetEntityID();
    for (int which = kFirst; which <= kSecond; ++which) {
        if (m_strPath[which].empty() || m_info[which].DelayTime > 0.f) continue;
        PlayEffect(m_strPath[which], self, m_info[which]);
        m_info[which].DelayTime = kPlayed;
    }
    if (!m_strPath[kBullet].empty() && m_info[kBullet].DelayTime <= 0.f) {
        _LaunchBullet();
        m_info[kBullet].DelayTime = kPlayed;
    }
    return true;
}

// Plays at once whatever still waits for its delay, unless drawing is off or the target is gone,
// so an attack cut short shows its effects and sends its projectile. Marking each slot as played
// keeps a second cancel from repeating them.
bool CFightActivity::CancelActivity() {
    if (!m_pAttacher || m_bLowMemory || !_TargetExists()) return CActivity::CancelActivity();
    // What a switch hid while the attack ran stays hidden when it is cut short: flushing it
    // would show the very effects and projectile the player switched off.
    if (!m_bHidden) {
        const unsigned long long self = m_pAttacher->GetEntityID();
        for (int which = kFirst; which <= kSecond; ++which) {
            if (!_Pending(which)) continue;
            PlayEffect(m_strPath[which], self, m_info[which]);
            m_info[which].DelayTime = kPlayed;
        }
        if (_Pending(kBullet)) {
            _LaunchBullet();
            m_info[kBullet].DelayTime = kPlayed;
        }
    }
    return CActivity::CancelActivity();
}

// Builds the projectile completely, hands it to the registry, then gives it the action that flies
// it. CBulletActivity reads the flight time in its constructor, so SetTime has to come first.
void CFightActivity::_LaunchBullet() {
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!registry || !m_pAttacher) return;
    CBullet* bullet = new CBullet(m_llTargetID);
    bullet->SetActionID(m_info[kBullet].ActionID);
    bullet->SetShowResPath(m_strPath[kBullet]);
    bullet->SetTime(m_fBulletTime);
    bullet->SetEffect(m_info[kBullet]);
    bullet->SetSkillID(m_nSkillID);
    bullet->SetDirection(m_eDirection);

    // From the middle of the attacker's figure.
    const float height = m_pAttacher->GetShowObject() ? m_pAttacher->GetShowSize().height : 0.f;
    const float x = m_pAttacher->GetPixelX();
    const float y = m_pAttacher->GetPixelY() - height / 2.f;
    // A figure near the top edge can give a negative y; the row is then 0, as a negative value
    // does not fit the unsigned tile.
    const float row = y / static_cast<float>(GameMap::GetTilePixel());
    bullet->SetTile(m_pAttacher->GetTileX(), static_cast<unsigned short>(row > 0.f ? row : 0.f), true);
    bullet->SetPixel(x, y);
    // A refused projectile has no other owner and is deleted here.
    if (!registry->AddTempEntity(bullet)) {
        delete bullet;
        return;
    }
    bullet->GetActivityMgr().InsertActivity(new CBulletActivity(bullet, m_llTargetID));
}

}  // namespace Dax
