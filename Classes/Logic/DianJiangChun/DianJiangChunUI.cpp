#include "Logic/DianJiangChun/DianJiangChunUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDianJiangChunUI::CDianJiangChunUI() {}

CDianJiangChunUI::~CDianJiangChunUI() {}

void CDianJiangChunUI::CreateUI()
{
    PanelJournal("CDianJiangChunUI::CreateUI");
}

int CDianJiangChunUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CDianJiangChunUI::MessageProc");
    return 1;
}

void CDianJiangChunUI::Update(float)
{
    PanelJournal("CDianJiangChunUI::Update");
}

} // namespace Dax
