#pragma once
// The showcase: a scripted demonstration fight on map 42101 with its own hero,
// boss, configured monsters, entity registry, map and UI hub object. Nothing in
// the client starts it: whoever calls Create owns it, feeds it frames, client
// messages and touches like a world, and deletes it once it has posted 10075 and
// 10074. Main thread only.

#include <map>
#include <string>
#include <vector>

#include "Eneity/PathSeek.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "ShowObject/COtherShow.h"

namespace engine {
class Action;
class Event;
class Label;
class Sprite;
class Touch;
} // namespace engine

class COneAnimationShow;
class Event;

namespace Dax {

class CButton;
class CGameUILogic;
class CMonster;
class CWidget;
class CWidgetForm;
class GameMap;

enum EExhibit {
    EXHIBIT_INTRO = 0,
    EXHIBIT_SKILL = 1,
    EXHIBIT_JUMP = 2,
    EXHIBIT_BOSS = 3,
    EXHIBIT_NLD = 4,
    EXHIBIT_OVER = 5,
};

// One attack group: the monsters the hero wipes out with one skill.
struct SSkillAttack {
    std::vector<CMonster*> vecMonster;  // not owned
    int nSkillId = 0;
    PathSeek::EDirection eDir = PathSeek::EDirection_None;
};

// One configured monster.
struct SMonsterCreate {
    int nTempleteId = 0;
    PathSeek::Position pos;
    PathSeek::EDirection eDir = PathSeek::EDirection_None;
    int nSpeed = 0;
    int nGroup = 0;
};

class CExhibit : public CEventDispatcher
{
public:
    typedef std::map<int, SSkillAttack*> SkillAttackMap;
    typedef std::vector<SMonsterCreate*> MonsterCreateList;

    static const char* const kConfigFile;
    static const int kMapId = 42101;
    static const int kBossTemplate = 430;
    static const int kFinalTemplate = 330;
    static const int kFirstStoryText = 108410001;
    static const int kExitText = 108410019;

    // Null when the set-up fails; what it had built is taken down again.
    static CExhibit* Create();

    ~CExhibit() override;
    virtual void Destroy();
    virtual void Update(float dt);
    virtual void MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event);
    void ccTouchMoved(engine::Touch* touch, engine::Event* event);
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event);

    bool Inite();
    bool ReadConfig();
    CMonster* CreateMonster(int nTempleteId, PathSeek::Position pos, PathSeek::EDirection eDir, int nSpeed);
    void CreateMonster();
    void SetExhibitState(EExhibit state) { m_eExhibitState = state; }

    void OnExitBtnClicked(CWidget* widget);
    void AttackOnece(Event& event);
    void MonsterAttackOnece(Event& event);

    // ---- the script ----
    void DoExhibitIntro(float dt);
    void DoExhibitSkill(float dt);
    void DoExhibitJump(float dt);
    void DoExhibitBoss(float dt);
    void DoExhibitNLD(float dt);
    void DoExhibitOver(float dt);
    void IniteExhibitSkill();
    void UseSkillAttack();

    // ---- the presentation ----
    void ShowStory(const std::string& text);
    void RemoveStory(bool all);
    void ShowCurtain();
    void RemoveCurtain(bool now);
    void StoryOver();
    void RemoveStoryOver2();
    void RemoveStoryOver();
    void ShowHero();
    void RemoveHero();
    void CreateShow();
    void RemoveShow();
    void CreateNLDShow();
    void RemoveNLDShow();
    void CreateSkillShow();
    void RemoveSkillShow();

    // ---- what the owner (and a test) may read ----
    EExhibit GetExhibitState() const { return m_eExhibitState; }
    int GetStep() const { return m_nStep; }
    int GetJumpStep() const { return m_nJumpStep; }
    int GetShieldStep() const { return m_nShieldStep; }
    int GetSkillGroup() const { return m_nSkillGroup; }
    bool IsSkillCasting() const { return m_bSkillCasting; }
    unsigned char GetTouchTarget() const { return m_nTouchTarget; }
    CMonster* GetBoss() const { return m_pBoss; }
    CMonster* GetFinalMonster() const { return m_pFinalMonster; }
    CMonster* GetSpeakMonster() const { return m_pSpeakMonster; }
    const SkillAttackMap& GetSkillAttacks() const { return m_mapSkillAttack; }
    const MonsterCreateList& GetMonsterCreates() const { return m_vecMonsterCreate; }
    CGameUILogic* GetGameUILogic() const { return m_pGameUILogic; }
    CWidgetForm* GetExitForm() const { return m_pExitForm; }
    size_t GetStoryCount() const { return m_vecStoryAction.size(); }
    engine::Sprite* GetManSprite() const { return m_pManSprite; }
    engine::Sprite* GetTopCurtain() const { return m_pTopCurtain; }
    engine::Sprite* GetBottomCurtain() const { return m_pBottomCurtain; }
    engine::Label* GetEndLabel() const { return m_pEndLabel; }
    // Null once the scene manager has deleted the hand (at the end of its animation).
    CAniOtherShow* GetPointerShow() const { return m_pPointerShow.get(); }
    COneAnimationShow* GetShieldShow() const { return m_pShieldShow; }
    COneAnimationShow* GetSkillShow() const { return m_pSkillShow; }
    unsigned long long GetBuffInstId() const { return m_nBuffInstId; }

    // The process-wide values of the script.
    static float GetStepTime() { return s_fStepTime; }
    static int GetNextEntityId() { return s_nEntityId; }
    static int GetNextStoryTextId() { return s_nStoryTextId; }

    static const char* const kPointerKey;
    static const char* const kShieldForm;
    static const char* const kSkillGridForm;

