#pragma once
// The HUD notice button of pending friend requests. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CFriendNotice : public CUILogicBase
{
public:
    CFriendNotice();
    ~CFriendNotice() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

private:
    CFriendNotice(const CFriendNotice&) = delete;
    CFriendNotice& operator=(const CFriendNotice&) = delete;
};

} // namespace Dax
