#include "Logic/zone/ShaChangBaiZhan/MinRequestList.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMinRequestList::CMinRequestList() {}

CMinRequestList::~CMinRequestList() {}

void CMinRequestList::Init()
{
    PanelJournal("CMinRequestList::Init");
}

void CMinRequestList::Destroy()
{
    PanelJournal("CMinRequestList::Destroy");
}

bool CMinRequestList::IsHide()
{
    PanelJournal("CMinRequestList::IsHide");
    return true;
}

} // namespace Dax
