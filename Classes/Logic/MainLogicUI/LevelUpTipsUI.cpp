#include "Logic/MainLogicUI/LevelUpTipsUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CLevelUpTipsUI::CLevelUpTipsUI() {
    PanelJournal("CLevelUpTipsUI::CLevelUpTipsUI");
}

CLevelUpTipsUI::~CLevelUpTipsUI() {
    PanelJournal("CLevelUpTipsUI::~CLevelUpTipsUI");
}

bool CLevelUpTipsUI::CreateUI(int level) {
    m_nLevel = level;
    return PanelJournal("CLevelUpTipsUI::CreateUI");
}

void CLevelUpTipsUI::RunAction() {
    PanelJournal("CLevelUpTipsUI::RunAction");
}

void CLevelUpTipsUI::CloseUI() {
    PanelJournal("CLevelUpTipsUI::CloseUI");
}

void CLevelUpTipsUI::Update(float dt) {
    (void)dt;
    PanelJournal("CLevelUpTipsUI::Update");
}

}  // namespace Dax
