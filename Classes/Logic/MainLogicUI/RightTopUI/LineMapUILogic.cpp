#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CLineMapUILogic::CLineMapUILogic() {
    PanelJournal("CLineMapUILogic::CLineMapUILogic");
}

CLineMapUILogic::~CLineMapUILogic() {
    PanelJournal("CLineMapUILogic::~CLineMapUILogic");
}

void CLineMapUILogic::Init() {
    PanelJournal("CLineMapUILogic::Init");
}

void CLineMapUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CLineMapUILogic::MessageProc");
}

}  // namespace Dax
