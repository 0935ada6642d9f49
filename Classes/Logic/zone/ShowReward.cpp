#include "Logic/zone/ShowReward.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CShowReward::CShowReward() {}

CShowReward::~CShowReward() {}

void CShowReward::Init(const void* payload, unsigned int length, float seconds)
{
    (void)payload;
    (void)length;
    (void)seconds;
    PanelJournal("CShowReward::Init");
}

void CShowReward::Destroy()
{
    PanelJournal("CShowReward::Destroy");
}

void CShowReward::Update(float dt)
{
    (void)dt;
    PanelJournal("CShowReward::Update");
}

} // namespace Dax
