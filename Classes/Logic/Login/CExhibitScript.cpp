// The showcase's six timed phases: captions, the skill demonstration on the
// configured groups, the two slide jumps, the boss fight with the skill grid, the
// inner-force shield and the closing scene.

#include "Logic/Login/CExhibit.h"

#include <cstdlib>

#include "Activity/FightActivity.h"
#include "Activity/MonsterFight.h"
#include "Activity/RoleNeiLiDunAct.h"
#include "Activity/StateActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Scene.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Length of one step on the shared step clock. The cues below are step numbers, so changing this
// stretches the skill, boss, shield and closing phases alike, while curtain slides and jump waits
// keep their own seconds.
const float kStepSeconds = 0.5f;
const float kJumpWait = 2.f;
// Inclusive bound: DoExhibitIntro still shows this id and stops at the one after it.
const int kLastStoryText = 108410005;
const int kGroupDamage = 800;
const int kBossSkill = 10002;
const int kBuffId = 90057;
const int kShieldMpCost = 200;
const int kShieldReach = 6;  // tiles, both ways
// Each id in kGridSlots is listed here too, so DoExhibitBoss binds skills the hero was given in
// IniteExhibitSkill. 10016 is learned but gets no slot.
const int kHeroSkills[] = {10001, 10003, 10011, 10016, 10002};
const struct {
    int skill, slot;
} kGridSlots[] = {{10002, 1}, {10003, 2}, {10011, 3}, {10001, 4}};
const PathSeek::Position kJumpTarget(74, 58);
const PathSeek::Position kClosingHeroTile(53, 71);
const float kClosingHeroX = 1337.f, kClosingHeroY = 1787.f;
const PathSeek::Position kFinalTile(48, 75);
const PathSeek::Position kFinalGoal(130, 75);
const int kFinalSpeed = 160;

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// A monster the showcase made may have been deleted by whoever runs the registry;
// its pointer is compared, never followed, until it is found there.
bool Live(const CMonster* monster)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    // Null and a missing registry both count as not live, so callers need no check of their own.
    if (!monster || !entities)
        return false;
    for (const CEntityManager::EntityMap::value_type& entry : entities->GetEntityChache())
        if (entry.second == monster)
            return true;
    return false;
}

// Reads the monster's state, so the pointer must have passed Live first. Beaten back and feigning
// death count as dead here, which keeps AttackOnece from hitting the boss in those states.
bool Dead(CMonster* monster)
{
    const EStateType state = monster->GetState();
    return state == EStateType_Dead || state == EStateType_BeatBack || state == EStateType_FeignDeath;
}

// A null speaker is skipped, so a phase can pass on a monster that Live no longer finds and the
// scene goes on without that line.
void Speak(CDeffender* who, int textId, float milliseconds)
{
    if (who)
        who->StartSpeak(UIText(textId), milliseconds, false);
}

} // namespace

bool CExhibit::_StepDue(float dt)
{
    s_fStepTime += dt;
    if (s_fStepTime <= kStepSeconds)
        return false;
    s_fStepTime = 0.f;
    ++m_nStep;
    return true;
}

// ---- intro ----

void CExhibit::DoExhibitIntro(float dt)
{
    s_fStoryTime += dt;
    if (s_fStoryTime >= 1.f) {
        if (s_nStoryTextId <= kLastStoryText) {
            ShowStory(UIText(s_nStoryTextId));
            ++s_nStoryTextId;
        }
        s_fStoryTime = 0.f;
    }
    // The flag is set whether or not ShowHero found its pictures, so a failure is not tried again
    // on the next frame.
    if (!s_bHeroShown) {
        ShowHero();
        s_bHeroShown = true;
    }
    // Taking away the last caption also switches the phase, which is why no state is set here.
    // Captions start about a second apart and run four seconds, so the list does not run empty
    // between two of them.
    RemoveStory(false);
}

// ---- skill demonstration ----

void CExhibit::IniteExhibitSkill()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    for (int skill : kHeroSkills) {
        SSkillInfo info;
        info.llInstanceId = _NextInstanceId();
        info.nSkillId = skill;
        info.nLevel = 1;
        hero->AddSkill(info);
    }
}

