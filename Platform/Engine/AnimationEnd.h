#pragma once
// A test's say over time: when on, every interval action completes at its first step and
// every frame animation ends at its first tick, as if each frame were long enough to play
// it out, so that what waits on an animation's end runs at once. Off (the default) in the
// product; read from whichever thread steps actions.

namespace engine {

void SetAnimationsEndAtOnceForTest(bool on);
bool AnimationsEndAtOnce();

}  // namespace engine
