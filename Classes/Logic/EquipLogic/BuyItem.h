#pragma once
// The quick-buy dialog; constructor only. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyItem : public CObjectBase
{
public:
    CBuyItem();
    ~CBuyItem() override;

    // An item id and count.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CBuyItem(const CBuyItem&) = delete;
    CBuyItem& operator=(const CBuyItem&) = delete;
};

} // namespace Dax
