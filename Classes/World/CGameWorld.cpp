/*
 * Builds the managers of a game session, steps them every frame, loads and changes maps, routes
 * touches and takes everything down again. Create runs _Init, which records what it makes so that
 * a failed start can be undone without touching objects that stood before. Later code mostly looks
 * managers up again through GetInstance instead of keeping pointers, and copes with missing ones.
 * A touch is given to one owner when it begins, and the later touch calls follow that owner until
 * the touch ends or is cancelled.
 */
#include "World/CGameWorld.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <typeinfo>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/ShopDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Config/UserDefaultManager.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/PathSeek.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/Friend/FriendManager.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Login/CLoadingUI.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Trade/TradeSystem.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/GameGuide.h"
#include "ShowObject/Notice/GameNotice.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLogFile = "GameWorld.log";

// Destroy removes the frames by this list and the textures by the next one, so a sheet added here
// needs its texture added there, or that texture is not removed with the rest.
const char* const kPlists[] = {"icon/icon_01.plist", "ui/textimage.plist", "icon/skillicon.plist",
                               "icon/debuff.plist"};
const char* const kPlistTextures[] = {"icon/icon_01.pvr.ccz", "ui/textimage.pvr", "icon/skillicon.pvr",
                                      "icon/debuff.pvr"};

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// The scene manager opens the assert box when asked for while absent.
CSceneMgr* Scenes()
{
    return CSingleton<CSceneMgr>::GetInstance();
}

} // namespace

// What _Init made, so that a failure half way takes down just that.
class CGameWorld::CMadeSet
{
public:
    template <class T>
    void Add() { m_types.push_back(&typeid(T)); }
    bool Has(const std::type_info& type) const
    {
        // Compares the type_info objects by value, since their addresses may differ between shared
        // libraries for the same type.
        return std::find_if(m_types.begin(), m_types.end(),
                            [&type](const std::type_info* t) { return *t == type; }) != m_types.end();
    }
    void Clear() { m_types.clear(); }

private:
    std::vector<const std::type_info*> m_types;
};

CGameWorld::CGameWorld()
    : m_nTouchOwner(kOwnerNone),
      m_pTipsMgr(nullptr),
      m_bChangingMap(false),
      m_pGameGuide(nullptr),
      m_pGuildManager(nullptr),
      m_pFriendManager(nullptr),
      m_pScriptsManager(nullptr),
      m_pMade(new CMadeSet())
{
}

// Frees only the record. The managers are deleted by Destroy or, after a failed start, by
// _UndoInit.
CGameWorld::~CGameWorld()
{
    delete m_pMade;
}

CGameWorld* CGameWorld::Create()
{
    CGameWorld* world = new (std::nothrow) CGameWorld();
    if (!world)
        return nullptr;
    // A failed _Init has already deleted what it made, so only the world object is left to free.
    if (!world->_Init()) {
        Sarnik::CLog::Log(kLogFile, "CGameWorld::Create creat game world fail!");
        delete world;
        return nullptr;
    }
    return world;
}

// Gives a world on which _Init has not run: its manager pointers are null and the touch handlers
// skip them.
CGameWorld* CGameWorld::CreateWithoutStart()
{
    return new (std::nothrow) CGameWorld();
}

// ---- creation ----

template <class T>
T* CGameWorld::_MakeIfAbsent()
{
    // An instance that already stood is not recorded, so undoing a failed start leaves it alone.
    if (T* existing = T::GetInstance())
        return existing;
    return _MakeNew<T>();
}

// Calls Create without checking for a standing instance. Only a non-null result is recorded; a
// null one is left for the caller to judge.
template <class T>
T* CGameWorld::_MakeNew()
{
    T* made = T::Create();
    if (made)
        m_pMade->Add<T>();
    return made;
}

