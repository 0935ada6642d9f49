#include "Logic/ChangeName/GaiMingUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CGaiMingUI::CGaiMingUI() {}

CGaiMingUI::~CGaiMingUI() {}

CGaiMingUI* CGaiMingUI::Create()
{
    PanelJournal("CGaiMingUI::Create");
    return new CGaiMingUI();
}

} // namespace Dax
