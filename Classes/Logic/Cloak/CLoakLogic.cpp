#include "Logic/Cloak/CLoakLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCLoakLogic::CCLoakLogic() {}

CCLoakLogic::~CCLoakLogic() {}

bool CCLoakLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CCLoakLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CCLoakLogic::Update");
}

}  // namespace Dax
