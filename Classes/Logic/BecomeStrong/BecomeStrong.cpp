#include "Logic/BecomeStrong/BecomeStrong.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CBecomeStrong::CBecomeStrong() {}

CBecomeStrong::~CBecomeStrong() {}

bool CBecomeStrong::CreateUI(const void*, unsigned int)
{
    return PanelJournal("CBecomeStrong::CreateUI");
}

void CBecomeStrong::Update(float)
{
    PanelJournal("CBecomeStrong::Update");
}

} // namespace Dax
