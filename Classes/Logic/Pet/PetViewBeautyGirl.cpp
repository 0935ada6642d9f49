#include "Logic/Pet/PetViewBeautyGirl.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPetViewBeautyGirl::CPetViewBeautyGirl() {}

CPetViewBeautyGirl::~CPetViewBeautyGirl() {}

bool CPetViewBeautyGirl::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CPetViewBeautyGirl::CreateUI");
}

} // namespace Dax
