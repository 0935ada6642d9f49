#include "Logic/Buff/BuffLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBuffLogic::CBuffLogic() {}

CBuffLogic::~CBuffLogic() {}

CBuffLogic* CBuffLogic::Create()
{
    PanelJournal("CBuffLogic::Create");
    return new CBuffLogic();
}

int CBuffLogic::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CBuffLogic::MessageProc");
    return 1;
}

void CBuffLogic::OnUpdate(float)
{
    PanelJournal("CBuffLogic::OnUpdate");
}

} // namespace Dax
