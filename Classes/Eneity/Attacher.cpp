/*
 * Turns fight messages into queued actions and screen output, and keeps a fighter's attributes and
 * skill list. MessageProc gives three message ids to their handlers and passes the others on to
 * CMover. A start message picks direction and target before it queues a CFightActivity; a result
 * message reports the hero's damage first, then goes through filters, sound, effects and hit
 * words. All attachers share one static hero link, and while it is null the hero id reads 0.
 */
#include "Eneity/Attacher.h"

#include "Activity/FightActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

IHeroLink* CAttacher::s_pHeroLink = nullptr;

namespace {

void Log(const char* what, unsigned int id) { CLoging::Inst().Log("Fight.log", "%s %u", what, id); }

SkillData_add* SkillRow(int skillId) {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    return skills ? skills->GetSkillData(skillId) : nullptr;
}

bool ClientSwitch(CLIENT_VALUE bit) {
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting && setting->getClientValue(bit);
}

void EffectSettings(const std::string& key, SEffectInfo& info) {
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(key, info);
}

// The fields of 102101 and 102105 (the leading value and the attacker id are not used).
struct SAttackStart {
    int direction = 0;
    int skillId = 0;
    unsigned long long targetId = 0;
};

// The two dropped reads still have to happen, as each read moves on to the next field. On false,
// out may be partly filled and is not to be used.
bool ReadAttackStart(CDataParse& parse, SAttackStart& out) {
    parse.ReadINT_64();
    parse.ReadINT_64();
    out.direction = parse.ReadINT();
    out.skillId = parse.ReadINT();
    out.targetId = static_cast<unsigned long long>(parse.ReadINT_64());
    return !parse.Failed();
}

bool InRange(int v, int low, int high) { return v >= low && v <= high; }

}  // namespace

CAttacher::CAttacher() {}

CAttacher::~CAttacher() { ClearSkillList(); }

unsigned long long CAttacher::_HeroID() { return s_pHeroLink ? s_pHeroLink->GetHeroID() : 0; }

// The three fight messages count as handled even when their payload is too short, so CMover does
// not see them.
bool CAttacher::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
    case 102101: {
        CDataParse parse(payload, length);
        _OnStartAttack(parse);
        return true;
    }
    case 102102: {
        CDataParse parse(payload, length);
        OnFightResult(parse);
        return true;
    }
    case 102105: {
        CDataParse parse(payload, length);
        _OnFightFailed(parse);
        return true;
    }
    default: break;
    }
    return CMover::MessageProc(id, payload, length);
}

void CAttacher::Update(float dt) {
    // A cool-down can end a little below 0 and then stays there: 0.02 left with a step of 0.05
    // gives -0.03. Test for 0 or less, not for equality.
    for (SSkillInfo& skill : m_listSkill)
        if (skill.fCoolDown > 0.f) skill.fCoolDown -= dt;
    CMover::Update(dt);
}

void CAttacher::_AddAttack(int d) {
    // The sum is taken in 64 bits so that the clamp sees the true value: 2147483647 plus 1 stays
    // at 2147483647 instead of overflowing.
    const long long v = static_cast<long long>(m_nAttack) + d;
    m_nAttack = v < 0 ? 0 : (v > 0x7fffffff ? 0x7fffffff : static_cast<int>(v));
}

// Summed in 64 bits; a sum past 16 bits keeps its low 16.
void CAttacher::_AddCrit(int d) {
    const long long v = static_cast<long long>(m_nCrit) + d;
    // Unlike the attack value, this wraps at the top: 65530 plus 10 is 65540, which is kept as 4.
    m_nCrit = v < 0 ? 0 : static_cast<unsigned short>(v & 0xffff);
}

void CAttacher::_AddAttackSpeed(int d) {
    const long long v = static_cast<long long>(m_nAttackSpeed) + d;
    m_nAttackSpeed = v < 0 ? 0 : static_cast<unsigned short>(v & 0xffff);
}

