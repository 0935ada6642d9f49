#include "Logic/Companion/BuyBeautyGirlUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBuyBeautyGirlUI::CBuyBeautyGirlUI() {}

CBuyBeautyGirlUI::~CBuyBeautyGirlUI() {}

bool CBuyBeautyGirlUI::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CBuyBeautyGirlUI::CreateUI");
}

} // namespace Dax