// Works in two beats, one per call: the first starts the cast on the current group, the next lands
// the hit on that group and moves m_nSkillGroup on. DoExhibitSkill can call it from step 13 to
// step 26, which makes 14 calls, enough for seven groups.
void CExhibit::UseSkillAttack()
{
    CRole* hero = CRole::GetInstance();
    SkillAttackMap::iterator found = m_mapSkillAttack.find(m_nSkillGroup);
    if (!hero || found == m_mapSkillAttack.end())
        return;
    SSkillAttack* group = found->second;
    if (m_bSkillCasting) {
        for (CMonster* monster : group->vecMonster) {
            if (!Live(monster))
                continue;
            // The death call follows the damage, so the group's fall does not depend on how much
            // health 800 points leave.
            monster->BeAttackEx(group->nSkillId, kGroupDamage);
            monster->MonsterDeathEx(1, hero->GetEntityID());
        }
        m_bSkillCasting = false;
        ++m_nSkillGroup;
        return;
    }
    if (group->vecMonster.empty())
        return;
    CMonster* first = group->vecMonster.front();
    if (!Live(first))
        return;
    hero->DoActivity(new CFightActivity(hero, first->GetEntityID(), group->nSkillId, group->eDir));
    hero->AppendActivity(new CStateActivity(hero, EStateType_Stand, EActionID_Stand));
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && !settings->getClientValue(CLIENT_SOUND_OFF))
        engine::AudioEngine::getInstance()->playEffect(settings->getSkillSound("10001"));
    m_bSkillCasting = true;
}

void CExhibit::DoExhibitSkill(float dt)
{
    if (!_StepDue(dt))
        return;
    CRole* hero = CRole::GetInstance();
    if (!hero) {
        m_eExhibitState = EXHIBIT_OVER;
        return;
    }
    // Looked up again on each step, since the monster can vanish between two cues.
    CMonster* speaker = Live(m_pSpeakMonster) ? m_pSpeakMonster : nullptr;
    switch (m_nStep) {
    case 1:
        IniteExhibitSkill();
        ShowCurtain();
        break;
    case 3: Speak(speaker, 108410006, 1500.f); break;
    case 6: Speak(hero, 108410007, 1500.f); break;
    case 9:
        Speak(speaker, 108410008, 1500.f);
        RemoveCurtain(false);
        break;
    case 12:
        if (CEntityManager* entities = CEntityManager::GetInstance()) {
            // Starting a chase touches no registry entry.
            for (CEntityManager::EntityMap::value_type& entry : entities->GetEntityChache()) {
                CEntity* entity = entry.second;
                // The registry also holds entities that are not monsters, so the class is checked
                // before the static cast.
                if (!entity || entity->ClassType() != ECT_MONSTER)
                    continue;
                CMonster* monster = static_cast<CMonster*>(entity);
                if (monster->GetTempleteId() == 320 || monster->GetTempleteId() == 280)
                    monster->StartFightEx(hero->GetEntityID());
            }
        }
        break;
    default: break;
    }
    if (m_nStep >= 13 && static_cast<int>(m_mapSkillAttack.size()) >= m_nSkillGroup)
        UseSkillAttack();
    // Step 26 comes a little over 13 seconds in. The count returns to 0 because DoExhibitBoss uses
    // the same member, and DoExhibitJump leaves it alone. LessenReferJump is matched by
    // AddReferJump at the second jump.
    if (m_nStep == 26) {
        m_eExhibitState = EXHIBIT_JUMP;
        hero->LessenReferJump();
        m_nStep = 0;
    }
}

// ---- slide jumps ----

void CExhibit::DoExhibitJump(float dt)
{
    // This phase does not use the step clock. The code here only moves m_nJumpStep from 1 to 2 and
    // from 3 to 4; at 0 and 2 it shows the pointer and waits for the value to be changed from
    // outside.
    CRole* hero = CRole::GetInstance();
    if (m_nJumpStep == 0 && !m_pPointerShow)
        CreateShow();
    if (m_nJumpStep == 1 && hero) {
        RemoveShow();
        hero->StartJump(kJumpTarget, false);
        m_nJumpStep = 2;
    }
    // Each time the wait passes two seconds the pointer is rebuilt at the hero's present position,
    // so it follows him to where the first jump ended.
    if (m_nJumpStep == 2) {
        m_fJumpTime += dt;
        if (m_fJumpTime > kJumpWait && hero) {
            CreateShow();
            m_fJumpTime = 0.f;
        }
    }
    if (m_nJumpStep == 3 && hero) {
        RemoveShow();
        hero->StartJump(kJumpTarget, false);
        hero->AddReferJump();
        m_nJumpStep = 4;
    }
    if (m_nJumpStep == 4) {
        m_fJumpTime += dt;
        if (m_fJumpTime > kJumpWait && hero) {
            // m_nStep is still 0 from the end of the skill phase, so the boss phase begins with
            // step 1.
            m_eExhibitState = EXHIBIT_BOSS;
            hero->SetDefaultSkillID(kBossSkill);
            ShowCurtain();
            m_fJumpTime = 0.f;
        }
    }
}

