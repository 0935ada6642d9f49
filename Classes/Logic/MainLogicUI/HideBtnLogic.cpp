#include "Logic/MainLogicUI/HideBtnLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CHideBtnLogic::kLayout = "ui/main_switchbtn.ui";

CHideBtnLogic::CHideBtnLogic() {
    PanelJournal("CHideBtnLogic::CHideBtnLogic");
}

CHideBtnLogic::~CHideBtnLogic() {
    PanelJournal("CHideBtnLogic::~CHideBtnLogic");
}

bool CHideBtnLogic::Init() {
    PanelJournal("CHideBtnLogic::Init");
    return true;
}

int CHideBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CHideBtnLogic::MessageProc");
    return 0;
}

void CHideBtnLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CHideBtnLogic::Update");
}

void CHideBtnLogic::_HideBtnClicked(CWidget* widget) {
    (void)widget;
}

void CHideBtnLogic::_SetAllUIHideFlag(bool collapse) {
    (void)collapse;
}

}  // namespace Dax
