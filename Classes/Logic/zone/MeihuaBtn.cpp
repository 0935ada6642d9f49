#include "Logic/zone/MeihuaBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMeihuaBtn::CMeihuaBtn() {}

CMeihuaBtn::~CMeihuaBtn() {}

void CMeihuaBtn::Init()
{
    PanelJournal("CMeihuaBtn::Init");
}

void CMeihuaBtn::Destroy()
{
    PanelJournal("CMeihuaBtn::Destroy");
}

void CMeihuaBtn::SetEnable()
{
    PanelJournal("CMeihuaBtn::SetEnable");
}

} // namespace Dax
