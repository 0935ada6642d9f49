#pragma once
#include "HostOptions.h"

namespace host {

// The one hand-over from the host to the client, called once after the frame size,
// asset root and storage root are set and before the first frame: the platform
// side's start-up native, which runs the client's launch handler.
void startClient(const Options& options);
// The client's game status (0 before it exists).
int clientStatus();
// Deletes the client (its shutdown) before the engine goes.
void stopClient();

} // namespace host
