#include "Logic/RankingList/RankingList.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CRankingList::CRankingList() {}

CRankingList::~CRankingList() {}

void CRankingList::InitUI()
{
    PanelJournal("CRankingList::InitUI");
}

int CRankingList::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CRankingList::MessageProc");
    return 1;
}

} // namespace Dax
