#include "Logic/DebugCommand/CommondMgr.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCommondMgr::CCommondMgr()
{
    PanelJournal("CCommondMgr::CCommondMgr");
}

CCommondMgr::~CCommondMgr()
{
    PanelJournal("CCommondMgr::~CCommondMgr");
}

} // namespace Dax
