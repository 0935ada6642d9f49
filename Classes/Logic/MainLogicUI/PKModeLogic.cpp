#include "Logic/MainLogicUI/PKModeLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPKModeLogic::CPKModeLogic() {
    PanelJournal("CPKModeLogic::CPKModeLogic");
}

CPKModeLogic::~CPKModeLogic() {
    PanelJournal("CPKModeLogic::~CPKModeLogic");
}

void CPKModeLogic::Init() {
    PanelJournal("CPKModeLogic::Init");
}

void CPKModeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CPKModeLogic::MessageProc");
}

void CPKModeLogic::update(float dt) {
    (void)dt;
    PanelJournal("CPKModeLogic::update");
}

}  // namespace Dax
