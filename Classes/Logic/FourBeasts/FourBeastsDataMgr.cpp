/*
 * Loads the four-beasts table into memory and answers questions about a stage: its record, its
 * item needs, its skills and its system conditions. The constructor fills m_listData through
 * InitData, and the lookups scan that list by the key that KeyOf builds. ParseNeedItems and
 * ParseNeedSys turn a record's text columns into entries and measure them against the bag and the
 * role at the moment of the call, so their results go stale when either changes.
 */
#include "Logic/FourBeasts/FourBeastsDataMgr.h"

#include <json/json.h>

#include <sstream>

#include "Config/TableFile.h"
#include "Logic/Package/BackPackage.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/JsonText.h"
#include "Utility/Utility.h"

namespace Dax {

CFourBeastsDataMgr::CFourBeastsDataMgr() : CSingleton(__FILE__, "CFourBeastsDataMgr", 15) {
    InitData();
}

CFourBeastsDataMgr::~CFourBeastsDataMgr() { ClearData(); }

bool CFourBeastsDataMgr::InitData() {
    // Emptying first keeps a second load from doubling the rows. It also frees the records, so
    // pointers from GetDataByID must not be kept across a reload.
    ClearData();
    STableFile file("d_fourbeasts.res");
    file.logFile = "FourBeastsDataMgr.log";
    CTableReader table;
    table.Open(file);
    if (!table.Result()) return false;
    // The reads are positional: each call takes the next column, so their order must match the
    // file. Reserved columns are read too, since skipping one would shift the fields after it.
    LoadTableRows<SFourBeasts>(
        table,
        [](CDataParse& in, SFourBeasts& r) {
            r.key = in.ReadString();
            r.type = in.ReadINT();
            r.level = in.ReadINT();
            r.reserved_text = in.ReadString();
            for (int& v : r.reserved_values1) v = in.ReadINT();
            r.desc = in.ReadString();
            r.attr_id = in.ReadINT();
            r.skill_id1 = in.ReadINT();
            r.need_sys = in.ReadString();
            r.skill_id2 = in.ReadINT();
            r.need_items = in.ReadString();
            for (int& v : r.reserved_values2) v = in.ReadINT();
            r.is_max_level = in.ReadINT();
        },
        [this](std::unique_ptr<SFourBeasts> r) { m_listData.push_back(std::move(r)); });
    return true;
}

void CFourBeastsDataMgr::ClearData() { m_listData.clear(); }

const SFourBeasts* CFourBeastsDataMgr::GetDataByID(const std::string& key) const {
    // The list owns records through pointers, so a returned address holds until ClearData.
    for (const auto& r : m_listData)
        if (r->key == key) return r.get();
    return nullptr;
}

// Type 2 at stage 3 gives "2_3".
std::string CFourBeastsDataMgr::KeyOf(int type, int stage) {
    return IntToString(type) + "_" + IntToString(stage);
}

void CFourBeastsDataMgr::GetBreakItemsByID(const std::string& key, std::vector<SItemCmd>& out) const {
    const SFourBeasts* record = GetDataByID(key);
    if (!record) {
        CLoging::Inst().Log("FourBeastsDataMgr.log", "no four-beasts record %s", key.c_str());
        return;
    }
    ParseNeedItems(record->need_items, out);
}

void CFourBeastsDataMgr::ParseNeedItems(const std::string& text, std::vector<SItemCmd>& out) {
    out.clear();
    Json::Value root;
    if (!ParseJsonText(text, root) || !root.isArray()) return;
    CBackPackage* bag = CBackPackage::GetInstance();
    // For "[[1001,5],[1002]]" the first pair gives item 1001 with need 5, and the second is
    // skipped for want of a count.
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& pair = root[i];
        // Only [integer, integer, ...] counts: asInt on another type would throw.
        if (!pair.isArray() || pair.size() < 2 || !pair[0u].isInt() || !pair[1u].isInt()) continue;
        SItemCmd cmd;
        cmd.item_id = pair[0u].asInt();
        cmd.need_count = pair[1u].asInt();
        cmd.have_count = bag ? bag->GetItemNumNotExpired(cmd.item_id) : 0;
        out.push_back(cmd);
    }
}

void CFourBeastsDataMgr::GetBeastSkillByType(int type, std::vector<SBeastSkillInfo>& out) const {
    // Stages are probed by key, so the walk needs them without gaps: with "2_0", "2_1" and "2_3"
    // in the table it stops at the missing "2_2". A skill id of 0 means that the column is empty.
    for (int stage = 0;; ++stage) {
        const std::string key = KeyOf(type, stage);
        const SFourBeasts* record = GetDataByID(key);
        if (!record) return;
        if (record->skill_id1 != 0) out.push_back({record->skill_id1, key, record->type, record->level, 0});
        if (record->skill_id2 != 0) out.push_back({record->skill_id2, key, record->type, record->level, 1});
        if (record->is_max_level == 1) return;
        // The walk ends at a gap long before; this only keeps a lying table from wrapping.
        if (stage == 1 << 20) return;
    }
}

int CFourBeastsDataMgr::HeroSystemValue(int kind) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return 0;
    switch (kind) {
        case 1: {
            SPlayHorseInfo* horse = hero->GetHorseInfo();
            return horse ? static_cast<short>(horse->nHorseLayer) : 0;
        }
        case 2: return static_cast<short>(hero->GetHorseWeapon());
        case 3: return hero->GetRealmInfo().nRealmLevel;
        case 4: return hero->GetHiddenWeapon();
        case 5: return hero->GetAmuletID();
        case 6: return hero->GetCloakModelID();
        case 7: return hero->GetStarArrayID();
        default:
            CLoging::Inst().Log("FourBeastsDataMgr.log", "unknown system kind %d", kind);
            return 0;
    }
}

bool CFourBeastsDataMgr::ParseNeedSys(const std::string& text, std::vector<SSysCmd>& out) {
    out.clear();
    bool all = true;
    // With "1|5;3|2", a horse layer of 6 and a realm level of 1, the first entry is met and the
    // second is not, so the answer is false. Text without a usable piece sets no condition and
    // answers true.
    for (const std::string& piece : StrSplit(text, ";")) {
        const std::vector<std::string> parts = StrSplit(piece, "|");
        if (parts.size() < 2) continue;
        SSysCmd cmd;
        cmd.kind = StringToInt(parts[0].c_str());
        cmd.need_value = StringToInt(parts[1].c_str());
        cmd.cur_value = HeroSystemValue(cmd.kind);
        cmd.is_met = cmd.cur_value >= cmd.need_value;
        if (!cmd.is_met) all = false;
        out.push_back(cmd);
    }
    return all;
}

}  // namespace Dax
