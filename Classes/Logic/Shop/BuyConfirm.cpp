#include "Logic/Shop/BuyConfirm.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CBuyConfirm::CBuyConfirm() {}

CBuyConfirm::~CBuyConfirm() {}

int CBuyConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kQuickBuy) {
        PanelJournal("CBuyConfirm::MessageProc");
        return 1;
    }
    CDataParse in(payload, length);
    const int item = in.ReadINT();
    const int page = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("171 cut short (%u bytes) dropped", length);
        return 1;
    }
    m_nItemId = item;
    m_nPage = page;
    return 1;
}

void CBuyConfirm::Update(float dt)
{
    (void)dt;
    PanelJournal("CBuyConfirm::Update");
}

} // namespace Dax
