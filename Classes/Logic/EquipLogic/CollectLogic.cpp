#include "Logic/EquipLogic/CollectLogic.h"

#include "SDK/core/Assert.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CCollectLogic::CCollectLogic()
{
}

CCollectLogic::~CCollectLogic()
{
}

int CCollectLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CCollectLogic::MessageProc");
    return 1;
}

void CCollectLogic::Update(float dt)
{
    (void)dt;
    PanelJournal("CCollectLogic::Update");
}

void CCollectLogic::CloseMainUI()
{
    PanelJournal("CCollectLogic::CloseMainUI");
}

} // namespace Dax
