/*
 * Connects lower-level classes to the feature singletons above them, so that those classes can ask
 * about the hero, bag, guilds, map or updater through function pointers and small callables.
 * InstallLayerHooks fills link structs with the functions defined above it and passes them to
 * static setters or free Set functions. The functions look up their singleton when called, not
 * when installed, so a feature created or destroyed later is noticed at the next call. Where that
 * lookup is checked and finds nothing, the caller gets a neutral answer such as false, 0, null or
 * an empty string, or the request is dropped. Functions with output parameters mostly return a
 * bool, and the outputs count only when it is true.
 */
#include "World/LayerHooks.h"

#include <string>
#include <vector>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Activity/MapSearch.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Activity/SitdownActivity.h"
#include "Config/CEquipment.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/ConfigOnOff.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Attacher.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/Role/RoleAttackLinks.h"
#include "Eneity/Role/RoleLinks.h"
#include "Eneity/SceneItem.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "Logic/GodTree/GodTree.h"
#include "Logic/activity_zones/KillBoss.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/MainLogicUI/GuideStrange.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Logic/Login/CLogin.h"
#include "Activity/Task/RoleTask.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/RoleArrow/RoleArrowLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "ShowObject/GameGuide.h"
#include "Logic/Shop/Shop.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/Transfer/TransferPathSearch.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/TexturePages.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/ToolkitHooks.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/Notice/GameNotice.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/ServiceHooks.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/CVerUpdate.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CLoadResource.h"
#include "World/CMainLogic.h"
#include "World/GameMap.h"
#include "Eneity/TempletMgr.h"
#include "ShowObject/PlayerDieUI.h"
// the item-use dispatcher's and the batch-use dialog's links
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Companion/GetBeautyByPhoneUI.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/Package/ItemUseLinks.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Trade/TradeSystem.h"
#include "Logic/Stock/StoreUI.h"
#include "Utility/CLoginData.h"
#include "World/BagPromptHooks.h"
#include "World/DragRuleHooks.h"

namespace Dax {

namespace {

// Scale and resolution are written together or not at all: on false both keep what the caller had
// in them.
bool Screen(float& scale, engine::Size& resolution)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!settings)
        return false;
    scale = settings->GetScale();
    resolution = settings->getResolutionSize();
    return true;
}

std::string LayoutPath(const char* file)
{
    return ConvertUIFile(file);
}

// A missing exchange manager gives the same false as a file it does not list, so the caller cannot
// tell the two apart.
bool FitsScreen(const char* file)
{
    CExchangeFileMgr* exchange = CExchangeFileMgr::GetInstance();
    return exchange && exchange->IsExchangeFile(file);
}

CEventDispatcher* PublicBus()
{
    return CPublicDispatcher::GetInstance();
}

// On failure the result is null and size stays unwritten, so test the node before using size. The
// effect is not added to a parent here; placing it in the scene is left to the caller.
engine::Node* HintEffect(const char* folder, int animation, float interval, engine::Size& size)
{
    COneAnimationShow* effect = COneAnimationShow::CreateWithFile(folder);
    if (!effect)
        return nullptr;
    effect->SetAnimation(animation, 0, -1, 0, interval);
    effect->setVisible(true);
    size = effect->GetObjectSize();
    return effect;
}

// Hands out the resource loader through its ITexturePages interface. Because the hook stores this
// function and not the loader, the source may be registered before the loader exists.
ITexturePages* Pages()
{
    return CLoadResource::GetInstance();
}

void MarkUI(const std::string& name)
{
    updateGlobal::getInstance()->FlurryTotalUI(name);
}

std::string StoragePath()
{
    return updateGlobal::getInstance()->get_sdCardPath_android();
}

int SelfUsedKB()
{
    return updateGlobal::getInstance()->getSelfUseMemAndroid();
}

int SysFreeKB()
{
    return updateGlobal::getInstance()->getSysFreeMemAndroid();
}

engine::Node* UILayer()
{
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    return scenes ? scenes->GetUINode() : nullptr;
}

// False means that no settings object was there and none of the flags was stored; true means the
// whole set was passed on. A new flag in SHiddenFeatures needs its own line here, or it never
// reaches the settings.
bool HiddenFeatures(const CConfigOnOff::SHiddenFeatures& hidden)
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    if (!setting)
        return false;
    setting->setHideVip(hidden.bVip);
    setting->setHideMultiRecharge(hidden.bMultiRecharge);
    setting->SetHideBeauty(hidden.bBeauty);
    setting->SetHideUpdate(hidden.bUpdate);
    setting->SetHideFaceBook(hidden.bFaceBook);
    setting->SetHideSCBZ(hidden.bSCBZ);
    setting->SetHideSW(hidden.bSW);
    setting->SetHideQXSH(hidden.bQXSH);
    setting->SetHideWJDC(hidden.bWJDC);
    return true;
}

std::string MainResVersion()
{
    CMainLogic* logic = CMainLogic::GetInstance();
    return logic ? logic->GetMainResVer() : std::string();
}

