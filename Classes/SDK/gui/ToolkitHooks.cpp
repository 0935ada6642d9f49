/*
 * Stores one table of hook functions and answers the toolkit's questions through it, with a
 * fallback wherever a hook is null.
 */
#include "SDK/gui/ToolkitHooks.h"

namespace Dax {

namespace {
SToolkitHooks g_hooks;
} // namespace

void SetToolkitHooks(const SToolkitHooks& hooks)
{
    // Replaces the whole table: a hook null in the argument becomes unset.
    g_hooks = hooks;
}

const SToolkitHooks& GetToolkitHooks()
{
    return g_hooks;
}

bool ToolkitScreen(float& scale, engine::Size& resolution)
{
    // Without the hook, both output arguments keep the caller's values.
    return g_hooks.pScreen && g_hooks.pScreen(scale, resolution);
}

std::string ToolkitLayoutPath(const char* file)
{
    if (g_hooks.pLayoutPath)
        return g_hooks.pLayoutPath(file);
    return file ? std::string(file) : std::string();
}

bool ToolkitFitsScreen(const char* file)
{
    return g_hooks.pFitsScreen && g_hooks.pFitsScreen(file);
}

std::string ToolkitText(int id)
{
    return g_hooks.pText ? g_hooks.pText(id) : std::string();
}

CEventDispatcher* ToolkitBus()
{
    return g_hooks.pBus ? g_hooks.pBus() : nullptr;
}

} // namespace Dax
