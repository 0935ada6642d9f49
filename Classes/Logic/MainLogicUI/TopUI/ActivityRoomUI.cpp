#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CActivityRoomUI::CActivityRoomUI() {
    PanelJournal("CActivityRoomUI::CActivityRoomUI");
}

CActivityRoomUI::~CActivityRoomUI() {
    PanelJournal("CActivityRoomUI::~CActivityRoomUI");
}

bool CActivityRoomUI::CreateUI() {
    return PanelJournal("CActivityRoomUI::CreateUI");
}

void CActivityRoomUI::MessagePro(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CActivityRoomUI::MessagePro");
}

void CActivityRoomUI::update(float dt) {
    (void)dt;
    PanelJournal("CActivityRoomUI::update");
}

}  // namespace Dax
