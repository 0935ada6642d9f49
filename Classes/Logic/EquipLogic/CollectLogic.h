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

    // The album's messages (local 111 open, 112 close, server 153101), its effects and
    // its closing; each noted in the panel journal until the album is built.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    void CloseMainUI();

private:
    CCollectLogic(const CCollectLogic&) = delete;
    CCollectLogic& operator=(const CCollectLogic&) = delete;
};

} // namespace Dax

#endif
