#include "Logic/Challenge/Challenge.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChallenge::CChallenge() {}

CChallenge::~CChallenge() {}

void CChallenge::Init(int rank, unsigned long long playerId, const std::string& name)
{
    (void)rank;
    (void)playerId;
    (void)name;
    PanelJournal("CChallenge::Init");
}

void CChallenge::Change(int rank, unsigned long long playerId, const std::string& name)
{
    (void)rank;
    (void)playerId;
    (void)name;
    PanelJournal("CChallenge::Change");
}

void CChallenge::Destroy()
{
    PanelJournal("CChallenge::Destroy");
}

} // namespace Dax
