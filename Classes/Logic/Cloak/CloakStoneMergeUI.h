#pragma once
// The cloak stone merge panel "ui/crystalball.ui": a stone (id n) beside the stone a merge
// makes (n + 1), how many the bag holds against how many one merge takes, how many can be
// made, and the merge button (170204, flag 1). Tapping the lower stone opens the stone
// list, whose choice becomes the panel's stone; tapping the higher one shows its tip. The
// hub makes it on 101, deletes it on 102 and hands it 103-105: 103 closes the list, 104
// opens it, 105 (32-bit stone id) shows that stone.
//
// The merge button's tag is the last stone shown with enough held: the merge request and
// the refresh after a bag change both take their stone from it.

#include "Logic/StarArray/LegendStoneMergeBase.h"

namespace Dax {

class CCloakStoneListUI;

enum ECloakIconPos { kCloakIconLow = 1, kCloakIconHigh = 2 };

class CCloakStoneMergeUI : public CLegendStoneMergeBase
{
public:
    CCloakStoneMergeUI();
    ~CCloakStoneMergeUI() override;

    void SetStoneData(int stoneId, CItemIconBox*& box, ECloakIconPos pos);
    void OnHighStoneIconClicked(CWidget* widget);

    CCloakStoneListUI* GetStoneList() const;

protected:
    bool MergeCount(int stoneId, int& need) const override;
    void SendMerge(int stoneId) const override;
    CLegendStoneListBase* MakeStoneList() const override;

private:
    static const SKind kKind;
};

} // namespace Dax
