#include "Logic/MainLogicUI/HorseBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHorseBtn::CHorseBtn() {
    PanelJournal("CHorseBtn::CHorseBtn");
}

CHorseBtn::~CHorseBtn() {
    PanelJournal("CHorseBtn::~CHorseBtn");
}

void CHorseBtn::Init() {
    PanelJournal("CHorseBtn::Init");
}

void CHorseBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CHorseBtn::MessageProc");
}

void CHorseBtn::update(float dt) {
    (void)dt;
    PanelJournal("CHorseBtn::update");
}

}  // namespace Dax