// ---- boss ----

void CExhibit::DoExhibitBoss(float dt)
{
    if (!_StepDue(dt))
        return;
    CRole* hero = CRole::GetInstance();
    CMonster* boss = Live(m_pBoss) ? m_pBoss : nullptr;
    // The fight needs both. m_nStep is kept, so the closing scene carries on from it: a boss gone
    // at step 10 makes the next closing step 11.
    if (!hero || !boss) {
        m_eExhibitState = EXHIBIT_OVER;
        return;
    }
    switch (m_nStep) {
    case 2: Speak(boss, 108410009, 2000.f); break;
    case 5:
        RemoveCurtain(false);
        // Step 21 makes the opposite two calls, about eight seconds later; keep the pairs balanced
        // when moving either.
        hero->LessenReferMove();
        hero->LessenReferJump();
        // The interface is created before CreateSkillShow, which finds its form by name. Without a
        // game UI the grid is left out, yet the boss still starts to fight.
        if (m_pGameUILogic) {
            m_pGameUILogic->CreateExhibitUI();
            for (const auto& slot : kGridSlots) {
                CShortCut shortcut;
                shortcut.nObjectId = slot.skill;
                shortcut.nSlot = slot.slot;
                shortcut.bAdd = true;
                hero->DispatchEvent(shortcut);
            }
            CDataBuff grid;
            grid.PushInt(1);
            SendMsg(MsgId::kExhibitSkillGrid, grid.GetData(), static_cast<unsigned int>(grid.GetLength()));
            CreateSkillShow();
        }
        boss->DoActivity(new CMonsterFight(1, boss));
        break;
    case 21: {
        SBuffInfo buff;
        buff.llInstanceId = _NextInstanceId();
        // Kept so that DoExhibitNLD can delete exactly this buff once the shield is used.
        m_nBuffInstId = buff.llInstanceId;
        buff.nBuffId = kBuffId;
        buff.nValue = -1;
        buff.dTime = -1.0;
        hero->AddBuff(buff);
        hero->SetBuffFlag(1);
        hero->AddReferMove();
        hero->AddReferJump();
        RemoveSkillShow();
        break;
    }
    case 23: Speak(boss, 108410010, 2000.f); break;
    case 26:
        Speak(hero, 108410011, 2000.f);
        CreateNLDShow();
        m_nStep = 0;
        m_eExhibitState = EXHIBIT_NLD;
        break;
    default: break;
    }
}

// Takes each cool-down event as one hit of 800 with kBossSkill, whichever skill raised it. Live
// must be tested before Dead, because Dead follows the pointer.
void CExhibit::AttackOnece(Event& event)
{
    if (event.name != CSkillCD::EventName || !Live(m_pBoss) || Dead(m_pBoss))
        return;
    m_pBoss->BeAttackEx(kBossSkill, kGroupDamage);
}

void CExhibit::MonsterAttackOnece(Event&)
{
}

// ---- shield ----

