#include "Logic/zone/DaxFengGuYunUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDaxFengGuYunUI::CDaxFengGuYunUI() {}

CDaxFengGuYunUI::~CDaxFengGuYunUI() {}

void CDaxFengGuYunUI::DataUpdate(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CDaxFengGuYunUI::DataUpdate");
}

void CDaxFengGuYunUI::Update(float dt)
{
    (void)dt;
    PanelJournal("CDaxFengGuYunUI::Update");
}

} // namespace Dax
