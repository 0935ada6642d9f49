#include "Logic/NpcDialog/TaskNpcUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTaskNpcUI::CTaskNpcUI() {
    PanelJournal("CTaskNpcUI::CTaskNpcUI");
}

CTaskNpcUI::~CTaskNpcUI() {
    PanelJournal("CTaskNpcUI::~CTaskNpcUI");
}

void CTaskNpcUI::Init() {
    PanelJournal("CTaskNpcUI::Init");
}

void CTaskNpcUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CTaskNpcUI::MessageProc");
}

void CTaskNpcUI::Update(float dt) {
    (void)dt;
    PanelJournal("CTaskNpcUI::Update");
}

}  // namespace Dax
