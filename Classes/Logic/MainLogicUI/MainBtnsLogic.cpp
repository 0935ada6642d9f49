#include "Logic/MainLogicUI/MainBtnsLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMainBtnsLogic::CMainBtnsLogic() {
    PanelJournal("CMainBtnsLogic::CMainBtnsLogic");
}

CMainBtnsLogic::~CMainBtnsLogic() {
    PanelJournal("CMainBtnsLogic::~CMainBtnsLogic");
}

void CMainBtnsLogic::Init() {
    PanelJournal("CMainBtnsLogic::Init");
}

int CMainBtnsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CMainBtnsLogic::MessageProc");
    // Only the unlock message is the row's; the collapse pair and the rest are not.
    return id == kMsgUnlock ? 1 : 0;
}

void CMainBtnsLogic::DoBeforeDestroy() {
    PanelJournal("CMainBtnsLogic::DoBeforeDestroy");
}

void CMainBtnsLogic::update(float dt) {
    (void)dt;
    PanelJournal("CMainBtnsLogic::update");
}

}  // namespace Dax
