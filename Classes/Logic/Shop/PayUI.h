#pragma once
// The product panel of the fixed-product platforms ("ui/pay.ui" with "ui/pay.plist"):
// six products, each a button with its price over a label with the gold it gives; a
// tap starts the platform's payment of that product. 174 deletes it.

#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CPayUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/pay.ui"
    static const char* const kSheet;   // "ui/pay.plist"
    static const int kProducts = 6;
    static const int kPriceUnit = 106620061;
    static const int kGoldWord = 106620060;

    CPayUI();
    ~CPayUI() override;

    // False when the layout or a widget is missing (reported); true when built or
    // already built.
    bool Init();

    void _CloseBtnClicked(CWidget* widget);
    // "currency_btn211" to "currency_btn216": the product of the name's last digit.
    void _Pay0BtnClicked(CWidget* widget);
    // Pays one of the product; an index outside 0-5 pays nothing.
    void PayBtnClicked(CWidget* widget, int index);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CPayUI(const CPayUI&) = delete;
    CPayUI& operator=(const CPayUI&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pProducts[kProducts] = {};
    CStaticText* m_pLabels[kProducts] = {};
};

} // namespace Dax
