#pragma once
// The companion purchase panel: the phone companion's figure with a buy button that
// asks for 188 gold and a recharge button. Only the script host posts its 10062
// {float x, float y}; the choice panel's close button deletes it with 10063.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CNewAnimation;

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CBuyBeautyGirlUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vavoz_buy_zz.ui"
    static const int kPrice = 188;     // gold

    CBuyBeautyGirlUI();
    ~CBuyBeautyGirlUI() override;

    bool CreateUI(const void* payload, unsigned int length);
    void OnBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CBuyBeautyGirlUI(const CBuyBeautyGirlUI&) = delete;
    CBuyBeautyGirlUI& operator=(const CBuyBeautyGirlUI&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CStaticText* m_pDesc = nullptr;
    CButton* m_pBuy = nullptr;
    CWidgetForm* m_pFigureArea = nullptr;
    CButton* m_pRecharge = nullptr;
    CNewAnimation* m_pFigure = nullptr;
};

} // namespace Dax
