#pragma once
// The VIP privilege table. What stands here so far: Init, which every game-world
// start runs on the existing instance; the rows arrive with the VIP feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CVipAuthorityDataMgr : public CSingleton<CVipAuthorityDataMgr> {
public:
    CVipAuthorityDataMgr();
    virtual ~CVipAuthorityDataMgr();

    // Reads the privilege table again.
    void Init();
    int GetInitCount() const { return m_nInits; }

private:
    CVipAuthorityDataMgr(const CVipAuthorityDataMgr&) = delete;
    CVipAuthorityDataMgr& operator=(const CVipAuthorityDataMgr&) = delete;

    int m_nInits = 0;
};

}  // namespace Dax
