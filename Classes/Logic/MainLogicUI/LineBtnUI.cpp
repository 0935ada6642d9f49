#include "Logic/MainLogicUI/LineBtnUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CLineBtnUI::CLineBtnUI() {}

CLineBtnUI::~CLineBtnUI() {}

bool CLineBtnUI::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    return false;
}

bool CLineBtnUI::MessagePro(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CLineBtnUI::Init() {
    PanelJournal("CLineBtnUI::Init");
}

}  // namespace Dax
