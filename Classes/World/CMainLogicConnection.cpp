#include "World/CMainLogic.h"

// The server connection: posting, sending and the connection callbacks.

#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "World/CMainLogicShared.h"

using namespace Dax;
using namespace mainlogic;

void CMainLogic::SendMsg(unsigned int id, const void* payload, unsigned int length)
{
    m_queue.ProduceMessage(id, payload, payload ? length : 0, false);
}

void CMainLogic::SendHighPRIMsg(unsigned int id, const void* payload, unsigned int length)
{
    m_queue.ProduceMessage(id, payload, payload ? length : 0, true);
}

int CMainLogic::SendMsgToServer(const char* data, unsigned int length)
{
    return m_communication.Send(data, length);
}

void CMainLogic::ConnectCallBack(CCommunicationC* connection, int result)
{
    (void)connection;
    bool login = m_nConnectKind.load() == kConnLogin;
    if (result == 0) {
        SendMsg(login ? MsgId::kLoginConnected : MsgId::kGameConnected, nullptr, 0);
        m_communication.SetActiveTime(10u);
    } else {
        SendMsg(login ? MsgId::kLoginConnectFailed : MsgId::kGameConnectFailed, nullptr, 0);
    }
}

void CMainLogic::DistCallBack(CCommunicationC* connection, int reason)
{
    (void)connection;
    (void)reason;
    SendMsg(m_nConnectKind.load() == kConnLogin ? MsgId::kLoginDisconnected : MsgId::kGameDisconnected, nullptr, 0);
}

bool CMainLogic::IsAcceptedServerId(int connectionKind, unsigned int id)
{
    if (id >= MsgId::kFirstServerId)
        return true;
    return connectionKind == kConnLogin && (id == MsgId::kLoginReply || id == MsgId::kServerRoles);
}

void CMainLogic::RecvCallBack(CCommunicationC* connection, char* data, unsigned length)
{
    (void)connection;
    if (!data || length < 4)
        return;
    unsigned int id = ReadBE32(data);
    int kind = m_nConnectKind.load();
    // Client-internal ids share the queue: a server must not be able to post them.
    if (!IsAcceptedServerId(kind, id)) {
        CLoging::Inst().Log("MainLogic.zip", "dropped message %u from server (connection kind %d)", id, kind);
        return;
    }
    m_queue.Producer(data, length, false);
}
