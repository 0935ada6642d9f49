#include "Logic/zone/SevenWarriorUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSevenWarriorUI::CSevenWarriorUI() {}

CSevenWarriorUI::~CSevenWarriorUI() {}

int CSevenWarriorUI::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CSevenWarriorUI::MsgProc");
    return 1;
}

void CSevenWarriorUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CSevenWarriorUI::Update");
}

} // namespace Dax
