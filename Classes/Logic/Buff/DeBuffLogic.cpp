#include "Logic/Buff/DeBuffLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDeBuffLogic::CDeBuffLogic() {}

CDeBuffLogic::~CDeBuffLogic() {}

CDeBuffLogic* CDeBuffLogic::Create()
{
    PanelJournal("CDeBuffLogic::Create");
    return new CDeBuffLogic();
}

void CDeBuffLogic::update(float)
{
    PanelJournal("CDeBuffLogic::update");
}

} // namespace Dax
