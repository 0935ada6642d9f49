#include "Logic/Shop/BuyConfirm.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBuyConfirm::CBuyConfirm() {}

CBuyConfirm::~CBuyConfirm() {}

int CBuyConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CBuyConfirm::MessageProc");
    return 1;
}

void CBuyConfirm::Update(float dt)
{
    (void)dt;
    PanelJournal("CBuyConfirm::Update");
}

} // namespace Dax