// Creates the managers in a fixed order. Only a missing hero or a loading screen that cannot be
// made or initialised fails the start; other managers may come back null and are checked where
// they are used.
bool CGameWorld::_Init()
{
    m_bChangingMap = false;
    // Emptied first, so that an undo never acts on types left from an earlier start.
    m_pMade->Clear();
    _MakeIfAbsent<CEntityManager>();
    _MakeNew<CGlobalInstanceMsg>();
    if (!CTaskMgr::GetInstance()) {
        if (CTaskMgr* tasks = _MakeNew<CTaskMgr>())
            tasks->Init();
    }
    if (!ZoneDataMgr::GetInstance()) {
        if (ZoneDataMgr* zones = _MakeNew<ZoneDataMgr>())
            zones->Init();
    }
    // Read again on every start of the game world. Made on its first use, it lives until the
    // process ends; only a start that fails takes along the one it made.
    const bool vipStood = CSingleton<CVipAuthorityDataMgr>::GetInstance() != nullptr;
    if (CVipAuthorityDataMgr* vip = CVipAuthorityDataMgr::GetInstance()) {
        // vipStood was read through the base lookup before the class's own GetInstance ran,
        // because that call creates the object and would hide whether it had existed.
        if (!vipStood)
            m_pMade->Add<CVipAuthorityDataMgr>();
        vip->Init();
    }
    _MakeNew<CRole>();
    if (!CRole::GetInstance()) {
        Sarnik::CLog::Log(kLogFile, "CGameWorld::_Init the hero could not be made");
        _UndoInit();
        return false;
    }
    _MakeNew<CBackPackage>();
    m_pTipsMgr = _MakeNew<CTipsMgr>();
    _MakeNew<GameMap>();
    // Reset once the new map object exists, so the path finder drops what it held of a previous
    // one.
    Seeker::Inst().ReSetMapData();
    // A loading screen that already stands is used as it is. One made here is recorded before
    // Initialize runs, so it is deleted by the undo if that fails.
    if (!CLoadingUI::GetInstance()) {
        CLoadingUI* loading = _MakeNew<CLoadingUI>();
        if (!loading || !loading->Initialize()) {
            Sarnik::CLog::Log(kLogFile, "loadUI初始化失败 _Init(void)");
            _UndoInit();
            return false;
        }
    }
    _MakeNew<CHorseWeaponLogic>();
    _MakeNew<CShop>();
    _MakeNew<CShopDataMgr>();
    _MakeNew<CItemStrengDataMgr>();
    m_pGameGuide = _MakeIfAbsent<CGameGuide>();
    _MakeIfAbsent<CGameNotice>();
    m_pFriendManager = _MakeIfAbsent<CFriendManager>();
    m_pGuildManager = _MakeIfAbsent<CGuildManager>();
    // Shared, never a second one: a second would take the instance over, and this world's
    // teardown and a panel handler's would each delete the one that stands.
    if (!_Scripts()) {
        m_pScriptsManager = CScriptsManager::Share();
        m_scriptsLife = m_pScriptsManager ? m_pScriptsManager->Life() : std::weak_ptr<const void>();
    }
    _MakeIfAbsent<CInterfaceFunEx>();
    if (CFriendsLogic* friends = _MakeIfAbsent<CFriendsLogic>())
        friends->RequestFriendsList();
    _MakeIfAbsent<CWorldSearch>();
    _MakeNew<CChatDateMgr>();
    _MakeNew<CBulletin>();
    _MakeNew<CItemUse>();
    _MakeIfAbsent<CTradeSystem>();
    _MakeNew<CAutoMachineRule>();
    _MakeNew<CLuaManager>();
    _MakeNew<CStarArrayLogic>();
    _MakeNew<CCLoakLogic>();
    _MakeNew<CShaChangeBaiZhanLogic>();
    _MakeNew<CQiXiFlowerLogic>();
    _MakeNew<CFourBeastsLogic>();
    _MakeNew<CChangeNameCardLogic>();
    // The start has succeeded and nothing will be undone. Destroy does not consult the record.
    m_pMade->Clear();
    return true;
}

CScriptsManager* CGameWorld::_Scripts() const
{
    // The raw pointer may outlive the manager, since others share it. The weak pointer tells
    // whether it still lives; an empty one, as after a failed Share, also counts as expired.
    return m_scriptsLife.expired() ? nullptr : m_pScriptsManager;
}

// ---- frame step ----

