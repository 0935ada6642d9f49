#include "Logic/Promotion/CPromotion.h"

namespace Dax {

CPromotion::CPromotion() {}

CPromotion::~CPromotion() {}

int CPromotion::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    return 1;
}

} // namespace Dax
