/*
 * Formats page names and holds the loader's source as a function pointer, which is called anew on
 * each request, so no loader pointer is kept here.
 */
#include "SDK/Animation/TexturePages.h"

#include <cstdio>

namespace Dax {

namespace {
ITexturePages* (*g_source)() = nullptr;
} // namespace

std::string TexturePageName(const std::string& folder, int col, int row)
{
    char name[512];
    std::snprintf(name, sizeof(name), "%s%d_%d.pvr.ccz", folder.c_str(), col, row);
    return name;
}

void SetTexturePagesSource(ITexturePages* (*source)())
{
    g_source = source;
}

ITexturePages* GetTexturePages()
{
    return g_source ? g_source() : nullptr;
}

} // namespace Dax
