#include "Logic/zone/JiaoChangResultUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CJiaoChangResultUI::CJiaoChangResultUI() {}

CJiaoChangResultUI::~CJiaoChangResultUI() {}

bool CJiaoChangResultUI::CreateUI()
{
    return PanelJournal("CJiaoChangResultUI::CreateUI");
}

} // namespace Dax
