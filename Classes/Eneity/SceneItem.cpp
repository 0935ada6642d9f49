/*
 * Represents an item lying on the map, from the server's record to its pickup by the hero.
 * InitInstance reads the record and Copy takes the icon and type from the item template;
 * CreateShowObject needs both to choose between a ball animation and a picture with a shine. Each
 * frame Update asks the server for the item when the hero is near, allowed to take it and has
 * room, with a timer spacing the requests. A touch instead sends the hero walking there with a
 * pick action queued behind the move. Entering and leaving the map are announced on the public
 * dispatcher.
 */
#include "Eneity/SceneItem.h"

#include "Activity/PickMsgSendAct.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/StaticImageShow.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

// Shared by all items. While it is unset, CanBePickup works with a time of 0.
CSceneItem::ServerClock CSceneItem::s_pClock = nullptr;

CSceneItem::CSceneItem() {}

CSceneItem::~CSceneItem() {}

bool CSceneItem::InitTemplate(CDataParse& in) {
    (void)in;
    return true;
}

// Returns true even for null data or a short record; the short one is logged and leaves the item's
// fields as they were.
bool CSceneItem::InitInstance(void* data) {
    if (!data) return true;
    CDataParse& in = *static_cast<CDataParse*>(data);
    // Read into locals in message order and copied to the members only after the failure test, so
    // a short record is never half applied.
    const unsigned long long instanceId = in.ReadINT_64();
    const int templateId = in.ReadINT();
    const int count = in.ReadINT();
    const unsigned long long ownerId = in.ReadINT_64();
    const unsigned long long dropTime = in.ReadINT_64();
    const unsigned char byteA = in.ReadUINT8();
    const unsigned char appendNum = in.ReadUINT8();
    const unsigned char fullAppend = in.ReadUINT8();
    const unsigned char byteB = in.ReadUINT8();
    const short x = in.ReadINT16();
    const short y = in.ReadINT16();
    if (in.Failed()) {
        Sarnik::CLog::Log("SceneItem.log", "CSceneItem::InitInstance short goods record, dropped");
        return true;
    }
    m_llInstanceId = instanceId;
    m_nTemplateId = templateId;
    m_nCount = count;
    m_llOwnerId = ownerId;
    m_llDropTime = dropTime;
    m_nByteA = byteA;
    m_nAppendAttrNum = appendNum;
    m_nFullAppend = fullAppend;
    m_nByteB = byteB;
    const int tile = GameMap::GetTilePixel();
    // The record gives pixels, and whole division turns them into tiles: with 32-pixel tiles, x
    // 100 would be tile 3.
    SetTile(static_cast<unsigned short>(x / tile), static_cast<unsigned short>(y / tile), true);
    _SetEntityID(instanceId);
    return true;
}

// The Isa test is what makes the static_cast below valid; any other template leaves icon and type
// unchanged.
void CSceneItem::Copy(ITemplet* templet) {
    if (!templet || !templet->Isa(ECT_ITEM)) return;
    CItem* item = static_cast<CItem*>(templet);
    m_nTinyIcon = item->GetTinyIcon();
    m_nItemType = item->GetItemType();
}

bool CSceneItem::CanBePickup(unsigned long long playerId) {
    // Items without an owner and the player's own are free at once; the waiting time concerns
    // other players only.
    if (m_llOwnerId == 0 || m_llOwnerId == playerId) return true;
    const unsigned long long now = s_pClock ? s_pClock() : 0ull;
    // The drop time is in milliseconds, the clock in seconds: 5,000,999 becomes 5000. The
    // comparison is strict, so the item opens in the second after the wait has run out. With no
    // clock the test fails and the item stays reserved.
    return now > m_llDropTime / 1000ull + kOwnerSeconds;
}

bool CSceneItem::IsBall() const {
    return m_nItemType == 8 && (m_nTemplateId == 30075 || m_nTemplateId == 30076 || m_nTemplateId == 30077);
}

// Fills key and returns the same text. Ids other than 30076 and 30077 get "other/42", which among
// the balls means 30075.
std::string CSceneItem::_GetBallEffectPath(std::string& key) {
    if (m_nTemplateId == 30076)
        key = "other/43";
    else if (m_nTemplateId == 30077)
        key = "other/44";
    else
        key = "other/42";
    return key;
}

std::string CSceneItem::_GetDropItemName() {
    // Types outside 0 to 15 have no picture name.
    if (m_nItemType < 0 || m_nItemType > 15) return std::string();
    // Type 0 shows its amount by picture: 99 is still small, 100 to 999 medium, 1000 and up large.
    if (m_nItemType == 0) {
        if (m_nCount <= 99) return "item_s.png";
        if (m_nCount <= 999) return "item_m.png";
        return "item_l.png";
    }
    return "item_" + std::to_string(m_nTinyIcon) + ".png";
}

