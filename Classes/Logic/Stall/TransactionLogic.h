#pragma once
// The stall-earnings collection. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTransactionLogic : public CObjectBase
{
public:
    CTransactionLogic();
    ~CTransactionLogic() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CTransactionLogic(const CTransactionLogic&) = delete;
    CTransactionLogic& operator=(const CTransactionLogic&) = delete;
};

} // namespace Dax
