#include "World/ResourceSteps.h"

#include <new>

#include "Config/BuffDataMgr.h"
#include "Config/ChatTuiGao.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/GemDataMgr.h"
#include "Config/HorseData.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/OpenCellData.h"
#include "Config/SkillDataMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/StrengDataMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"

namespace Dax {

namespace {

template <class T>
T* Make(const char* name)
{
    T* made = new (std::nothrow) T();
    if (!made) {
        Sarnik::CLog::Log("MainLogic.log", "%s create failed!", name);
        AssertError(__FILE__, name, __LINE__);
    }
    return made;
}

// A failed creation is logged and the list goes on.
template <class T>
bool Create(const char* name)
{
    if (!T::GetInstance())
        Make<T>(name);
    return true;
}

// The list cannot go on without these.
template <class T>
bool CreateOrFail(const char* name)
{
    return T::GetInstance() || Make<T>(name);
}

template <class T>
bool Delete(const char*)
{
    delete T::GetInstance();
    return true;
}

bool CreateEquipAppend(const char* name)
{
    if (CEquipAppendDataMgr::GetInstance())
        return true;
    if (CEquipAppendDataMgr* append = Make<CEquipAppendDataMgr>(name))
        append->LoadData("res/d_equip_append.res");
    return true;
}

bool CreateQuestionBox(const char* name)
{
    if (CMessageBoxYesNo::Getinstance())
        return true;
    if (CMessageBoxYesNo* box = Make<CMessageBoxYesNo>(name))
        box->Init();
    return true;
}

bool DeleteQuestionBox(const char*)
{
    delete CMessageBoxYesNo::Getinstance();
    return true;
}

#define VALTO_STEP(fn, T) \
    {                     \
        #T, &fn<T>        \
    }

} // namespace

namespace ResourceSteps {

const std::vector<SResourceStep>& CreateTables()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_STEP(Create, CTempletMgr),
        VALTO_STEP(Create, CSkillDataMgr),
        VALTO_STEP(Create, CEffectInfoMgr),
        VALTO_STEP(Create, CLYXinFaDataMgr),
        VALTO_STEP(Create, CLYXinFaExpDataMgr),
        VALTO_STEP(Create, CBuffDataMgr),
        {"CEquipAppendDataMgr", &CreateEquipAppend},
        VALTO_STEP(Create, CMonsterDropprobMgr),
        VALTO_STEP(Create, CHorseDataMgr),
        VALTO_STEP(Create, COpenCellData),
        VALTO_STEP(Create, CGemDataMgr),
        VALTO_STEP(Create, CStrengDataMgr),
        VALTO_STEP(CreateOrFail, CRealmBreakDataMgr),
        VALTO_STEP(CreateOrFail, CRealmBasicDataMgr),
        VALTO_STEP(Create, CAniAutoReleaseMgr),
        VALTO_STEP(Create, CTaskExplorEpalaceMgr),
        VALTO_STEP(Create, CTaskExplorEpalaceMapMgr),
        VALTO_STEP(Create, CTaskExplorEpalaceRewardsMgr),
        VALTO_STEP(Create, CCommonAttributeDataMgr),
        VALTO_STEP(Create, CCommonLevelUpDataMgr),
        {"CMessageBoxYesNo", &CreateQuestionBox},
        VALTO_STEP(Create, CRoleTeam),
        VALTO_STEP(Create, CCurrentMapTeam),
        VALTO_STEP(Create, CCurrentMapPlayer),
    };
    return steps;
}

const std::vector<SResourceStep>& CreateLate()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_STEP(CreateOrFail, CZoneManager),
        VALTO_STEP(Create, CChatTuoGao),
        VALTO_STEP(Create, CSpriteTreePacket),
        VALTO_STEP(Create, CCollectLogic),
    };
    return steps;
}

