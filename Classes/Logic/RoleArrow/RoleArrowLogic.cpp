#include "Logic/RoleArrow/RoleArrowLogic.h"

namespace Dax {

CRoleArrowLogic::CRoleArrowLogic() {}

CRoleArrowLogic::~CRoleArrowLogic() {}

bool CRoleArrowLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