// The download reward: the base version the updater has installed.
bool InstalledBaseVersion(std::string& version)
{
    // m_pupdateProcess is a static member, so it can be null even while a CMainLogic instance
    // exists. Both are tested before the updater is dereferenced, and version is left alone when
    // either is missing.
    if (!CMainLogic::GetInstance() || !CMainLogic::m_pupdateProcess)
        return false;
    version = CMainLogic::m_pupdateProcess->getCurrentBaseResVersion();
    return true;
}

// The companion phone binding service stands on the connected game server's host.
std::string GameServerHost()
{
    CMainLogic* logic = CMainLogic::GetInstance();
    return logic ? logic->GetHostAdd() : std::string();
}

// The SDK's payments name the hero once its enter data has arrived.
unsigned long long PayingHeroId()
{
    // GetReadyInstance is stricter than the GetInstance used by most functions here: a hero still
    // waiting for its enter data gives 0, not a half-filled id.
    CRole* hero = CRole::GetReadyInstance();
    return hero ? hero->GetEntityID() : 0;
}

// Serves both CLogin and CVerUpdate as their statistics sink, so a change here affects the reports
// of both. A report made while there is no CMainLogic is dropped, not queued.
void LoginStatistics(int mainType, int subType, const std::string& value)
{
    if (CMainLogic* logic = CMainLogic::GetInstance())
        logic->AddStatisticsData(mainType, subType, value);
}

void LoginSendStatistics(int mainType, int subType, const std::string& value)
{
    if (CMainLogic* logic = CMainLogic::GetInstance())
        logic->SendStatisticsInfo(mainType, subType, value);
}

// The login module's services of the kernel.
const std::string& LoginServerListText()
{
    // The function returns a reference, so the empty answer must outlive the call. Returning a
    // temporary std::string here would leave the caller with a dangling reference.
    static const std::string none;
    CMainLogic* logic = CMainLogic::GetInstance();
    return logic ? logic->GetGameServerListText() : none;
}

void LoginReloadServerList()
{
    if (CMainLogic* logic = CMainLogic::GetInstance())
        logic->ReLoadServerList();
}

void LoginRoleCreated(int mark)
{
    if (CMainLogic* logic = CMainLogic::GetInstance())
        logic->PPSTotalMark(mark);
}

void LoginServerLog(const std::string& text)
{
    updateGlobal::getInstance()->setLoginServerLog(text);
}

std::string LoginPlatName()
{
    return updateGlobal::getInstance()->getPlatName();
}

void LoginBreakFileToExit(bool damagedFiles)
{
    if (CMainLogic* logic = CMainLogic::GetInstance())
        logic->BreakFileToExit(damagedFiles);
}

// Builds the set from plain function pointers, which hold no state, so the same links stay valid
// while CMainLogic comes and goes.
SLoginLinks LoginLinks()
{
    SLoginLinks links;
    links.pServerListText = &LoginServerListText;
    links.pReloadServerList = &LoginReloadServerList;
    links.pRoleCreatedMark = &LoginRoleCreated;
    links.pLoginServerLog = &LoginServerLog;
    links.pPlatName = &LoginPlatName;
    links.pBreakFileToExit = &LoginBreakFileToExit;
    return links;
}

// Every entity of the registry through `act`.
template <class Act>
void EachEntity(Act act)
{
    // Null map entries are skipped, so act may take a plain reference. Act should change only the
    // entity it is given: adding or removing registry entries from inside the walk could
    // invalidate the loop's iterator.
    CEntityManager* entities = CEntityManager::GetInstance();
    if (!entities)
        return;
    for (CEntityManager::EntityMap::value_type& entry : entities->GetEntityChache())
        if (entry.second)
            act(*entry.second);
}

// The name and guild-name switches over the registry: other players and pets
// take the name switch, players the guild-name switch; the hero is never touched.
void OtherNamesHidden(bool hide)
{
    // There is no explicit test for the hero. Its exclusion rests on ClassType giving it a value
    // other than ECT_PLAYER and ECT_PET, so widening this condition, for instance to Isa, could
    // bring the hero in.
    EachEntity([hide](CEntity& entity) {
        if (entity.ClassType() == ECT_PLAYER || entity.ClassType() == ECT_PET)
            entity.HideName(hide);
    });
}

void OtherGuildNamesHidden(bool hide)
{
    EachEntity([hide](CEntity& entity) {
        // HideFactionName is reached through CPlayer, hence the downcast. A static_cast checks
        // nothing at run time, so both the ClassType and the Isa test must hold before it.
        if (entity.ClassType() == ECT_PLAYER && entity.Isa(ECT_PLAYER))
            static_cast<CPlayer&>(entity).HideFactionName(hide);
    });
}

// Whole entities hidden or shown at once; the hero is never touched.
void OtherPlayersHidden(bool hide)
{
    EachEntity([hide](CEntity& entity) {
        if (entity.ClassType() == ECT_PLAYER || entity.ClassType() == ECT_PET)
            entity.HideEntity(hide);
    });
}

