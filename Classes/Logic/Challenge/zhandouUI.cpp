#include "Logic/Challenge/zhandouUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CzhandouUI::CzhandouUI() {}

CzhandouUI::~CzhandouUI() {}

void CzhandouUI::Init(CDataParse& parser)
{
    (void)parser;
    PanelJournal("CzhandouUI::Init");
}

void CzhandouUI::Destroy()
{
    PanelJournal("CzhandouUI::Destroy");
}

void CzhandouUI::update(float dt)
{
    (void)dt;
    PanelJournal("CzhandouUI::update");
}

} // namespace Dax
