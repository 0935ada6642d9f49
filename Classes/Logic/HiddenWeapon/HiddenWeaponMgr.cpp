/*
 * Loads three tables into one ordered map per row type and answers lookups from them. The
 * constructor reads each table through ReadResdData, where NewTempEntity picks the row class and
 * the row's Init reads its columns. Stages and attributes are found by their file key; skill books
 * are keyed by row number and found by walking the map and comparing fields. The maps own the
 * rows, so a pointer from GetAmuletObj is valid until Destroy.
 */
#include "Logic/HiddenWeapon/HiddenWeaponMgr.h"

#include <cstdio>
#include <new>

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {
const char* const kLog = "CHiddenWeaponMgr.log";
}

// Reads run in column order, 3 + 4 + 3 + 3 + 1 + 2 + 1 + 3 + 4 + 1 = 25, so a read added, dropped
// or moved here shifts the columns after it.
bool CHiddenWeapon::Init(CDataParse& in) {
    m_nKey = in.ReadINT();
    m_strName = in.ReadString();
    m_strCol3 = in.ReadString();
    for (int& v : m_nCol4to7) v = in.ReadINT();
    m_nNeedMoney = in.ReadINT();
    m_nNeedModelId = in.ReadINT();
    m_nItemNum = in.ReadINT();
    for (int& v : m_nCol11to13) v = in.ReadINT();
    m_strCol14 = in.ReadString();
    for (int& v : m_nCol15to16) v = in.ReadINT();
    m_nBlessLimit = in.ReadINT();
    for (std::string& s : m_strCol18to20) s = in.ReadString();
    for (int& v : m_nCol21to24) v = in.ReadINT();
    m_nThrowTimes = in.ReadINT();
    return true;
}

bool CHiddenWeapon_Attr::Init(CDataParse& in) {
    m_nKey = in.ReadINT();
    for (int& v : m_nAttr) v = in.ReadINT();
    return true;
}

// The first column is the skill text, not a key, so m_nKey stays 0 until ReadResdData sets the row
// number.
bool CHiddenWeapon_Skill::Init(CDataParse& in) {
    m_strSkill = in.ReadString();
    m_nNeedLevel = in.ReadINT();
    m_nReduceTimes = in.ReadINT();
    m_nCol4 = in.ReadINT();
    m_nCol5 = in.ReadINT();
    m_nItemId = in.ReadINT();
    return true;
}

int CHiddenWeapon_Skill::GetSkillNumber() const {
    int skill = 0, level = 0;
    // "7_2" gives 7 and the level is dropped; text that matches nothing leaves the 0 set above.
    std::sscanf(m_strSkill.c_str(), "%d_%d", &skill, &level);
    return skill;
}

CHiddenWeaponMgr::CHiddenWeaponMgr() { Init(); }

CHiddenWeaponMgr::~CHiddenWeaponMgr() { Destroy(); }

bool CHiddenWeaponMgr::Init() {
    ReadResdData(EHIDDENWEAPON_WEAPON);
    ReadResdData(EHIDDENWEAPON_SKILL);
    ReadResdData(EHIDDENWEAPON_ATTR);
    return true;
}

// The caller owns the returned row. The nothrow form makes a failed allocation come back as null,
// which ReadResdData tests.
IHiddenWeaponsBase* CHiddenWeaponMgr::NewTempEntity(int type) const {
    switch (type) {
        case EHIDDENWEAPON_WEAPON: return new (std::nothrow) CHiddenWeapon();
        case EHIDDENWEAPON_SKILL: return new (std::nothrow) CHiddenWeapon_Skill();
        case EHIDDENWEAPON_ATTR: return new (std::nothrow) CHiddenWeapon_Attr();
        default: ConfigLog(kLog, "CHiddenWeaponMgr::_NewTempEntity : eType error! eType = %d", type); return nullptr;
    }
}

void CHiddenWeaponMgr::ReadResdData(int type) {
    static const char* const names[kTypes] = {"d_hiddenweapon.res", "d_hiddenweapon_skill.res",
                                              "d_hiddenweapon_attr.res"};
    if (type < 0 || type >= kTypes) {
        ConfigLog(kLog, "暗器模板数据读取错误...");
        return;
    }
    STableFile file(names[type]);
    file.logFile = kLog;
    file.noPathText = file.openFailText = "暗器模资源文件打开失败        文件【" + file.RelativePath() + "】";
    CTableReader table;
    if (table.Open(file) != CTableReader::kReady) return;
    SHiddenWeaponTempletDataOfSingleType& store = m_stores[type];
    store.m_eType = type;
    // The announced count can exceed the map's size when the rows run out, loading stops early or
    // a key repeats.
    store.m_nCount = table.RowCount();
    // The loader stops at the end of the data: a count beyond the rows makes no rows of zeros.
    for (int i = 0; table.NextRow(); ++i) {
        std::unique_ptr<IHiddenWeaponsBase> row(TableRowAllocationAllowed() ? NewTempEntity(type) : nullptr);
        if (!row) {
            ConfigLog(kLog, "暗器数据模板空间申请失败    当前编号:【%d】    总编号【%d】", i, store.m_nCount);
            return;
        }
        row->Init(table.In());
        // The row just read is freed by its unique_ptr, and rows stored before it stay.
        if (!table.RowAdvanced()) return;
        // This must come before the key is read: without it the books would share key 0 and
        // emplace would keep the first alone.
        if (type == EHIDDENWEAPON_SKILL) static_cast<CHiddenWeapon_Skill*>(row.get())->SetHiddenWeaponID(i);
        const int key = row->GetHIDDENWEAPONID();
        // For a repeated key emplace leaves the stored row in place and the new one is destroyed.
        // Reading into a filled store would therefore keep the old rows, so a reload needs Destroy
        // first.
        store.m_mapTemplet.emplace(key, std::move(row));
    }
}

