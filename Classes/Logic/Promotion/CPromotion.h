#ifndef VALTO_LOGIC_PROMOTION_CPROMOTION_H
#define VALTO_LOGIC_PROMOTION_CPROMOTION_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// The promoter logic: one per UI hub, living and dying with it.
class CPromotion : public CObjectBase
{
public:
    CPromotion();
    ~CPromotion() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CPromotion(const CPromotion&) = delete;
    CPromotion& operator=(const CPromotion&) = delete;
};

} // namespace Dax

#endif
