#pragma once
// The confirm-or-cancel dialog features raise (client message 10083) before an action the
// player may regret: selling an item better than the worn one, wearing an unbound fully
// appended piece, leaving the download reward window early, using an item that needs a
// confirmation text. Confirm performs the pending action, cancel drops it; both post 10084,
// on which the UI hub deletes the dialog.

#include "SDK/core/CDataBuff.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CDataParse;
class CStaticText;
class CWidget;
class CWidgetForm;

// Fixed to int: a kind from a message may be any byte.
enum EUniversalNoticeType : int {
    EUniversalNotice_None = -1,
    EUniversalNotice_SellBetter = 0,   // UINT64 item: confirm sends 105202
    EUniversalNotice_WearAppended = 1, // UINT64 item: confirm sends 104203 {item, 1}
    EUniversalNotice_LeaveDownload = 2, // nothing: confirm posts 482
    EUniversalNotice_UseItem = 3,      // INT text id, UINT64 item, INT count: confirm sends 104203
};

class CUniversalNotice : public CObjectBase
{
public:
    static const char* const kLayout;

    // Builds the window; when that fails it posts 10084 so that the hub deletes it again.
    CUniversalNotice();
    ~CUniversalNotice() override;

    // 10083 {Int8 kind, the kind's payload}: the notice of that kind, replacing an open one.
    // Any other id is refused (false).
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    bool Init();
    // Reads the kind's payload into the request a confirm sends; false when the kind is
    // unknown (the request emptied) or the payload is short (the request kept).
    bool MsgNoticeParse(EUniversalNoticeType kind, CDataParse& parser);
    bool UpdateInfo(EUniversalNoticeType kind);

    void OnBtnConfirmClicked(CWidget* widget);
    void OnBtnCancelClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    EUniversalNoticeType GetNoticeType() const { return m_eNoticeType; }
    const CDataBuff& GetRequest() const { return m_request; }

private:
    CUniversalNotice(const CUniversalNotice&) = delete;
    CUniversalNotice& operator=(const CUniversalNotice&) = delete;

    CWindowHolder m_window;
    CButton* m_pConfirm = nullptr;
    CButton* m_pCancel = nullptr;
    CStaticText* m_pText = nullptr;
    CStaticText* m_pSubText = nullptr;
    EUniversalNoticeType m_eNoticeType = EUniversalNotice_None;
    CDataBuff m_request;
    int m_nTextId = 0;
};

} // namespace Dax
