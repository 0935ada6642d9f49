/*
 * Drives the set-up, repair and shutdown of the game's managers from three ordered tables of
 * SResourceStep rows. Small templates turn a manager type into plain functions, the macros pack
 * such a function with a name and an instance probe into a row, and Run walks a table from top to
 * bottom. Rows without a function go to the IResourceHost, so the main logic's own work keeps its
 * place among the manager rows. The managers live in their singletons, while the tables are built
 * once and stay constant. Nothing here checks what a row depends on, so the order of the rows
 * carries that knowledge.
 */
#include "World/ResourceSteps.h"

#include <new>

#include "Config/BuffDataMgr.h"
#include "Config/ConfigOnOff.h"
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
#include "Engine/AudioEngine.h"
#include "Engine/HttpClient.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Login/CDisplacement.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Setting/CExchangeFileMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Team/CurrentMapPlayer.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Transfer/TransferPathSearch.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/net/CCommunicationC.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CGlobalData.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"

namespace Dax {

namespace {

// Creates T without looking for an existing instance, so its callers test GetInstance first. A
// null result is logged and reported through AssertError; where that returns, the null goes back
// to the caller, which decides whether it is fatal.
template <class T>
T* Make(const char* name)
{
    T* made = CSingleton<T>::Create();
    if (!made) {
        Sarnik::CLog::Log("MainLogic.log", "%s create failed!", name);
        AssertError(__FILE__, name, __LINE__);
    }
    return made;
}

// Erases the manager's type so that rows of different managers can share one pointer type. Run
// never calls it; it serves code that inspects a table.
template <class T>
const void* Probe()
{
    return CSingleton<T>::GetInstance();
}

// A failed creation is logged and the table goes on.
template <class T>
bool Create(const char* name)
{
    if (!CSingleton<T>::GetInstance())
        Make<T>(name);
    // True even when Make gave null, so Run moves on to the next row. Code that uses T later can
    // therefore still meet a null instance.
    return true;
}

// The table cannot go on without these.
template <class T>
bool CreateOrFail(const char* name)
{
    // An instance already present short-circuits the test and is kept. Otherwise the pointer from
    // Make becomes the result, so null turns into false and stops the table.
    return CSingleton<T>::GetInstance() || Make<T>(name);
}

// The result is true whatever happened, so a delete row cannot end a shutdown table halfway. The
// unnamed parameter is there because every run pointer has this signature.
template <class T>
bool Delete(const char*)
{
    CSingleton<T>::DestroyInstance();
    return true;
}

// Never creates T: a missing manager is skipped and still counts as success. Use it only for
// managers made before the table runs.
template <class T>
bool Reinit(const char*)
{
    if (T* instance = CSingleton<T>::GetInstance())
        instance->Init();
    return true;
}

// The file is loaded only into an instance made here. One that already exists keeps its data, so a
// second run of InitRes does not load the table again.
bool CreateEquipAppend(const char* name)
{
    if (CEquipAppendDataMgr::GetInstance())
        return true;
    if (CEquipAppendDataMgr* append = Make<CEquipAppendDataMgr>(name))
        append->LoadData("res/d_equip_append.res");
    return true;
}

// Unlike Reinit, this calls Init only on a box it has just made; an existing box is left as it is.
bool CreateQuestionBox(const char* name)
{
    if (CMessageBoxYesNo::GetInstance())
        return true;
    if (CMessageBoxYesNo* box = Make<CMessageBoxYesNo>(name))
        box->Init();
    return true;
}

// No row of InitRes makes CWidgetMgr, so it must exist beforehand; without it the configuration is
// skipped and the row still succeeds.
bool LoadWidgetConfig(const char*)
{
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->LoadConfig();
    return true;
}

// The frames leave their cache before the textures they are cut from, so no cached frame of these
// two atlases outlasts its texture entry.
bool RemoveCurrencyTextures(const char*)
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/currency1.plist");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/currency2.plist");
    engine::TextureCache::getInstance()->removeTextureForKey("ui/currency1.pvr");
    engine::TextureCache::getInstance()->removeTextureForKey("ui/currency2.pvr");
    return true;
}

