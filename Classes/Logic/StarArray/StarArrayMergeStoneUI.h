#pragma once
// The star stone combine panel "ui/crystalball.ui": the chosen stone beside the stone a
// combine makes (id + 1), how many the bag holds and one combine takes, and the combine
// button (173204, mode 1). Tapping the chosen stone opens the stone picker, whose choice
// becomes the panel's stone. The hub makes it on 80 and deletes it on 81, and hands it
// 82-84: 82 closes the picker, 83 opens it, 84 (32-bit stone id) shows that stone. The
// panel keeps its stone and every bag change refreshes its texts, so a panel opened short
// of stones enables once the bag holds enough.

#include "Logic/StarArray/LegendStoneMergeBase.h"

namespace Dax {

class CStarArrayStoneListUI;

class CStarArrayMergeStoneUI : public CLegendStoneMergeBase
{
public:
    enum EIconPos { kLow = 1, kHigh = 2 };

    CStarArrayMergeStoneUI();
    ~CStarArrayMergeStoneUI() override;

    void SetIconData(int stoneId, CItemIconBox*& box, EIconPos pos);
    void OnStoneIconClicked(CWidget* widget);

    int GetStoneId() const { return ShownStone(); }
    CStarArrayStoneListUI* GetStoneList() const;

protected:
    bool MergeCount(int stoneId, int& need) const override;
    void SendMerge(int stoneId) const override;
    CLegendStoneListBase* MakeStoneList() const override;

private:
    static const SKind kKind;
};

} // namespace Dax
