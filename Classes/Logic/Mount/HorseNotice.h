#pragma once
// The mount's daily hint popup. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the popup window comes with the feature. Closing
// removes whatever window it holds, and so does deleting it.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CHorseNotice : public CUILogicBase
{
public:
    CHorseNotice();
    ~CHorseNotice() override;

    void OpenUI() override;
    void CloseUI() override;

private:
    CHorseNotice(const CHorseNotice&) = delete;
    CHorseNotice& operator=(const CHorseNotice&) = delete;
};

} // namespace Dax
