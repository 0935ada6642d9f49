/*
 * Serialises one panel event into a buffer and sends it; building is kept apart from sending, so
 * the bytes can be produced without the network.
 */
#include "Message/ScriptPanelEvent.h"

#include <algorithm>

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"

namespace Dax {

void WriteScriptPanelEvent(CDataBuff& out, int panelId, const std::string& control,
                           const std::vector<std::string>& args)
{
    // 0x7fff keeps the count positive in a signed short: of 40000 arguments, 32767 go out and the
    // last 7233 are dropped.
    const size_t count = std::min<size_t>(args.size(), 0x7fff);
    out.PushInt(static_cast<int>(MsgId::kScriptPanelAnswer));
    out.PushInt(panelId);
    out.PushString(control);
    out.PushShort(static_cast<short>(count));
    for (size_t i = 0; i < count; ++i)
        out.PushString(args[i]);
}

void SendScriptPanelEvent(int panelId, const std::string& control, const std::vector<std::string>& args)
{
    CDataBuff request;
    WriteScriptPanelEvent(request, panelId, control, args);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace Dax
