#pragma once
// The quality glow every window that shows items puts on its item widgets: colour 1-5
// plays the glow of "animation/effect/ui/226/" … centred on the widget; 0 takes the
// glow away. One glow per widget, kept as its child of tag kItemColorTag.

namespace Dax {

class CWidget;

const int kItemColorTag = 97110105;

// Nothing for a null widget or a colour above 5.
void SetItemColorEff(CWidget* widget, int colour);
// The colour of the glow on the widget, -1 when it has none.
int GetItemColorEff(const CWidget* widget);
// The effect key of a colour ("ui/226" …), empty for 0 and outside 0-5.
const char* ItemColorEffectKey(int colour);

}  // namespace Dax
