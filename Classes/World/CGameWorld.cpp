#include "World/CGameWorld.h"

#include <cstring>
#include <new>

#include "Activity/BulletActivity.h"
#include "Config/UserDefaultManager.h"
#include "Engine/Director.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kPlists[] = {"icon/icon_01.plist", "ui/textimage.plist", "icon/skillicon.plist",
                               "icon/debuff.plist"};
const char* const kPlistTextures[] = {"icon/icon_01.pvr.ccz", "ui/textimage.pvr", "icon/skillicon.pvr",
                                      "icon/debuff.pvr"};

} // namespace

CGameWorld::CGameWorld()
    : m_nTouchOwner(kOwnerNone),
      m_pTipsMgr(nullptr),
      m_bChangingMap(false),
      m_pGameGuide(nullptr),
      m_pGuildManager(nullptr),
      m_pFriendManager(nullptr),
      m_pScriptsManager(nullptr)
{
}

CGameWorld::~CGameWorld() {}

CGameWorld* CGameWorld::Create()
{
    CGameWorld* world = new (std::nothrow) CGameWorld();
    if (!world)
        return nullptr;
    if (!world->_Init()) {
        CLoging::Inst().Log("GameWorld.log", "CGameWorld::Create creat game world fail!");
        delete world;
        return nullptr;
    }
    return world;
}

bool CGameWorld::_Init()
{
    return true;
}

void CGameWorld::Update(float dt)
{
    (void)dt;
}

void CGameWorld::Destroy()
{
    saveData();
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

void CGameWorld::_InitRes(const void* payload, unsigned int length)
{
    // The main logic copies the map id in host order.
    int mapId = 0;
    if (payload && length >= sizeof(mapId))
        std::memcpy(&mapId, payload, sizeof(mapId));
    CLoginBeginLoadingGameWorld event;
    event.nMapId = mapId;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (bus)
        bus->DispatchEvent(event);
    _InitPlistRes();
    _SendJiaZaiQueren();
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
    CDataBuff request;
    request.PushInt(MsgId::kLoadingDone);
    request.PushChar(0);
    request.PushInt(static_cast<int>(visible.width));
    request.PushInt(static_cast<int>(visible.height));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
    SendMsg(MsgId::kMapLoaded, nullptr, 0);
}

bool CGameWorld::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (widgets && widgets->ccTouchBegan(touch, event)) {
        m_nTouchOwner = kOwnerWidgets;
        return true;
    }
    return false;
}

void CGameWorld::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (m_nTouchOwner == kOwnerWidgets && widgets)
        widgets->ccTouchMoved(touch, event);
}

void CGameWorld::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (m_nTouchOwner == kOwnerWidgets && widgets)
        widgets->ccTouchEnded(touch, event);
    m_nTouchOwner = kOwnerNone;
}

void CGameWorld::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (m_nTouchOwner == kOwnerWidgets && widgets)
        widgets->ccTouchCancelled(touch, event);
    m_nTouchOwner = kOwnerNone;
}

} // namespace Dax
