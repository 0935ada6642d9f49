#include "Logic/NpcDialog/FuncNpcUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFuncNpcUI::CFuncNpcUI() {
    PanelJournal("CFuncNpcUI::CFuncNpcUI");
}

CFuncNpcUI::~CFuncNpcUI() {
    PanelJournal("CFuncNpcUI::~CFuncNpcUI");
}

void CFuncNpcUI::Init() {
    PanelJournal("CFuncNpcUI::Init");
}

void CFuncNpcUI::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFuncNpcUI::MessageProc");
}

}  // namespace Dax
