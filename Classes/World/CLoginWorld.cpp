/*
 * Builds the login module, its window set and the displacement singleton, then stands between them
 * and the main loop. Frames, messages and the release call go down to the login module, touches go
 * to the widget manager, and five login events come back up to whoever listens on the world. The
 * world keeps no pointer to these singletons: the forwarding methods look them up on each call and
 * skip one that is gone.
 */
#include "World/CLoginWorld.h"

#include <new>

#include "Logic/Login/CDisplacement.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Login/CLoginWindowSet.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

CLoginWorld* CLoginWorld::Create(std::string version)
{
    CLoginWorld* world = new (std::nothrow) CLoginWorld();
    if (!world)
        return nullptr;
    // A failed Init deletes the world here, so the destructor also has to cope with a half-built
    // set; deleting a null instance has no effect.
    if (!world->Init(version)) {
        delete world;
        return nullptr;
    }
    return world;
}

CLoginWorld::~CLoginWorld()
{
    // The windows go first: they clear the login module's widget members.
    delete CLoginWindowSet::GetInstance();
    delete CLogin::GetInstance();
}

bool CLoginWorld::Init(std::string version)
{
    CLogin* login = CLogin::GetInstance();
    if (!login)
        login = new (std::nothrow) CLogin();
    if (!login)
        return false;
    // The flow opens the account window from Initialize: its windows come first.
    if (!CLoginWindowSet::GetInstance() && !new (std::nothrow) CLoginWindowSet())
        return false;
    login->Initialize(version);
    // The relays are hooked up after Initialize, so an event raised while it runs is not passed
    // on.
    const std::string* relayed[] = {&CConectLoginServer::EventName, &CCLoginSuccessed::EventName,
                                    &CLoginFailed::EventName, &CCGameSuccessed::EventName,
                                    &CConectGameServer::EventName};
    for (const std::string* name : relayed)
        m_loginListeners.Listen(login, *name, this, &CLoginWorld::EventCallBack);

    // An instance that already exists is reused and initialised again.
    CDisplacement* displacement = CDisplacement::Getinstance();
    if (!displacement)
        displacement = new (std::nothrow) CDisplacement();
    if (!displacement)
        return false;
    displacement->Init();
    return true;
}

void CLoginWorld::EventCallBack(Event& event)
{
    DispatchEvent(event);
}

void CLoginWorld::Update(float dt)
{
    CLogin* login = CLogin::GetInstance();
    if (login)
        login->Update(dt);
}

void CLoginWorld::Destroy()
{
    CLogin* login = CLogin::GetInstance();
    if (login) {
        // OnRelease runs while the listeners are still attached, so events it raises still reach
        // the world; after the removal the relays made in Init are gone too.
        login->OnRelease();
        login->RemoveAllEventListener();
    }
}

// Both modules see the message, login first; neither can claim it and keep it from the other.
void CLoginWorld::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CLogin* login = CLogin::GetInstance();
    if (login)
        login->MessageProc(id, payload, length);
    CDisplacement* displacement = CDisplacement::Getinstance();
    if (displacement)
        displacement->MessageProc(id, payload, length);
}

bool CLoginWorld::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    // Without a widget manager the touch is reported as not taken.
    return widgets ? widgets->ccTouchBegan(touch, event) : false;
}

void CLoginWorld::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (widgets)
        widgets->ccTouchEnded(touch, event);
}

void CLoginWorld::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (widgets)
        widgets->ccTouchMoved(touch, event);
}

void CLoginWorld::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    // A cancelled touch releases the widget under it like an ended one.
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (widgets)
        widgets->ccTouchEnded(touch, event);
}

} // namespace Dax
