#include "Logic/zone/MeihuaUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMeihuaUI::CMeihuaUI() {}

CMeihuaUI::~CMeihuaUI() {}

void CMeihuaUI::Init()
{
    PanelJournal("CMeihuaUI::Init");
}

void CMeihuaUI::Destroy()
{
    PanelJournal("CMeihuaUI::Destroy");
}

void CMeihuaUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CMeihuaUI::Update");
}

} // namespace Dax
