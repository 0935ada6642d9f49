#pragma once
// The one confirmation every feature uses before it spends gold or reputation for the
// player. The feature posts 491 {Int32 kind 0-13, Int32 cost, the kind's values}; the box
// writes the feature's request from them at once, shows the cost ("ui/task_ask.ui") and,
// when confirmed, checks the money again and sends the request. 492 deletes it; the box
// posts 492 itself whenever it is done.

#include "SDK/core/CDataBuff.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CConsumeConfirm : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/task_ask.ui"
    static const int kKinds = 14;
    static const int kConfirmCaption = 106620004;
    static const int kGoldText = 103110033;
    static const int kGoldSecondText = 103110034;
    static const int kReputationText = 111400004;
    static const int kLuckText = 105510025;

    // Builds the window at once.
    CConsumeConfirm();
    ~CConsumeConfirm() override;

    // False when the window exists already, or its layout or a widget is missing (the
    // box then has no window and keeps its pending request until 492).
    bool Init();

    // 491: a whole payload replaces the pending kind, cost, request and currency and
    // refreshes the texts; a short one, or a kind outside 0-13, is logged and changes
    // nothing. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Reputation short: closes. Gold short: the not-enough-gold tip (320) with the
    // shortfall, and closes. Otherwise kind 7 posts 500; kind 4 posts 386 first and kind
    // 3 sends 128213 first; then the request goes out and the box closes; kind 2 then
    // sends 133201 and posts 505. Nothing without a pending request.
    void OnBtnConfirmClicked(CWidget* widget = nullptr);
    void OnBtnCloseClicked(CWidget* widget = nullptr);

    int GetKind() const { return m_nKind; }
    int GetValue() const { return m_nCost; }
    bool GetPaysReputation() const { return m_bReputation; }
    // The pending request as it will be sent, id first.
    const CDataBuff& GetRequest() const { return m_request; }
    // Its first two 32-bit values (the id and, for most kinds, the feature's value).
    int GetRequestId() const;
    int GetRequestValue() const;
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CConsumeConfirm(const CConsumeConfirm&) = delete;
    CConsumeConfirm& operator=(const CConsumeConfirm&) = delete;

    void _ShowTexts();

    CWindowHolder m_window;
    CButton* m_pConfirm = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pMainText = nullptr;
    CStaticText* m_pSecondText = nullptr;
    int m_nKind = -1;
    CDataBuff m_request;
    int m_nCost = 0;
    bool m_bReputation = false;
};

} // namespace Dax
