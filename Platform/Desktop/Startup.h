#pragma once
#include <string>

#include "HostOptions.h"

namespace host {

// The platform side's Java classes: starts the VM with the stand-in jar and hands it to
// the client through its JNI_OnLoad, then tells the classes where the assets and the
// storage lie. Before startClient; false with a message in *error.
bool startPlatformSide(const Options& options, std::string* error);
// The calls the client made into the stand-in classes since the last time, one a line
// ("openWebView(url,x,y,w,h)"); empty without the VM.
std::string drainPlatformCalls();
// Ends what the platform side still runs for the client (its copy thread); before stopClient.
void stopPlatformSide();

// The one hand-over from the host to the client, called once after the frame size,
// asset root and storage root are set and before the first frame: the platform
// side's start-up native, which runs the client's launch handler.
void startClient(const Options& options);
// The client's game status (0 before it exists).
int clientStatus();
// Where a tap on the widget of that name lands, in view pixels; false while no tap can reach it.
bool widgetCentre(const std::string& name, float* x, float* y);
// Deletes the client (its shutdown) before the engine goes.
void stopClient();

} // namespace host
