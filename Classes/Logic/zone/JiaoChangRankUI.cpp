#include "Logic/zone/JiaoChangRankUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CJiaoChangRankUI::CJiaoChangRankUI() {}

CJiaoChangRankUI::~CJiaoChangRankUI() {}

bool CJiaoChangRankUI::CreateUI()
{
    return PanelJournal("CJiaoChangRankUI::CreateUI");
}

void CJiaoChangRankUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CJiaoChangRankUI::Update");
}

} // namespace Dax
