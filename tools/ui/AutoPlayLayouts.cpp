/*
 * Writes the layouts of the auto-play panels record by record, and a small picture sheet. The two
 * bot panels and the auto-sell bag each fill a Layout with names and pass it to Write, which drops
 * the omitted names, counts what is left and sends the records to a UiWriter. The count goes into
 * the root record before any child, so filtering has to be finished before writing starts. The
 * items bar, an empty form, is written directly.
 */
#include "ui/AutoPlayLayouts.h"

#include <algorithm>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

bool Omitted(const std::vector<std::string>& omit, const std::string& name)
{
    return !flat::Kept(omit, name);
}

using flat::Rect;

// Fills the shared part of the record through its Common base and leaves the button's own fields
// at their defaults. Check boxes use this record too, written with another kind.
Button ButtonOf(const std::string& name, float x, float y)
{
    Button b;
    static_cast<Common&>(b) = Rect(name, x, y, 60, 30);
    return b;
}

StaticText TextOf(const std::string& name, float x, float y)
{
    StaticText t;
    static_cast<Common&>(t) = Rect(name, x, y, 120, 20);
    // Labels are written disabled; ButtonOf leaves this field alone.
    t.isEnable = false;
    return t;
}

// A radio group of check boxes in a row.
struct Group {
    std::string name;
    std::vector<std::string> boxes;
};

void WriteGroup(UiWriter& w, const Group& g, float y)
{
    // The group's form carries the number of its boxes, and exactly that many records must follow.
    // Boxes are placed inside the group, at x = 0, 70, 140 and so on, with y = 0.
    w.Form(Rect(g.name, 0, y, 600, 40), static_cast<uint8_t>(g.boxes.size()), kRadioGroup);
    float x = 0;
    for (const std::string& box : g.boxes) {
        w.ButtonRec(ButtonOf(box, x, 0), kCheckbox);
        x += 70;
    }
}

// A root form holding groups, check boxes, buttons and labels, leaving out the omitted.
struct Layout {
    std::vector<Group> groups;
    std::vector<std::string> boxes, buttons, labels, images;
    // Scroll areas bring their own rectangle; for the other lists Write picks the places.
    std::vector<Common> scrolls;
};

// Names to omit are matched against groups and top-level widgets. Omitting a group drops its boxes
// with it, but a single box inside a group cannot be left out this way.
bool Write(const std::string& path, const std::string& rootName, const Layout& layout,
           const std::vector<std::string>& omit)
{
    std::vector<const Group*> groups;
    for (const Group& g : layout.groups)
        if (!Omitted(omit, g.name))
            groups.push_back(&g);
    auto kept = [&omit](const std::vector<std::string>& names) {
        std::vector<std::string> out;
        for (const std::string& n : names)
            if (!Omitted(omit, n))
                out.push_back(n);
        return out;
    };
    const std::vector<std::string> boxes = kept(layout.boxes), buttons = kept(layout.buttons),
                                   labels = kept(layout.labels), images = kept(layout.images);
    std::vector<Common> scrolls;
    for (const Common& s : layout.scrolls)
        if (!Omitted(omit, s.name))
            scrolls.push_back(s);
    // A group counts as one child, since its boxes are counted in its own record. The full bot
    // panel has 4 groups, 10 boxes, 3 buttons and 25 labels, so 42. The field is one byte, so a
    // root can hold at most 255 children.
    const size_t count = groups.size() + boxes.size() + buttons.size() + labels.size() + images.size() + scrolls.size();
    UiWriter w;
    w.Root(Rect(rootName, 0, 0, 800, 600), static_cast<uint8_t>(count));
    float y = 0;
    // Each group written takes a band of 40, so omitting one moves the later groups along by 40.
    for (const Group* g : groups) {
        WriteGroup(w, *g, y);
        y += 40;
    }
    float x = 0;
    for (const std::string& b : boxes) {
        w.ButtonRec(ButtonOf(b, x, 400), kCheckbox);
        x += 40;
    }
    x = 0;
    for (const std::string& b : buttons) {
        w.ButtonRec(ButtonOf(b, x, 500));
        x += 70;
    }
    x = 0;
    for (const std::string& l : labels) {
        w.Text(TextOf(l, x, 560));
        x += 10;
    }
    for (const std::string& i : images) {
        StaticImage image;
        static_cast<Common&>(image) = Rect(i, 700, 300, 20, 20);
        w.Image(image);
    }
    for (const Common& s : scrolls)
        w.ScrollRec(s);
    return w.Save(path);
}

} // namespace