private:
    CExhibit();
    CExhibit(const CExhibit&) = delete;
    CExhibit& operator=(const CExhibit&) = delete;

    // What Inite built, so that the tear-down undoes that and nothing more.
    struct SBuilt {
        bool map = false;
        bool registry = false;
        bool templates = false;
        bool jumpLogic = false;
        bool autoRules = false;
        bool hero = false;
        bool worldState = false;
        bool sheets = false;
    };

    // One half-second step is due: the sum of dt passed 0.5.
    bool _StepDue(float dt);
    static unsigned long long _NextInstanceId();
    void _SlideGesture(engine::Touch* touch);
    void _HandOver(engine::Touch* touch, engine::Event* event, bool wasDragging);
    void _PostEnd();
    COneAnimationShow* _CreateButtonShow(const char* key, const char* folder, const char* formName,
                                         const char* imageName, float dx, float dy);
    static void _RemoveButtonShow(COneAnimationShow*& show, const char* formName);

    EExhibit m_eExhibitState;
    unsigned char m_nTouchTarget;
    int m_nStep;
    CWidgetForm* m_pExitForm;
    CButton* m_pExitBtn;
    CMonster* m_pBoss;
    CMonster* m_pFinalMonster;
    CMonster* m_pSpeakMonster;
    MonsterCreateList m_vecMonsterCreate;
    SkillAttackMap m_mapSkillAttack;
    int m_nSkillGroup;
    bool m_bSkillCasting;
    CGameUILogic* m_pGameUILogic;
    std::vector<engine::Action*> m_vecStoryAction;
    engine::Sprite* m_pBackdrop;
    engine::Sprite* m_pManSprite;
    engine::Sprite* m_pWomanSprite;
    engine::Sprite* m_pTopCurtain;
    engine::Sprite* m_pBottomCurtain;
    unsigned long long m_nBuffInstId;
    engine::Label* m_pEndLabel;
    int m_nJumpStep;
    float m_fJumpTime;
    engine::Vec2 m_ptTouchBegan;
    ShowHandle<CAniOtherShow> m_pPointerShow;
    int m_nShieldStep;
    COneAnimationShow* m_pShieldShow;
    COneAnimationShow* m_pSkillShow;

    GameMap* m_pMap;
    SBuilt m_built;

    static float s_fStepTime;
    static int s_nEntityId;
    static float s_fStoryTime;
    static int s_nStoryTextId;
    static bool s_bHeroShown;
};

} // namespace Dax
