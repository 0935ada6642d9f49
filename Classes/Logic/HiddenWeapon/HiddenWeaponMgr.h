#pragma once
// The hidden weapon's tables: the stages ("res/d_hiddenweapon.res", 25 columns, key the
// layer), the skill books ("res/d_hiddenweapon_skill.res", 6 columns, key the row number)
// and the stage attributes ("res/d_hiddenweapon_attr.res", 9 columns, key the layer).
// The first row of a key wins. The hidden-weapon logic owns the one store.

#include <map>
#include <memory>
#include <string>

namespace Dax {

class CDataParse;

enum EHIDDENWEAPON_Type {
    EHIDDENWEAPON_WEAPON = 0,
    EHIDDENWEAPON_SKILL = 1,
    EHIDDENWEAPON_ATTR = 2,
    EHIDDENWEAPON_EMPTIED = 3,  // a store emptied by Destroy
};

class IHiddenWeaponsBase {
public:
    virtual ~IHiddenWeaponsBase() {}
    virtual bool Init(CDataParse& in) = 0;
    virtual int ClassType() const = 0;
    virtual bool Isa(int type) const = 0;
    int GetHIDDENWEAPONID() const { return m_nKey; }

protected:
    int m_nKey = 0;
};

// One stage row; every column is read so the row stays aligned with the file.
class CHiddenWeapon : public IHiddenWeaponsBase {
public:
    bool Init(CDataParse& in) override;
    int ClassType() const override { return EHIDDENWEAPON_WEAPON; }
    bool Isa(int type) const override { return type == EHIDDENWEAPON_WEAPON; }

    std::string get_d_name() const { return m_strName; }
    int get_d_need_money() const { return m_nNeedMoney; }
    int get_d_need_modelid() const { return m_nNeedModelId; }
    int get_d_item_num() const { return m_nItemNum; }
    int get_d_blessnum_limit() const { return m_nBlessLimit; }
    int get_d_throw_times() const { return m_nThrowTimes; }

private:
    std::string m_strName;     // 2
    std::string m_strCol3;
    int m_nCol4to7[4] = {};
    int m_nNeedMoney = 0;      // 8
    int m_nNeedModelId = 0;    // 9
    int m_nItemNum = 0;        // 10
    int m_nCol11to13[3] = {};
    std::string m_strCol14;
    int m_nCol15to16[2] = {};
    int m_nBlessLimit = 0;     // 17
    std::string m_strCol18to20[3];
    int m_nCol21to24[4] = {};
    int m_nThrowTimes = 0;     // 25
};

class CHiddenWeapon_Attr : public IHiddenWeaponsBase {
public:
    bool Init(CDataParse& in) override;
    int ClassType() const override { return EHIDDENWEAPON_ATTR; }
    bool Isa(int type) const override { return type == EHIDDENWEAPON_ATTR; }

    int get_d_attack() const { return m_nAttr[0]; }
    int get_d_defence() const { return m_nAttr[1]; }
    int get_d_critical() const { return m_nAttr[2]; }
    int get_d_doge() const { return m_nAttr[3]; }
    int get_d_hp() const { return m_nAttr[4]; }
    int get_d_mp() const { return m_nAttr[5]; }
    int get_d_sp() const { return m_nAttr[6]; }
    int get_d_attack_speed() const { return m_nAttr[7]; }

private:
    int m_nAttr[8] = {};
};

class CHiddenWeapon_Skill : public IHiddenWeaponsBase {
public:
    bool Init(CDataParse& in) override;
    int ClassType() const override { return EHIDDENWEAPON_SKILL; }
    bool Isa(int type) const override { return type == EHIDDENWEAPON_SKILL; }

    std::string GetSkillID() const { return m_strSkill; }
    // The skill id, the first number of the skill key; 0 when the key does not start with one.
    int GetSkillNumber() const;
    int GetNeed_Level() const { return m_nNeedLevel; }
    int GetReduce_Times() const { return m_nReduceTimes; }
    int GetItem_ID() const { return m_nItemId; }
    void SetHiddenWeaponID(int key) { m_nKey = key; }

private:
    std::string m_strSkill;  // "skill_level"
    int m_nNeedLevel = 0;
    int m_nReduceTimes = 0;
    int m_nCol4 = 0, m_nCol5 = 0;
    int m_nItemId = 0;
};

struct SHiddenWeaponTempletDataOfSingleType {
    std::map<int, std::unique_ptr<IHiddenWeaponsBase>> m_mapTemplet;
    int m_nCount = 0;  // as the table announced it
    int m_eType = 0;   // the store's type once loaded, 3 once emptied
};

class CHiddenWeaponMgr {
public:
    enum { kTypes = 3 };

    CHiddenWeaponMgr();
    virtual ~CHiddenWeaponMgr();

    bool Init();
    void ReadResdData(int type);
    // A new empty row of the type; null (logged) outside 0-2.
    IHiddenWeaponsBase* NewTempEntity(int type) const;

    // The stage (0) or attribute (2) row of a key; skill-book rows are never found by key.
    IHiddenWeaponsBase* GetAmuletObj(int type, int key) const;
    // The first skill-book row of a skill key text; null for any other type.
    IHiddenWeaponsBase* GetAmuletObj(int type, const std::string& key) const;
    // Book item -> skill id; 0 when none.
    int GetSkillID(int itemId) const;
    // Skill id -> book item; 0 when none.
    int GetItemID(int skillId) const;
    // Skill id -> the HUD reduction of its book; 0 when none.
    int GetAmuletObjBySkillID(int skillId) const;
    // Book item -> the level it needs; 0 when none.
    int GetNeed_LevelBySkillID(int itemId) const;

    void Destroy();
    const SHiddenWeaponTempletDataOfSingleType* GetStore(int type) const;

private:
    CHiddenWeaponMgr(const CHiddenWeaponMgr&) = delete;
    CHiddenWeaponMgr& operator=(const CHiddenWeaponMgr&) = delete;

    SHiddenWeaponTempletDataOfSingleType m_stores[kTypes];
};

}  // namespace Dax