void GuildPlayersHidden(bool hide)
{
    CPlayer* hero = CPlayer::Hero();
    // Guild id 0 stands for no guild and also covers a missing hero. Without the early return, a
    // hero with id 0 would match every other guildless player, since 0 == 0, and hide them all as
    // guild mates.
    const unsigned long long guild = hero ? hero->GetBanghuiID() : 0;
    if (guild == 0)
        return;
    EachEntity([hide, guild](CEntity& entity) {
        // Pets are passed over here and in the ally switch; of the display sinks, only
        // OtherPlayersHidden also takes ECT_PET.
        if (entity.ClassType() != ECT_PLAYER)
            return;
        CPlayer* player = dynamic_cast<CPlayer*>(&entity);
        if (player && player->GetBanghuiID() == guild)
            player->HideEntity(hide);
    });
}

void AllyPlayersHidden(bool hide)
{
    const CGuildManager* guilds = CGuildManager::GetInstance();
    if (!guilds)
        return;
    EachEntity([hide, guilds](CEntity& entity) {
        if (entity.ClassType() != ECT_PLAYER)
            return;
        CPlayer* player = dynamic_cast<CPlayer*>(&entity);
        // This return leaves the lambda, not the walk: an entity that claims ECT_PLAYER but is no
        // CPlayer is logged in two places and skipped, and the remaining entities are still
        // handled.
        if (!player) {
            ReportNoFileInfo("%s", "dynamic_cast<CPlayer*>(pEntity) == NULL");
            Sarnik::CLog::Log("Setting.log", "%s", "dynamic_cast<CPlayer*>(pEntity) == NULL");
            return;
        }
        // Starting from kNoRelation means that a lookup which writes nothing leaves the player as
        // it is; only an explicit kAllied leads to HideEntity.
        int relation = CGuildManager::kNoRelation;
        guilds->GetBangYuMine(player->GetBanghuiID(), relation);
        if (relation == CGuildManager::kAllied)
            player->HideEntity(hide);
    });
}

void MonstersHidden(bool hide)
{
    EachEntity([hide](CEntity& entity) {
        if (entity.ClassType() == ECT_MONSTER)
            entity.HideEntity(hide);
    });
}

// What the map avatars read of the team, guild and bag features.
SPlayerLinks PlayerLinks()
{
    SPlayerLinks links;
    // False says there is no team object and leaves ids untouched. True with an empty vector is a
    // different answer: the team object exists but lists no members. The clear comes after the
    // check to keep the two apart.
    links.heroTeamMembers = [](std::vector<unsigned long long>& ids) {
        CRoleTeam* team = CRoleTeam::GetInstance();
        if (!team)
            return false;
        ids.clear();
        for (const STeamMemberInfo& member : team->GetMemberInfoVec())
            ids.push_back(member.llPlayerId);
        return true;
    };
    // Returns kNoRelation both for an unrelated guild and while there is no guild manager. Callers
    // that must tell these apart can ask guildsPresent.
    links.guildRelation = [](unsigned long long guildId) {
        int relation = CGuildManager::kNoRelation;
        if (CGuildManager* guilds = CGuildManager::GetInstance())
            guilds->GetBangYuMine(guildId, relation);
        return relation;
    };
    links.guildName = [](unsigned long long guildId) {
        CGuildManager* guilds = CGuildManager::GetInstance();
        return guilds ? guilds->GetBangName(guildId) : std::string();
    };
    links.endSexChangeCard = []() {
        if (CItemUse* use = CItemUse::GetInstance())
            use->SetUseBianXinKa(false);
    };
    links.guildsPresent = []() { return CGuildManager::GetInstance() != nullptr; };
    links.dropMapTeam = [](unsigned long long teamId) {
        if (CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance())
            teams->DelData(teamId);
    };
    links.beWeddingDress = [](unsigned long long playerId) {
        CMarriageLogic* marriage = CMarriageLogic::GetInstance();
        return marriage && marriage->BeWeddingDress(playerId);
    };
    return links;
}

// The guild war over the banners is on.
bool GuildFlagWar()
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    return guilds && guilds->IsChaQi();
}

// Wraps a singleton's life cycle for the hero, who can then create and destroy the feature without
// knowing its type. The start function runs only after Create returned an object. Call it with T
// written out, as HeroFeatureLinks does: a lambda converts to the function pointer parameter only
// when T need not be deduced from it.
template <class T>
SOwnedFeatureLinks OwnedFeature(void (*start)(T&))
{
    SOwnedFeatureLinks links;
    links.exists = []() { return T::GetInstance() != nullptr; };
    links.create = [start]() {
        if (T* feature = T::Create())
            start(*feature);
    };
    links.destroy = []() { T::DestroyInstance(); };
    return links;
}

} // namespace

