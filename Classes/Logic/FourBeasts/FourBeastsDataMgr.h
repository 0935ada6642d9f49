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
