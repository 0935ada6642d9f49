#pragma once
// The cumulative-recharge gift button of the HUD: a tap hands 10125 to the
// cumulative-recharge logic, which opens its panel. It wears the ring until the first
// tap, slides 200 up with the HUD collapse (as it stands, not converted) and keeps the
// to-do entry 23 while it is shown; 10128 and 10129 hide and show it, 10127 removes it.
// Destory takes the entry away only with a loaded form.

#include "Logic/MainLogicUI/HudOfferButton.h"

namespace Dax {

class CMultiRechargeBtn : public CHudOfferButton {
public:
    static const char* const kLayout;  // "ui/main_rechargegift.ui"
    static const char* const kButton;  // "main_btn_rechargegift_u1"
    static const int kSlide = 200;
    static const int kReminder = 23;

    CMultiRechargeBtn();

private:
    void OnClickMultiBtn(CWidget* widget);
};

}  // namespace Dax