void CExhibit::DoExhibitNLD(float dt)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pBoss)
        return;
    if (m_nShieldStep == 1) {
        hero->DoActivity(new CRoleNeiLiDunAct(hero->GetEntityID()));
        hero->DelBuff(m_nBuffInstId);
        RemoveNLDShow();
        m_nShieldStep = 2;
    }
    // The order matters: until m_nShieldStep is 2, _StepDue is not called, so neither the clock
    // nor m_nStep moves while the player has yet to act.
    if (m_nShieldStep != 2 || !_StepDue(dt))
        return;
    CMonster* boss = Live(m_pBoss) ? m_pBoss : nullptr;
    if (m_nStep >= 1 && m_nStep <= 6) {
        // Both distances must be under 6: with the hero at column 60, a boss at 65 is hit and one
        // at 66 is not. The casts to int keep the difference signed for abs.
        if (boss && std::abs(static_cast<int>(boss->GetTileX()) - static_cast<int>(hero->GetTileX())) < kShieldReach &&
            std::abs(static_cast<int>(boss->GetTileY()) - static_cast<int>(hero->GetTileY())) < kShieldReach) {
            boss->BeAttackEx(kBossSkill, kGroupDamage);
            // Six steps can hit, so the shield costs at most 1200 MP and deals at most 4800
            // damage. The event goes out after the change, so a listener that reads the value gets
            // the new one.
            hero->_AddMP(-kShieldMpCost);
            CRoleAttrChanged changed;
            changed.nAttr = 6;
            hero->DispatchEvent(changed);
        }
    } else if (m_nStep == 7) {
        if (boss) {
            if (CNeiLiDunLogic* shield = CNeiLiDunLogic::GetInstance())
                shield->SetIsNeiLiDun(false);
            boss->MonsterDeathEx(1, hero->GetEntityID());
            // Cancelling comes first so that no running activity replaces the standing pose set
            // next.
            hero->CancelAllActivity();
            hero->SetState(EStateType_Stand);
            hero->SetActionID(EActionID_Stand, false);
        }
    } else if (m_nStep == 10) {
        if (m_pGameUILogic)
            m_pGameUILogic->DestoryExhibitUI();
        // The bars take one second to close, and step 12 follows just over a second later, so the
        // hero is moved behind a shut curtain.
        StoryOver();
    } else if (m_nStep == 12) {
        hero->SetTile(static_cast<unsigned short>(kClosingHeroTile.x), static_cast<unsigned short>(kClosingHeroTile.y),
                      true);
        hero->SetPixel(kClosingHeroX, kClosingHeroY);
        hero->SetDirection(PathSeek::EDirection_DownLeft);
        m_pFinalMonster = CreateMonster(kFinalTemplate, kFinalTile, PathSeek::EDirection_UpRight, kFinalSpeed);
        m_eExhibitState = EXHIBIT_OVER;
        // If the monster could not be made, the count stays at 12 and the closing scene resumes at
        // step 13: the curtain is not reopened, but the end is still reached at step 28.
        if (m_pFinalMonster) {
            m_nStep = 0;
            m_nShieldStep = 3;
        }
    }
}

// ---- closing scene ----

void CExhibit::DoExhibitOver(float dt)
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !_StepDue(dt))
        return;
    CMonster* last = Live(m_pFinalMonster) ? m_pFinalMonster : nullptr;
    switch (m_nStep) {
    case 1: RemoveStoryOver2(); break;
    case 6: Speak(last, 108410012, 1500.f); break;
    case 9: Speak(hero, 108410013, 1500.f); break;
    case 12: Speak(last, 108410017, 1500.f); break;
    case 16:
        if (last) {
            PathSeek::PathwayList way;
            PathSeek::PathwayList path;
            Seeker& seeker = Seeker::Inst();
            // A goal it cannot reach still takes it as near as the map allows.
            seeker.SeekPath(PathSeek::Position(last->GetTileX(), last->GetTileY()), kFinalGoal, &way, &path, 0, true,
                            nullptr);
            // A vanished monster skips the walk only; the later steps do not depend on it.
            last->StartMove(way);
        }
        break;
    case 20: StoryOver(); break;
    case 22:
        if (engine::Scene* scene = engine::Director::getInstance()->getRunningScene()) {
            // Drops a label left from before, so that m_pEndLabel refers to the one on the screen.
            if (m_pEndLabel) {
                m_pEndLabel->removeFromParentAndCleanup(true);
                m_pEndLabel = nullptr;
            }
            engine::Label* label = engine::Label::create(UIText(108410018), GetFontFormat(), PixelToPhysical(36.f));
            if (label) {
                label->setColor(engine::Color3B(255, 255, 0));
                label->setOpacity(0);
                label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
                const engine::Size& size = scene->getContentSize();
                label->setPosition(size.width / 2, size.height / 2);
                // One second of delay and one of fading leave the text fully visible for about a
                // second before step 28. The label is added to the scene after the bars, so it is
                // drawn over them.
                label->runAction(engine::Sequence::create(engine::Delay::create(1.f), engine::FadeIn::create(1.f)));
                scene->addChild(label);
                m_pEndLabel = label;
            }
        }
        break;
    case 28: _PostEnd(); break;
    default: break;
    }
}

} // namespace Dax
