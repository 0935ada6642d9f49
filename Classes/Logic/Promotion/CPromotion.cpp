#include "Logic/Promotion/CPromotion.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPromotion::CPromotion() : CSingleton<CPromotion>(SSingletonTakeOver()) {}

CPromotion::~CPromotion() {}

int CPromotion::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CPromotion::MessageProc");
    return 1;
}

} // namespace Dax
