#include "Logic/MainLogicUI/MasterHeadLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMasterHeadLogic::CMasterHeadLogic() {
    PanelJournal("CMasterHeadLogic::CMasterHeadLogic");
}

CMasterHeadLogic::~CMasterHeadLogic() {
    PanelJournal("CMasterHeadLogic::~CMasterHeadLogic");
}

void CMasterHeadLogic::Init() {
    PanelJournal("CMasterHeadLogic::Init");
}

void CMasterHeadLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CMasterHeadLogic::MessageProc");
}

void CMasterHeadLogic::update(float dt) {
    (void)dt;
    PanelJournal("CMasterHeadLogic::update");
}

}  // namespace Dax
