#pragma once
// The click handlers of the arena main panel's side-panel buttons: each posts 10154 with the
// button's tag (the purchase and cool-down buttons also with their text id and kind).

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;

class CChallengeRankUI : public CObjectBase
{
public:
    void OnRankBtnClick(CWidget* sender);        // my rank (1001)
    void OnBuyTimesBtnClick(CWidget* sender);    // buy attempts (1003, 111100016, 2)
    void OnCoolDownBtnClick(CWidget* sender);    // clear the waiting time (1003, 111100019, 1)
    void OnHistoryBtnClick(CWidget* sender);     // history (1005)
    void OnPrestigeBtnClick(CWidget* sender);    // prestige (1004)
};

} // namespace Dax
