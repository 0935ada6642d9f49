/*
 * Turns a root form and a list of widgets into a layout file, and handles named sets of such
 * windows. WriteFlat does the writing; SaveOne looks a window up in a Catalogue and passes it on,
 * and SaveAll runs SaveOne over the whole set. Nothing is kept between calls: the omitted names
 * and the style arrive as arguments.
 */
#include "ui/FlatLayout.h"

#include <algorithm>

namespace uiw {
namespace flat {

Common Rect(const std::string& name, float x, float y, float w, float h, bool enabled)
{
    Common c;
    c.name = name;
    c.x = x;
    c.y = y;
    c.width = w;
    c.height = h;
    c.isEnable = enabled;
    return c;
}

bool Kept(const std::vector<std::string>& omit, const std::string& name)
{
    return std::find(omit.begin(), omit.end(), name) == omit.end();
}

bool WriteFlat(const std::string& path, const Common& root, const std::vector<Widget>& widgets,
           const std::vector<std::string>& omit, const Style& style, int32_t anchor)
{
    // The omitted widgets are dropped before the root is written, because the root record takes
    // the number of widgets that follow it. That number goes in as a uint8_t, so a window can have
    // at most 255 kept widgets.
    std::vector<const Widget*> kept;
    for (const Widget& wd : widgets)
        if (std::find(omit.begin(), omit.end(), wd.name) == omit.end())
            kept.push_back(&wd);
    UiWriter out;
    out.Root(root, static_cast<uint8_t>(kept.size()), anchor);
    for (const Widget* wd : kept) {
        // With the default style passive is 1 | 4 | 16 = 21: a button's bit 2 is not in it, so
        // buttons are enabled, while an image's bit 4 is.
        const bool enabled = style.enabled && !(style.passive & Bit(wd->kind));
        const Common c = Rect(wd->name, wd->x, wd->y, wd->w, wd->h, enabled);
        switch (wd->kind) {
        case kText: {
            StaticText t;
            // Only the Common part is assigned; the record's own fields keep their defaults unless
            // set below.
            static_cast<Common&>(t) = c;
            if (!style.caption.empty())
                t.text = style.caption + wd->name;
            out.Text(t);
            break;
        }
        case kBtn: {
            Button b;
            static_cast<Common&>(b) = c;
            b.image = wd->image;
            b.touchImage = wd->touchImage;
            out.ButtonRec(b);
            break;
        }
        case kImg: {
            StaticImage i;
            static_cast<Common&>(i) = c;
            i.image = wd->image;
            out.Image(i);
            break;
        }
        case kIco: {
            Icon i;
            static_cast<Common&>(i) = c;
            out.IconRec(i);
            break;
        }
        case kBar: {
            Progress p;
            static_cast<Common&>(p) = c;
            p.foreImage = wd->image;
            out.ProgressRec(p);
            break;
        }
        case kArea:
            out.ScrollRec(c);
            break;
        case kSub:
            out.Form(c, 0);
            break;
        }
    }
    return out.Save(path);
}

std::vector<std::string> Files(const Catalogue& layouts)
{
    std::vector<std::string> files;
    for (const auto& entry : layouts)
        files.push_back(entry.first);
    return files;
}

bool SaveOne(const Catalogue& layouts, const std::string& root, const std::string& file,
             const std::vector<std::string>& omit)
{
    auto it = layouts.find(file);
    if (it == layouts.end())
        return false;
    return WriteFlat(root + "/ui/960X640/" + file, it->second.root, it->second.widgets, omit);
}

bool SaveAll(const Catalogue& layouts, const std::string& root)
{
    // The names come from the map itself, so false here means a failed write; files saved before
    // it stay.
    for (const auto& entry : layouts)
        if (!SaveOne(layouts, root, entry.first, {}))
            return false;
    return true;
}

} // namespace flat
} // namespace uiw
