#pragma once
// The ring that marks a new main-screen activity button until its first tap: the effect
// "ui/tx_yuan_xz" at the record's scale, looping at speed 0.2, centred on the button.

class COneAnimationShow;

namespace Dax {

class CWidget;

// The ring added to `button` at z-order 2 and retained for the caller, or null when the
// effect cannot be made.
COneAnimationShow* AddRingEffect(CWidget* button);
// Takes the ring off its button and forgets it; safe on null.
void RemoveRingEffect(COneAnimationShow*& ring);

} // namespace Dax
