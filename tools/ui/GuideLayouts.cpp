/*
 * Writes small window files record by record through UiWriter, and a sprite sheet together with
 * its picture. A window's root goes out first and carries the number of children, so which
 * children stay is settled before anything is written. The writers share no state, and each
 * returns whether its saving succeeded.
 */
#include "ui/GuideLayouts.h"

#include <algorithm>

#include "ui/ImageFixture.h"
#include "ui/FlatLayout.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using flat::Kept;
using flat::Rect;

} // namespace

bool WriteAnnouncePanel(const std::string& path, const std::string& root, const std::vector<std::string>& omit)
{
    // Each flag is used twice, for the root's count and for the child's own block. With "icon1" in
    // `omit` the count is 2 and only the button and the text follow. A new child needs both
    // places, or the count no longer matches the records.
    const bool button = Kept(omit, "help_newsys_u1"), icon = Kept(omit, "icon1"), text = Kept(omit, "static_txt1");
    UiWriter out;
    out.Root(Rect(root, kPanelX, kPanelY, 300, 200), static_cast<uint8_t>(button + icon + text));
    if (button) {
        Button b;
        // Assigning through the base reference fills only the common part; the button's own fields
        // keep their defaults.
        static_cast<Common&>(b) = Rect("help_newsys_u1", 0, 0, 300, 200);
        out.ButtonRec(b);
    }
    if (icon) {
        Icon i;
        static_cast<Common&>(i) = Rect("icon1", kPanelIconX, kPanelIconY, 64, 64);
        out.IconRec(i);
    }
    if (text) {
        StaticText t;
        static_cast<Common&>(t) = Rect("static_txt1", 120, 60, 160, 20);
        t.isEnable = false;
        t.text = "layout static_txt1";
        out.Text(t);
    }
    return out.Save(path);
}

bool WriteGuideBubble(const std::string& path, const std::vector<std::string>& omit)
{
    const bool text = Kept(omit, "txt_wenzi"), icon = Kept(omit, "tu_nvren");
    UiWriter out;
    out.Root(Rect("guide_bubble", 0, 0, 200, 80), static_cast<uint8_t>(text + icon));
    if (text) {
        StaticText t;
        static_cast<Common&>(t) = Rect("txt_wenzi", 70, 20, 120, 20);
        t.text = "layout txt_wenzi";
        out.Text(t);
    }
    if (icon) {
        Icon i;
        static_cast<Common&>(i) = Rect("tu_nvren", 0, 0, 60, 80);
        out.IconRec(i);
    }
    return out.Save(path);
}

// Both children are always written, hence the literal count of 2. x and y move only the root; the
// children keep their fixed places.
bool WriteGuideHost(const std::string& path, const std::string& root, float x, float y)
{
    UiWriter out;
    out.Root(Rect(root, x, y, 300, 300), 2);
    out.GuidePointRec(Rect("guide_anchor", kHostAnchorX, kHostAnchorY, 10, 10));
    Button b;
    static_cast<Common&>(b) = Rect("guide_btn", kHostButtonX, kHostButtonY, 40, 20);
    out.ButtonRec(b);
    return out.Save(path);
}

// Frames lie side by side, 16 pixels apart: two names get x 0 and 16 on a 32 by 16 picture. An
// empty list still gets a picture 1 pixel wide and a plist without frames.
bool WriteHelpSheet(const std::string& plistPath, const std::vector<std::string>& frames)
{
    std::vector<SheetFrame> list;
    int x = 0;
    for (const std::string& name : frames) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 16;
        f.h = 16;
        x += 16;
        list.push_back(f);
    }
    // The slash stays in the folder. Without one, rfind gives npos, npos + 1 wraps to 0, and the
    // folder is empty.
    const std::string folder = plistPath.substr(0, plistPath.rfind('/') + 1);
    return SaveBytes(folder + "help.vimg", TinyImage(static_cast<uint32_t>(x > 0 ? x : 1), 16)) &&
           SaveText(plistPath, SheetPlist("help.vimg", list));
}

// The sheet goes directly into "ui/", the windows into the resolution's folder. The first failure
// stops the chain, and files already written stay.
bool WriteGuideAssets(const std::string& root, const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    return WriteHelpSheet(root + "/ui/help.plist", {"renwu.png", "item_1.png"}) &&
           WriteAnnouncePanel(ui + "help_newsys.ui", "help_newsys") &&
           WriteAnnouncePanel(ui + "help_newsys2.ui", "help_newsys2") && WriteGuideBubble(ui + "guide_bubble.ui");
}

} // namespace uiw