void CGameWorld::Update(float dt)
{
    // A step that arrives while ChangeMap runs is dropped whole, because the entity manager and
    // the map are being exchanged.
    if (m_bChangingMap)
        return;
    // Every manager is looked up afresh for each step, so one that was deleted or replaced since
    // the last frame is skipped or picked up without any registration here.
    if (CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance())
        sandField->Update(dt);
    if (CEntityManager* entities = CEntityManager::GetInstance())
        entities->Update(dt);
    m_UILogic.update(dt);
    if (CGameGuide* guide = CGameGuide::GetInstance())
        guide->Update(dt);
    if (CGameNotice* notices = CGameNotice::GetInstance())
        notices->update(dt);
    if (CBackPackage* bag = CBackPackage::GetInstance())
        bag->OnUpdate(dt);
    if (CPetDataMgr* pets = CPetDataMgr::Inst())
        pets->Update(dt);
    // The registered manager, asked quietly: the lookup that reports is the features'.
    if (CTipsMgr* tips = CSingleton<CTipsMgr>::GetInstance())
        tips->OnUpdate(dt);
    if (CAniAutoReleaseMgr* keep = CAniAutoReleaseMgr::GetInstance())
        keep->Update(dt);
    if (CLoadResource* loader = CLoadResource::GetInstance())
        loader->Update(dt);
    if (CZoneManager* zones = CZoneManager::GetInstance())
        zones->Update(dt);
    if (CTradeSystem* trade = CTradeSystem::GetInstance())
        trade->Update(dt);
    if (CGuildManager* guild = CGuildManager::GetInstance())
        guild->Update(dt);
    if (CHorseWeaponLogic* mountWeapon = CHorseWeaponLogic::GetInstance())
        mountWeapon->Update(dt);
    if (CFourBeastsLogic* beasts = CFourBeastsLogic::GetInstance())
        beasts->Update(dt);
}

// ---- teardown ----

template <class T>
void CGameWorld::_Delete(bool onlyMade)
{
    T* instance = T::GetInstance();
    // With onlyMade set, an instance that _Init did not make is left standing; otherwise the
    // registered one goes whoever made it.
    if (!instance || (onlyMade && !m_pMade->Has(typeid(T))))
        return;
    delete instance;
}

template <class T>
void CGameWorld::_DeleteMember(T*& member, bool onlyMade)
{
    // Refreshed from the registry before deleting, so a pointer to an object deleted elsewhere in
    // the meantime is not deleted twice. The member ends up null even when the object itself is
    // left standing.
    member = T::GetInstance();
    if (member && !(onlyMade && !m_pMade->Has(typeid(T))))
        delete member;
    member = nullptr;
}

// Serves both endings: with onlyMade true it removes just what the failed start recorded, with
// false it removes the whole session. The record is consulted only in the first case.
void CGameWorld::_TearDown(bool onlyMade)
{
    _Delete<CTaskMgr>(onlyMade);
    _DeleteMember(m_pGameGuide, onlyMade);
    _Delete<CGameNotice>(onlyMade);
    _DeleteMember(m_pGuildManager, onlyMade);
    _DeleteMember(m_pFriendManager, onlyMade);
    // Saving and clearing the zones belong to a real session, so a failed start skips them. They
    // run before the entities and the hero are deleted. The zone manager is only cleared here, not
    // deleted.
    if (!onlyMade) {
        saveData();
        if (CZoneManager* zones = CZoneManager::GetInstance())
            zones->Clear();
    }
    _Delete<CEntityManager>(onlyMade);
    _Delete<CRole>(onlyMade);
    _Delete<CGlobalInstanceMsg>(onlyMade);
    _Delete<ZoneDataMgr>(onlyMade);
    // Its GetInstance makes one, so the registered one is looked at directly.
    if (CVipAuthorityDataMgr* vip = CSingleton<CVipAuthorityDataMgr>::GetInstance())
        if (onlyMade && m_pMade->Has(typeid(CVipAuthorityDataMgr)))
            delete vip;
    _Delete<CLoadingUI>(onlyMade);
    _Delete<GameMap>(onlyMade);
    _Delete<CBackPackage>(onlyMade);
    _Delete<CInterfaceFunEx>(onlyMade);
    _Delete<CTradeSystem>(onlyMade);
    _Delete<CFriendsLogic>(onlyMade);
    _Delete<CWorldSearch>(onlyMade);
    _DeleteMember(m_pTipsMgr, onlyMade);
    _Delete<CShop>(onlyMade);
    _Delete<CShopDataMgr>(onlyMade);
    _Delete<CItemStrengDataMgr>(onlyMade);
    _Delete<CChatDateMgr>(onlyMade);
    _Delete<CBulletin>(onlyMade);
    _Delete<CItemUse>(onlyMade);
    _Delete<CAutoMachineRule>(onlyMade);
    _Delete<CHorseWeaponLogic>(onlyMade);
    _Delete<CLuaManager>(onlyMade);
    // The scripts manager is shared and never recorded, so it is handed back through Unshare
    // instead of being deleted directly. This happens only while it still lives.
    if (CScriptsManager* scripts = _Scripts())
        CScriptsManager::Unshare(scripts);
    // Both go together, so that _Scripts answers null and a later _Init shares the manager anew.
    m_pScriptsManager = nullptr;
    m_scriptsLife.reset();
    _Delete<CStarArrayLogic>(onlyMade);
    _Delete<CCLoakLogic>(onlyMade);
    _Delete<CShaChangeBaiZhanLogic>(onlyMade);
    _Delete<CQiXiFlowerLogic>(onlyMade);
    _Delete<CFourBeastsLogic>(onlyMade);
    _Delete<CChangeNameCardLogic>(onlyMade);
    // The path finder must not keep the deleted map.
    Seeker::Inst().ReSetMapData();
}

