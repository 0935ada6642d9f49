#pragma once
// Every manager the login-world entry makes, with a way to read its instance.

#include <functional>
#include <vector>

#include "Config/BuffDataMgr.h"
#include "Config/ChatTuiGao.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/GemDataMgr.h"
#include "Config/HorseData.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/OpenCellData.h"
#include "Config/SkillDataMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/StrengDataMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "Utility/CMessageBox.h"

namespace lifecycletest {

using namespace Dax;

struct SManager {
    const char* name;
    std::function<const void*()> instance;
};

#define MANAGER(T) \
    SManager { #T, [] { return static_cast<const void*>(T::GetInstance()); } }

// What entering the login world makes, table by table.
inline const std::vector<SManager>& Tables()
{
    static const std::vector<SManager> all = {
        MANAGER(CTempletMgr),          MANAGER(CSkillDataMgr),
        MANAGER(CEffectInfoMgr),       MANAGER(CLYXinFaDataMgr),
        MANAGER(CLYXinFaExpDataMgr),   MANAGER(CBuffDataMgr),
        MANAGER(CEquipAppendDataMgr),  MANAGER(CMonsterDropprobMgr),
        MANAGER(CHorseDataMgr),        MANAGER(COpenCellData),
        MANAGER(CGemDataMgr),          MANAGER(CStrengDataMgr),
        MANAGER(CRealmBreakDataMgr),   MANAGER(CRealmBasicDataMgr),
        MANAGER(CAniAutoReleaseMgr),   MANAGER(CTaskExplorEpalaceMgr),
        MANAGER(CTaskExplorEpalaceMapMgr), MANAGER(CTaskExplorEpalaceRewardsMgr),
        MANAGER(CCommonAttributeDataMgr),  MANAGER(CCommonLevelUpDataMgr),
    };
    return all;
}

inline const std::vector<SManager>& LateManagers()
{
    static const std::vector<SManager> all = {
        MANAGER(CRoleTeam),   MANAGER(CCurrentMapTeam),   MANAGER(CCurrentMapPlayer),
        MANAGER(CZoneManager), MANAGER(CChatTuoGao),       MANAGER(CSpriteTreePacket),
        MANAGER(CCollectLogic),
        SManager{"CMessageBoxYesNo", [] { return static_cast<const void*>(CMessageBoxYesNo::Getinstance()); }},
    };
    return all;
}

inline std::vector<SManager> Everything()
{
    std::vector<SManager> all = Tables();
    all.insert(all.end(), LateManagers().begin(), LateManagers().end());
    return all;
}

} // namespace lifecycletest
