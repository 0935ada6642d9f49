#pragma once

#include <functional>

class CProducerAndConsumer;

// Notice kind byte of client message 109101.
typedef unsigned char Notice_type;

// Posting helpers, callable from any thread. Payload addresses are pointers
// (null = none).
void SendMsg(unsigned int id, const void* payload, unsigned int length);
void SendHighPRIMsg(unsigned int id, const void* payload, unsigned int length);
int SendMsgToServer(const char* request, unsigned int length, int unused = 0);
void SendNoticeMsg(Notice_type type, const char* text);

namespace Dax {

// The main logic connects its queue here (null disconnects); without a queue
// posted messages are dropped.
void SetMainMessageQueue(CProducerAndConsumer* queue);
CProducerAndConsumer* GetMainMessageQueue();

// Sender for SendMsgToServer (the server connection's Send); without one it returns -1.
typedef std::function<int(const char* request, unsigned int length)> SendToServerHook;
void SetSendToServerHook(SendToServerHook hook);

}  // namespace Dax
