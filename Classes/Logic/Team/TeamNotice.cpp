#include "Logic/Team/TeamNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CTeamNotice::CTeamNotice() {}

CTeamNotice::~CTeamNotice() {}

void CTeamNotice::Init(unsigned long long id1, unsigned long long id2, const std::string& name, int a, int b,
                       const std::string& text)
{
    (void)id1;
    (void)id2;
    (void)name;
    (void)a;
    (void)b;
    (void)text;
    PanelJournal("CTeamNotice::Init");
}

void CTeamNotice::update(float dt)
{
    (void)dt;
    PanelJournal("CTeamNotice::update");
}

} // namespace Dax
