#ifndef VALTO_SDK_GUI_TOOLKITHOOKS_H
#define VALTO_SDK_GUI_TOOLKITHOOKS_H
// What the toolkit asks of the layers above it (the screen settings, the text
// table, the public bus, the display objects). The kernel fills the hooks at
// start-up; each looks its answer up when called, so an owner made or deleted
// later is seen as it is. Unset, the toolkit lays out at scale 1, finds no text,
// reports to nobody and shows no hint effect.

#include <string>

#include "Engine/Types.h"

class CEventDispatcher;

namespace engine {
class Node;
}

namespace Dax {

struct SToolkitHooks {
    // The screen scale and the resolution size; false without screen settings.
    bool (*pScreen)(float& scale, engine::Size& resolution) = nullptr;
    // The path a layout is read from on this screen; unset, the name as given.
    std::string (*pLayoutPath)(const char* file) = nullptr;
    // Whether a layout's forms are moved to fit the screen.
    bool (*pFitsScreen)(const char* file) = nullptr;
    // The UI text of an id; empty when the table does not hold it.
    std::string (*pText)(int id) = nullptr;
    // The bus on which the toolkit raises client-wide events.
    CEventDispatcher* (*pBus)() = nullptr;
    // A visible effect playing that animation of the folder, with its own size,
    // not yet added anywhere; null when it cannot be made.
    engine::Node* (*pHintEffect)(const char* folder, int animation, float interval, engine::Size& size) = nullptr;
};

void SetToolkitHooks(const SToolkitHooks& hooks);
const SToolkitHooks& GetToolkitHooks();

// The hooks' answers with the fallbacks above.
bool ToolkitScreen(float& scale, engine::Size& resolution);
std::string ToolkitLayoutPath(const char* file);
bool ToolkitFitsScreen(const char* file);
std::string ToolkitText(int id);
CEventDispatcher* ToolkitBus();

} // namespace Dax

#endif
