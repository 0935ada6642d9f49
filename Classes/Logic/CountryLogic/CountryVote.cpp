#include "Logic/CountryLogic/CountryVote.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryVote::CCountryVote() {}

CCountryVote::~CCountryVote()
{
    RemoveForm();
}

void CCountryVote::Update(float dt)
{
    (void)dt;
    PanelJournal("CCountryVote::Update");
}

int CCountryVote::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CCountryVote::MessageProc");
    return 1;
}

} // namespace Dax
