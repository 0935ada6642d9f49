#include "Logic/MainLogicUI/PKModeChangeLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPKModeChangeLogic::CPKModeChangeLogic() {
    PanelJournal("CPKModeChangeLogic::CPKModeChangeLogic");
}

CPKModeChangeLogic::~CPKModeChangeLogic() {
    PanelJournal("CPKModeChangeLogic::~CPKModeChangeLogic");
}

void CPKModeChangeLogic::Init() {
    PanelJournal("CPKModeChangeLogic::Init");
}

void CPKModeChangeLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CPKModeChangeLogic::MessageProc");
}

}  // namespace Dax
