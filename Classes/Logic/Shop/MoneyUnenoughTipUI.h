#pragma once
// The not-enough-gold tip of 320 {Int32 gold still needed}: the shortfall as a row of
// digit pictures, the hero's gold, the platform's exchange rate, a recharge button and
// an option to stop the tip for the rest of the run ("ui/vipshop_pay.ui"). With the tip
// switched off a shortage goes straight to the recharge. 321 deletes it.

#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CStaticText;
class CWidget;

class CMoneyUnenoughTipUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/vipshop_pay.ui"
    static const int kGoldText = 101920001;
    // The digits stand from this x (less half their row) at this y, this far apart
    // (design pixels).
    static const int kDigitsX = 240;
    static const int kDigitsY = 185;
    static const int kDigitStep = 20;

    CMoneyUnenoughTipUI();
    ~CMoneyUnenoughTipUI() override;

    // False when the tip is switched off (the recharge is opened instead), for a
    // payload without the needed gold, and when the layout, a widget or a digit
    // picture is missing.
    bool CreateUI(const void* payload, unsigned int length);
    // Logged and false for a need below 1 or a missing picture.
    bool DrawNeedMoneyImg(int need);
    bool InitContentTxt();

    void OnCloseBtnClicked(CWidget* widget = nullptr);
    void OnRechargeBtnClicked(CWidget* widget = nullptr);
    void OnTodayIsShow(CWidget* widget = nullptr);
    // The platform's payment of 10 on the direct-payment channels, else the recharge
    // (173) preset to the needed gold.
    void OpenRechargeUI();
    void Clear();

    int GetMissingGold() const { return m_nMissingGold; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    // The digit pictures in order, while the tip stands.
    const std::vector<engine::Node*>& GetDigits() const { return m_digits; }

private:
    CMoneyUnenoughTipUI(const CMoneyUnenoughTipUI&) = delete;
    CMoneyUnenoughTipUI& operator=(const CMoneyUnenoughTipUI&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CCheckbox* m_pHide = nullptr;
    CButton* m_pRecharge = nullptr;
    CStaticText* m_pGold = nullptr;
    int m_nMissingGold = 0;
    std::vector<engine::Node*> m_digits;
};

} // namespace Dax
