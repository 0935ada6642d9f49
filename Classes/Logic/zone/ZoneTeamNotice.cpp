#include "Logic/zone/ZoneTeamNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CZoneTeamNotice::CZoneTeamNotice() {}

CZoneTeamNotice::~CZoneTeamNotice() {}

void CZoneTeamNotice::Init(unsigned long long id, const std::string& text, int a, int b, int c)
{
    (void)id;
    (void)text;
    (void)a;
    (void)b;
    (void)c;
    PanelJournal("CZoneTeamNotice::Init");
}

void CZoneTeamNotice::UpdataData(const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    PanelJournal("CZoneTeamNotice::UpdataData");
}

void CZoneTeamNotice::update(float dt)
{
    (void)dt;
    PanelJournal("CZoneTeamNotice::update");
}

} // namespace Dax
