#pragma once
// The first-recharge button of the HUD: a tap opens the first-recharge panel (262). It
// wears the ring until the first tap, slides 350 up with the HUD collapse, and keeps
// the to-do entry 24 while it is shown; 265 and 266 hide and show it, 264 removes it.
// Destory takes the entry away even when the form never loaded.

#include "Logic/MainLogicUI/HudOfferButton.h"

namespace Dax {

class CFirstRechargeBtn : public CHudOfferButton {
public:
    static const char* const kLayout;  // "ui/main_firstrecharge.ui"
    static const char* const kButton;  // "mainUI_btn_firstrecharge_u1"
    static const int kSlide = 350;
    static const int kReminder = 24;

    CFirstRechargeBtn();

private:
    void _OnBtnClick(CWidget* widget);
};

}  // namespace Dax
