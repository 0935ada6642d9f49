#pragma once
#include "HostOptions.h"

namespace host {

// The one hand-over from the host to the client, called once after the frame size,
// asset root and storage root are set and before the first frame.
void startClient(const Options& options);

}  // namespace host