// The instance id is the key, not the skill id, so two instances of one skill can both be in the
// list. The list keeps its own copy, and later changes to the argument do not reach it.
bool CAttacher::AddSkill(SSkillInfo& skill) {
    for (const SSkillInfo& s : m_listSkill)
        if (s.llInstanceId == skill.llInstanceId) return false;
    m_listSkill.push_back(skill);
    return true;
}

bool CAttacher::DelSkill(unsigned long long instanceId) {
    for (SkillList::iterator it = m_listSkill.begin(); it != m_listSkill.end(); ++it) {
        if (it->llInstanceId != instanceId) continue;
        m_listSkill.erase(it);
        return true;
    }
    return false;
}

// The pointer leads into the list. It outlives adding or deleting other skills, but not the
// deletion of this entry or ClearSkillList.
SSkillInfo* CAttacher::GetSkill(int skillId) {
    for (SSkillInfo& s : m_listSkill)
        if (s.nSkillId == skillId) return &s;
    return nullptr;
}

void CAttacher::ClearSkillList() { m_listSkill.clear(); }

void CAttacher::SkillCDReSet(float seconds, int group) {
    for (SSkillInfo& s : m_listSkill) {
        const SkillData_add* row = SkillRow(s.nSkillId);
        // The group comes from the skill table, so a skill without a row is left alone. The new
        // time replaces the old one even if more was left.
        if (row && row->nCoolGroup == group) s.fCoolDown = seconds;
    }
}

void CAttacher::_OnStartAttack(CDataParse& parse) {
    SAttackStart start;
    if (!ReadAttackStart(parse, start)) {
        Log("short message", 102101);
        return;
    }
    // Done before the target is checked, so a player's default skill changes even when no action
    // follows.
    if (ClassType() == ECT_PLAYER) m_llDefaultSkillID = static_cast<unsigned long long>(static_cast<long long>(start.skillId));

    PathSeek::EDirection direction = GameMap::DirectS2C(static_cast<char>(start.direction & 0xff));
    // Skills 23001 to 23007 may come without a direction; the entity then keeps the way it faces.
    if (direction == PathSeek::EDirection_None && InRange(start.skillId, 23001, 23007)) direction = GetDirection();
    SetDirection(direction);

    unsigned long long target = start.targetId;
    const unsigned long long hero = _HeroID();
    // A start without a target gets one for some skills: 25100 takes the hero's target, 25101 to
    // 25107 the hero itself. A hero id other than 0 also proves that s_pHeroLink is not null, so
    // it can be used below.
    if (target == 0 && hero != 0) {
        if (start.skillId == 25100)
            target = s_pHeroLink->GetHeroTargetID();
        else if (InRange(start.skillId, 25101, 25107))
            target = hero;
    }
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry && target != 0 ? registry->GetEntity(target) : nullptr;
    // Without a registered target of the defender kind nothing is queued, but the entity has
    // already turned.
    if (!entity || !entity->Isa(ECT_DEFFENDER)) return;
    if (!SkillRow(start.skillId)) return;
    DoActivity(new CFightActivity(this, target, start.skillId, direction));
}

void CAttacher::_OnFightFailed(CDataParse& parse) {
    SAttackStart start;
    if (!ReadAttackStart(parse, start)) Log("short message", 102105);
}