// What the hero reads of the features above the entities, and creates of them.
SRoleLinks HeroFeatureLinks()
{
    SRoleLinks links;
    links.hiddenWeapons = OwnedFeature<CHiddenWeaponsLogic>([](CHiddenWeaponsLogic& f) { f.Init(); });
    // The arrow feature needs no step after Create, so it passes an empty start function; passing
    // null would crash, because create calls start without testing it.
    links.arrow = OwnedFeature<CRoleArrowLogic>([](CRoleArrowLogic&) {});
    links.amulets = OwnedFeature<CProtectLectionLogic>([](CProtectLectionLogic& f) { f.Init(); });
    links.shopInit = []() {
        if (CShop* shop = CShop::GetInstance())
            shop->Init();
    };
    // True needs both an existing star array object and one that has not expired, so a feature
    // that was never created reads as inactive.
    links.starArrayActive = []() {
        CStarArrayLogic* stars = CStarArrayLogic::GetInstance();
        return stars && !stars->IsStarArrayExpired();
    };
    // Two lookups can fail, the manager and its current zone, and both give 0, the value callers
    // must take as being in no zone.
    links.zoneType = []() {
        CZoneManager* zones = CZoneManager::GetInstance();
        CZoneBase* zone = zones ? zones->GetCurZoneObj() : nullptr;
        return zone ? zone->Type() : 0;
    };
    links.flagWar = &GuildFlagWar;
    return links;
}

// PlayerLinks lies in the unnamed namespace and is visible only in this translation unit; this
// function gives other units the same set that InstallLayerHooks passes to CPlayer.
SPlayerLinks PlayerFeatureLinks()
{
    return PlayerLinks();
}

// What a monster's banner rule reads of the guild feature.
CMonster::SGuildLinks MonsterGuildLinks()
{
    CMonster::SGuildLinks links;
    links.isChaQi = &GuildFlagWar;
    // True means that the map has a flag record, not that somebody holds the flag: ownerGuild
    // receives whatever llGuildId the record carries. Without a record the output is not written.
    links.flagOwner = [](int mapId, unsigned long long& ownerGuild) {
        CGuildManager* guilds = CGuildManager::GetInstance();
        const GuildFlagInfo* flag = guilds ? guilds->GetFlagInfoByID(mapId) : nullptr;
        if (!flag) return false;
        ownerGuild = flag->llGuildId;
        return true;
    };
    return links;
}

namespace {

// The foot ring's colour: how the hero rates the entity (3, none, without a hero).
int HeroRelation(unsigned long long entityId)
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetRelation(entityId) : CRole::kRelationNone;
}

bool HeroPresent()
{
    // Asks for the ready hero, while BusHeroPresent accepts any hero instance. While the hero
    // waits for its enter data, the settings therefore see no hero although the public bus already
    // sees one.
    return CRole::GetReadyInstance() != nullptr;
}

int HeroSex()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetSex() : 0;
}

// The settings' low-life switch changed: the hero shows or cancels its flash.
void HeroHpWarning()
{
    if (CRole* hero = CRole::GetInstance())
        hero->ShowHpAbsenceEffect();
}

SHeroAttackLinks HeroAttackFeatureLinks()
{
    SHeroAttackLinks links;
    links.shieldState = [](bool up) {
        if (CNeiLiDunLogic* shield = CNeiLiDunLogic::GetInstance())
            shield->SetIsNeiLiDun(up);
    };
    return links;
}

// Counts through GetItemNum, without the expiry filter of BagCountNotExpired. The death dialog
// uses this one and the level-up data the other, so the two can show different numbers for the
// same item.
int BagCount(int itemId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNum(itemId) : 0;
}

// An item whose time ran out cannot pay for a level-up.
int BagCountNotExpired(int itemId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(itemId) : 0;
}

// The hero's level and sex for the bag's usability test.
bool BagHero(int& level, int& sex)
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    level = hero->GetLevel();
    sex = hero->GetSex();
    return true;
}

// The tap mark of the public bus: an effect below the entities at the tapped tile,
// which the scene drops when its animation ends.
void ShowTapMark(int tileX, int tileY)
{
    static const char* const kKey = "other/25";
    CAniOtherShow* mark = CAniOtherShow::create("animation/effect/other/25/");
    SEffectInfo info;
    // If the effect table is missing, or has no such key, info keeps the values SEffectInfo starts
    // with, and the mark is still played with those.
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kKey, info);
    if (!mark)
        return;
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (!scenes) {
        // Nothing else holds the mark yet, so it must be deleted here. After AddOtherShow the
        // scene has charge of it, and a delete further down would free it a second time.
        delete mark;
        return;
    }
    scenes->AddOtherShow(kKey, mark, true, false);
    GameMap* map = GameMap::GetInstance();
    const int mapHeight = map ? map->GetYPixelNum() : 0;
    // Tiles count from 1 and are 25 pixels wide and high. Map rows run downwards while node
    // positions run upwards, so y is subtracted from the map height. With a height of 1000, tile
    // (5, 3) gives x = (5 - 1) * 25 = 100 and y = 1000 - (3 - 1) * 25 = 950, before
    // PixelToPhysical.
    mark->GetNode()->setPosition(PixelToPhysical(static_cast<float>((tileX - 1) * 25)),
                                 PixelToPhysical(static_cast<float>(mapHeight - (tileY - 1) * 25)));
    mark->OnPlayAnimation(info.ActionID, 0, 1, 0, 0.1f);
    mark->GetNode()->setScale(info.Scale);
}

bool BusHeroPresent()
{
    return CRole::GetInstance() != nullptr;
}

// Jump mode belongs to the jump feature, not to the hero, so this can be true while there is no
// hero; BusHeroJump tests for the hero itself.
bool BusJumpArmed()
{
    CTiaoyueLogic* jump = CTiaoyueLogic::GetInstance();
    return jump && jump->GetIsPreJump();
}

