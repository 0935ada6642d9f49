/*
 * Packs ids into small messages for the server or the client's own handlers, and puts a language
 * text on the public bus as a report.
 */
#include "Activity/ErrandMessages.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {
namespace errand {

void SendIdRequest(unsigned int msgId, unsigned long long id) {
    CDataBuff request;
    // Here the message id is part of the payload; PostNpcWindow passes it beside the payload
    // instead.
    request.PushInt(static_cast<int>(msgId));
    request.PushUInt64(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void PostNpcWindow(unsigned int msgId, int npcTemplateId, int taskId) {
    CDataBuff payload;
    payload.PushInt(npcTemplateId);
    payload.PushInt(taskId);
    SendMsg(msgId, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void Report(int textId) {
    CReportMessageEvent event;
    CLanguageWords* words = CLanguageWords::GetInstance();
    // Without the language table the report still goes out, with an empty text.
    event.strText = words ? words->GetLanguageData(textId) : std::string();
    event.nType = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

}  // namespace errand
}  // namespace Dax
