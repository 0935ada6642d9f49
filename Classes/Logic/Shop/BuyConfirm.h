#pragma once
// The quick-buy dialog. 171 {int32 item template id, int32 count} names the item and
// count it is opened for; the dialog's window comes with the shop feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyConfirm : public CObjectBase
{
public:
    CBuyConfirm();
    ~CBuyConfirm() override;

    // 171 takes the item and count (a short payload is logged and changes nothing);
    // other ids are noted in the panel journal. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    int GetItemId() const { return m_nItemId; }
    int GetCount() const { return m_nCount; }

private:
    CBuyConfirm(const CBuyConfirm&) = delete;
    CBuyConfirm& operator=(const CBuyConfirm&) = delete;

    int m_nItemId = 0;
    int m_nCount = 0;
};

} // namespace Dax
