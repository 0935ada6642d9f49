#pragma once
// The quality frame of an item picture: one looping quality-colour mark per widget,
// qualities 0 to 5. The animations themselves come with the bag's icon work; what
// stands here keeps one mark node on the widget, so a new quality replaces the old.

namespace Dax {

class CWidget;

// Qualities outside 0 to 5 only remove the old mark.
void SetItemColorEff(CWidget* widget, int quality);
// The quality marked on the widget, -1 when none.
int GetItemColorEff(const CWidget* widget);

}  // namespace Dax
