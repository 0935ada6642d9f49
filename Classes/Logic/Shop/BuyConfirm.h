#pragma once
// The quick-buy dialog. 171 {int32 item template id or special kind, int32 gold-mall
// page} names the item and the mall page it is bought from; the dialog's window comes
// with the shop feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyConfirm : public CObjectBase
{
public:
    CBuyConfirm();
    ~CBuyConfirm() override;

    // 171 takes the item and page (a short payload is logged and changes nothing);
    // other ids are noted in the panel journal. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    int GetItemId() const { return m_nItemId; }
    int GetPage() const { return m_nPage; }

private:
    CBuyConfirm(const CBuyConfirm&) = delete;
    CBuyConfirm& operator=(const CBuyConfirm&) = delete;

    int m_nItemId = 0;
    int m_nPage = 0;
};

} // namespace Dax
