#include "Activity/TaskUI/RankTaskNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRankTaskNotice::CRankTaskNotice()
{
    PanelJournal("CRankTaskNotice::CRankTaskNotice");
}

CRankTaskNotice::~CRankTaskNotice() {}

int CRankTaskNotice::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CRankTaskNotice::MessageProc");
    return 1;
}

} // namespace Dax
