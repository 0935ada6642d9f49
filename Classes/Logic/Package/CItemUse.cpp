#include "Logic/Package/CItemUse.h"

namespace Dax {

CItemUse::CItemUse() {}

CItemUse::~CItemUse() {}

}  // namespace Dax
