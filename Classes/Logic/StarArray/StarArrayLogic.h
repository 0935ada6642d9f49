#pragma once
// The hero's star array, kept in step with the server (173101-173105): its record, the
// remaining time and the bless countdown, the set stones. Answers the break-through,
// attribute, fight-power and expiry questions of the panels, decides what using a star
// stone does and feeds the to-do entries 36 and 37. Owns the star array tables.

#include <map>
#include <memory>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

class Event;

namespace Dax {

class CStarArrayDataMgr;
struct SStarArrayStone;

struct SStarArrayStoneInfo {
    unsigned char cIndex = 0;  // grid 1 to 6
    int nItemModel = 0;        // the stone's item template
};

struct SStarArrayInfo {
    int nArrayID = 0;  // 0: not activated
    double dRemainTime = 0;
    int nBless = 0;
    float fBlessTime = 0;
    std::map<int, SStarArrayStoneInfo> mapStone;
};

struct MsgResStarArrayInfo {
    unsigned long long llRoleID = ~0ULL;
    SStarArrayInfo stInfo;
};

class CStarArrayLogic : public CObjectBase, public CSingleton<CStarArrayLogic> {
public:
    enum { kGrids = 6 };

    CStarArrayLogic();
    ~CStarArrayLogic() override;

    // Makes the tables and asks the server for the state; true.
    bool Init();
    void Destroy();

    // 173101-173105 (true); false for any other id.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: the remaining time and the bless countdown run down to 0.
    void Update(float dt);

    const MsgResStarArrayInfo& GetStarArrayInfo() const { return m_info; }

    bool IsItemMeetingCondition(int& item, int& need) const;
    bool IsMoneyMettinCondition(int& money) const;
    bool CanStageUp() const;
    // The summed attributes of the stones of grids 1 to gridLimit - 1; the caller owns it.
    SStarArrayStone* GetAttrAdd(int gridLimit) const;
    int GetFightPower(int arrayId) const;
    // The stone row of the stone set in a grid, or null.
    const SStarArrayStone* GetStoneInfo(int grid) const;
    bool IsStarArrayExpired() const;

    // A star stone item used from the bag or its tip: the window opens, the stone is set
    // into its grid, or the combine panel opens when its grid already holds a stone as
    // good and the stone can be combined.
    void OnStoneUse(int itemId, unsigned long long instanceId);

    void OnStarNotifyCheck(Event& event);
    void OnStarNotifyBtnClicked(Event& event);

private:
    CStarArrayLogic(const CStarArrayLogic&) = delete;
    CStarArrayLogic& operator=(const CStarArrayLogic&) = delete;

    void _OnInfo(const void* payload, unsigned int length);
    void _OnLevelUp(const void* payload, unsigned int length);
    void _OnStoneSet(const void* payload, unsigned int length);
    void _OnOther(unsigned int id, const void* payload, unsigned int length);

    MsgResStarArrayInfo m_info;
    std::unique_ptr<CStarArrayDataMgr> m_pData;
    CListenerSet m_listeners;
};

}  // namespace Dax