void CGameWorld::_UndoInit()
{
    _TearDown(true);
    // The recorded types are gone now; keeping them would let a second undo delete instances that
    // someone else made later.
    m_pMade->Clear();
}

// Takes the managers down first, then drops the sprite frames and the textures behind them, and
// leaves the base class for last.
void CGameWorld::Destroy()
{
    _TearDown(false);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* plist : kPlists)
        frames->removeSpriteFramesFromFile(plist);
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    for (const char* texture : kPlistTextures)
        textures->removeTextureForKey(texture);
    CWorld::Destroy();
}

void CGameWorld::saveData()
{
    CUserDefaultManager* store = CUserDefaultManager::ShareUserDefault();
    if (store)
        store->saveData();
}

// ---- maps ----

void CGameWorld::_InitRes(const void* payload, unsigned int length)
{
    // The main logic copies the map id in host order.
    int mapId = 0;
    // Checked before anything changes, so a message of, say, 3 bytes leaves the world as it was.
    // Bytes after the map id are ignored.
    if (!payload || length < sizeof(mapId)) {
        ReportNoFileInfo("first map message cut short (%u bytes) dropped", length);
        return;
    }
    // Copied byte by byte because the payload need not be aligned for an int.
    std::memcpy(&mapId, payload, sizeof(mapId));
    CLoginBeginLoadingGameWorld event;
    event.nMapId = mapId;
    // Listeners hear the map id before the loading below starts.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
    // The hero gets the new map id before the map itself is loaded.
    if (CRole* hero = CRole::GetInstance())
        hero->SetMapID(mapId);
    if (GameMap* map = GameMap::GetInstance())
        map->LoadDMapRes();
    _LoadMap(mapId);
    if (CTempletMgr* templates = CTempletMgr::GetInstance())
        templates->Init();
    CLoadingUI* loading = CLoadingUI::GetInstance();
    if (loading)
        loading->OnSetIsVisible(false);
    _InitPlistRes();
    // Initialised again only after the sprite sheets have been added, using the pointer looked up
    // before them.
    if (loading)
        loading->Initialize();
    // The download-reward table lives as long as the client: the first world to load its
    // resources makes it, and every load reads it again.
    CLoadResRewardDataMgr* reward = CLoadResRewardDataMgr::GetInstance();
    // None of the teardown paths here deletes this object, which is why a later world finds it and
    // just runs Init again.
    if (!reward)
        reward = new (std::nothrow) CLoadResRewardDataMgr();
    if (reward)
        reward->Init();
    // Sent last, so the server is told only after the map, templates and sprite sheets have been
    // through their loading calls.
    _SendJiaZaiQueren();
}

void CGameWorld::_LoadMap(int mapId)
{
    GameMap* map = GameMap::GetInstance();
    if (!map)
        return;
    // Has to come before the size is computed, since the tile counts are those of the loaded map.
    // A map 100 tiles wide with 64-pixel tiles would give the view port a width of 6400.
    map->LoadMap(mapId);
    const float width = static_cast<float>(map->GetXTiledNum() * GameMap::GetTilePixel());
    const float height = static_cast<float>(map->GetYTiledNum() * GameMap::GetTilePixel());
    if (CViewPort* view = CViewPort::GetInstance())
        view->SetMapSize(width, height);
}

