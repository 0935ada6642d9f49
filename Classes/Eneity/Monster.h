#pragma once
// A monster on the map: a fighter whose name, look and base attributes come
// from its row of "res/d_monster.res" and whose live state follows the appear
// record and the messages of module 114. It dies by its type (feigning death,
// knocked back or falling in place), asks the world to remove it after a
// delay, shows its look, foot circle and one speech bubble at a time, and
// offers three demonstration-fight operations that need no server. Main
// thread only.

#include <functional>
#include <string>
#include <vector>

#include "Eneity/Attacher.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

template <class Owner>
class CMsgRoutes;

namespace Dax {

class CDataParse;

class CMonster : public CAttacher {
public:
    typedef std::vector<std::string> StringList;
    // A non-negative draw in place of the monsters' own generator (tests script it).
    typedef std::function<long()> RandomSource;

    // What the banner rule needs of the guild feature, installed by the layer hooks.
    struct SGuildLinks {
        std::function<bool()> isChaQi;
        // False when the map has no banner record; else the owning guild.
        std::function<bool(int mapId, unsigned long long& ownerGuild)> flagOwner;
    };

    // States and actions of a monster's death.
    static constexpr EStateType kStateBeatBack = EStateType_BeatBack;
    static constexpr EStateType kStateFeignDeath = EStateType_FeignDeath;
    static constexpr EActionID kActionDying = static_cast<EActionID>(16);

    static const char* const kSpeakShowKey;
    static const char* const kBasicFootShowKey;

    CMonster();
    ~CMonster() override;

    bool InitTemplate(CDataParse& in) override;
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_MONSTER; }
    bool Isa(EClassType type) override { return type == ECT_MONSTER || CAttacher::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void CreateShowObject() override;
    void DestroyShowObject() override;
    void ChangeShow(int frame) override;
    void EnterMap() override;
    void LeaveMap() override;
    bool IsCanBeAttack() override;
    std::string GetHeadImage() override;

    int GetMonsterType() const { return m_nMonsterType; }
    int GetTableValue() const { return m_nTableValue; }
    bool GetIsInMiniMap() const { return m_nInMiniMap != 0; }
    // The template's map flag as read: 2 keeps the monster off the map panel.
    int GetMiniMapFlag() const { return m_nInMiniMap; }
    std::string GetActionStr() const { return m_strAction; }
    std::string GetHeadStr() const { return m_strHead; }
    std::string GetAttackStr() const { return m_strAttack; }
    std::string GetBeAttackStr() const { return m_strBeAttack; }
    std::string GetDeadStr() const { return m_strDead; }
    std::string GetBossRefreshTime() const { return m_strBossRefreshTime; }
    const std::string& GetTableText() const { return m_strTableText; }
    const StringList& GetTurnToInfo() const { return m_listTurnTo; }
    const StringList& GetSkillList() const { return m_listSkill; }
    float GetSpeakTimer() const { return m_fSpeakTimer; }
    engine::Label* GetZoneNameLabel() const { return m_pZoneName; }

    // The attribute event on the monster's own dispatcher.
    void SendLocalMsg(int kind, int value, int max);
    // Client message 494: class type, then the id.
    void SendDeleteMsg();

    // The demonstration fights: chase the hero, take a skill's hit, die.
    void StartFightEx(unsigned long long target);
    void BeAttackEx(int skill, int damage);
    void MonsterDeathEx(char kind, unsigned long long killer);

    // The folder of a look under "animation/monster/".
    static std::string GetMonsterActionPath(const std::string& action);
    // Animation number, mirror flag, play count and frame interval of an action and facing.
    static void ChooseAnimation(int action, PathSeek::EDirection facing, int& number, bool& mirrored, int& loops,
                                float& interval);

    void _MonsterDead(char kind, unsigned long long killer);
    bool _MonsterRelive(CDataParse& parse);
    int _GetBeAttacBackRate(unsigned long long killer);
    // min when min >= max, else min + draw % (max - min).
    int _CalcRandomNum(int min, int max);
    bool _IsRateSuccess(int rate);
    void _SetTurnToTypeInfo(int flags);
    // When the hero targets this monster: the target is cleared and kind 5 raised.
    void _ClearHeroTarget();
    // Anything but an array of objects leaves the list as it was.
    void _ParseSkillList(const std::string& text);

    // Null restores the monsters' own generator.
    static void SetRandomSource(RandomSource source);
    static void SetGuildLinks(const SGuildLinks& links);

protected:
    // A reader positioned at an appear record; false (the rest dropped) when it is cut short.
    bool _ReadRecord(CDataParse& record);
    void _Die(char kind, unsigned long long killer, bool demonstration);
    void _MonsterSpeak(const std::string& text);
    bool _OtherMonsterIsSpeaking();
    void _AddSpeakShow(const std::string& text, const std::string& picture);
    void _RemoveSpeakShow();
    void _ShowBasicFootCircle();
    void _SetHead(const std::string& head);
    void _PlayHitKey(const std::string& key);
    static const CMsgRoutes<CMonster>& Routes();
    void _OnAttrMsg(unsigned int id, const void* payload, unsigned int length);
    void _OnDeathMsg(const void* payload, unsigned int length);
    void _OnReliveMsg(const void* payload, unsigned int length);
    void _OnSpeakMsg(const void* payload, unsigned int length);

    int m_nMonsterType = 1;
    int m_nTableValue = 3;
    int m_nInMiniMap = 1;
    std::string m_strAction;
    std::string m_strHead;
    std::string m_strAttack;
    std::string m_strBeAttack;
    std::string m_strDead;
    std::string m_strBossRefreshTime;
    StringList m_listTurnTo;
    StringList m_listSkill;
    std::string m_strTableText;
    float m_fSpeakTimer = 4.0f;
    engine::Node* m_pSpeakBack = nullptr;
    engine::Node* m_pSpeakText = nullptr;
    engine::Label* m_pZoneName = nullptr;
};

}  // namespace Dax
