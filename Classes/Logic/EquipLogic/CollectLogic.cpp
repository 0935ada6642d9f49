#include "Logic/EquipLogic/CollectLogic.h"

#include "SDK/core/Assert.h"

namespace Dax {

CCollectLogic::CCollectLogic()
{
}

CCollectLogic::~CCollectLogic()
{
}

} // namespace Dax
