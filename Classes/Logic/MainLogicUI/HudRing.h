#pragma once
// The looping ring that marks a small HUD button until the player taps it: an effect
// record (its action and scale, defaults when the key is missing) and an animation
// folder, centred on the widget it marks and added to a parent node.

#include <string>

#include "Engine/RefPtr.h"

class COneAnimationShow;

namespace engine {
class Node;
}  // namespace engine

namespace Dax {

class CWidget;

struct SHudRing {
    std::string key;     // the effect record's key
    std::string folder;  // e.g. "animation/effect/ui/tx_yuan_xz/"
    bool scaled = true;  // by the record's scale
    bool chatBlend = false;  // the chat ring's own blend when the record's Blend is 1
    int loops = -1;      // -1 endless
};

// Starts the ring at half the size of `centreOn` inside `parent` (z-order 0); null when
// the folder holds no animation (the button then works without it).
engine::RefPtr<COneAnimationShow> AddHudRing(const SHudRing& ring, CWidget* centreOn, engine::Node* parent);

// Takes the ring off its parent (with clean-up) and lets it go; nothing when none.
void RemoveHudRing(engine::RefPtr<COneAnimationShow>& ring);

// The ring of the first-recharge, cumulative-recharge and become-VIP buttons: the folder
// path is its key too.
SHudRing CircleRing();
// The flower and questionnaire ring: key "ui/tx_yuan_xz", unscaled.
SHudRing FlowerRing();

}  // namespace Dax
