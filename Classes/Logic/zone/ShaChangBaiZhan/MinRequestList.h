#pragma once
// The minimised sand-field help button: stays on the main screen while help requests
// count down after their list was closed; a tap brings the list back. The UI hub makes
// it on 36 and deletes it on 37; it asks for 37 itself once nothing counts down.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CMinRequestList : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/mainUI_btn_qiuyuan.ui"

    CMinRequestList();
    ~CMinRequestList() override;

    void Init();
    void Destroy();
    // Posts 37 when no request counts down; true then.
    bool IsHide();

    void OnClick(CWidget* widget);
    void OnUpdateInfo(Cscbjtime& event);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CMinRequestList(const CMinRequestList&) = delete;
    CMinRequestList& operator=(const CMinRequestList&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
};

} // namespace Dax
