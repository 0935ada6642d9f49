#include "Logic/zone/XianTianBaGuaUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CXianTianBaGuaUI::CXianTianBaGuaUI() {}

CXianTianBaGuaUI::~CXianTianBaGuaUI() {}

void CXianTianBaGuaUI::DataUpdate(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CXianTianBaGuaUI::DataUpdate");
}

void CXianTianBaGuaUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CXianTianBaGuaUI::Update");
}

} // namespace Dax
