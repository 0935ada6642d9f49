#pragma once
// The table managers the ".res" target drives, in the order of the input's first byte.
// Shared by the target and the seed writer (which knows the column layouts), so that a
// seed reaches the manager whose table it holds.

#include <string>
#include <vector>

namespace fuzz {

struct STableTarget {
    const char* manager;
    std::vector<std::string> files;  // under "res/"; the input is written to each
};

inline const std::vector<STableTarget>& TableTargets()
{
    static const std::vector<STableTarget> all = {
        {"CBuffDataMgr", {"d_buff.res"}},
        {"CSkillDataMgr", {"d_skill_model.res"}},
        {"CLYXinFaDataMgr", {"d_longyuan.res"}},
        {"CLYXinFaExpDataMgr", {"d_longyuan_exp.res"}},
        {"CHorseDataMgr", {"d_horse_skills.res", "d_horse_basic.res", "d_horse_addition.res", "d_horse_skill_exp.res"}},
        {"CGemDataMgr", {"d_gem_up.res", "d_gem_activation.res"}},
        {"CStrengDataMgr", {"d_item_strength.res"}},
        {"CItemStrengDataMgr", {"d_item_strength.res"}},
        {"CEquipAppendDataMgr", {"d_equip_append.res"}},
        {"CMonsterDropprobMgr", {"d_monster_dropprob.res"}},
        {"COpenCellData", {"d_backpack_grid.res"}},
        {"CShopDataMgr", {"d_shop.res"}},
        {"CCharacterMgr", {"d_character.res"}},
        {"ZoneDataMgr", {"d_clone_activity.res", "d_fightspirit.res"}},
        {"CJiaoChangeDataMgr", {"d_jiaochang.res"}},
        {"CTaskExplorEpalaceMapMgr", {"d_explorepalace_map.res"}},
        {"CTaskExplorEpalaceMgr", {"d_task_explorepalace.res"}},
        {"CTaskExplorEpalaceRewardsMgr", {"d_explorepalace_rewards.res"}},
        {"CSpriteTreePacket", {"d_spirittree_packet.res", "d_spirittree_pack_con.res"}},
        {"CCommonAttributeDataMgr", {"d_common_attribute.res"}},
        {"CCommonLevelUpDataMgr", {"d_common_levelup.res"}},
        {"CTempletMgr", {"d_item.res"}},
        {"CGlobalData", {"d_global.res"}},
        {"CRealmBasicDataMgr", {"d_realm_basic.res"}},
        {"CRealmBreakDataMgr", {"d_realm_break.res"}},
        // VIP privileges
        {"CVipAuthorityDataMgr", {"d_vip.res"}},
    };
    return all;
}

} // namespace fuzz
