#pragma once
// The hero's cloak, kept in step with the server (170101-170104): the cloak row, its
// lifetime and bless countdown, the inset stones. Loads the cloak tables ("res/d_cloak.res",
// "res/d_cloak_stone.res"), answers the conditions and the fight power of the cloak page,
// decides what using a cloak stone does and feeds the to-do entries 40 and 41.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

// One cloak step, fourteen columns in file order.
struct SCloak {
    int nID = 0;        // stage x 10 + stars
    int nStage = 0;     // stones of grids below the stage count
    int nStar = 0;
    std::string strName;
    int nOpenGrid = 0;
    int nCol6 = 0;
    int nNextID = 0;    // 0 on the last row
    int nStarFlag = 0;
    int nAttrID = 0;    // common attribute record
    int nLevelUpID = 0; // common level-up record
    std::string strCol11;  // an int in the file, its low byte kept as one character
    std::string strCol12, strCol13, strCol14;
};

// One cloak stone row, twelve ints in file order; also the sum of inset stones.
struct SCloakStone {
    int nID = 0;          // the stone's item template; the next level is nID + 1
    int nGrid = 0;        // the grid it goes into, 1 to 6
    int nLevel = 0;
    int nCol4 = 0;
    int nMergeCount = 0;  // stones one combine takes; 0 cannot be combined
    int nCol6 = 0;
    int nAttr[6] = {};    // columns 7 to 12
};

enum EFileType { FILE_TYPE_CLOAK = 0, FILE_TYPE_CLOAK_STONE = 1 };

struct SCloakStoneInfo {
    unsigned char byGrid = 0;
    int nItemID = 0;
};

struct SCloakInfo {
    int nCloakID = 0;  // 0: no cloak
    double dLifeTime = 0;
    int nBless = 0;
    float fBlessTime = 0;
    std::map<unsigned char, SCloakStoneInfo> mapStone;
};

struct MsgSCResCloakInfo {
    long long llPlayerID = -1;
    SCloakInfo stInfo;
};

class CCLoakLogic : public CObjectBase, public CSingleton<CCLoakLogic> {
public:
    enum { kGrids = 6 };

    CCLoakLogic();
    ~CCLoakLogic() override;

    void Init();
    bool InitByFile(const char* path, EFileType kind);
    void ClearResData();

    // 170101-170105: true for these ids.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: the lifetime and the bless countdown run down to 0.
    void Update(float dt);

    const MsgSCResCloakInfo* GetCloakInfo() const { return &m_stCloakInfo; }
    const SCloak* GetCloakData(int id) const;
    // The stone row of an item template, or null.
    const SCloakStone* GetCloakStoneData(int itemId) const;
    // The stone row of the stone inset in a grid, or null.
    const SCloakStone* GetCloakStoneInfo(int grid) const;

    bool IsCloakExpired() const;
    void GetStoneAddAttr(int stage, SCloakStone& sum) const;
    int GetFightPower(int cloakId) const;
    bool IsItemMeetingCondition(int& itemId, int& needCount) const;
    bool IsMoneyMettingCondition(int& needMoney) const;

    // A cloak stone item used from the bag or its tip: the window opens on the cloak tab,
    // the stone is set, or the merge panel opens when its grid already holds a stone as
    // good and the stone can be combined.
    void OnStoneUse(int itemId, unsigned long long instanceId);

    void OnEvtProphetNotifyCheck(Event& event);
    void OnEvtProphetNotifyClick(Event& event);

private:
    CCLoakLogic(const CCLoakLogic&) = delete;
    CCLoakLogic& operator=(const CCLoakLogic&) = delete;

    void _OnInfo(const void* payload, unsigned int length);
    void _OnLevelUp(const void* payload, unsigned int length);
    void _OnStoneSet(const void* payload, unsigned int length);
    void _OnOther(unsigned int id, const void* payload, unsigned int length);
    bool _ReminderDue() const;

    std::vector<std::unique_ptr<SCloak>> m_listCloak;
    std::vector<std::unique_ptr<SCloakStone>> m_listCloakStone;
    MsgSCResCloakInfo m_stCloakInfo;
    CListenerSet m_listeners;
};

// The hero's cloak record (an empty one without the logic) and a cloak row (null without
// the logic), for the cloak page and its panels.
const SCloakInfo& HeroCloakInfo();
const SCloak* CloakRowOf(int id);

}  // namespace Dax