void CSceneItem::CreateShowObject() {
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    if (IsBall()) {
        std::string key;
        _GetBallEffectPath(key);
        SEffectInfo info;
        if (effects) effects->GetEffectInfoByKey(key, info);
        COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
        if (!show) return;
        show->SetAnimation(info.ActionID, 0, -1, 0, 0.1f);
        show->setScale(info.Scale);
        show->setVisible(true);
        m_pShowObject = show;
        // Balls are complete here; only pictures get the shine added below.
        return;
    }
    CStaticImageShow* image = CStaticImageShow::CreateWithFile(_GetDropItemName());
    if (!image) return;
    m_pShowObject = image;
    SEffectInfo shine;
    if (effects) effects->GetEffectInfoByKey("other/shine", shine);
    // Serves both as the folder to load from and as the key under which the shine is attached to
    // the picture.
    static const std::string kShine = "animation/effect/other/shine/";
    CAniOtherShow* glow = CAniOtherShow::create(kShine);
    if (!glow) return;
    if (shine.Blend == 1) glow->SetBlendFunc(engine::BlendFunc{775, 1});
    if (engine::Node* node = glow->GetNode()) node->setScale(shine.Scale);
    glow->OnPlayAnimation(shine.ActionID, 0, -1, 0, 0.1f);
    image->AddOtherShow(kShine, glow, shine.Under != 0 ? -1 : 1, true);
}

// How many more pieces fit: the free cells plus the gap in a started stack. With 2 free cells,
// stacks of 20 and 45 held, that is 40 + (20 - 5) = 55.
long long CSceneItem::PickRoom(int freeCells, int stackSize, int heldCount) {
    // Tables arrive by patch: a stack size of 0 must not divide by zero.
    const long long stack = stackSize < 1 ? 1 : stackSize;
    long long room = static_cast<long long>(freeCells) * stack;
    const long long rest = static_cast<long long>(heldCount) % stack;
    // Without this test an exact multiple, such as 40 held in stacks of 20, would count a whole
    // extra stack that has no cell.
    if (rest != 0) room += stack - rest;
    return room;
}

bool CSceneItem::_HeroMayPickNow(unsigned long long& heroId) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    const float dx = GetPixelX() - hero->GetPixelX();
    const float dy = GetPixelY() - hero->GetPixelY();
    // Each axis is tested on its own, so the reach is a square around the hero, not a circle.
    if (dx > kPickDistance || dx < -kPickDistance || dy > kPickDistance || dy < -kPickDistance) return false;
    heroId = hero->GetEntityID();
    // The bag is part of the answer so that Update can use it without a null test.
    return CanBePickup(heroId) && CBackPackage::GetInstance() != nullptr;
}

void CSceneItem::_SendPickRequest() {
    CDataBuff buff;
    buff.PushInt(kPickRequest);
    buff.PushUInt64(m_llInstanceId);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
}

void CSceneItem::Update(float dt) {
    // Stops counting once below 0, which means that a request may be sent.
    if (m_fPickTimer >= 0.0f) m_fPickTimer -= dt;
    if (m_fPickTimer < 0.0f) {
        unsigned long long heroId = 0;
        if (_HeroMayPickNow(heroId)) {
            CBackPackage* bag = CBackPackage::GetInstance();
            const CPackage& cells = bag->GetPackage();
            const int freeCells = cells.GetPackageSize() - cells.GetUsedSize();
            CTempletMgr* templates = CTempletMgr::GetInstance();
            ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(m_nTemplateId))
                                          : nullptr;
            if (!templet || !templet->Isa(ECT_ITEM)) return;
            CItem* item = static_cast<CItem*>(templet);
            // Room for a single piece is enough to ask, even if the whole count would not fit.
            if (PickRoom(freeCells, item->GetOverLapMax(), bag->GetItemNum(m_nTemplateId)) > 0) {
                _SendPickRequest();
                // Restarted only after a request has gone out. While the hero is too far away or
                // the bag is full, the check runs again each frame.
                m_fPickTimer = kPickInterval;
            }
        }
    }
    CEntity::Update(dt);
}

bool CSceneItem::TouchPickUp() {
    CRole* hero = CRole::GetInstance();
    if (!hero) return false;
    // Clears what the hero was doing before the new move starts, so the pick action follows that
    // move and not an older one.
    hero->CancelAllActivity();
    hero->StartMove(PathSeek::Position(m_nTileX, m_nTileY), true);
    CPickMsgSendAct* pick = new CPickMsgSendAct(m_llInstanceId);
    // On success the activity manager holds the action. If it is refused, it is deleted here and
    // the path cleared, so the hero does not walk to an item it will not pick.
    if (!hero->GetActivityMgr().InsertActivity(pick)) {
        delete pick;
        hero->GetPathWay().ClearPathWay();
        return false;
    }
    return true;
}

void CSceneItem::OnTouched() { TouchPickUp(); }

void CSceneItem::EnterMap() {
    // A second call while the item is on the map does nothing, so its arrival is not announced
    // twice.
    if (m_bInMap) return;
    CEntity::EnterMap();
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCSceneItemChange change;
        change.llEntityId = m_nEntityID;
        // 1 tells listeners that the item has come, 0 in LeaveMap that it has gone.
        change.nChange = 1;
        bus->DispatchEvent(change);
    }
}

void CSceneItem::LeaveMap() {
    // The base class goes first, so listeners hear of the departure after it has been carried out.
    CEntity::LeaveMap();
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCSceneItemChange change;
        change.llEntityId = m_nEntityID;
        change.nChange = 0;
        bus->DispatchEvent(change);
    }
}

}  // namespace Dax
