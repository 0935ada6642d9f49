#include "Logic/MainLogicUI/TopUI/LoginGiftBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CLoginGiftBtn::CLoginGiftBtn() {
    PanelJournal("CLoginGiftBtn::CLoginGiftBtn");
}

CLoginGiftBtn::~CLoginGiftBtn() {
    PanelJournal("CLoginGiftBtn::~CLoginGiftBtn");
}

bool CLoginGiftBtn::CreateUI() {
    return PanelJournal("CLoginGiftBtn::CreateUI");
}

void CLoginGiftBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CLoginGiftBtn::MessageProc");
}

void CLoginGiftBtn::Update(float dt) {
    (void)dt;
    PanelJournal("CLoginGiftBtn::Update");
}

}  // namespace Dax
