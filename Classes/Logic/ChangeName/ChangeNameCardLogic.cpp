#include "Logic/ChangeName/ChangeNameCardLogic.h"

namespace Dax {

CChangeNameCardLogic::CChangeNameCardLogic() {}

CChangeNameCardLogic::~CChangeNameCardLogic() {}

bool CChangeNameCardLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
