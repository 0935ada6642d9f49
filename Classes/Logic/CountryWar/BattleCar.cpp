#include "Logic/CountryWar/BattleCar.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBattleCar::CBattleCar() {}

CBattleCar::~CBattleCar() {}

void CBattleCar::Init()
{
    PanelJournal("CBattleCar::Init");
}

int CBattleCar::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CBattleCar::MessageProc");
    return 1;
}

void CBattleCar::update(float dt)
{
    (void)dt;
    PanelJournal("CBattleCar::update");
}

} // namespace Dax
