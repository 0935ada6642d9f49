#pragma once
// The chat debug-command registry. What stands here so far: its life, noted in the panel
// journal; the commands come with the feature.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCommondMgr : public CObjectBase
{
public:
    CCommondMgr();
    ~CCommondMgr() override;

    // The instance the chat window asks, null while none exists; the commands come with
    // the feature, until then no text is taken.
    static CCommondMgr* GetInstance() { return s_pInstance; }
    bool ParseCommond(std::string text);

private:
    CCommondMgr(const CCommondMgr&) = delete;
    CCommondMgr& operator=(const CCommondMgr&) = delete;

    static CCommondMgr* s_pInstance;
};

} // namespace Dax
