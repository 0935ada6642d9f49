#include "Logic/Shop/SellConfirm.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSellConfirm::CSellConfirm() {}

CSellConfirm::~CSellConfirm() {}

int CSellConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CSellConfirm::MessageProc");
    return 1;
}

} // namespace Dax
