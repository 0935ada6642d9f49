#pragma once
// The flower-event button of the HUD: a tap opens the flower-giving panel (39). It
// wears the ring until the first tap and slides 310 up with the HUD collapse, except in
// a zone or on the contest island off the country-war map; 273 and 274 show and hide it.

#include "Logic/MainLogicUI/HudSlideButton.h"

namespace Dax {

class CFlowersBtn : public CHudSlideButton {
public:
    static const char* const kLayout;  // "ui/main_qingrenjiesonghua.ui"
    static const char* const kButton;  // "Button1"
    static const int kSlide = 310;

    CFlowersBtn();

    bool Init();
    using CHudSlideButton::SetFormShow;
    // Nothing per frame: the button is shown and hidden by its messages only.
    void update(float dt);

    using CHudSlideButton::IsFormShow;
    using CHudSlideButton::GetRing;
    using CHudSlideButton::GetSlide;

private:
    bool _InitFlowersBtnUI();
    void _FlowersBtnClicked(CWidget* widget);
};

}  // namespace Dax