void CGameWorld::ChangeMap(int mapId)
{
    // Zero and negative ids are ignored and leave the current map in place.
    if (mapId <= 0)
        return;
    m_bChangingMap = true;
    CRole* hero = CRole::GetInstance();
    if (CEntityManager* entities = CEntityManager::GetInstance()) {
        // The hero is taken out before the manager is deleted, so that it is not among the
        // entities the manager still holds and can move on to the next one.
        entities->PopEntity(hero);
        delete entities;
    }
    CEntityManager* fresh = CEntityManager::Create();
    // Without a new manager the hero still exists but belongs to none.
    if (fresh && hero)
        fresh->PushEntity(hero);
    // The old map layer is removed before the new map loads, so the two do not mix.
    if (CSceneMgr* scenes = Scenes())
        scenes->RemoveLayer(ELayer_Map);
    _LoadMap(mapId);
    // An arrival read before this map was in kept the tile of its pixel; now it can be held to the map.
    if (hero)
        hero->KeepTileOnMap();
    // Cleared only at the end, once the hero, the new manager and the new map fit together; from
    // here Update steps again.
    m_bChangingMap = false;
}

void CGameWorld::_InitPlistRes()
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* plist : kPlists)
        frames->addSpriteFramesWithFile(plist);
}

void CGameWorld::_SendJiaZaiQueren()
{
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The order of the pushes is the message layout: id, one zero byte, width, height. The sizes
    // are cut to whole numbers, so 1136.5 is sent as 1136.
    CDataBuff request;
    request.PushInt(MsgId::kLoadingDone);
    request.PushChar(0);
    request.PushInt(static_cast<int>(visible.width));
    request.PushInt(static_cast<int>(visible.height));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
    // A second message without a payload, sent after the one to the server.
    SendMsg(MsgId::kMapLoaded, nullptr, 0);
}

// ---- touches ----

bool CGameWorld::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // These see every touch first; their answers do not decide the owner.
    if (m_pGameGuide)
        m_pGameGuide->ccTouchBegan(touch, event);
    if (CTipsMgr* tips = CSingleton<CTipsMgr>::GetInstance())
        tips->ccTouchBegan(touch, event);
    if (CInterfaceFunEx* fun = CInterfaceFunEx::GetInstance())
        fun->ccTouchBegan(touch, event);
    if (CLineBtnUI* lines = CLineBtnUI::GetInstance())
        lines->ccTouchBegan(touch, event);
    // Widgets, entities and map are asked in that order and the first to accept owns the touch. A
    // press on a panel therefore never reaches the entity or the ground beneath it.
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance()) {
        if (widgets->ccTouchBegan(touch, event)) {
            m_nTouchOwner = kOwnerWidgets;
            return true;
        }
    }
    // Reached only when no widget took the touch, so a press outside the panels closes the
    // keyboard. The pointer is cleared as well, so that the next press does not detach the box
    // again.
    if (CEditbox* active = CEditbox::s_pActivedEditbox) {
        active->detachWithIME();
        CEditbox::s_pActivedEditbox = nullptr;
    }
    if (CEntityManager* entities = CEntityManager::GetInstance()) {
        if (entities->ccTouchBegan(touch, event)) {
            m_nTouchOwner = kOwnerEntities;
            return true;
        }
    }
    if (GameMap* map = GameMap::GetInstance()) {
        if (map->ccTouchBegan(touch, event)) {
            m_nTouchOwner = kOwnerMap;
            return true;
        }
    }
    // With no taker the owner is not written; it stays kOwnerNone if the previous touch was ended
    // or cancelled.
    return false;
}

void CGameWorld::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (m_pGameGuide)
        m_pGameGuide->ccTouchMoved(touch, event);
    if (CDrag* drag = CDrag::GetInstance())
        drag->ccTouchMoved(touch, event);
    // Moves go to the owner chosen at the start, even when the finger has since left it. The guide
    // and the drag above see every move regardless of owner.
    switch (m_nTouchOwner) {
    case kOwnerWidgets:
        if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
            widgets->ccTouchMoved(touch, event);
        break;
    case kOwnerMap:
        if (GameMap* map = GameMap::GetInstance())
            map->ccTouchMoved(touch, event);
        break;
    case kOwnerEntities:
        if (CEntityManager* entities = CEntityManager::GetInstance())
            entities->ccTouchMoved(touch, event);
        break;
    default:
        break;
    }
}

