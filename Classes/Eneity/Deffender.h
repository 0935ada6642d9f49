#pragma once
// Everything on the map that can be attacked or carry buffs: the fight
// attributes with their clamps, the buff list kept in step with module 113, the
// debuff icon row over the figure, and a dispatcher of its own on which buff
// changes are raised. Main thread only.

#include <ctime>
#include <list>
#include <map>
#include <string>

#include "Eneity/EPlayerAttributes.h"
#include "Eneity/Entity.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "Utility/SkillBuffInfo.h"

namespace engine {
class Action;
class Sprite;
class SpriteBatch;
}  // namespace engine

class COtherShow;

namespace Dax {

// Kind of the hit words of a fight result.
enum EFightResultType {
    EFRT_CRIT = 0,
    EFRT_DODGE = 1,
    EFRT_JUMP = 2,
    EFRT_WITHSTAND = 3,
    EFRT_HURT = 4,
    EFRT_COMBO = 5,
};

class CDeffender : public CEntity, public CEventDispatcher {
public:
    typedef std::list<SBuffInfo> BuffList;

    // Buffs whose value the client asks for every 3 s of frame time.
    static const int kRefreshedBuffs[8];
    static constexpr float kValueRefreshSeconds = 3.0f;

    CDeffender();
    ~CDeffender() override;

    EClassType ClassType() override { return ECT_DEFFENDER; }
    bool Isa(EClassType type) override { return type == ECT_DEFFENDER || CEntity::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void OnTouched() override;

    virtual bool IsCanBeAttack() { return true; }
    virtual void SetBuffFlag(int flag) { m_nBuffFlag = flag; }
    virtual std::string GetHeadImage() { return std::string(); }
    // False, nothing changed, for an instance id already listed.
    virtual bool AddBuff(SBuffInfo& buff);
    virtual bool DelBuff(unsigned long long instanceId);
    virtual void _AddLevel(int d);
    virtual void _AddHP(int d);
    virtual void _AddMaxHP(int d);
    virtual void _SetHp(int v);
    virtual void _SetMaxHp(int v);
    virtual void _SetMp(int v);
    virtual void _SetMaxMp(int v);
    virtual void _SetSp(int v);
    virtual void _SetMaxSp(int v);
    virtual void _SetDefence(int v);
    virtual void _SetDodge(int v);

    void _AddMP(int d);
    void _AddSP(int d);
    void _AddMaxMP(int d);
    void _AddMaxSP(int d);
    void _AddDefence(int d);
    void _AddDodge(int d);
    void _SetPortraitID(int id);

    int GetPortraitID() const { return m_nPortraitID; }
    int GetHP() const { return m_nHP; }
    int GetMaxpHP() const { return m_nMaxHP; }
    int GetMP() const { return m_nMP; }
    int GetMaxMP() const { return m_nMaxMP; }
    int GetSP() const { return m_nSP; }
    int GetMaxSP() const { return m_nMaxSP; }
    int GetDefence() const { return m_nDefence; }
    int GetDodge() const { return m_nDodge; }
    unsigned char GetLevel() const { return m_nLevel; }
    int GetBuffFlag() const { return m_nBuffFlag; }
    BuffList& GetBuffList() { return m_listBuff; }

    SBuffInfo* GetBuff(unsigned long long instanceId);
    SBuffInfo* GetBuff(int templateId);
    bool IsHaveBuff(int templateId);

    // The debuff icons by buff instance id, and their row (null while none is shown).
    const std::map<unsigned long long, engine::Sprite*>& GetDebuffIcons() const { return m_mapDebuffIcon; }
    engine::SpriteBatch* GetDebuffRow() const { return m_pDebuffRow; }

    // Green words over the figure for a buff with words; older words still up rise out of the way.
    void CreateSkillWordsShow(const std::string& text);
    // Hit words of a fight result; kinds outside 0..5 show nothing.
    void CreateBeHitWordsShow(EFightResultType type, int amount);
    // Rise or fall of one of the hero's attributes; changes arriving together follow at half-second steps.
    void CreateAttrChangeShow(EPlayerAttributes id, int delta);
    // Speech bubble for duration milliseconds (0: until stopped); with pickOne one ";" entry at random.
    void StartSpeak(const std::string& text, float duration, bool pickOne);
    void StopSpeak();
    bool IsSpeaking() const { return m_bSpeaking; }
    int GetSpeakTime() const { return m_nSpeakTime; }

    // Dragon number 1..10 as one picture; null for any other number or a missing picture.
    static engine::SpriteBatch* _CreateDigit(int number);
    // Picture digits over "ui/textimage.pvr": kind 0 blood, 1 red, 2 countdown; null for other kinds.
    static engine::SpriteBatch* _CreateDigit(int value, int kind, bool withSign);
    // Drift target (design pixels) of the hit words made while the counter stood at counter.
    static engine::Vec2 GetBeHitWordsMoveTo(int counter);

protected:
    // Raises "DeffenderAttrChanged" on this entity: kind 1 HP, 2 MP, 3 SP, 4 level.
    void _RaiseAttrChanged(int kind, int value, int maximum);
    void _OnAddBuffMsg(CDataParse& parse);
    void _OnDelBuffMsg(CDataParse& parse);
    void _OnBuffValueMsg(CDataParse& parse);
    void _OnChangeBuffMsg(CDataParse& parse);
    // One 113202 for each held buff whose value the client follows (the 3 s refresh).
    void _AskBuffValues();
    void _AddDebuffIcon(const SBuffInfo& buff);
    void _DelDebuffIcon(unsigned long long instanceId);
    void _LayoutDebuffIcons();
    void _ReleaseDebuffRow();

    int m_nPortraitID = 0;
    int m_nHP = 0;
    int m_nMaxHP = 0;
    int m_nDefence = 0;
    int m_nDodge = 0;
    unsigned char m_nLevel = 0;
    int m_nMP = 0;
    int m_nMaxMP = 0;
    int m_nSP = 0;
    int m_nMaxSP = 0;
    int m_nBeHitWordsCount = 0;
    int m_nBuffFlag = 0;
    engine::SpriteBatch* m_pDebuffRow = nullptr;
    std::map<unsigned long long, engine::Sprite*> m_mapDebuffIcon;
    engine::Action* m_pLastSkillWordsAction = nullptr;
    COtherShow* m_pLastSkillWordsShow = nullptr;
    // Read by every frame's update: kept together, next to the mover's walk fields.
    BuffList m_listBuff;
    float m_fBuffValueTimer = kValueRefreshSeconds;
    int m_nSpeakTime = 0;
    time_t m_tLastSecond = 0;
    bool m_bSpeaking = false;
    // Set by an update that found no buffs and so did not read the clock.
    bool m_bClockIdle = false;
};

}  // namespace Dax
