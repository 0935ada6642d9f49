#include "Logic/ChangeName/ChangeNameCardLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChangeNameCardLogic::CChangeNameCardLogic() {}

CChangeNameCardLogic::~CChangeNameCardLogic() {}

bool CChangeNameCardLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CChangeNameCardLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CChangeNameCardLogic::Update");
}

}  // namespace Dax
