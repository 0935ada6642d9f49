#pragma once
// The cloak stone-merge window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCloakStoneMergeUI : public CObjectBase
{
public:
    CCloakStoneMergeUI();
    ~CCloakStoneMergeUI() override;

    bool CreateUI(const void* payload, unsigned int length);
    // 104, 105: the stone chosen.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CCloakStoneMergeUI(const CCloakStoneMergeUI&) = delete;
    CCloakStoneMergeUI& operator=(const CCloakStoneMergeUI&) = delete;
};

} // namespace Dax
