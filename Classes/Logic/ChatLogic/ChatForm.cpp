#include "Logic/ChatLogic/ChatForm.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChatForm::CChatForm()
{
    PanelJournal("CChatForm::CChatForm");
}

CChatForm::~CChatForm() {}

void CChatForm::Init()
{
    PanelJournal("CChatForm::Init");
}

int CChatForm::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CChatForm::MessageProc");
    return 1;
}

} // namespace Dax
