#include "Logic/ChatLogic/ChatPrompt.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CChatPrompt::CChatPrompt()
{
    PanelJournal("CChatPrompt::CChatPrompt");
}

CChatPrompt::~CChatPrompt() {}

void CChatPrompt::Init()
{
    PanelJournal("CChatPrompt::Init");
}

int CChatPrompt::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CChatPrompt::MessageProc");
    return 1;
}

void CChatPrompt::update(float)
{
    PanelJournal("CChatPrompt::update");
}

} // namespace Dax
