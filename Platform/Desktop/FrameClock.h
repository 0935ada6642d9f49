#pragma once
// Game time of a real-time run. It keeps pace with the wall clock, but no frame moves it on by
// more than kMaxStep: after a long frame (a loaded machine, a picture being written) the game
// does not leap over what was timed in it. Input timed in game time keeps its spacing, timers
// and slides run through frames as usual, and the frames after catch up with the wall clock,
// so the run still ends when the wall clock says.

namespace host {

// The longest step of one frame, in seconds (a game loop's usual bound on its frame time).
const double kMaxStep = 0.1;

// The step of a frame that ends `wall` seconds after the first frame began, while the game
// stands at `game` seconds: what the game lags behind the wall clock, at most kMaxStep.
double realTimeStep(double wall, double game);

} // namespace host
