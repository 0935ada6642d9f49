#include "Logic/TreasureHunt/EpalaceHuntUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CEpalaceHuntUI::CEpalaceHuntUI() {}

CEpalaceHuntUI::~CEpalaceHuntUI() {}

void CEpalaceHuntUI::CreateHuntFormUI()
{
    PanelJournal("CEpalaceHuntUI::CreateHuntFormUI");
}

int CEpalaceHuntUI::MessagePro(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CEpalaceHuntUI::MessagePro");
    return 1;
}

void CEpalaceHuntUI::update(float dt)
{
    (void)dt;
    PanelJournal("CEpalaceHuntUI::update");
}

} // namespace Dax
