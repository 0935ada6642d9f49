#include "Logic/Shop/BuyGold.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBuyGold::CBuyGold() {}

CBuyGold::~CBuyGold() {}

void CBuyGold::Init()
{
    PanelJournal("CBuyGold::Init");
}

int CBuyGold::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CBuyGold::MessageProc");
    return 1;
}

void CBuyGold::Update(float dt)
{
    (void)dt;
    PanelJournal("CBuyGold::Update");
}

} // namespace Dax
