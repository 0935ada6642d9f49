/*
 * Writes the revive dialog, its overlay and its picture sheet straight to disk through UiWriter,
 * record by record rather than from a tree. The root record carries the number of its children and
 * goes out first, so the dialog counts what `omit` leaves before it writes anything.
 * WriteReviveAssets runs the three writers in turn and stops at the first failure.
 */
#include "ui/ReviveLayouts.h"

#include <algorithm>

#include "ui/ImageFixture.h"
#include "ui/FlatLayout.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using flat::Kept;
using flat::Rect;

} // namespace

bool WriteReviveDialog(const std::string& path, const std::vector<std::string>& omit)
{
    struct TextSpec {
        const char* name;
        float x, y, w;
    } texts[] = {{"title_txt", 20, 340, 360}, {"choose_txt", 20, 300, 360},
                 {"beaten_txt", 20, 260, 360}, {"beatntime_txt", 20, 230, 360}};
    struct ButtonSpec {
        const char* name;
        float x, y;
    } buttons[] = {{"buy_btn", 60, 160}, {"rose_btn", 20, 80}, {"town_btn", 220, 80}, {"rose2_btn", 20, 20}};
    const char* const digits[] = {"left_number", "right_number"};
    // Counts the children for the root record. With nothing omitted this gives 4 texts + 4 buttons
    // + 2 digits + 1 slot = 11. The writing loops below repeat the same Kept tests; a widget added
    // to one pass must be added to the other, or the count no longer matches the records.
    int kept = 0;
    for (const TextSpec& t : texts)
        kept += Kept(omit, t.name);
    for (const ButtonSpec& b : buttons)
        kept += Kept(omit, b.name);
    for (const char* d : digits)
        kept += Kept(omit, d);
    kept += Kept(omit, "form");

    UiWriter out;
    out.Root(Rect("revive", kReviveX, kReviveY, 400, 380, true), static_cast<uint8_t>(kept));
    for (const TextSpec& spec : texts) {
        if (!Kept(omit, spec.name))
            continue;
        StaticText t;
        // Assigns just the Common part of the record; the fields StaticText adds keep their
        // defaults until set.
        static_cast<Common&>(t) = Rect(spec.name, spec.x, spec.y, spec.w, 24, false);
        t.text = std::string("layout ") + spec.name;
        out.Text(t);
    }
    for (const ButtonSpec& spec : buttons) {
        if (!Kept(omit, spec.name))
            continue;
        Button b;
        static_cast<Common&>(b) = Rect(spec.name, spec.x, spec.y, 160, 48, true);
        out.ButtonRec(b);
    }
    if (Kept(omit, "form"))
        out.Form(Rect("form", kReviveSlotX, kReviveSlotY, kReviveSlotSide, kReviveSlotSide, false), 0);
    // x moves on after a written digit only: both stand at 300 and 334, but with "left_number"
    // omitted "right_number" takes 300.
    float x = 300;
    for (const char* name : digits) {
        if (!Kept(omit, name))
            continue;
        StaticImage image;
        static_cast<Common&>(image) = Rect(name, x, 160, 32, 48, false);
        out.Image(image);
        x += 34;
    }
    return out.Save(path);
}

bool WriteReviveOverlay(const std::string& path)
{
    UiWriter out;
    out.Root(Rect("hintmap_huadong", 0, 0, 960, 640, true), 0);
    return out.Save(path);
}

bool WriteReviveSheet(const std::string& plistPath)
{
    std::vector<std::string> names;
    for (int d = 0; d <= 9; ++d)
        names.push_back("currency_no_1_" + std::to_string(d) + ".png");
    for (int d = 1; d <= 5; ++d)
        names.push_back("dragonnumber_" + std::to_string(d) + ".png");
    names.push_back("currency_grid_min.png");
    names.push_back("item_1100.png");
    const std::vector<SheetFrame> frames = FrameStrip(names, 16, 16);
    // The image width follows the name list: 17 names of 16 units give 272.
    const int x = 16 * static_cast<int>(names.size());
    // Keeps the slash, so "a/ui/revive.plist" gives "a/ui/". Without a slash, npos + 1 wraps to 0
    // and the folder is empty, which puts the image in the working directory.
    const std::string folder = plistPath.substr(0, plistPath.rfind('/') + 1);
    return SaveBytes(folder + "revive.vimg", TinyImage(static_cast<uint32_t>(x), 16)) &&
           SaveText(plistPath, SheetPlist("revive.vimg", frames));
}

// Only the two layouts go into the resolution folder; the sheet lies directly in "ui/".
bool WriteReviveAssets(const std::string& root, const std::string& resolution)
{
    const std::string ui = root + "/ui/" + resolution + "/";
    return WriteReviveDialog(ui + "revive.ui") && WriteReviveOverlay(ui + "hintmap_huadong.ui") &&
           WriteReviveSheet(root + "/ui/revive.plist");
}

} // namespace uiw