PathSeek::Position Tile(int x, int y)
{
    return PathSeek::Position(x, y);
}

void BusHeroJump(int tileX, int tileY, bool walkWhenTired)
{
    if (CRole* hero = CRole::GetInstance())
        hero->StartJump(Tile(tileX, tileY), walkWhenTired);
}

void BusHeroWalk(int tileX, int tileY)
{
    if (CRole* hero = CRole::GetInstance())
        hero->StartMove(Tile(tileX, tileY), true);
}

// Lets the bus check an id against the registry without receiving an entity pointer that it might
// keep too long.
bool BusEntityKnown(unsigned long long id)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    return entities && entities->GetEntity(id) != nullptr;
}

void BusHeroFight(unsigned long long id)
{
    if (CRole* hero = CRole::GetInstance())
        hero->StartFight(id);
}

int HeroCountry()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetCountryID() : 0;
}

// The open-server day decides which activity buttons the main screen offers.
void OpenServerActivity()
{
    if (CRoleTask* tasks = CRoleTask::GetInstance())
        tasks->createOpenServerActivity();
}

// Returns the hero as its event dispatcher base, or null when there is none. The pointer is good
// only as long as this hero lives, so callers should ask again instead of storing it.
CEventDispatcher* HeroDispatcher()
{
    return CRole::GetInstance();
}

// One minus destination colour, one: the effect table's blend 1.
const unsigned int kOneMinusDstColor = 0x0307;

// Takes x and y in map pixels, not in tiles as ShowTapMark does, and turns only y over: with a map
// height of 1200, y = 300 becomes 900. The name serves both as the key in the effect table and as
// the folder under animation/effect/.
engine::Node* MakeSceneEffect(const std::string& name, short x, short y)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(name, info);
    COneAnimationShow* effect = COneAnimationShow::CreateWithFile("animation/effect/" + name + "/");
    if (!effect)
        return nullptr;
    effect->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
    effect->setScale(info.Scale);
    // With these factors the result is source * (1 - destination) + destination, which brightens
    // without passing 1: a source of 0.5 on a destination of 0.6 gives 0.5 * 0.4 + 0.6 = 0.8. Any
    // other Blend value keeps the node's own blend function.
    if (info.Blend == 1)
        effect->setBlendFunc(engine::BlendFunc(kOneMinusDstColor, engine::BlendFunc::kOne));
    effect->setVisible(true);
    GameMap* map = GameMap::GetInstance();
    const int height = map ? map->GetYPixelNum() : 0;
    effect->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(height - y)));
    // Without a scene manager the effect is still returned but has no parent, so a non-null result
    // does not prove that it is on the map.
    if (CSceneMgr* scene = CSceneMgr::GetInstance())
        scene->AddChild(effect, ELayer_Map, 0);
    return effect;
}

SHeroMapLinks HeroMapFeatureLinks()
{
    SHeroMapLinks links;
    // A jump that broke off a task's travel resumes the kind the book served last.
    links.goOnTrackTask = []() {
        if (CRoleTask* tasks = CRoleTask::GetInstance())
            tasks->GoOnTrackTask(false);
    };
    links.autoSellOn = []() {
        CAutoMachineRule* rules = CAutoMachineRule::GetInstance();
        return rules && rules->GetAutoSell();
    };
    links.lastAttacker = [](std::string& name, int& kind) {
        CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
        if (!world)
            return false;
        // A negative nId marks that no attacker is recorded, while 0 is accepted as a real one.
        // The same field is then handed out as kind, so callers never receive a negative kind
        // together with true.
        const SEnemyName attacker = world->GetAttackerName();
        if (attacker.nId < 0)
            return false;
        name = attacker.strName;
        kind = attacker.nId;
        return true;
    };
    return links;
}

// The map table's row of a map, or null.
const CDMapItem* MapRow(int mapId)
{
    // Shared by MapDisplayName and DieMapRose. Null covers a missing map object as well as an id
    // without a row, and both callers turn it into false.
    GameMap* map = GameMap::GetInstance();
    return map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
}

bool MapDisplayName(int mapId, std::string& name)
{
    const CDMapItem* item = MapRow(mapId);
    if (!item)
        return false;
    name = item->GetMapName();
    return true;
}

} // namespace

namespace {

// The cross-map travel's route search: the transfer table's chains and points.
std::vector<int> TransferRoute(int fromMap, int toMap)
{
    // Without the search object the route is an empty vector, so callers must test for empty
    // before reading a first step.
    CTransferPathSearch* search = CTransferPathSearch::GetInstance();
    return search ? search->GetTransferPath(fromMap, toMap) : std::vector<int>();
}

bool TransferPointTile(int transferId, PathSeek::Position& tile)
{
    CTransferPathSearch* search = CTransferPathSearch::GetInstance();
    if (!search)
        return false;
    const NodeInfo& point = search->GetNodeInfo(transferId);
    // GetNodeInfo returns a reference and cannot answer null, so a record with an id below 1 is
    // how an unknown point shows itself. Tile is then left unwritten.
    if (point.nId < 1)
        return false;
    tile = PathSeek::Position(point.nX, point.nY);
    return true;
}

CMapSearch::SRouteLinks MapSearchRoutes()
{
    CMapSearch::SRouteLinks links;
    links.route = &TransferRoute;
    links.point = &TransferPointTile;
    return links;
}

} // namespace

