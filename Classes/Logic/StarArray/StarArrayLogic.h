#pragma once
// The star-array feature's logic. What stands here so far: whether the hero's
// star array has run out, from its expiry time (seconds since 1970, 0 never)
// against the wall clock; the star-array messages set the expiry when they land.

#include "SDK/core/Singleton.h"

namespace Dax {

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

private:
    CStarArrayLogic(const CStarArrayLogic&) = delete;
    CStarArrayLogic& operator=(const CStarArrayLogic&) = delete;

    long long m_llExpireTime = 0;
};

}  // namespace Dax
