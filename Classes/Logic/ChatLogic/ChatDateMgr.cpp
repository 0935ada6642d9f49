#include "Logic/ChatLogic/ChatDateMgr.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChatDateMgr::CChatDateMgr() {}

CChatDateMgr::~CChatDateMgr() {}

bool CChatDateMgr::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CChatDateMgr::MessageProc");
    return false;
}

}  // namespace Dax