// The tutorial's highlight mask (hudpop).
static void MakeGuideMask()
{
    // The pointer from new is not kept: the other mask functions find the object through
    // GetInstance. The test in front makes repeated calls harmless, as a second mask is not built
    // while one exists.
    if (!CGuideStrange::GetInstance())
        new CGuideStrange();
}

static void CloseGuideMask()
{
    if (CGuideStrange* mask = CGuideStrange::GetInstance())
        mask->CloseUI();
}

static void DeleteGuideMask()
{
    CGuideStrange::DestroyInstance();
}

// ---- the item-use dispatcher and the batch-use dialog ----
static bool ItemUseFunOpen(int function)
{
    // While the guide object is missing, functions count as closed, so an item that depends on one
    // is refused rather than let through.
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(function);
}
static void ItemUseStarStone(int templateId, unsigned long long instanceId)
{
    if (CStarArrayLogic* star = CStarArrayLogic::GetInstance())
        star->OnStoneUse(templateId, instanceId);
}
static void ItemUseCloakStone(int templateId, unsigned long long instanceId)
{
    if (CCLoakLogic* cloak = CCLoakLogic::GetInstance())
        cloak->OnStoneUse(templateId, instanceId);
}
static int ItemUseBookLevel(int templateId)
{
    CHiddenWeaponsLogic* hidden = CHiddenWeaponsLogic::GetInstance();
    return hidden ? hidden->GetNeed_Level(templateId) : 0;
}
static int ItemUseHiddenStage()
{
    CHiddenWeaponsLogic* hidden = CHiddenWeaponsLogic::GetInstance();
    return hidden ? hidden->GetHiddenWeaponInfo().level : 0;
}
static void ItemUseCollectProgress(int templateId, long long& collected, long long& required)
{
    CCollectLogic* album = CCollectLogic::GetInstance();
    // Both outputs are written on every path. Without an album they take the values of a default
    // SItemNumType, so callers need not preset them.
    const SItemNumType record = album ? album->GetSItemtData(templateId) : SItemNumType();
    collected = record.nCollected;
    required = record.nRequired;
}
static void ItemUseReadOnlyTip(CItem* item)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 5, 0);
}

static bool GuideMaskExists()
{
    return CGuideStrange::GetInstance() != nullptr;
}

static void OpenGuideMask(const engine::Rect& hole)
{
    if (CGuideStrange* mask = CGuideStrange::GetInstance())
        mask->openUI(hole);
}

static void GuideMaskTime(int seconds)
{
    if (CGuideStrange* mask = CGuideStrange::GetInstance())
        mask->showTime(seconds);
}

static bool GuideHero(int& level, unsigned long long& id, int& mapId)
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    level = hero->GetLevel();
    id = hero->GetEntityID();
    mapId = hero->GetMapID();
    return true;
}

static bool GuideMainTask(int& id)
{
    // GetMainTaskID also reports a state, which the guide has no use for; it goes into a local and
    // is dropped. Use id only when the result is true.
    CRoleTask* tasks = CRoleTask::GetInstance();
    unsigned char state = 0;
    return tasks && tasks->GetMainTaskID(id, state);
}

// Adding, reading and lessening work on the hero's own count. Without a hero the first and last do
// nothing and GuideJumpLocks reads 0, so the three stay consistent. The count belongs to that hero
// object, not to the guide.
static void GuideAddJumpLock()
{
    if (CRole* hero = CRole::GetInstance())
        hero->AddReferJump();
}

static int GuideJumpLocks()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetReferJump() : 0;
}

static void GuideLessenJumpLock()
{
    if (CRole* hero = CRole::GetInstance())
        hero->LessenReferJump();
}

// True means that the button row exists; whether it knows this id is not reported. Give out a
// sensible value before the call.
static bool GuideNewFuncPos(int id, engine::Vec2& out)
{
    CMainBtnsLogic* row = CMainBtnsLogic::GetInstance();
    if (!row)
        return false;
    row->GetNewFuncPosByType(id, out);
    return true;
}

static void GuideLevelReport(int level)
{
    updateGlobal::getInstance()->chaibaoTotal(level);
}

// ---- the death dialog's links ----
static bool DieHero(int& level, int& mapId)
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return false;
    level = hero->GetLevel();
    mapId = hero->GetMapID();
    return true;
}

static bool DieMapRose(int mapId, int& value)
{
    const CDMapItem* row = MapRow(mapId);
    if (!row)
        return false;
    value = row->GetRoseResurrection();
    return true;
}

static bool DieMonsterName(int templateId, std::string& name)
{
    CTempletMgr* templets = CTempletMgr::GetInstance();
    // The dynamic_cast handles two cases at once: a template that was not found stays null, and
    // one that is not a CMonster becomes null. Either way the name is left unwritten and the
    // result is false.
    CMonster* monster = templets ? dynamic_cast<CMonster*>(templets->GetTempletObj(
                                       ECT_MONSTER, static_cast<unsigned int>(templateId)))
                                 : nullptr;
    if (!monster)
        return false;
    name = monster->GetName();
    return true;
}

