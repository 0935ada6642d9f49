#ifndef VALTO_LOGIC_PROMOTION_CPROMOTION_H
#define VALTO_LOGIC_PROMOTION_CPROMOTION_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The promoter logic: one per UI hub, living and dying with it. The newest one is
// the process-wide instance: a showcase's hub may stand beside the game's, and
// deleting the older one leaves the newer registered.
class CPromotion : public CObjectBase, public CSingleton<CPromotion>
{
public:
    CPromotion();
    ~CPromotion() override;

    // 198101-198104 and the panel ids 117-124; noted in the panel journal until
    // the promoter feature reads them.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CPromotion(const CPromotion&) = delete;
    CPromotion& operator=(const CPromotion&) = delete;
};

} // namespace Dax

#endif
