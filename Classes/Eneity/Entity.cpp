/*
 * EnterMap and LeaveMap bracket the life of the display object that subclasses supply through
 * CreateShowObject: it is placed, layered and retained on entry, and removed and released on exit.
 * In between, SetTile, SetDirection and SetActionID store the new value before calling the virtual
 * ChangeShowByTile or ChangeShow, so an override reads the current fields; ChangeState is the
 * exception and runs first. The display object may be null throughout, in which case tile, state
 * and the action queue still work.
 */
#include "Eneity/Entity.h"

#include <cmath>

#include "Message/CPublicDispatcher.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "ShowObject/ShowObject.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

float g_fDiffY = 0.f;
const char* const CEntity::kFootShowKey = "FootShow";
CEntity::RelationSource CEntity::s_pRelation = nullptr;

namespace {
const int kOpaque = 255;
const int kTranslucent = 128;
const int kFootZ = -888;
const int kFootAction = 57;
const float kFootFrameTime = 0.1f;
}  // namespace

CEntity::CEntity() { g_fDiffY = PixelToPhysical(256.f); }

// The subclass part is already destroyed here, so a virtual call that reaches this entity while
// the queue empties runs CEntity's version.
CEntity::~CEntity() { m_activityMgr.ClearAllActivity(); }

bool CEntity::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CEntity::Update(float dt) {
    // The queue runs ahead of the null test, so an entity without a display object still performs
    // its actions. Movement made by an action is also in the position tested below.
    if (m_activityMgr.Update(dt)) ActivityDoOver();
    if (!m_pShowObject) return;
    CViewPort* view = CViewPort::GetInstance();
    const GameSize half = view->GetHalfShowSize();
    const GamePoint centre = view->GetViewPortCT();
    const engine::Vec2 at = m_pShowObject->getPosition();
    // The edges count as inside, and just the vertical limit is widened. With a half height of 320
    // and g_fDiffY at 256, an object 576 from the centre is in view and one at 577 is not.
    const bool inView = std::fabs(at.x - centre.x) <= half.width && std::fabs(at.y - centre.y) <= half.height + g_fDiffY;
    // Visibility is touched on the crossing alone, so an object hidden by HideEntity stays hidden
    // while it remains in view. Leaving and coming back shows it again. ChangeShow still sees
    // m_bInView as false.
    if (inView && !m_bInView) {
        m_pShowObject->setVisible(true);
        ChangeShow(0);
        m_bInView = true;
    } else if (!inView && m_bInView) {
        m_pShowObject->setVisible(false);
        m_bInView = false;
    }
    m_pShowObject->Order();
    m_pShowObject->OnUpdate(dt);
}

void CEntity::HideEntity(bool hide) {
    // Acts when isVisible() equals hide, meaning the object is not yet as requested. Outside the
    // view the request is dropped, not remembered.
    if (!m_pShowObject || m_pShowObject->isVisible() != hide || !m_bInView) return;
    m_pShowObject->setVisible(!hide);
    if (CAnimationShow* animated = dynamic_cast<CAnimationShow*>(m_pShowObject)) animated->ShowShadow(!hide);
}

float CEntity::GetPixelX() {
    const int size = GameMap::GetTilePixel();
    // The half tile is rounded up in integers: with 25-pixel tiles, tile 4 gives 100 + 26 / 2 =
    // 113.
    return static_cast<float>(m_nTileX * size + (size + 1) / 2);
}

float CEntity::GetPixelY() {
    const int size = GameMap::GetTilePixel();
    return static_cast<float>(m_nTileY * size + (size + 1) / 2);
}

void CEntity::SetDirection(PathSeek::EDirection direction) {
    if (direction == m_eDirection) return;
    m_eDirection = direction;
    ChangeShow(0);
}

bool CEntity::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)event;
    return m_pShowObject && m_pShowObject->isVisible() && m_pShowObject->IsTouched(touch);
}

void CEntity::ChangeShowByTile(unsigned short oldX, unsigned short oldY) {
    (void)oldX;
    (void)oldY;
    if (!m_pShowObject) return;
    GameMap* map = GameMap::GetInstance();
    // Reads the tile already stored by SetTile. Without a map the entity is drawn opaque.
    const bool translucent = map && map->bIsAplpha(m_nTileX, m_nTileY);
    m_pShowObject->setOpacity(static_cast<unsigned char>(translucent ? kTranslucent : kOpaque));
}

void CEntity::EnterMap() {
    if (m_bInMap) return;
    CreateShowObject();
    if (m_pShowObject) {
        // Repeats the stored tile so that the new object receives its position and opacity;
        // listeners get a tile event too, while IsInMap is still false.
        SetTile(m_nTileX, m_nTileY, true);
        ChangeShow(0);
        if (CSceneMgr* scenes = CSceneMgr::GetInstance()) scenes->AddChild(m_pShowObject, ELayer_Sprite, 0);
        // The entity's own reference, given back in LeaveMap, keeps the pointer valid whatever the
        // layer does with its own.
        m_pShowObject->retain();
        // Starting as in view lets the next Update hide an object that lies outside. Starting at
        // false, neither branch there would run and it would stay visible.
        m_bInView = true;
    }
    m_bInMap = true;
}

