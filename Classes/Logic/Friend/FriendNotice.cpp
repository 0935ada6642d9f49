#include "Logic/Friend/FriendNotice.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFriendNotice::CFriendNotice() {}

CFriendNotice::~CFriendNotice()
{
    RemoveForm();
}

int CFriendNotice::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFriendNotice::MessageProc");
    return 1;
}

void CFriendNotice::OpenUI()
{
    PanelJournal("CFriendNotice::OpenUI");
}

void CFriendNotice::CloseUI()
{
    PanelJournal("CFriendNotice::CloseUI");
    RemoveForm();
}

} // namespace Dax
