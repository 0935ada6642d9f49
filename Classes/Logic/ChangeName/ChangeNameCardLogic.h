#pragma once
// The rename card's logic: what the server last said about renaming (the records of
// 103142 with their open type) and the rename cooldown of 103143, counted down once a
// second. Lives as long as the game world.

#include <list>
#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

struct SPlayerChangeNameInfo {
    int nChangeType = 0;  // 1..5 pick the row label
    std::string strName1;
    std::string strName2;
    int nValue = 0;  // kept, not shown
    void Clear() { *this = SPlayerChangeNameInfo(); }
};

struct ResPlayerChangeNameInfo {
    int nOpenType = 0;  // 1 the HUD button, 2 the panel
    // In the reverse of the wire order: each record read goes to the front.
    std::list<SPlayerChangeNameInfo> vInfoList;
    void Clear()
    {
        nOpenType = 0;
        vInfoList.clear();
    }
};

class CChangeNameCardLogic : public CSingleton<CChangeNameCardLogic> {
public:
    CChangeNameCardLogic();
    virtual ~CChangeNameCardLogic();

    // 103128, 103142, 103143; false for every other id, which it does not read.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: one second off the cooldown each time more than a second has gathered.
    void Update(float dt);

    ResPlayerChangeNameInfo GetResPlayerChangeNameInfo() const { return m_resInfo; }
    double GetChangeNameSurplusTime() const { return m_surplusTime; }

private:
    CChangeNameCardLogic(const CChangeNameCardLogic&) = delete;
    CChangeNameCardLogic& operator=(const CChangeNameCardLogic&) = delete;

    void ResPlayerChangeNameInfoo(const void* payload, unsigned int length);
    void ResPlayerChangeNameSurplusTime(const void* payload, unsigned int length);
    void ResPlayerNameInfoToClient(const void* payload, unsigned int length);

    ResPlayerChangeNameInfo m_resInfo;
    double m_surplusTime = 0.0;
};

}  // namespace Dax
