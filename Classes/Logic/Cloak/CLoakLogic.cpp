#include "Logic/Cloak/CLoakLogic.h"

namespace Dax {

CCLoakLogic::CCLoakLogic() {}

CCLoakLogic::~CCLoakLogic() {}

bool CCLoakLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
