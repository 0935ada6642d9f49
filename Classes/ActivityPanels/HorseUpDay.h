#pragma once
// The mount-advancement-day tab of the open-server hub (tab 6): the day's advancement
// activities as a list of rows with their rewards and claim buttons. Without such an
// activity it builds no window.

#include "ActivityPanels/RewardListTab.h"

namespace Dax {

class CHorseUpDay : public CRewardListTab
{
public:
    static const char* const kLayout;     // "ui/newevent_zqjjr.ui"
    static const char* const kRowLayout;  // "ui/newevent_zqjjr_list.ui"

    CHorseUpDay();
    ~CHorseUpDay() override;

protected:
    void Select(std::vector<ActivityInfo*>& out) const override;
};

} // namespace Dax
