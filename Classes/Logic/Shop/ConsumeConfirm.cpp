#include "Logic/Shop/ConsumeConfirm.h"

#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLuckDraw = 7;
}  // namespace

CConsumeConfirm::CConsumeConfirm() {}

CConsumeConfirm::~CConsumeConfirm() {}

int CConsumeConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    PanelJournal("CConsumeConfirm::MessageProc");
    CDataParse in(payload, payload ? length : 0, true);
    const int kind = in.ReadINT();
    const int value = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print("CConsumeConfirm", "491 of %u bytes ends inside its fields: dropped", length);
        return 1;
    }
    m_nKind = kind;
    m_nValue = value;
    return 1;
}

void CConsumeConfirm::OnBtnConfirmClicked()
{
    if (m_nKind != kLuckDraw)
        return;
    ::SendMsg(MsgId::kLuckDrawPaidChange, nullptr, 0);
    ::SendMsg(MsgId::kPresageConsumeClose, nullptr, 0);
}

}  // namespace Dax
