#include "Logic/ChangeName/GaiMingKaMainUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGaiMingKaMainUI::CGaiMingKaMainUI() {}

CGaiMingKaMainUI::~CGaiMingKaMainUI() {}

CGaiMingKaMainUI* CGaiMingKaMainUI::Create()
{
    PanelJournal("CGaiMingKaMainUI::Create");
    return new CGaiMingKaMainUI();
}

void CGaiMingKaMainUI::update(float)
{
    PanelJournal("CGaiMingKaMainUI::update");
}

} // namespace Dax