IHiddenWeaponsBase* CHiddenWeaponMgr::GetAmuletObj(int type, int key) const {
    if (type != EHIDDENWEAPON_WEAPON && type != EHIDDENWEAPON_ATTR) return nullptr;
    const auto& map = m_stores[type].m_mapTemplet;
    auto it = map.find(key);
    return it == map.end() ? nullptr : it->second.get();
}

IHiddenWeaponsBase* CHiddenWeaponMgr::GetAmuletObj(int type, const std::string& key) const {
    if (type != EHIDDENWEAPON_SKILL) return nullptr;
    // The whole text is compared, level included, so "7_1" does not find "7_2". The cast holds
    // because this store is filled with rows that NewTempEntity made for the skill type.
    for (const auto& entry : m_stores[EHIDDENWEAPON_SKILL].m_mapTemplet)
        if (static_cast<const CHiddenWeapon_Skill*>(entry.second.get())->GetSkillID() == key) return entry.second.get();
    return nullptr;
}

namespace {
// Visits the books in row order, which is the map's key order, and answers from the first match:
// with rows "7_1" and "7_2", skill 7 gets the data of "7_1". A 0 can mean no match or a matching
// book whose value is 0.
template <class Match, class Answer>
int WalkBooks(const std::map<int, std::unique_ptr<IHiddenWeaponsBase>>& books, Match match, Answer answer) {
    for (const auto& entry : books) {
        const CHiddenWeapon_Skill* book = static_cast<const CHiddenWeapon_Skill*>(entry.second.get());
        if (match(*book)) return answer(*book);
    }
    return 0;
}
}  // namespace

int CHiddenWeaponMgr::GetSkillID(int itemId) const {
    return WalkBooks(
        m_stores[EHIDDENWEAPON_SKILL].m_mapTemplet, [itemId](const CHiddenWeapon_Skill& b) { return b.GetItem_ID() == itemId; },
        [](const CHiddenWeapon_Skill& b) { return b.GetSkillNumber(); });
}

int CHiddenWeaponMgr::GetItemID(int skillId) const {
    return WalkBooks(
        m_stores[EHIDDENWEAPON_SKILL].m_mapTemplet,
        [skillId](const CHiddenWeapon_Skill& b) { return b.GetSkillNumber() == skillId; },
        [](const CHiddenWeapon_Skill& b) { return b.GetItem_ID(); });
}

int CHiddenWeaponMgr::GetAmuletObjBySkillID(int skillId) const {
    return WalkBooks(
        m_stores[EHIDDENWEAPON_SKILL].m_mapTemplet,
        [skillId](const CHiddenWeapon_Skill& b) { return b.GetSkillNumber() == skillId; },
        [](const CHiddenWeapon_Skill& b) { return b.GetReduce_Times(); });
}

// The argument is compared with the book's item id, not its skill id.
int CHiddenWeaponMgr::GetNeed_LevelBySkillID(int itemId) const {
    return WalkBooks(
        m_stores[EHIDDENWEAPON_SKILL].m_mapTemplet, [itemId](const CHiddenWeapon_Skill& b) { return b.GetItem_ID() == itemId; },
        [](const CHiddenWeapon_Skill& b) { return b.GetNeed_Level(); });
}

void CHiddenWeaponMgr::Destroy() {
    for (SHiddenWeaponTempletDataOfSingleType& store : m_stores) {
        // An empty store keeps its type and count; EHIDDENWEAPON_EMPTIED marks one that held rows.
        if (store.m_mapTemplet.empty()) continue;
        store.m_mapTemplet.clear();
        store.m_nCount = 0;
        store.m_eType = EHIDDENWEAPON_EMPTIED;
    }
}

const SHiddenWeaponTempletDataOfSingleType* CHiddenWeaponMgr::GetStore(int type) const {
    return type >= 0 && type < kTypes ? &m_stores[type] : nullptr;
}

}  // namespace Dax
