/*
 * Loads three amulet tables into ordered maps and answers lookups on them. The constructor runs
 * Init, which reads each table through ReadRows: every row is parsed by its record class and
 * stored under an int key. The manager owns the records, and the lookups hand out plain pointers
 * that are valid until Destroy. Stages and skills are found by key, addition rows by their text
 * id.
 */
#include "Logic/ProtectLection/AmuletMgr.h"

#include <climits>
#include <memory>

#include "Config/CEquipment.h"
#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

// Indexed by EAMULET_Type, so the order must follow the values 0 to 2 of the enum.
const char* const kTableFiles[3] = {"d_amulet.res", "d_amulet_skill.res", "d_amulet_skill_add.res"};

template <class T>
T* As(IProtectLectionBase* source) {
    return source ? dynamic_cast<T*>(source) : nullptr;
}

template <class Record>
void ReadRows(SAmuletTempletDataOfSingleType& slot, EAMULET_Type type) {
    CTableReader table;
    // A table that can't be opened leaves its slot as it was, and lookups in an empty slot simply
    // find nothing.
    if (table.Open(STableFile(kTableFiles[type])) != CTableReader::kReady) return;
    slot.eType = type;
    slot.nCount = table.RowCount();
    int row = 0;
    LoadTableRows<Record>(
        table,
        [&row, type](CDataParse& in, Record& record) {
            record.Init(in);
            // Rows of this table have a text id and no number of their own, so the running index
            // becomes the map key. It has to be set after Init and before the record is stored.
            if (type == EAMULET_SKILL_ADD) record.SetAmuletID(row);
            ++row;
        },
        [&slot](std::unique_ptr<Record> record) {
            const int key = record->GetAmuletID();
            // The map takes over the pointer only if the key was new. For a duplicate key the
            // first row stays and the unique_ptr deletes the later one, so nCount may be larger
            // than the number of records.
            if (slot.records.emplace(key, record.get()).second) record.release();
        });
}

}  // namespace

int GetFightPowerFactor(EPlayerAttributes attr) { return CEquipment::FightPowerFactor(attr); }

// ---- records ----

int CAmulet::Init(CDataParse& in) {
    // Built once and reused for all rows. The listed columns are the text ones and must agree with
    // the row.S calls below; column numbers start at 1.
    static const std::string kinds = ColumnKinds(33, {4, 5, 6, 7, 8, 14});
    CTableRow row;
    row.Read(in, kinds);
    amulet_id = row.I(1);
    layer = row.I(2);
    star = row.I(3);
    name = row.S(4);
    for (int i = 0; i < 4; ++i) extra_text[i] = row.S(5 + i);
    fight_power = row.I(9);
    skill_num = row.I(10);
    for (int i = 0; i < 3; ++i) extra_int1_3[i] = row.I(11 + i);
    need_item_str = row.S(14);
    need_money = row.I(15);
    for (int i = 0; i < 7; ++i) extra_int4_10[i] = row.I(16 + i);
    hp = row.I(23);
    attack = row.I(24);
    defence = row.I(25);
    crit = row.I(26);
    avoid = row.I(27);
    mp = row.I(28);
    sp = row.I(29);
    for (int i = 0; i < 3; ++i) extra_int11_13[i] = row.I(30 + i);
    maxstar = row.I(33);
    // A nonzero value from the table is taken as it is; only 0 has the power computed from the
    // attributes.
    if (fight_power == 0) {
        // Summed wide: table values near the ends of int must not wrap.
        const long long sum = static_cast<long long>(attack) * GetFightPowerFactor(EPA_ATTACK) +
                              static_cast<long long>(defence) * GetFightPowerFactor(EPA_DEFENCE) +
                              static_cast<long long>(crit) * GetFightPowerFactor(EPA_CRIT) +
                              static_cast<long long>(avoid) * GetFightPowerFactor(EPA_DODGE) +
                              static_cast<long long>(hp) * GetFightPowerFactor(EPA_MAXHP) +
                              static_cast<long long>(mp) * GetFightPowerFactor(EPA_MAXMP) +
                              static_cast<long long>(sp) * GetFightPowerFactor(EPA_MAXSP);
        // The weighted sum is divided by ten, dropping the fraction: 105 attack with a weight of 5
        // and nothing else gives 525 / 10 = 52.
        fight_power = ClampToInt(sum / 10);
    }
    return 1;
}

// Takes over all fields including the key, unlike CAmuletSkillAdd::Copy, which keeps its own.
// After a failed cast the record is unchanged.
int CAmulet::Copy(IProtectLectionBase* source) {
    CAmulet* from = As<CAmulet>(source);
    if (!from) return 0;
    *this = *from;
    return 1;
}

int CAmuletSkill::Init(CDataParse& in) {
    static const std::string kinds = ColumnKinds(10, {7, 8});
    CTableRow row;
    row.Read(in, kinds);
    amulet_id = row.I(1);
    skill_id = row.I(2);
    skill_level = row.I(3);
    for (int i = 0; i < 3; ++i) extra_int1_3[i] = row.I(4 + i);
    extra_text1 = row.S(7);
    fail_info = row.S(8);
    extra_int4 = row.I(9);
    coper = row.I(10);
    return 1;
}

