#include "Logic/DebugCommand/CommondMgr.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCommondMgr* CCommondMgr::s_pInstance = nullptr;

CCommondMgr::CCommondMgr()
{
    PanelJournal("CCommondMgr::CCommondMgr");
    s_pInstance = this;
}

CCommondMgr::~CCommondMgr()
{
    PanelJournal("CCommondMgr::~CCommondMgr");
    if (s_pInstance == this)
        s_pInstance = nullptr;
}

bool CCommondMgr::ParseCommond(std::string text)
{
    PanelJournal("CCommondMgr::ParseCommond");
    (void)text;
    return false;
}

} // namespace Dax
