#pragma once
// The become-VIP button of the HUD: a tap opens the become-VIP panel (485). It wears the
// ring until the first tap and slides 200 up with the HUD collapse (as it stands, not
// converted); 267 makes it, 268 removes it, 269 and 270 show and hide it. It keeps no
// to-do entry; Init writes a report line when the layout or its button is missing.

#include "Logic/MainLogicUI/HudOfferButton.h"

namespace Dax {

class CToBeVipBtn : public CHudOfferButton {
public:
    static const char* const kLayout;  // "ui/main_needvip.ui"
    static const char* const kButton;  // "mainUI_btn_needvip_u1"
    static const int kSlide = 200;

    CToBeVipBtn();

private:
    void _OnBtnClick(CWidget* widget);
};

}  // namespace Dax
