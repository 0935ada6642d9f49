#pragma once
// The quick-buy dialog for a missing material: the UI hub makes it on 59 when none is
// open and hands it the message, whose item and missing count it offers to buy. Its
// window comes with the equipment-growth feature; the calls the hub makes are noted in
// the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyItem : public CObjectBase
{
public:
    CBuyItem();
    ~CBuyItem() override;

    // 59 (32-bit item template id, 32-bit missing count) → 1, the offer taken over; a
    // short one is logged and changes nothing. Any other id → 0.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // The item and count on offer; 0 before a whole 59 arrived.
    int GetItemId() const { return m_nItemId; }
    int GetCount() const { return m_nCount; }

private:
    CBuyItem(const CBuyItem&) = delete;
    CBuyItem& operator=(const CBuyItem&) = delete;

    int m_nItemId = 0;
    int m_nCount = 0;
};

} // namespace Dax
