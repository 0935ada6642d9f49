#pragma once
// The chat debug-command registry. What stands here so far: its life, noted in the panel
// journal; the commands come with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCommondMgr : public CObjectBase
{
public:
    CCommondMgr();
    ~CCommondMgr() override;

private:
    CCommondMgr(const CCommondMgr&) = delete;
    CCommondMgr& operator=(const CCommondMgr&) = delete;
};

} // namespace Dax
