#pragma once
// The question before a valuable piece of equipment is sold to the NPC shop. 73
// {UInt64 instance} names the piece; with asking switched off it is sold at once (the
// shop's 105202), otherwise "ui/buybackconfirm.ui" asks, with an option to stop asking
// for the rest of the run. The box posts 72 (the hub deletes it) when it is done.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CStaticText;
class CWidget;

class CSellConfirm : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/buybackconfirm.ui"
    static const int kFirstText = 100910024;  // to 100910028 on "static_txt1", 2, 4, 5, 6
    static const int kSellCaption = 100910029;
    static const int kCancelCaption = 100910030;

    CSellConfirm();
    ~CSellConfirm() override;

    // 73: a whole payload names the piece and asks (or sells); a short one is logged
    // and changes nothing. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void InitSellConfirm();
    void CloseSellConfirm();

    void OnSellClicked(CWidget* widget = nullptr);
    void OnBtnCloseSellClicked(CWidget* widget = nullptr);
    void OnBtnCancelSellClicked(CWidget* widget = nullptr);
    // Ticked: later sales of such pieces go through without the question.
    void OnNoNoticeSellClicked(CWidget* widget);

    unsigned long long GetItem() const { return m_uItem; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CSellConfirm(const CSellConfirm&) = delete;
    CSellConfirm& operator=(const CSellConfirm&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pCancel = nullptr;
    CButton* m_pSell = nullptr;
    CCheckbox* m_pOption = nullptr;
    CStaticText* m_pTexts[5] = {};
    unsigned long long m_uItem = 0;
};

} // namespace Dax
