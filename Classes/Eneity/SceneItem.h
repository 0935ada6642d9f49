#pragma once
// Goods lying on the map: the item's picture with a shine, the owner's 15-second
// claim, and the pick-up both on tap (the hero walks there first) and on its own
// when the hero stands next to it with room in the bag. Main thread only.

#include <string>

#include "Eneity/Entity.h"

namespace Dax {

class CSceneItem : public CEntity {
public:
    enum { kPickRequest = 104211 };
    // Seconds the owner keeps the drop to himself after it fell.
    static const unsigned long long kOwnerSeconds = 15;
    // Largest distance on either axis, in map pixels, for the automatic pick-up.
    static constexpr float kPickDistance = 50.0f;
    static constexpr float kPickInterval = 0.3f;

    // The server clock in seconds; the world sets it. Unset, the clock reads 0.
    typedef unsigned long long (*ServerClock)();
    static void SetServerClock(ServerClock clock) { s_pClock = clock; }

    CSceneItem();
    ~CSceneItem() override;

    bool InitTemplate(CDataParse& in) override;
    // data: a CDataParse* at a goods record. Reads all fields; a short record is logged
    // and leaves the drop as it was.
    bool InitInstance(void* data) override;
    // Takes the tiny icon and item type of an item template.
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_SCENEITEM; }
    bool Isa(EClassType type) override { return type == ECT_SCENEITEM || CEntity::Isa(type); }
    void Update(float dt) override;
    void CreateShowObject() override;
    void OnTouched() override;
    void EnterMap() override;
    void LeaveMap() override;

    bool CanBePickup(unsigned long long playerId);
    int GetItemType() const { return m_nItemType; }
    int GetSceneItemModeID() const { return m_nTemplateId; }
    unsigned char GetAppendAttrNum() const { return m_nAppendAttrNum; }
    bool GetIsFullAppend() const { return m_nFullAppend == 1; }
    int GetCount() const { return m_nCount; }
    unsigned long long GetOwnerID() const { return m_llOwnerId; }
    unsigned long long GetDropTime() const { return m_llDropTime; }
    float GetPickTimer() const { return m_fPickTimer; }
    std::string _GetDropItemName();
    std::string _GetBallEffectPath(std::string& key);
    // The glowing balls: item type 8 with template 30075, 30076 or 30077.
    bool IsBall() const;
    // The pick-up room of the bag for a stack size: free cells times the stack plus what
    // the partly filled stack still takes. A stack size below 1 counts as 1.
    static long long PickRoom(int freeCells, int stackSize, int heldCount);
    // The tap: walks the hero to the drop and queues the pick-up message. False when
    // there is no hero or the action was refused.
    bool TouchPickUp();

private:
    bool _HeroMayPickNow(unsigned long long& heroId);
    void _SendPickRequest();

    int m_nTinyIcon = 0;
    int m_nItemType = -1;
    unsigned long long m_llInstanceId = 0;
    int m_nTemplateId = 0;
    int m_nCount = 0;
    unsigned long long m_llOwnerId = 0;
    unsigned long long m_llDropTime = 0;
    unsigned char m_nByteA = 0;
    unsigned char m_nAppendAttrNum = 0;
    unsigned char m_nFullAppend = 0;
    unsigned char m_nByteB = 0;
    float m_fPickTimer = kPickInterval;

    static ServerClock s_pClock;
};

}  // namespace Dax
