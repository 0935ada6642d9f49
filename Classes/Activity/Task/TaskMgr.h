#pragma once
// The task tables. What stands here so far: the singleton the game world makes
// and Init, which it runs on a new one; the rows arrive with the task feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CTaskMgr : public CSingleton<CTaskMgr> {
public:
    CTaskMgr();
    virtual ~CTaskMgr();

    // Reads the task tables; true once read.
    bool Init();
    bool IsInited() const { return m_bInited; }

private:
    CTaskMgr(const CTaskMgr&) = delete;
    CTaskMgr& operator=(const CTaskMgr&) = delete;

    bool m_bInited = false;
    bool m_bMadeOpenServer = false;
};

}  // namespace Dax
