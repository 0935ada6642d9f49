#include "Logic/Stall/TransactionLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTransactionLogic::CTransactionLogic() {}

CTransactionLogic::~CTransactionLogic() {}

int CTransactionLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CTransactionLogic::MessageProc");
    return 1;
}

} // namespace Dax
