#ifndef VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H
#define VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

// Collection album; created as the last data manager, its records outlive the game world.
class CCollectLogic : public CObjectBase
{
public:
    CCollectLogic();
    ~CCollectLogic() override;

    static CCollectLogic* GetInstance() { return s_pSharedInstance; }

private:
    CCollectLogic(const CCollectLogic&) = delete;
    CCollectLogic& operator=(const CCollectLogic&) = delete;

    static CCollectLogic* s_pSharedInstance;
};

} // namespace Dax

#endif
