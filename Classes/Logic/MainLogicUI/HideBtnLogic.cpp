#include "Logic/MainLogicUI/HideBtnLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHideBtnLogic::CHideBtnLogic() {
    PanelJournal("CHideBtnLogic::CHideBtnLogic");
}

CHideBtnLogic::~CHideBtnLogic() {
    PanelJournal("CHideBtnLogic::~CHideBtnLogic");
}

void CHideBtnLogic::Init() {
    PanelJournal("CHideBtnLogic::Init");
}

void CHideBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CHideBtnLogic::MessageProc");
}

void CHideBtnLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CHideBtnLogic::Update");
}

}  // namespace Dax
