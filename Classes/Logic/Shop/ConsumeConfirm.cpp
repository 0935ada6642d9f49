#include "Logic/Shop/ConsumeConfirm.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CConsumeConfirm::CConsumeConfirm() {}

CConsumeConfirm::~CConsumeConfirm() {}

int CConsumeConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CConsumeConfirm::MessageProc");
    return 1;
}

} // namespace Dax
