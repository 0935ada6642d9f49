#include "ShowObject/CPresageUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CPresageUI::CPresageUI() {}

CPresageUI::~CPresageUI() {}

void CPresageUI::Init(int)
{
    PanelJournal("CPresageUI::Init");
}

void CPresageUI::OnDataChange(bool)
{
    PanelJournal("CPresageUI::OnDataChange");
}

void CPresageUI::Destroy()
{
    PanelJournal("CPresageUI::Destroy");
}

void CPresageUI::ReSetOffsetPoint()
{
    PanelJournal("CPresageUI::ReSetOffsetPoint");
}

} // namespace Dax
