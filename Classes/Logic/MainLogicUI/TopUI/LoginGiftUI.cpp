#include "Logic/MainLogicUI/TopUI/LoginGiftUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CLoginGiftUI::CLoginGiftUI() {
    PanelJournal("CLoginGiftUI::CLoginGiftUI");
}

CLoginGiftUI::~CLoginGiftUI() {
    PanelJournal("CLoginGiftUI::~CLoginGiftUI");
}

bool CLoginGiftUI::CreateUI() {
    return PanelJournal("CLoginGiftUI::CreateUI");
}

void CLoginGiftUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CLoginGiftUI::MessageProc");
}

void CLoginGiftUI::Update(float dt) {
    (void)dt;
    PanelJournal("CLoginGiftUI::Update");
}

}  // namespace Dax