const std::vector<SResourceStep>& DeleteTables()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_STEP(Delete, CTempletMgr),
        VALTO_STEP(Delete, CSkillDataMgr),
        VALTO_STEP(Delete, CEffectInfoMgr),
        VALTO_STEP(Delete, CLYXinFaDataMgr),
        VALTO_STEP(Delete, CLYXinFaExpDataMgr),
        VALTO_STEP(Delete, CBuffDataMgr),
        VALTO_STEP(Delete, CEquipAppendDataMgr),
        VALTO_STEP(Delete, CMonsterDropprobMgr),
        VALTO_STEP(Delete, CTaskExplorEpalaceMgr),
        VALTO_STEP(Delete, CTaskExplorEpalaceRewardsMgr),
        VALTO_STEP(Delete, CTaskExplorEpalaceMapMgr),
        VALTO_STEP(Delete, CRealmBreakDataMgr),
        VALTO_STEP(Delete, CRealmBasicDataMgr),
        VALTO_STEP(Delete, CCommonAttributeDataMgr),
        VALTO_STEP(Delete, CCommonLevelUpDataMgr),
        VALTO_STEP(Delete, CHorseDataMgr),
        VALTO_STEP(Delete, CHorseWeaponLogic),
        VALTO_STEP(Delete, COpenCellData),
        VALTO_STEP(Delete, CGemDataMgr),
        VALTO_STEP(Delete, CStrengDataMgr),
        VALTO_STEP(Delete, CAniAutoReleaseMgr),
    };
    return steps;
}

const std::vector<SResourceStep>& DeleteLate()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_STEP(Delete, CZoneManager),
        VALTO_STEP(Delete, CRoleTeam),
        VALTO_STEP(Delete, CCurrentMapTeam),
        VALTO_STEP(Delete, CCurrentMapPlayer),
        {"CMessageBoxYesNo", &DeleteQuestionBox},
        VALTO_STEP(Delete, CChatTuoGao),
        VALTO_STEP(Delete, CSpriteTreePacket),
        VALTO_STEP(Delete, CCollectLogic),
    };
    return steps;
}

const std::vector<SResourceStep>& DeleteTablesAtExit()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_STEP(Delete, CMonsterDropprobMgr),
        VALTO_STEP(Delete, CEquipAppendDataMgr),
        VALTO_STEP(Delete, CSkillDataMgr),
        VALTO_STEP(Delete, CEffectInfoMgr),
        VALTO_STEP(Delete, CLYXinFaDataMgr),
        VALTO_STEP(Delete, CLYXinFaExpDataMgr),
        VALTO_STEP(Delete, CBuffDataMgr),
        VALTO_STEP(Delete, CTaskExplorEpalaceMgr),
        VALTO_STEP(Delete, CTaskExplorEpalaceRewardsMgr),
        VALTO_STEP(Delete, CTaskExplorEpalaceMapMgr),
        VALTO_STEP(Delete, CRealmBreakDataMgr),
        VALTO_STEP(Delete, CRealmBasicDataMgr),
        VALTO_STEP(Delete, CCommonAttributeDataMgr),
        VALTO_STEP(Delete, CCommonLevelUpDataMgr),
    };
    return steps;
}

const std::vector<SResourceStep>& DeleteRestAtExit()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_STEP(Delete, CHorseDataMgr),
        VALTO_STEP(Delete, COpenCellData),
        VALTO_STEP(Delete, CGemDataMgr),
        VALTO_STEP(Delete, CStrengDataMgr),
        VALTO_STEP(Delete, CMemoryMonitor),
        VALTO_STEP(Delete, CSystemSetting),
        VALTO_STEP(Delete, CRoleTeam),
        VALTO_STEP(Delete, CCurrentMapTeam),
        VALTO_STEP(Delete, CCurrentMapPlayer),
        VALTO_STEP(Delete, CZoneManager),
        VALTO_STEP(Delete, CChatTuoGao),
        VALTO_STEP(Delete, CSpriteTreePacket),
        VALTO_STEP(Delete, CLanguageWords),
        VALTO_STEP(Delete, CExchangeFileMgr),
        VALTO_STEP(Delete, CCollectLogic),
    };
    return steps;
}

bool Run(const std::vector<SResourceStep>& steps)
{
    for (const SResourceStep& step : steps) {
        if (!step.run(step.name)) {
            Sarnik::CLog::Log("MainLogic.log", "step %s failed", step.name);
            return false;
        }
    }
    return true;
}

} // namespace ResourceSteps

} // namespace Dax
