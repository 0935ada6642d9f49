#include "Logic/Stall/StallLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CStallLogic::CStallLogic() {}

CStallLogic::~CStallLogic() {}

CStallLogic* CStallLogic::Create()
{
    PanelJournal("CStallLogic::Create");
    return new CStallLogic();
}

int CStallLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CStallLogic::MessageProc");
    return 1;
}

void CStallLogic::OnUpdate(float dt)
{
    (void)dt;
    PanelJournal("CStallLogic::OnUpdate");
}

} // namespace Dax
