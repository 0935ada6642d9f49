#include "Logic/MainLogicUI/PlugBtnLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPlugBtnLogic::CPlugBtnLogic() {
    PanelJournal("CPlugBtnLogic::CPlugBtnLogic");
}

CPlugBtnLogic::~CPlugBtnLogic() {
    PanelJournal("CPlugBtnLogic::~CPlugBtnLogic");
}

void CPlugBtnLogic::Init() {
    PanelJournal("CPlugBtnLogic::Init");
}

void CPlugBtnLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CPlugBtnLogic::MessageProc");
}

void CPlugBtnLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CPlugBtnLogic::Update");
}

void CPlugBtnLogic::update(float dt) {
    (void)dt;
    PanelJournal("CPlugBtnLogic::update");
}

}  // namespace Dax
