/*
 * Gives the singleton an empty constructor and destructor and a message handler that declines
 * every id.
 */
#include "Logic/Marriage/QiXiFlowerLogic.h"

namespace Dax {

CQiXiFlowerLogic::CQiXiFlowerLogic() {}

CQiXiFlowerLogic::~CQiXiFlowerLogic() {}

bool CQiXiFlowerLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
