#include "Startup.h"

// Exported by the client library; the host cannot see the client's headers.
extern "C" {
void valto_nativeInit(int width, int height, const char* storagePath);
int valto_gameStatus();
void valto_shutdown();
}

namespace host {

void startClient(const Options& options)
{
    valto_nativeInit(options.width, options.height, options.storage.c_str());
}

int clientStatus()
{
    return valto_gameStatus();
}

void stopClient()
{
    valto_shutdown();
}

} // namespace host
