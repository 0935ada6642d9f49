#pragma once
// The four-beasts table "res/d_fourbeasts.res": one record per beast and stage, keyed
// "type_stage", in file order; and the system conditions of a stage ("kind|value;...")
// measured against the hero's growth systems.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

struct SFourBeasts {
    std::string key;                // 1
    int type = 0;                   // 2
    int level = 0;                  // 3
    std::string reserved_text;      // 4
    int reserved_values1[6] = {};   // 5-10
    std::string desc;               // 11
    int attr_id = 0;                // 12
    int skill_id1 = 0;              // 13
    std::string need_sys;           // 14
    int skill_id2 = 0;              // 15
    std::string need_items;         // 16
    int reserved_values2[6] = {};   // 17-22
    int is_max_level = 0;           // 23
};

// One break-through item need: the template, the count the stage needs, and the bag's
// unexpired count when the text was parsed.
struct SItemCmd {
    int item_id = 0;
    int need_count = 0;
    int have_count = 0;
};

// One skill of a beast: which record lists it (the stage that opens it) and in which
// column (0 first, 1 second; 2 only in a default-built entry).
struct SBeastSkillInfo {
    int skill_id = 0;
    std::string key;
    int type = 0;
    int level = 0;
    int skill_kind = 2;
};

// One system condition: the growth system, the value it must reach, the hero's value
// when the text was parsed, and whether it is reached.
struct SSysCmd {
    int kind = 8;
    int need_value = 0;
    int cur_value = 0;
    bool is_met = false;
};

class CFourBeastsDataMgr : public CSingleton<CFourBeastsDataMgr> {
public:
    CFourBeastsDataMgr();
    ~CFourBeastsDataMgr();

    // False when the file has no full path or cannot be read; a file that does not
    // inflate leaves the table empty and answers true.
    bool InitData();
    void ClearData();
    // The first record whose key equals the text, or null.
    const SFourBeasts* GetDataByID(const std::string& key) const;
    // The break items of the record with that key; the list is left as it was when no
    // record has the key.
    void GetBreakItemsByID(const std::string& key, std::vector<SItemCmd>& out) const;
    // Empties out, then one entry per element of a JSON array of [item, count, ...]
    // integer arrays; anything of another shape is skipped, nothing throws.
    static void ParseNeedItems(const std::string& text, std::vector<SItemCmd>& out);
    // Appends, stage by stage from 0, the first- then second-column skill of each stage
    // of the beast, until a stage is missing or the last stage is passed.
    void GetBeastSkillByType(int type, std::vector<SBeastSkillInfo>& out) const;
    // "type_stage".
    static std::string KeyOf(int type, int stage);
    // Empties out, then one entry per "kind|value" piece of the text (pieces with fewer
    // than two parts skipped; further parts ignored). True when every entry is met.
    static bool ParseNeedSys(const std::string& text, std::vector<SSysCmd>& out);
    // The hero's value of a system kind 1 to 7; 0 for another kind or without a hero.
    static int HeroSystemValue(int kind);

private:
    CFourBeastsDataMgr(const CFourBeastsDataMgr&) = delete;
    CFourBeastsDataMgr& operator=(const CFourBeastsDataMgr&) = delete;

    std::list<std::unique_ptr<SFourBeasts>> m_listData;
};

}  // namespace Dax
