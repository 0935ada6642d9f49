#include "Logic/MainLogicUI/FightBatter.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFightBatter::CFightBatter() {
    PanelJournal("CFightBatter::CFightBatter");
}

CFightBatter::~CFightBatter() {
    PanelJournal("CFightBatter::~CFightBatter");
}

void CFightBatter::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFightBatter::MessageProc");
}

void CFightBatter::Update(float dt) {
    (void)dt;
    PanelJournal("CFightBatter::Update");
}

}  // namespace Dax
