#pragma once
// The click handlers of the arena main panel's side-panel buttons: each posts 10154 with the
// button's tag (the purchase and cool-down buttons also with their text id and kind).

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;

class CChallengeRankUI : public CObjectBase
{
public:
    void OnMyRankBtnClicked(CWidget* sender);        // my rank (1001)
    void OnChallengeNumClicked(CWidget* sender);    // buy attempts (1003, 111100016, 2)
    void OnChallengeTimeClicked(CWidget* sender);    // clear the waiting time (1003, 111100019, 1)
    void OnHistoryInfoClicked(CWidget* sender);     // history (1005)
    void OnMyPrestigeBtnClicked(CWidget* sender);    // prestige (1004)
};

} // namespace Dax
