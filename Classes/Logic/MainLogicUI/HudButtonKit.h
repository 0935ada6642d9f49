#pragma once
// What the small HUD buttons share besides their slide and ring: the collapse ids, the
// client messages they post and the to-do reminder messages they keep in step.

#include <string>

#include "Logic/MainLogicUI/HudSlide.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWindowHolder.h"
#include "Utility/SendMsg.h"

namespace Dax {
namespace hudbtn {

const unsigned int kCollapse = CHudSlide::kCollapseId;
const unsigned int kExpand = CHudSlide::kExpandId;

enum class HudBuilt { Yes, Missing, NotPlaced };

// A window of one button: loads it, binds the button to the owner's handler and places
// it. Missing when the layout or the button is, NotPlaced when the registry refused the
// window; either way nothing is registered.
inline HudBuilt BuildButtonWindow(CWindowHolder& window, const char* layout, const char* name, CButton*& button,
                                  CObjectBase* owner, WidgetCallBack handler) {
    button = nullptr;
    if (window.Load(layout)) window.Bind(name, button);
    if (!button) {
        window.Close();
        return HudBuilt::Missing;
    }
    button->SetEventListener(owner, handler);
    return window.Place() ? HudBuilt::Yes : HudBuilt::NotPlaced;
}

template <class T>
bool BuildButton(CWindowHolder& window, const char* layout, const char* name, CButton*& button, T* owner,
                 void (T::*handler)(CWidget*)) {
    return BuildButtonWindow(window, layout, name, button, owner, static_cast<WidgetCallBack>(handler)) ==
           HudBuilt::Yes;
}

inline void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

inline void PostBool(unsigned int id, bool value) {
    CDataBuff buff;
    buff.PushBool(value);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// 411 / 412: a reminder of that sub-type with its text; 413: none of it.
inline void PostReminder(unsigned int id, int sub, const std::string& text) {
    CDataBuff buff;
    buff.PushInt(sub);
    buff.PushString(text);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}
inline void PostReminderGone(int sub) {
    CDataBuff buff;
    buff.PushInt(sub);
    ::SendMsg(MsgId::kPresageDel, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// A request that is its id alone.
inline void Request(unsigned int id) {
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

inline void RaiseOperator(int operation, int value) {
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = value;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

}  // namespace hudbtn
}  // namespace Dax
