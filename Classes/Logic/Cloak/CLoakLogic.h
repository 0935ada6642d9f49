#pragma once
// The cloak. What stands here so far: the singleton the game world keeps, the
// cloak stone rows ("res/d_cloak_stone.res") and the use of a cloak stone item;
// 170101-170105 are read by the cloak feature, which sets the inset stones.

#include <map>
#include <memory>

#include "Config/TableFile.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// One cloak stone row, twelve ints in file order.
struct SCloakStone {
    int nID = 0;          // the stone's item template; the next level is nID + 1
    int nGrid = 0;        // the grid it goes into, 1 to 6
    int nLevel = 0;
    int nCol4 = 0;
    int nMergeCount = 0;  // stones one combine takes; 0 cannot be combined
    int nCol6 = 0;
    int nAttr[6] = {};
};

class CCLoakLogic : public CSingleton<CCLoakLogic> {
public:
    CCLoakLogic();
    virtual ~CCLoakLogic();

    // 170101-170105; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: the cloak record's two timers; noted in the panel journal until the
    // feature counts them down.
    void Update(float dt);

    // The stone row of an item template, or null.
    const SCloakStone* GetCloakStoneData(int itemId) const;
    // A cloak stone item used from the bag or its tip: the hub opens on the cloak tab,
    // the stone is set, or the combining panel opens when its grid already holds a
    // stone as good and the stone can be combined.
    void OnStoneUse(int itemId, unsigned long long instanceId);

private:
    CCLoakLogic(const CCLoakLogic&) = delete;
    CCLoakLogic& operator=(const CCLoakLogic&) = delete;

    TableMap<int, SCloakStone> m_listCloakStone;
    // The inset stones: grid -> stone item template.
    std::map<int, int> m_mapStone;
};

}  // namespace Dax
