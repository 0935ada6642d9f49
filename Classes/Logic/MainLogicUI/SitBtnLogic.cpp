#include "Logic/MainLogicUI/SitBtnLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSitBtnLogic::CSitBtnLogic() {
    PanelJournal("CSitBtnLogic::CSitBtnLogic");
}

CSitBtnLogic::~CSitBtnLogic() {
    PanelJournal("CSitBtnLogic::~CSitBtnLogic");
}

void CSitBtnLogic::Init() {
    PanelJournal("CSitBtnLogic::Init");
}

void CSitBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CSitBtnLogic::MessageProc");
}

void CSitBtnLogic::update(float dt) {
    (void)dt;
    PanelJournal("CSitBtnLogic::update");
}

}  // namespace Dax
