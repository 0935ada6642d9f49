#include "Logic/DaZuo/DoubleSelctUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDoubleSelctUILogic::CDoubleSelctUILogic() {
    PanelJournal("CDoubleSelctUILogic::CDoubleSelctUILogic");
}

CDoubleSelctUILogic::~CDoubleSelctUILogic() {
    PanelJournal("CDoubleSelctUILogic::~CDoubleSelctUILogic");
}

void CDoubleSelctUILogic::Init() {
    PanelJournal("CDoubleSelctUILogic::Init");
}

void CDoubleSelctUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CDoubleSelctUILogic::MessageProc");
}

}  // namespace Dax