bool EndSoundEngine(const char*)
{
    engine::AudioEngine::getInstance()->end();
    return true;
}

// Stops the shared network event loop.
bool EndNetworkLoop(const char*)
{
    CCommunicationC::EndCommnication();
    return true;
}

bool DestroyHttpClient(const char*)
{
    engine::HttpClient::destroyInstance();
    return true;
}

// The type argument yields the name, the function and the probe together, so they cannot drift
// apart. VALTO_CREATE(CGemDataMgr) gives the name "CGemDataMgr" with &Create<CGemDataMgr> and
// &Probe<CGemDataMgr>.
#define VALTO_CREATE(T) \
    SResourceStep { #T, EStepKind::kCreate, &Create<T>, &Probe<T>, EHostStep::kNone }
#define VALTO_CREATE_OR_FAIL(T) \
    SResourceStep { #T, EStepKind::kCreate, &CreateOrFail<T>, &Probe<T>, EHostStep::kNone }
// Here fn is given separately from T, and the compiler does not check that fn makes the manager
// the probe looks at. Keep the two in step by hand.
#define VALTO_CREATE_WITH(T, fn) \
    SResourceStep { #T, EStepKind::kCreate, &fn, &Probe<T>, EHostStep::kNone }
#define VALTO_DELETE(T) \
    SResourceStep { #T, EStepKind::kDelete, &Delete<T>, &Probe<T>, EHostStep::kNone }
// Adjacent literals are joined, so VALTO_INIT(CGlobalData) is logged as "CGlobalData::Init".
#define VALTO_INIT(T) \
    SResourceStep { #T "::Init", EStepKind::kInit, &Reinit<T>, &Probe<T>, EHostStep::kNone }
#define VALTO_ACTION(name, fn) \
    SResourceStep { name, EStepKind::kAction, &fn, nullptr, EHostStep::kNone }
// The null function is what makes Run hand the row to the host; Run does not look at the kind.
#define VALTO_HOST(name, step) \
    SResourceStep { name, EStepKind::kHost, nullptr, nullptr, step }

} // namespace

namespace ResourceSteps {

// Can be run again: creation rows keep an existing instance, while the three Init rows and the
// widget configuration repeat their work. Only the two realm managers and CZoneManager can stop
// the table; if CZoneManager fails, the rows from CChatTuoGao down do not run.
const std::vector<SResourceStep>& InitRes()
{
    // The rows hold only literals, function addresses and enum values, so building the table
    // creates no manager. It is built on the first call, and the returned reference stays valid
    // afterwards.
    static const std::vector<SResourceStep> steps = {
        VALTO_INIT(CGlobalData),
        VALTO_INIT(CPresageLogic),
        VALTO_CREATE(CTempletMgr),
        VALTO_CREATE(CSkillDataMgr),
        VALTO_CREATE(CEffectInfoMgr),
        VALTO_CREATE(CLYXinFaDataMgr),
        VALTO_CREATE(CLYXinFaExpDataMgr),
        VALTO_CREATE(CBuffDataMgr),
        VALTO_CREATE_WITH(CEquipAppendDataMgr, CreateEquipAppend),
        VALTO_CREATE(CTransferPathSearch),
        VALTO_CREATE(CMonsterDropprobMgr),
        VALTO_CREATE(CHorseDataMgr),
        VALTO_CREATE(COpenCellData),
        VALTO_CREATE(CGemDataMgr),
        VALTO_CREATE(CStrengDataMgr),
        VALTO_CREATE_OR_FAIL(CRealmBreakDataMgr),
        VALTO_CREATE_OR_FAIL(CRealmBasicDataMgr),
        VALTO_CREATE(CAniAutoReleaseMgr),
        VALTO_CREATE(CTaskExplorEpalaceMgr),
        VALTO_CREATE(CTaskExplorEpalaceMapMgr),
        VALTO_CREATE(CTaskExplorEpalaceRewardsMgr),
        VALTO_CREATE(CCommonAttributeDataMgr),
        VALTO_CREATE(CCommonLevelUpDataMgr),
        VALTO_CREATE_WITH(CMessageBoxYesNo, CreateQuestionBox),
        VALTO_CREATE(CRoleTeam),
        VALTO_CREATE(CCurrentMapTeam),
        VALTO_CREATE(CCurrentMapPlayer),
        VALTO_INIT(CLoadResource),
        VALTO_CREATE_OR_FAIL(CZoneManager),
        VALTO_CREATE(CChatTuoGao),
        VALTO_CREATE(CSpriteTreePacket),
        VALTO_CREATE(CCollectLogic),
        VALTO_ACTION("CWidgetMgr::LoadConfig", LoadWidgetConfig),
    };
    return steps;
}

// CGlobalData, CPresageLogic, CLoadResource and CWidgetMgr, which InitRes sets up but does not
// make, have no delete row here. A manager newly created in InitRes needs a row both here and in
// UnInit.
const std::vector<SResourceStep>& UnInitRes()
{
    static const std::vector<SResourceStep> steps = {
        VALTO_DELETE(CTempletMgr),
        VALTO_DELETE(CSkillDataMgr),
        VALTO_DELETE(CEffectInfoMgr),
        VALTO_DELETE(CLYXinFaDataMgr),
        VALTO_DELETE(CLYXinFaExpDataMgr),
        VALTO_DELETE(CBuffDataMgr),
        VALTO_DELETE(CEquipAppendDataMgr),
        VALTO_DELETE(CTransferPathSearch),
        VALTO_DELETE(CMonsterDropprobMgr),
        VALTO_DELETE(CTaskExplorEpalaceMgr),
        VALTO_DELETE(CTaskExplorEpalaceRewardsMgr),
        VALTO_DELETE(CTaskExplorEpalaceMapMgr),
        VALTO_DELETE(CRealmBreakDataMgr),
        VALTO_DELETE(CRealmBasicDataMgr),
        VALTO_DELETE(CCommonAttributeDataMgr),
        VALTO_DELETE(CCommonLevelUpDataMgr),
        VALTO_DELETE(CHorseDataMgr),
        VALTO_DELETE(CHorseWeaponLogic),
        VALTO_DELETE(COpenCellData),
        VALTO_DELETE(CGemDataMgr),
        VALTO_DELETE(CStrengDataMgr),
        VALTO_DELETE(CAniAutoReleaseMgr),
        VALTO_ACTION("currency textures", RemoveCurrencyTextures),
        VALTO_HOST("resources flag", EHostStep::kClearResFlag),
        VALTO_DELETE(CZoneManager),
        VALTO_DELETE(CRoleTeam),
        VALTO_DELETE(CCurrentMapTeam),
        VALTO_DELETE(CCurrentMapPlayer),
        VALTO_DELETE(CMessageBoxYesNo),
        VALTO_DELETE(CChatTuoGao),
        VALTO_DELETE(CSpriteTreePacket),
        VALTO_DELETE(CCollectLogic),
    };
    return steps;
}

// Repeats deletions that UnInitRes also holds, so it relies on a delete row doing nothing when the
// instance is already gone. Every row with a function returns true here and host rows cannot fail,
// so Run reaches the end.
const std::vector<SResourceStep>& UnInit()
{
    static const std::vector<SResourceStep> steps = {
        // Threads that call back into the main logic stop before anything they touch goes.
        VALTO_HOST("statistics worker", EHostStep::kStatisticsWorker),
        VALTO_HOST("connection", EHostStep::kConnection),
        // The world's entities still hold their templates.
        VALTO_HOST("world", EHostStep::kWorld),
        VALTO_DELETE(CTempletMgr),
        VALTO_DELETE(CConfigOnOff),
        VALTO_DELETE(CAdPromotion),
        VALTO_DELETE(CDisplacement),
        VALTO_DELETE(CGlobalData),
        VALTO_HOST("CSceneMgr", EHostStep::kSceneMgr),
        VALTO_DELETE(CTransferPathSearch),
        VALTO_DELETE(CMonsterDropprobMgr),
        VALTO_DELETE(CEquipAppendDataMgr),
        VALTO_DELETE(CSkillDataMgr),
        VALTO_DELETE(CEffectInfoMgr),
        VALTO_DELETE(CLYXinFaDataMgr),
        VALTO_DELETE(CLYXinFaExpDataMgr),
        VALTO_DELETE(CBuffDataMgr),
        VALTO_DELETE(CTaskExplorEpalaceMgr),
        VALTO_DELETE(CTaskExplorEpalaceRewardsMgr),
        VALTO_DELETE(CTaskExplorEpalaceMapMgr),
        VALTO_DELETE(CRealmBreakDataMgr),
        VALTO_DELETE(CRealmBasicDataMgr),
        VALTO_DELETE(CCommonAttributeDataMgr),
        VALTO_DELETE(CCommonLevelUpDataMgr),
        // Joins the loader thread before the texture sets it fills go.
        VALTO_DELETE(CLoadResData),
        VALTO_DELETE(CMessageBoxYesNo),
        VALTO_DELETE(CPublicDispatcher),
        VALTO_DELETE(CPresageLogic),
        VALTO_DELETE(Sarnik::CLog),
        VALTO_DELETE(CHorseDataMgr),
        VALTO_DELETE(COpenCellData),
        VALTO_DELETE(CGemDataMgr),
        VALTO_DELETE(CStrengDataMgr),
        VALTO_DELETE(CMemoryMonitor),
        VALTO_DELETE(CSystemSetting),
        VALTO_DELETE(CRoleTeam),
        VALTO_DELETE(CCurrentMapTeam),
        VALTO_DELETE(CCurrentMapPlayer),
        VALTO_DELETE(CZoneManager),
        VALTO_DELETE(CChatTuoGao),
        VALTO_DELETE(CSpriteTreePacket),
        VALTO_DELETE(CLanguageWords),
        VALTO_DELETE(CExchangeFileMgr),
        VALTO_DELETE(CCollectLogic),
        VALTO_HOST("fonts", EHostStep::kFonts),
        VALTO_DELETE(CWidgetMgr),
        VALTO_DELETE(CAniAutoReleaseMgr),
        VALTO_DELETE(CLoadResource),
        VALTO_HOST("server-list request", EHostStep::kServerListRequest),
        VALTO_ACTION("sound engine", EndSoundEngine),
        VALTO_DELETE(ClickDragMgr),
        VALTO_DELETE(CDragEvent),
        VALTO_DELETE(CDrag),
        VALTO_HOST("logo", EHostStep::kLogo),
        VALTO_HOST("touch delegate", EHostStep::kTouchDelegate),
        VALTO_ACTION("network event loop", EndNetworkLoop),
        VALTO_HOST("frame update", EHostStep::kFrameUpdate),
        VALTO_ACTION("HTTP client", DestroyHttpClient),
    };
    return steps;
}

// Nothing is rolled back on failure: what the earlier rows made stays, and the caller has to act
// on the false result.
bool Run(const std::vector<SResourceStep>& steps, IResourceHost& host)
{
    for (const SResourceStep& step : steps) {
        // RunHostStep returns nothing, so a host row can never stop the table.
        if (!step.run) {
            host.RunHostStep(step.host);
            continue;
        }
        // The row passes its own name along so that the creating functions can log which manager
        // failed.
        if (!step.run(step.name)) {
            Sarnik::CLog::Log("MainLogic.log", "step %s failed", step.name);
            return false;
        }
    }
    return true;
}

} // namespace ResourceSteps

} // namespace Dax
