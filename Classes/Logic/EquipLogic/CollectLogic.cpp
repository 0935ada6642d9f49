#include "Logic/EquipLogic/CollectLogic.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCollectLogic* CCollectLogic::s_pSharedInstance = nullptr;

CCollectLogic::CCollectLogic()
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
}

CCollectLogic::~CCollectLogic()
{
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
}

} // namespace Dax
