/*
 * Sends the bytes collected so far and leaves the record unchanged.
 */
#include "Logic/Shop/MsgReqBase.h"

#include "Utility/SendMsg.h"

namespace Dax {

void MsgReqBase::send() const { SendMsgToServer(m_buff.GetData(), static_cast<unsigned int>(m_buff.GetLength()), 0); }

}  // namespace Dax