static void DieReturnCity(bool on)
{
    if (CRole* hero = CRole::GetInstance())
        hero->SetIsReturnCity(on);
}

static void DieAutoFightAfterRelive(bool on)
{
    if (CRole* hero = CRole::GetInstance())
        hero->EnableAutoFightAfterRelive(on);
}

// Call this before the consumers need their links. The structs are locals, but the functions they
// point to live as long as the program. A new member in a link struct needs a line here, placed
// before the Set call that hands the struct over.
void InstallLayerHooks()
{
    SItemUseLinks itemUse;
    itemUse.pFunIsOpen = &ItemUseFunOpen;
    itemUse.pStarStoneUse = &ItemUseStarStone;
    itemUse.pCloakStoneUse = &ItemUseCloakStone;
    itemUse.pHiddenWeaponNeedLevel = &ItemUseBookLevel;
    itemUse.pHiddenWeaponStage = &ItemUseHiddenStage;
    itemUse.pCollectProgress = &ItemUseCollectProgress;
    itemUse.pShowReadOnlyTip = &ItemUseReadOnlyTip;
    SetItemUseLinks(itemUse);

    SToolkitHooks toolkit;
    toolkit.pScreen = &Screen;
    toolkit.pLayoutPath = &LayoutPath;
    toolkit.pFitsScreen = &FitsScreen;
    toolkit.pText = &UIText;
    toolkit.pBus = &PublicBus;
    toolkit.pHintEffect = &HintEffect;
    SetToolkitHooks(toolkit);

    SetTexturePagesSource(&Pages);
    // The loader asks for the version through MainResVersion when it needs it, and gets an empty
    // string as long as there is no CMainLogic.
    CLoadResource::SetVersionSource(&MainResVersion);
    CLoadResRewardDataMgr::SetBaseVersionSource(&InstalledBaseVersion);

    SServiceHooks services;
    services.pMarkUI = &MarkUI;
    services.pStoragePath = &StoragePath;
    services.pSelfUsedKB = &SelfUsedKB;
    services.pSysFreeKB = &SysFreeKB;
    services.pUILayer = &UILayer;
    SetServiceHooks(services);

    CConfigOnOff::SetHiddenFeaturesSink(&HiddenFeatures);
    // This sink and the next have the same signature, so swapping them would still compile. The
    // first leads to AddStatisticsData, the second to SendStatisticsInfo.
    CLogin::SetStatisticsSink(&LoginStatistics);
    CLogin::SetSendStatisticsSink(&LoginSendStatistics);
    CLogin::SetLinks(LoginLinks());
    // Passes the address of the static updater pointer, not its present value, so a later change
    // of the pointer is seen on both sides. InstalledBaseVersion reads the same pointer.
    CVerUpdate::SetUpdaterSlot(&CMainLogic::m_pupdateProcess);
    CVerUpdate::SetStatisticsSink(&LoginStatistics);
    SMoneyManagerLinks money;
    money.pHandLogin = &CLogin::SetName;
    money.pHeroId = &PayingHeroId;
    CMoneyManager::SetLinks(money);
    CGetBeautyByPhoneUI::SetHostSource(&GameServerHost);
    // The sit-down activity takes its time from GetElapseFromStart, while the six classes after it
    // share GetServSeconds. The two clocks are separate sources, so their values should not be
    // compared with each other.
    CSitdownActivity::SetClockSource(&GetElapseFromStart);
    CSceneItem::SetServerClock(&GetServSeconds);
    CZoneManager::SetServerClock(&GetServSeconds);
    COpenServerMain::SetServerClock(&GetServSeconds);
    CGodTree::SetServerClock(&GetServSeconds);
    CKillBoss::SetServerClock(&GetServSeconds);
    CPlatformActivity::SetServerClock(&GetServSeconds);
    CPlayer::SetLinks(PlayerLinks());
    CMonster::SetGuildLinks(MonsterGuildLinks());
    CRole::SetRoleLinks(HeroFeatureLinks());
    // HeroLink is called here and its result handed over, unlike the neighbouring lines that pass
    // a function to be called later.
    CAttacher::SetHeroLink(CRole::HeroLink());
    CEntity::SetRelationSource(&HeroRelation);
    CEquipment::SetHeroSexSource(&HeroSex);
    // Takes the count without expired items, so that the level-up data does not offer a cost the
    // bag cannot pay.
    CCommonLevelUpDataMgr::SetHeldCountSource(&BagCountNotExpired);
    CBackPackage::SetHeroSource(&BagHero);
    CSystemSetting::SetHeroPresentSource(&HeroPresent);
    CSystemSetting::SetHpWarningSink(&HeroHpWarning);
    // Both parameters take a function of a bool, so only their order tells them apart: names
    // first, guild names second.
    CSystemSetting::SetNameDisplaySinks(&OtherNamesHidden, &OtherGuildNamesHidden);
    CSystemSetting::SEntityDisplaySinks shown;
    shown.players = &OtherPlayersHidden;
    shown.guildPlayers = &GuildPlayersHidden;
    shown.allyPlayers = &AllyPlayersHidden;
    shown.monsters = &MonstersHidden;
    CSystemSetting::SetEntityDisplaySinks(shown);
    SetHeroAttackLinks(HeroAttackFeatureLinks());

    CPublicDispatcher::SMapHooks bus;
    bus.pShowTapMark = &ShowTapMark;
    bus.pHeroPresent = &BusHeroPresent;
    bus.pJumpArmed = &BusJumpArmed;
    bus.pHeroJump = &BusHeroJump;
    bus.pHeroWalk = &BusHeroWalk;
    bus.pEntityKnown = &BusEntityKnown;
    bus.pHeroFight = &BusHeroFight;
    CPublicDispatcher::SetMapHooks(bus);
    CGameNotice::SetMapNameSource(&MapDisplayName);
    SetHeroMapLinks(HeroMapFeatureLinks());

    SGlobalInstanceLinks world;
    world.pHeroCountry = &HeroCountry;
    world.pHero = &HeroDispatcher;
    world.pBus = &PublicBus;
    world.pMakeSceneEffect = &MakeSceneEffect;
    world.pOpenServerActivity = &OpenServerActivity;
    CGlobalInstanceMsg::SetLinks(world);
    CMapSearch::SetRouteLinks(MapSearchRoutes());

    InstallBagPromptHooks();
    InstallDragRules();
    SGuideLinks guide;
    guide.pHeroDispatcher = &HeroDispatcher;
    guide.pHero = &GuideHero;
    guide.pMainTask = &GuideMainTask;
    guide.pAddJumpLock = &GuideAddJumpLock;
    guide.pJumpLocks = &GuideJumpLocks;
    guide.pLessenJumpLock = &GuideLessenJumpLock;
    guide.pNewFuncPos = &GuideNewFuncPos;
    guide.pLevelReport = &GuideLevelReport;
    guide.pMaskCreate = &MakeGuideMask;
    guide.pMaskExists = &GuideMaskExists;
    guide.pMaskOpen = &OpenGuideMask;
    guide.pMaskShowTime = &GuideMaskTime;
    guide.pMaskClose = &CloseGuideMask;
    guide.pMaskDestroy = &DeleteGuideMask;
    SetGuideLinks(guide);

    SPlayerDieLinks die;
    // Uses the plain count, expired items included, unlike the level-up data above.
    die.pItemCount = &BagCount;
    die.pHero = &DieHero;
    die.pMapRose = &DieMapRose;
    die.pMonsterName = &DieMonsterName;
    die.pSetReturnCity = &DieReturnCity;
    die.pAutoFightAfterRelive = &DieAutoFightAfterRelive;
    CPlayerDieUI::SetLinks(die);

    CBackPackageUILogic::SCellLinks bagCells;
    bagCells.pBus = &PublicBus;
    CBackPackageUILogic::SetCellLinks(bagCells);

    // The bag window's neighbours above the bag.
    CBackPackageUILogic::SWindowLinks bagWindow;
    // Kinds 1, 2 and 3 have their own tip windows and any other kind falls through to the general
    // one. Kind 3, the ring, takes no value, so whatever the caller passes there is ignored.
    bagWindow.pShowTips = [](int kind, CItem* item, int source, int value) {
        CTipsMgr* tips = CTipsMgr::GetInstance();
        if (!tips)
            return;
        if (kind == 1)
            tips->ShowNingDanTips(item, source, value);
        else if (kind == 2)
            tips->ShowNingQuanLuTips(item, source, value);
        else if (kind == 3)
            tips->ShowRingTips(item, source);
        else
            tips->ShowTips(item, source, value);
    };
    bagWindow.pTradeAddItem = [](unsigned long long instanceId, int slot, int cell) {
        if (CTradeSystem* trade = CTradeSystem::GetInstance())
            trade->AddTradeItem(instanceId, slot, cell);
    };
    bagWindow.pShowRenownTips = [] {
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowRenownTips();
    };
    // A missing store window reads as 0 free cells, the same as a full store, so the bag has no
    // room to move an item into in either case.
    bagWindow.pStoreFreeCells = [] {
        CStoreUI* store = CStoreUI::GetInstance();
        return store ? store->GetStoreCanUseGrid() : 0;
    };
    bagWindow.pStoreNpcId = [] {
        CStoreUI* store = CStoreUI::GetInstance();
        return store ? store->GetNPCID() : 0;
    };
    bagWindow.pLoginChannel = [] {
        CLoginData* login = CLoginData::GetInstance();
        return login ? login->m_nPlatformId : 0;
    };
    bagWindow.pDirectPay = [](int amount) {
        // A short-lived manager is enough for one payment: its login and hero links were set on
        // the class through CMoneyManager::SetLinks above, not on an instance, so this local
        // object needs no setup.
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(amount);
    };
    bagWindow.pHeroDispatcher = &HeroDispatcher;
    CBackPackageUILogic::SetWindowLinks(bagWindow);
}

} // namespace Dax