// Reads three 64-bit values and six integers in message order; the reads whose result is dropped
// only step over fields. Nothing is reported or drawn until Failed has been asked.
void CAttacher::OnFightResult(CDataParse& parse) {
    parse.ReadINT_64();
    parse.ReadINT_64();
    const unsigned long long attacker = static_cast<unsigned long long>(parse.ReadINT_64());
    const int skillId = parse.ReadINT();
    parse.ReadINT();
    const int kind = parse.ReadINT();
    const int amount = parse.ReadINT();
    const int combo = parse.ReadINT();
    parse.ReadINT();
    if (parse.Failed()) {
        Log("short message", 102102);
        return;
    }

    const unsigned long long hero = _HeroID();
    // Without the test for 0, an attacker id of 0 would pass as the hero while no hero exists.
    const bool byHero = hero != 0 && hero == attacker;
    // The zone panel counts the hero's damage even when nothing is drawn.
    if (byHero) {
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
            CZoneDamage event(amount);
            bus->DispatchEvent(event);
        }
    }

    if (CLoadResource* loader = CLoadResource::GetInstance()) {
        std::string replaced;
        EReplaceType type = ERT_EFFECT;
        // This return ends the whole display, hit words included; the damage event is already out.
        if (loader->CheckReplaceRes(replaced, m_nEntityID, type)) return;
    }

    const SkillData_add* row = SkillRow(skillId);
    if (!row) {
        std::string path = "animation/effect/hit/9/";
        SEffectInfo info;
        EffectSettings(path, info);
        _PlayFightEffect(path, info);
    } else {
        const std::string& sound = row->strKept66;
        if (!sound.empty() && byHero && !ClientSwitch(CLIENT_SOUND_OFF)) {
            if (CSystemSetting* setting = CSystemSetting::GetInstance())
                engine::AudioEngine::getInstance()->playEffect(setting->getSkillSound(sound));
        }
        // These switches leave the method, so they hide the hit words as well as the effects. The
        // sound has been handled before them, and a skill without a table row does not come
        // through here.
        if (ClientSwitch(CLIENT_HIDE_SKILL_EFFECT)) return;
        if (ClientSwitch(CLIENT_HIDE_PLAYER) && !byHero) return;
        if (ClientSwitch(CLIENT_HIDE_MONSTER) && ClassType() == ECT_MONSTER) return;

        const std::string& text = row->strHitEffect;
        size_t begin = 0;
        // Walks the comma-separated names: "fire,ice" gives "fire" with begin at 5, then "ice"
        // with begin at 9, past the end, which stops the loop. Empty names are skipped.
        while (begin < text.size()) {
            size_t comma = text.find(',', begin);
            if (comma == std::string::npos) comma = text.size();
            const std::string name = text.substr(begin, comma - begin);
            begin = comma + 1;
            if (name.empty()) continue;
            std::string path = "animation/effect/" + name + "/";
            std::string key = name;
            CLoadResource* loader = CLoadResource::GetInstance();
            // Path and key are replaced together, so that the settings looked up belong to the
            // effect that is played.
            if (!loader || !loader->HasResourceForKey(path)) {
                path = "animation/effect/hit/10/";
                key = "hit/10";
            }
            SEffectInfo info;
            EffectSettings(key, info);
            _PlayFightEffect(path, info);
        }
    }

    // Kinds 6 and 12 are sums, 2 + 4 and 4 + 8, and show the words of both parts. Combo words
    // appear only with kind 0, and a kind not listed, such as 3, shows none.
    switch (kind) {
    case 0:
        _ShowHitWords(EFRT_HURT, amount);
        if (combo != 0) _ShowHitWords(EFRT_COMBO, combo);
        break;
    case 1: _ShowHitWords(EFRT_DODGE, amount); break;
    case 2: _ShowHitWords(EFRT_JUMP, amount); break;
    case 4: _ShowHitWords(EFRT_CRIT, amount); break;
    case 6:
        _ShowHitWords(EFRT_CRIT, amount);
        _ShowHitWords(EFRT_JUMP, amount);
        break;
    case 8: _ShowHitWords(EFRT_WITHSTAND, amount); break;
    case 12:
        _ShowHitWords(EFRT_CRIT, amount);
        _ShowHitWords(EFRT_WITHSTAND, amount);
        break;
    default: break;
    }
}

void CAttacher::_PlayFightEffect(std::string& path, SEffectInfo& info) { CFightActivity::PlayEffect(path, m_nEntityID, info); }

void CAttacher::_ShowHitWords(EFightResultType type, int amount) { CreateBeHitWordsShow(type, amount); }

}  // namespace Dax
