#pragma once
// The star-array feature's logic. What stands here so far: whether the hero's
// star array has run out, from its expiry time (seconds since 1970, 0 never)
// against the wall clock, and the use of a star stone item; the star-array
// messages set the expiry and the set stones when they land.

#include <map>
#include <memory>

#include "SDK/core/Singleton.h"

namespace Dax {

class CStarArrayDataMgr;

class CStarArrayLogic : public CSingleton<CStarArrayLogic> {
public:
    CStarArrayLogic();
    ~CStarArrayLogic();

    // 173101-173105; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool IsStarArrayExpired() const;
    // Per frame: the remaining time and cool-down; noted in the panel journal until the
    // feature counts them down.
    void Update(float dt);
    void SetExpireTime(long long secondsSince1970) { m_llExpireTime = secondsSince1970; }
    long long GetExpireTime() const { return m_llExpireTime; }

    // A star stone item used from the bag or its tip: the hub opens, the stone is set
    // into its grid, or the combining panel opens on it when its grid already holds a
    // stone as good and the stone can be combined.
    void OnStoneUse(int itemId, unsigned long long instanceId);

private:
    CStarArrayLogic(const CStarArrayLogic&) = delete;
    CStarArrayLogic& operator=(const CStarArrayLogic&) = delete;

    long long m_llExpireTime = 0;
    // The set stones: grid -> stone item template.
    std::map<int, int> m_mapStone;
    // The stone table, when no other owner made it.
    std::unique_ptr<CStarArrayDataMgr> m_pData;
};

}  // namespace Dax
