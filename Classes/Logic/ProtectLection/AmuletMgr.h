#pragma once
// The amulet's templates: the stages ("res/d_amulet.res"), the skill levels taught by
// skill books ("res/d_amulet_skill.res") and the skill addition rows
// ("res/d_amulet_skill_add.res"), each read once into its own ordered map. The amulet
// logic owns the manager; the panels and the tips read the records through it.

#include <map>
#include <string>

// The attribute kinds come with the equipment, whose fight-power weights these are.
#include "Config/CEquipment.h"

namespace Dax {

class CDataParse;

enum EAMULET_Type {
    EAMULET_AMULET = 0,
    EAMULET_SKILL = 1,
    EAMULET_SKILL_ADD = 2,
    EAMULET_NONE = 3,  // a slot whose records were destroyed
};

// The weight of one attribute point in fight power.
int GetFightPowerFactor(EPlayerAttributes attr);

class IProtectLectionBase {
public:
    virtual ~IProtectLectionBase() {}
    // Reads one table row; 1.
    virtual int Init(CDataParse& in) = 0;
    // 0 for a null source or one of another class.
    virtual int Copy(IProtectLectionBase* source) = 0;
    virtual EAMULET_Type ClassType() const = 0;
    virtual bool Isa(EAMULET_Type type) const = 0;

    int GetAmuletID() const { return amulet_id; }
    void SetAmuletID(int id) { amulet_id = id; }

protected:
    int amulet_id = 0;
};

// One amulet stage: id = layer x 10 + star.
class CAmulet : public IProtectLectionBase {
public:
    int Init(CDataParse& in) override;
    int Copy(IProtectLectionBase* source) override;
    EAMULET_Type ClassType() const override { return EAMULET_AMULET; }
    bool Isa(EAMULET_Type type) const override { return type == EAMULET_AMULET; }

    int get_layer() const { return layer; }
    int get_star() const { return star; }
    std::string get_name() const { return name; }
    int get_fight_power() const { return fight_power; }
    int get_skill_num() const { return skill_num; }
    std::string get_need_item_str() const { return need_item_str; }
    int get_need_money() const { return need_money; }
    int get_hp() const { return hp; }
    int get_attack() const { return attack; }
    int get_defence() const { return defence; }
    int get_crit() const { return crit; }
    int get_avoid() const { return avoid; }
    int get_mp() const { return mp; }
    int get_sp() const { return sp; }
    int get_maxstar() const { return maxstar; }

private:
    int layer = 0;
    int star = 0;
    std::string name;
    std::string extra_text[4];
    int fight_power = 0;
    int skill_num = 0;
    int extra_int1_3[3] = {};
    std::string need_item_str;
    int need_money = 0;
    int extra_int4_10[7] = {};
    int hp = 0;
    int attack = 0;
    int defence = 0;
    int crit = 0;
    int avoid = 0;
    int mp = 0;
    int sp = 0;
    int extra_int11_13[3] = {};
    int maxstar = 0;
};

// One amulet skill level; the key is the item template id of the book that teaches it.
class CAmuletSkill : public IProtectLectionBase {
public:
    int Init(CDataParse& in) override;
    int Copy(IProtectLectionBase* source) override;
    EAMULET_Type ClassType() const override { return EAMULET_SKILL; }
    bool Isa(EAMULET_Type type) const override { return type == EAMULET_SKILL; }

    int get_item_id() const { return amulet_id; }
    int get_skill_id() const { return skill_id; }
    int get_skill_level() const { return skill_level; }
    std::string get_fail_info() const { return fail_info; }
    int get_coper() const { return coper; }

private:
    int skill_id = 0;
    int skill_level = 0;
    int extra_int1_3[3] = {};
    std::string extra_text1;
    std::string fail_info;
    int extra_int4 = 0;
    int coper = 0;
};

// One row of the skill addition table; the key is the row's 0-based index.
class CAmuletSkillAdd : public IProtectLectionBase {
public:
    int Init(CDataParse& in) override;
    int Copy(IProtectLectionBase* source) override;
    EAMULET_Type ClassType() const override { return EAMULET_SKILL_ADD; }
    bool Isa(EAMULET_Type type) const override { return type == EAMULET_SKILL_ADD; }

    std::string get_id() const { return id; }

private:
    std::string id;
    int extra_int1_3[3] = {};
};

struct SAmuletTempletDataOfSingleType {
    std::map<int, IProtectLectionBase*> records;  // owned
    int nCount = 0;                               // the header's row count once read
    EAMULET_Type eType = EAMULET_AMULET;
};

class CAmuletMgr {
public:
    // Reads the three tables.
    CAmuletMgr();
    ~CAmuletMgr();

    int Init();
    void ReadResdData(EAMULET_Type type);
    static IProtectLectionBase* NewTempEntity(EAMULET_Type type);
    // Kinds 0 and 1 by key; any other kind null.
    IProtectLectionBase* GetAmuletObj(EAMULET_Type type, int key) const;
    // Kind 2 only, by its text key.
    IProtectLectionBase* GetAmuletObj(EAMULET_Type type, const std::string& id) const;
    IProtectLectionBase* GetAmuletObjBySkillID(int skillId, int level) const;
    // The highest stage of the layer after the given amulet's; the argument itself when
    // that layer has no star-0 stage.
    int GetNextFullAmulet(int amuletId) const;
    void Destroy();

    const SAmuletTempletDataOfSingleType* GetSlot(EAMULET_Type type) const {
        return type >= EAMULET_AMULET && type <= EAMULET_SKILL_ADD ? &m_slots[type] : nullptr;
    }

private:
    CAmuletMgr(const CAmuletMgr&) = delete;
    CAmuletMgr& operator=(const CAmuletMgr&) = delete;

    SAmuletTempletDataOfSingleType m_slots[3];
};

}  // namespace Dax
