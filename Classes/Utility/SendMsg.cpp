#include "Utility/SendMsg.h"

#include <atomic>
#include <mutex>
#include <string>

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/CProducerAndConsumer.h"

namespace {

std::atomic<CProducerAndConsumer*> g_mainQueue{nullptr};
std::mutex g_hookLock;
Dax::SendToServerHook g_sendHook;

void Post(unsigned int id, const void* payload, unsigned int length, bool urgent)
{
    CProducerAndConsumer* queue = g_mainQueue.load();
    if (queue != nullptr) queue->ProduceMessage(id, payload, length, urgent);
}

}  // namespace

namespace Dax {

void SetMainMessageQueue(CProducerAndConsumer* queue)
{
    g_mainQueue.store(queue);
}

CProducerAndConsumer* GetMainMessageQueue()
{
    return g_mainQueue.load();
}

void SetSendToServerHook(SendToServerHook hook)
{
    std::lock_guard<std::mutex> hold(g_hookLock);
    g_sendHook = std::move(hook);
}

}  // namespace Dax

void SendMsg(unsigned int id, const void* payload, unsigned int length)
{
    Post(id, payload, length, false);
}

void SendHighPRIMsg(unsigned int id, const void* payload, unsigned int length)
{
    Post(id, payload, length, true);
}

int SendMsgToServer(const char* request, unsigned int length, int)
{
    Dax::SendToServerHook hook;
    {
        std::lock_guard<std::mutex> hold(g_hookLock);
        hook = g_sendHook;
    }
    if (!hook) return -1;
    return hook(request, length);
}

void SendNoticeMsg(Notice_type type, const char* text)
{
    Dax::CDataBuff buff;
    buff.PushChar(static_cast<char>(type));
    buff.PushString(text != nullptr ? std::string(text) : std::string());
    buff.PushShort(0);
    SendMsg(MsgId::kNoticeClient, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}
