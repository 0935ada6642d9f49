#pragma once
// The sand-field help-request list: the players the server offers (175103), one row
// each with a request button; a request the server confirmed counts down 60 seconds on
// its row and is withdrawn (175207) when it runs out. The rows and their requests are the
// controller's request map; the UI hub makes the window on 175103 and deletes it on 35.

#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CSCBZRequestList : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/country_shachang_qiuyuan.ui"
    static const char* const kRowLayout;  // "ui/country_shachang_qiuyuan_btn.ui"

    CSCBZRequestList();
    ~CSCBZRequestList() override;

    void Init();
    void Destroy(bool clear);
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void UpdateShow();
    void Update(float dt) { (void)dt; }

    void OnRequest(CWidget* widget);
    void OnClose(CWidget* widget);
    void OnUpdateInfo(Cscbjtime& event);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    const MsgResScbzInviteList& GetList() const { return m_list; }

private:
    CSCBZRequestList(const CSCBZRequestList&) = delete;
    CSCBZRequestList& operator=(const CSCBZRequestList&) = delete;

    CWindowHolder m_window;
    MsgResScbzInviteList m_list;
    CListenerSet m_listeners;
};

} // namespace Dax
