#include "Logic/Mount/HorseNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CHorseNotice::CHorseNotice() {}

CHorseNotice::~CHorseNotice()
{
    CloseUI();
}

void CHorseNotice::OpenUI()
{
    PanelJournal("CHorseNotice::OpenUI");
}

void CHorseNotice::CloseUI()
{
    PanelJournal("CHorseNotice::CloseUI");
    RemoveForm();
}

} // namespace Dax
