#pragma once
// The quality glow every window that shows items puts on its item widgets: colour 1-5
// plays the glow of "animation/effect/ui/226/" … centred on the widget; 0 takes the
// glow away. One glow per widget, kept as its child of tag kItemColorTag.

namespace engine {
class Node;
}

namespace Dax {

class CWidget;

const int kItemColorTag = 97110105;

// Nothing for a null widget or a colour above 5.
void SetItemColorEff(CWidget* widget, int colour);
// The colour of the glow on the widget, -1 when it has none.
int GetItemColorEff(const CWidget* widget);
// The effect key of a colour ("ui/226" …), empty for 0 and outside 0-5.
const char* ItemColorEffectKey(int colour);

// For windows that place the glow themselves (the bag's cells sit in sprite batches):
// the colour's glow, tagged and playing, autoreleased; null for colour 0, outside 0-5
// or when its animation cannot be made.
engine::Node* CreateItemColorEffect(int colour);
// A one-shot animation of a folder, playing once at the given frame interval with the
// action id and scale of the effect record keyed by the folder; null when it cannot
// be made. IsEffectFinished tells when its play is over (true for a null node).
engine::Node* CreateEffectOnce(const char* folder, float interval);
bool IsEffectFinished(const engine::Node* effect);

}  // namespace Dax
