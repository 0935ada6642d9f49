#include "ShowObject/CProphetNotifyUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CProphetNotifyUI::CProphetNotifyUI() {}

CProphetNotifyUI::~CProphetNotifyUI() {}

void CProphetNotifyUI::Init()
{
    PanelJournal("CProphetNotifyUI::Init");
}

void CProphetNotifyUI::Destroy()
{
    PanelJournal("CProphetNotifyUI::Destroy");
}

void CProphetNotifyUI::NotifyDataChanged(const std::string& first, const std::string& second, int kind)
{
    PanelJournal("CProphetNotifyUI::NotifyDataChanged");
    m_strFirst = first;
    m_strSecond = second;
    m_nKind = kind;
}

void CProphetNotifyUI::update(float)
{
    PanelJournal("CProphetNotifyUI::update");
}

} // namespace Dax
