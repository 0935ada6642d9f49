#ifndef VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H
#define VALTO_LOGIC_EQUIPLOGIC_COLLECTLOGIC_H

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// Collection album; created as the last data manager, its records outlive the game world.
class CCollectLogic : public CObjectBase, public CSingleton<CCollectLogic>
{
public:
    CCollectLogic();
    ~CCollectLogic() override;

private:
    CCollectLogic(const CCollectLogic&) = delete;
    CCollectLogic& operator=(const CCollectLogic&) = delete;
};

} // namespace Dax

#endif
