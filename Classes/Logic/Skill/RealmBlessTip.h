#pragma once
// The realm break-through bless-value tip. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRealmBlessTip : public CObjectBase
{
public:
    CRealmBlessTip();
    ~CRealmBlessTip() override;

    bool CreateUI(const void* payload, unsigned int length);

private:
    CRealmBlessTip(const CRealmBlessTip&) = delete;
    CRealmBlessTip& operator=(const CRealmBlessTip&) = delete;
};

} // namespace Dax