void CGameWorld::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (m_pGameGuide)
        m_pGameGuide->ccTouchCancelled(touch, event);
    switch (m_nTouchOwner) {
    case kOwnerWidgets:
        if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
            widgets->ccTouchCancelled(touch, event);
        break;
    case kOwnerMap:
        if (GameMap* map = GameMap::GetInstance())
            map->ccTouchCancelled(touch, event);
        break;
    case kOwnerEntities:
        if (CEntityManager* entities = CEntityManager::GetInstance())
            entities->ccTouchCancelled(touch, event);
        break;
    default:
        break;
    }
    // Reset so that a stray move or end after the cancel reaches no owner. Unlike a normal end, a
    // cancel never slides the map.
    m_nTouchOwner = kOwnerNone;
}

void CGameWorld::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (m_pGameGuide)
        m_pGameGuide->ccTouchEnded(touch, event);
    CDrag* drag = CDrag::GetInstance();
    // Read before the owner's handler runs, because that handler may finish the drag, and a
    // finished drag must not be mistaken for a plain release further down.
    const bool wasDragging = drag && drag->IsDraging();
    // Stays true for the map and for a touch without an owner, so only widgets and entities can
    // lead to a slide.
    bool onTarget = true;
    switch (m_nTouchOwner) {
    case kOwnerWidgets:
        if (CWidgetMgr* widgets = CWidgetMgr::GetInstance()) {
            CWidgetForm* form = widgets->GetBeTouchedForm();
            const engine::Vec2 at = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
            // Tested before ccTouchEnded, which may change which form counts as touched. No
            // touched form counts as released off target.
            onTarget = form && form->IsContainsPoint(at);
            widgets->ccTouchEnded(touch, event);
        }
        break;
    case kOwnerMap:
        if (GameMap* map = GameMap::GetInstance())
            map->ccTouchEnded(touch, event);
        break;
    case kOwnerEntities:
        if (CEntityManager* entities = CEntityManager::GetInstance()) {
            CEntity* touched = entities->GetEntity(entities->GetTouchedEntityId());
            // Asked before the manager handles the end, after which the touched entity may be
            // gone. An entity that has already vanished counts as off target.
            onTarget = touched && touched->IsTouched(touch);
            entities->ccTouchEnded(touch, event);
        }
        break;
    default:
        break;
    }
    // The handler may have ended the drag or started one.
    drag = CDrag::GetInstance();
    GameMap* map = GameMap::GetInstance();
    if (drag && drag->IsDraging()) {
        // A drag that is still going on is released over the map, whoever owned the touch.
        if (map)
            map->ccTouchUp(touch, event);
    } else if (!onTarget && !wasDragging && map) {
        // Slides only for a press that began on a widget or entity, was released off it and
        // involved no drag before or after the handler. Pressing a button and letting go over open
        // ground thus sends the release point to _SlideTo; dropping a dragged item there does not.
        _SlideTo(map->GetTouchPoint(touch));
    }
    m_nTouchOwner = kOwnerNone;
}

void CGameWorld::_SlideTo(const engine::Vec2& point)
{
    GameMap* map = GameMap::GetInstance();
    const float tile = PixelToPhysical(static_cast<float>(GameMap::GetTilePixel()));
    // The tile size is a divisor below, so zero or less ends the call here.
    if (!map || tile <= 0.f)
        return;
    // Held to the last point inside the map, because a point exactly on the far edge would give a
    // column one past the last. The lower bound is applied second, so a negative upper limit still
    // ends at 0.
    float x = std::min(point.x, GameMap::LastPointOfSide(map->GetXPixelNum()));
    float y = std::min(point.y, GameMap::LastPointOfSide(map->GetYPixelNum()));
    x = std::max(x, 0.f);
    y = std::max(y, 0.f);
    // Cutting off the fraction gives the right tile only because both coordinates are at least 0
    // by now.
    const int column = static_cast<int>(x / tile);
    // Points count upwards from the bottom while rows count down from the top. With 32-unit tiles
    // and 10 rows, y = 70 lies in the third tile from the bottom, so the row is 10 - 1 - 2 = 7,
    // and y = 0 gives row 9.
    const int row = map->GetYTiledNum() - 1 - static_cast<int>(y / tile);
    CCMapSliped slide;
    slide.nBeginTileX = 0;
    slide.nBeginTileY = 0;
    slide.nEndTileX = column;
    slide.nEndTileY = row;
    slide.nDuration = 1;
    // The slide is only announced here; without a dispatcher nothing moves.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(slide);
}

} // namespace Dax
