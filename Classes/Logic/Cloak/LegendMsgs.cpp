#include "Logic/Cloak/LegendMsgs.h"

#include "Message/MsgIds.h"
#include "Utility/SendMsg.h"

namespace Dax {

void MsgCCBase::send() const {
    SendMsg(m_id, m_payload.GetData(), static_cast<unsigned int>(m_payload.GetLength()));
}

MsgCCOpenLegendUI::MsgCCOpenLegendUI(int tab) : MsgCCBase(MsgId::kOpenLegendUI) { m_payload.PushInt(tab); }

}  // namespace Dax
