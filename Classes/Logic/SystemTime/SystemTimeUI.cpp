#include "Logic/SystemTime/SystemTimeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CSystemTimeUI::CSystemTimeUI() {
    PanelJournal("CSystemTimeUI::CSystemTimeUI");
}

CSystemTimeUI::~CSystemTimeUI() {
    PanelJournal("CSystemTimeUI::~CSystemTimeUI");
}

void CSystemTimeUI::Inti() {
    PanelJournal("CSystemTimeUI::Inti");
}

void CSystemTimeUI::Destroy() {
    PanelJournal("CSystemTimeUI::Destroy");
}

void CSystemTimeUI::update(float dt) {
    (void)dt;
    PanelJournal("CSystemTimeUI::update");
}

}  // namespace Dax
