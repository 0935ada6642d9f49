#include "Logic/ChatLogic/ChatDateMgr.h"

namespace Dax {

CChatDateMgr::CChatDateMgr() {}

CChatDateMgr::~CChatDateMgr() {}

bool CChatDateMgr::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