void CEntity::LeaveMap() {
    DestroyShowObject();
    // Nulling the pointer below keeps a second LeaveMap from releasing twice.
    if (m_pShowObject) {
        if (CSceneMgr* scenes = CSceneMgr::GetInstance()) scenes->RemoveChild(m_pShowObject, ELayer_Sprite);
        m_pShowObject->release();
        m_pShowObject = nullptr;
        m_bInView = false;
    }
    m_bInMap = false;
}

void CEntity::_SetName(const std::string& name) {
    if (!name.empty()) m_strName = name;
}

void CEntity::SetTile(unsigned short x, unsigned short y, bool moveShow) {
    const unsigned short oldX = m_nTileX;
    const unsigned short oldY = m_nTileY;
    m_nTileX = x;
    m_nTileY = y;
    // Runs even when moveShow is false, so opacity follows the tile while the picture stays put
    // for the caller to move.
    ChangeShowByTile(oldX, oldY);
    if (moveShow && m_pShowObject) m_pShowObject->SetTile(x, y);
    // Walkers change tile every few frames: the event is made only when someone listens.
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus || !bus->HasEventListener(CCMapTileChanged::EventName)) return;
    CCMapTileChanged changed;
    changed.nEntityID = m_nEntityID;
    bus->DispatchEvent(changed);
}

void CEntity::SetState(EStateType state) {
    if (state == m_eState) return;
    ChangeState(state);
    // Written last, so a state set from within ChangeState is replaced by this one.
    m_eState = state;
}

void CEntity::SetActionID(EActionID action, bool force) {
    if (action == m_eActionID && !force) return;
    m_eActionID = action;
    ChangeShow(0);
}

bool CEntity::AnimationPlayEnd() { return m_pShowObject ? m_pShowObject->PlayEnd() : true; }

bool CEntity::SetFootCircle() {
    // With no source installed the relation is 3, which draws no ring.
    const int relation = s_pRelation ? s_pRelation(m_nEntityID) : 3;
    std::string folder;
    switch (relation) {
    case 0: folder = "animation/effect/other/13/"; break;
    case 1: folder = "animation/effect/other/14/"; break;
    case 2: {
        // The exact class is compared, not Isa. A foe of another class gets no ring, yet the call
        // still returns true if its display object is animated.
        const EClassType type = ClassType();
        if (type == ECT_MONSTER || type == ECT_PET) folder = "animation/effect/other/12/";
        else if (type == ECT_PLAYER) folder = "animation/effect/other/84/";
        break;
    }
    default: return false;
    }
    CAniOtherShow* ring = folder.empty() ? nullptr : CAniOtherShow::create(folder);
    if (ring) ring->OnPlayAnimation(kFootAction, 0, -1, 0, kFootFrameTime);
    CAnimationShow* animated = dynamic_cast<CAnimationShow*>(m_pShowObject);
    if (!animated) {
        // The ring has not been handed over yet, so it must be freed here.
        delete ring;
        return false;
    }
    if (ring) animated->AddOtherShow(kFootShowKey, ring, kFootZ, true);
    return true;
}

void CEntity::CancelFootCircle() {
    if (CAnimationShow* animated = dynamic_cast<CAnimationShow*>(m_pShowObject)) animated->RemoveOtherShow(kFootShowKey);
}

void CEntity::SetRotation(int degrees) {
    if (m_pShowObject) m_pShowObject->setRotation(static_cast<float>(degrees));
}

void CEntity::AddOtherShow(std::string key, COtherShow* show, int z, bool follow) {
    if (!m_pShowObject) {
        delete show;  // taken over like the display object would: nothing else owns it
        return;
    }
    m_pShowObject->AddOtherShow(key, show, z, follow);
}

void CEntity::RemoveOtherShow(std::string key) {
    if (m_pShowObject) m_pShowObject->RemoveOtherShow(key);
}

bool CEntity::HasOtherShow(std::string key) { return m_pShowObject && m_pShowObject->HasOtherShow(key); }

engine::Size CEntity::GetShowSize() { return m_pShowObject ? m_pShowObject->GetObjectSize() : engine::Size(0.f, 0.f); }

engine::Size CEntity::GetShowSize(int action, int direction) {
    return m_pShowObject ? m_pShowObject->GetObjectSize(action, direction) : engine::Size(0.f, 0.f);
}

bool CEntity::IsTouched(engine::Touch* touch) { return m_pShowObject && m_pShowObject->IsTouched(touch); }

void CEntity::ccTouchMoved(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
}

void CEntity::ccTouchEnded(engine::Touch* touch, engine::Event* event) {
    (void)event;
    // A touch that slides off the object before release does not count as a tap.
    if (m_pShowObject && m_pShowObject->IsTouched(touch)) OnTouched();
}

void CEntity::ccTouchCancelled(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
}

void CEntity::DoActivity(CActivity* activity) {
    m_activityMgr.CancelAllActivity();
    m_activityMgr.InsertActivity(activity);
}

void CEntity::AppendActivity(CActivity* activity) { m_activityMgr.InsertActivity(activity); }

}  // namespace Dax
