#pragma once
// The recharge-gift tab of the open-server hub (tab 1): the recharge-gift activities as a
// list of rows with their rewards and claim buttons, each row with a hint of the claims left,
// and a recharge button.

#include "ActivityPanels/RewardListTab.h"

namespace Dax {

class CRechargeSendGifts : public CRewardListTab
{
public:
    static const char* const kLayout;     // "ui/newevent_czshl.ui"
    static const char* const kRowLayout;  // "ui/newevent_czshl_list.ui"

    CRechargeSendGifts();
    ~CRechargeSendGifts() override;

    // To the platform's payment on 101, 108, 124 and 126, else the recharge window (173).
    void GoRechargeClick(CWidget* widget) override;

protected:
    void Select(std::vector<ActivityInfo*>& out) const override;
};

} // namespace Dax
