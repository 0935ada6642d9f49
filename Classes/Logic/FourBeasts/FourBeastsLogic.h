#pragma once
// The four spirit beasts. What stands here so far: the singleton the game world
// keeps and ticks, the four-beasts table it owns, and the hero's beast states that the
// tips read; client 10142, 10143, 10146-10148, 10151, 178101 and 178102 are read by the
// beasts feature.

#include <list>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

// The hero's state of one beast.
struct SBeastsInfo {
    int type = 0;         // 1 azure dragon, 2 white tiger, 3 vermilion bird, 4 black tortoise
    int level = 0;        // the current stage
    int bless_value = 0;  // ten-thousandths of the stage
    std::vector<int> extra_values;
    void Clear() { *this = SBeastsInfo(); }
};

class CFourBeastsDataMgr;

class CFourBeastsLogic : public CSingleton<CFourBeastsLogic> {
public:
    // Makes the four-beasts table, which lives as long as the logic.
    CFourBeastsLogic();
    virtual ~CFourBeastsLogic();

    void Update(float dt);

    // client 10142, 10143, 10146-10148, 10151, 178101, 178102; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The hero's state of a beast type 1 to 4, or null (another type, or none listed).
    const SBeastsInfo* GetBeastInfoByType(int type) const;
    // The states in the order of the server's last full list.
    std::list<SBeastsInfo>& GetBeastsInfoList() { return m_lstBeastsInfo; }

private:
    CFourBeastsLogic(const CFourBeastsLogic&) = delete;
    CFourBeastsLogic& operator=(const CFourBeastsLogic&) = delete;

    std::list<SBeastsInfo> m_lstBeastsInfo;
    CFourBeastsDataMgr* m_pData = nullptr;
};

}  // namespace Dax
