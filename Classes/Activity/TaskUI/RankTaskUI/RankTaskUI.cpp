#include "Activity/TaskUI/RankTaskUI/RankTaskUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRankTaskUI::CRankTaskUI()
{
    PanelJournal("CRankTaskUI::CRankTaskUI");
}

CRankTaskUI::~CRankTaskUI() {}

int CRankTaskUI::MessagePro(unsigned int, const void*, unsigned int)
{
    PanelJournal("CRankTaskUI::MessagePro");
    return 1;
}

} // namespace Dax
