#pragma once
// A request to the game server written whole by its record's constructor: the id first,
// then the fields, big-endian; send() hands the bytes to the connection once.

#include "SDK/core/CDataBuff.h"

namespace Dax {

class MsgReqBase {
public:
    explicit MsgReqBase(int id) : m_nMsgId(id) { m_buff.PushInt(id); }
    void send() const;

    int GetMsgId() const { return m_nMsgId; }
    const CDataBuff& GetBuff() const { return m_buff; }

protected:
    int m_nMsgId;
    CDataBuff m_buff;

private:
    MsgReqBase(const MsgReqBase&) = delete;
    MsgReqBase& operator=(const MsgReqBase&) = delete;
};

}  // namespace Dax
