#include "Logic/zone/SwordPositionalUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSwordPositionalUI::CSwordPositionalUI() {}

CSwordPositionalUI::~CSwordPositionalUI() {}

void CSwordPositionalUI::Init()
{
    PanelJournal("CSwordPositionalUI::Init");
}

void CSwordPositionalUI::Destroy()
{
    PanelJournal("CSwordPositionalUI::Destroy");
}

void CSwordPositionalUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CSwordPositionalUI::Update");
}

} // namespace Dax
