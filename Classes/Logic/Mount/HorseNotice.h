#pragma once
// The daily mount hint: a title, a text and two buttons, opened by the mount logic once a
// day late in the evening while a bless value is held. Its look-for button takes the hero
// to the mount tab of the character panel; both buttons ask the logic to close it.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CWidget;

class CHorseNotice : public CUILogicBase
{
public:
    static const char* const kLayout;  // "ui/huodongtishi.ui"

    CHorseNotice();
    ~CHorseNotice() override;

    // Builds and shows the window; an open hint is left as it is. A missing widget stops
    // the building where it is missed, with the report line.
    void OpenUI() override;
    void CloseUI() override;

    void OnCloseBtnClick(CWidget* widget);
    void OnLookForBtnClick(CWidget* widget);

private:
    CHorseNotice(const CHorseNotice&) = delete;
    CHorseNotice& operator=(const CHorseNotice&) = delete;
};

} // namespace Dax
