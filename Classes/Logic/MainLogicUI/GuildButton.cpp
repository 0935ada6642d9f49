#include "Logic/MainLogicUI/GuildButton.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGuildButton::CGuildButton() {
    PanelJournal("CGuildButton::CGuildButton");
}

CGuildButton::~CGuildButton() {
    PanelJournal("CGuildButton::~CGuildButton");
}

void CGuildButton::Init() {
    PanelJournal("CGuildButton::Init");
}

void CGuildButton::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CGuildButton::MessageProc");
}

void CGuildButton::update(float dt) {
    (void)dt;
    PanelJournal("CGuildButton::update");
}

}  // namespace Dax
