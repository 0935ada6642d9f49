#include "Logic/RoleArrow/RoleArrowLogic.h"

namespace Dax {

CRoleArrowLogic::CRoleArrowLogic() {}

CRoleArrowLogic::~CRoleArrowLogic() {}

}  // namespace Dax
