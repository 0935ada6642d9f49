#include "Logic/MainLogicUI/ChatBtnLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChatBtnLogic::CChatBtnLogic() {
    PanelJournal("CChatBtnLogic::CChatBtnLogic");
}

CChatBtnLogic::~CChatBtnLogic() {
    PanelJournal("CChatBtnLogic::~CChatBtnLogic");
}

void CChatBtnLogic::Init() {
    PanelJournal("CChatBtnLogic::Init");
}

void CChatBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CChatBtnLogic::MessageProc");
}

void CChatBtnLogic::update(float dt) {
    (void)dt;
    PanelJournal("CChatBtnLogic::update");
}

}  // namespace Dax