// Groups are written in the order listed, not by number: "radio_group2" comes last, at y = 120.
bool WriteBotLayout(const std::string& path, const std::vector<std::string>& omit)
{
    Layout l;
    l.groups = {
        {"radio_group1", {"currency_checkbox_grid118", "currency_checkbox_grid119", "currency_checkbox_grid120"}},
        {"radio_group3", {"currency_checkbox_grid122", "currency_checkbox_grid123", "currency_checkbox_grid124"}},
        {"radio_group4", {"currency_checkbox_grid126", "currency_checkbox_grid127", "currency_checkbox_grid128"}},
        {"radio_group2", {"currency_checkbox_grid17", "currency_checkbox_grid56", "currency_checkbox_grid18"}},
    };
    l.boxes = {"currency_checkbox_grid15",  "currency_checkbox_grid19",  "currency_checkbox_grid110",
               "currency_checkbox_grid111", "currency_checkbox_grid112", "currency_checkbox_grid113",
               "currency_checkbox_grid114", "currency_checkbox_grid115", "currency_checkbox_grid116",
               "currency_checkbox_grid129"};
    l.buttons = {"currency_btn_close_u1", "currency_btn_banner2_d1", "currency_btn_banner_u1"};
    l.labels = {"static_txt37", "static_txt38", "static_txt",   "static_txt55", "static_txt45", "static_txt44",
                "static_txt41", "static_txt40", "static_txt39", "static_txt7",  "static_txt36", "static_txt35",
                "static_txt34", "static_txt33", "static_txt32", "static_txt31", "static_txt30", "static_txt29",
                "static_txt28", "static_txt27", "static_txt26", "static_txt9",  "static_txt2",  "static_txt56",
                "static_txt57"};
    return Write(path, "form_bot", l, omit);
}

// Some check box names also occur in the bot panel with another role: "currency_checkbox_grid15"
// stands alone there and belongs to "radio_group2" here.
bool WriteBotSellLayout(const std::string& path, const std::vector<std::string>& omit)
{
    Layout l;
    l.groups = {
        {"radio_group1",
         {"currency_checkbox_grid11", "currency_checkbox_grid12", "currency_checkbox_grid13", "currency_checkbox_grid14"}},
        {"radio_group2",
         {"currency_checkbox_grid15", "currency_checkbox_grid16", "currency_checkbox_grid17", "currency_checkbox_grid18",
          "currency_checkbox_grid19", "currency_checkbox_grid120", "currency_checkbox_grid121",
          "currency_checkbox_grid122", "currency_checkbox_grid123", "currency_checkbox_grid124"}},
    };
    l.buttons = {"currency_btn_close_u1"};
    l.labels = {"static_txt56", "static_txt5", "static_txt4", "static_txt3", "static_txt2", "static_txt1"};
    return Write(path, "form_botsell", l, omit);
}

bool WriteAutoSellBagLayout(const std::string& path, const std::vector<std::string>& omit)
{
    Layout l;
    l.buttons = {"currency_btn_close_u2", "currency_btn_banner_u1", "currency_btn_banner_u2"};
    l.labels = {"static_txt_tishi", "static_txt_biaotou"};
    l.images = {"currency_icon_u1", "currency_icon_d1"};
    // As wide as the form of WriteItemsBarLayout, 518. That form is 1480 high, five times the 296
    // seen here; keep the widths equal when changing either.
    l.scrolls = {Rect("flip_area_gezi", 20, 60, 518, 296)};
    return Write(path, "form_zidongchushou", l, omit);
}

bool WriteItemsBarLayout(const std::string& path)
{
    UiWriter w;
    // A child count of zero: no records follow the root.
    w.Root(Rect("form_itemsbar", 0, 0, 518, 1480), 0);
    return w.Save(path);
}

bool WriteGuajiSheet(const std::string& plistPath)
{
    // The image goes beside the plist. For "a/b.plist" the folder is "a/", with the slash kept; a
    // path without a slash gives an empty folder, and the image lands in the working directory.
    const std::string::size_type slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    std::vector<SheetFrame> frames(2);
    frames[0].name = "guaji_bg.png";
    frames[0].w = 100;
    frames[0].h = 50;
    frames[1].name = "guaji_tick.png";
    // The second frame starts where the first one's 100 pixels end, and reaches 120 of the image's
    // 128.
    frames[1].x = 100;
    frames[1].w = 20;
    frames[1].h = 20;
    return SaveBytes(folder + "guaji.vimg", TinyImage(128, 64)) && SaveText(plistPath, SheetPlist("guaji.vimg", frames));
}

} // namespace uiw