int CAmuletSkill::Copy(IProtectLectionBase* source) {
    CAmuletSkill* from = As<CAmuletSkill>(source);
    if (!from) return 0;
    *this = *from;
    return 1;
}

int CAmuletSkillAdd::Init(CDataParse& in) {
    static const std::string kinds = ColumnKinds(4, {1});
    CTableRow row;
    row.Read(in, kinds);
    id = row.S(1);
    for (int i = 0; i < 3; ++i) extra_int1_3[i] = row.I(2 + i);
    return 1;
}

int CAmuletSkillAdd::Copy(IProtectLectionBase* source) {
    CAmuletSkillAdd* from = As<CAmuletSkillAdd>(source);
    if (!from) return 0;
    // The row index stays this record's own.
    id = from->id;
    for (int i = 0; i < 3; ++i) extra_int1_3[i] = from->extra_int1_3[i];
    return 1;
}

// ---- manager ----

CAmuletMgr::CAmuletMgr() { Init(); }

CAmuletMgr::~CAmuletMgr() { Destroy(); }

// Running it again without Destroy refreshes nothing already loaded: existing keys win and the
// newly read rows are discarded.
int CAmuletMgr::Init() {
    ReadResdData(EAMULET_AMULET);
    ReadResdData(EAMULET_SKILL);
    ReadResdData(EAMULET_SKILL_ADD);
    return 1;
}

void CAmuletMgr::ReadResdData(EAMULET_Type type) {
    switch (type) {
        case EAMULET_AMULET: ReadRows<CAmulet>(m_slots[type], type); break;
        case EAMULET_SKILL: ReadRows<CAmuletSkill>(m_slots[type], type); break;
        case EAMULET_SKILL_ADD: ReadRows<CAmuletSkillAdd>(m_slots[type], type); break;
        default: break;
    }
}

// The new record isn't entered in any slot, so the caller has to delete it.
IProtectLectionBase* CAmuletMgr::NewTempEntity(EAMULET_Type type) {
    switch (type) {
        case EAMULET_AMULET: return new CAmulet();
        case EAMULET_SKILL: return new CAmuletSkill();
        case EAMULET_SKILL_ADD: return new CAmuletSkillAdd();
        default: return nullptr;
    }
}

IProtectLectionBase* CAmuletMgr::GetAmuletObj(EAMULET_Type type, int key) const {
    if (type != EAMULET_AMULET && type != EAMULET_SKILL) return nullptr;
    auto it = m_slots[type].records.find(key);
    return it == m_slots[type].records.end() ? nullptr : it->second;
}

// The map is keyed by row index, so this is a linear search; if a text id occurs twice, the
// earlier row is returned.
IProtectLectionBase* CAmuletMgr::GetAmuletObj(EAMULET_Type type, const std::string& id) const {
    if (type != EAMULET_SKILL_ADD) return nullptr;
    for (const auto& entry : m_slots[type].records) {
        CAmuletSkillAdd* add = As<CAmuletSkillAdd>(entry.second);
        if (add && add->get_id() == id) return add;
    }
    return nullptr;
}

// Linear search in ascending key order: if two books teach the same skill and level, the one with
// the lower item id is found.
IProtectLectionBase* CAmuletMgr::GetAmuletObjBySkillID(int skillId, int level) const {
    for (const auto& entry : m_slots[EAMULET_SKILL].records) {
        CAmuletSkill* skill = As<CAmuletSkill>(entry.second);
        if (skill && skill->get_skill_id() == skillId && skill->get_skill_level() == level) return skill;
    }
    return nullptr;
}

// For id 35 the next layer is 35 / 10 + 1 = 4. If stage 40 exists and the highest star in layer 4
// is 9, the result is 49.
int CAmuletMgr::GetNextFullAmulet(int amuletId) const {
    const long long nextLayer = amuletId / 10 + 1LL;
    // Near the end of the range the next id doesn't fit an int: 2147483647 leads to 2147483650,
    // and the argument is returned before the cast below.
    if (nextLayer * 10 > INT_MAX || nextLayer * 10 < INT_MIN) return amuletId;
    if (!GetAmuletObj(EAMULET_AMULET, static_cast<int>(nextLayer * 10))) return amuletId;
    int best = 0;
    for (const auto& entry : m_slots[EAMULET_AMULET].records) {
        CAmulet* amulet = As<CAmulet>(entry.second);
        if (amulet && amulet->get_layer() == nextLayer && amulet->get_star() > best) best = amulet->get_star();
    }
    return ClampToInt(nextLayer * 10 + best);
}

// Deletes the records and marks the slots as destroyed, after which pointers from earlier lookups
// dangle. Empty slots are skipped, so the destructor may run it again after an explicit call.
void CAmuletMgr::Destroy() {
    for (SAmuletTempletDataOfSingleType& slot : m_slots) {
        if (slot.records.empty()) continue;
        for (auto& entry : slot.records) delete entry.second;
        slot.records.clear();
        slot.nCount = 0;
        slot.eType = EAMULET_NONE;
    }
}

}  // namespace Dax
