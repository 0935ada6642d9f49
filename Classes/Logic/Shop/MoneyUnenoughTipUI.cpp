#include "Logic/Shop/MoneyUnenoughTipUI.h"

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CMoneyUnenoughTipUI::CMoneyUnenoughTipUI() {}

CMoneyUnenoughTipUI::~CMoneyUnenoughTipUI() {}

bool CMoneyUnenoughTipUI::CreateUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    const int missing = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log("MoneyUnenoughTipUI.log", "320 of %u bytes has no missing gold: dropped", length);
        return false;
    }
    m_nMissingGold = missing;
    return PanelJournal("CMoneyUnenoughTipUI::CreateUI");
}

} // namespace Dax
