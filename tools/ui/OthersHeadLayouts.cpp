/*
 * Describes the head panel, the near button, the near list and its rows as small node trees and
 * writes them as layout files. Each layout function builds a tree and hands it to Save, which
 * writes the root and lets Emit walk the children depth first, skipping the names the caller wants
 * left out. Bars and marks refer to two frames by name, and WriteOthersHeadSheet writes the sheet
 * holding them. It has to be called separately, as WriteOthersHeadLayouts writes layouts only.
 */
#include "ui/OthersHeadLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Children are held by value, so a tree owns all its nodes and a subtree put into two parents
// would be copied. Kids have a meaning just for forms and tabs; Emit ignores them on other kinds.
struct Node {
    uint8_t kind;
    std::string name;
    float x, y, w, h;
    std::vector<Node> kids;
};

Node N(uint8_t kind, const std::string& name, float x, float y, float w, float h, std::vector<Node> kids = {})
{
    return Node{kind, name, x, y, w, h, std::move(kids)};
}

Common Rect(const Node& n)
{
    Common c;
    c.name = n.name;
    c.x = n.x, c.y = n.y, c.width = n.w, c.height = n.h;
    // Texts take no touch, so a tap falls through to the row's button or the window.
    c.isEnable = n.kind != kStaticText;
    return c;
}

// A form is told its number of children before they are written, so this must apply the same test
// as the loops in Emit and Save, or the count would not match the records that follow. It covers
// direct children only, as a nested form gets its own count. The uint8_t wraps at 256 children.
uint8_t Kept(const Node& n, const std::set<std::string>& without)
{
    uint8_t count = 0;
    for (const Node& k : n.kids)
        count = static_cast<uint8_t>(count + (without.count(k.name) ? 0 : 1));
    return count;
}

// A name in without removes the node along with everything below it, because the walk never enters
// it. Matching is by name alone, so nodes sharing a name go together.
void Emit(UiWriter& w, const Node& n, const std::set<std::string>& without)
{
    const Common c = Rect(n);
    switch (n.kind) {
    case kForm:
    case kTab:
        w.Form(c, Kept(n, without), n.kind);
        for (const Node& k : n.kids)
            if (!without.count(k.name))
                Emit(w, k, without);
        return;
    case kScroll:
        w.ScrollRec(c);
        return;
    case kProgress: {
        Progress p;
        // Assigning through the base reference fills the common part and leaves the other fields
        // at their defaults. The cases below do the same.
        static_cast<Common&>(p) = c;
        p.foreImage = kOthersHeadBar;
        w.ProgressRec(p);
        return;
    }
    case kIcon: {
        Icon i;
        static_cast<Common&>(i) = c;
        w.IconRec(i);
        return;
    }
    case kStaticImage: {
        StaticImage s;
        static_cast<Common&>(s) = c;
        s.image = kOthersHeadMark;
        w.Image(s);
        return;
    }
    case kButton:
    // Both kinds use one record layout, and the kind passed along tells them apart.
    case kCheckbox: {
        Button b;
        static_cast<Common&>(b) = c;
        b.text = "layout:" + n.name;
        w.ButtonRec(b, n.kind);
        return;
    }
    // Any kind without a case of its own ends up here as a static text, so a new kind needs a case
    // above.
    default: {
        StaticText t;
        static_cast<Common&>(t) = c;
        t.text = "layout:" + n.name;
        w.Text(t);
        return;
    }
    }
}

// The root goes through Root and not Form, and its own name is not looked up in without: a layout
// can lose its children but not its root.
bool Save(const std::string& path, const Node& root, const std::set<std::string>& without)
{
    UiWriter w;
    Common c = Rect(root);
    c.isEnable = true;
    w.Root(c, Kept(root, without));
    for (const Node& k : root.kids)
        if (!without.count(k.name))
            Emit(w, k, without);
    return w.Save(path);
}

} // namespace

bool WriteNpcHeadLayout(const std::string& path, const std::set<std::string>& without)
{
    // Child positions count from the form's corner, so the three texts at y = -20 lie below its
    // lower edge. Each bar is followed by a text with the same x, y and size, which puts the
    // figures on the bar. The close button fits the upper right corner exactly: 290 + 30 = 320 and
    // 80 + 30 = 110.
    const Node root = N(kForm, "main_npchead", 300, 520, 320, 110,
                        {
                            N(kIcon, "icon", 10, 10, 90, 90),
                            N(kStaticText, "name_txt", 110, 80, 120, 24),
                            N(kStaticText, "level_txt", 240, 80, 60, 24),
                            N(kProgress, "mainUI_jindutiao_xueliang1", 110, 55, 200, 18),
                            N(kStaticText, "xueliang_txt", 110, 55, 200, 18),
                            N(kProgress, "mainUI_jindutiao_neili1", 110, 35, 200, 16),
                            N(kStaticText, "neili_txt", 110, 35, 200, 16),
                            N(kProgress, "mainUI_jindutiao_tili1", 110, 15, 200, 16),
                            N(kStaticText, "tili_txt", 110, 15, 200, 16),
                            N(kButton, "close_btn", 290, 80, 30, 30),
                            N(kStaticText, "static_txt_leixing1", 10, -20, 60, 20),
                            N(kStaticText, "static_txt_leixing2", 75, -20, 60, 20),
                            N(kStaticText, "static_txt_leixing3", 140, -20, 60, 20),
                            N(kStaticImage, "mainUI_icon_yuanli1", 70, 70, 30, 30),
                        });
    return Save(path, root, without);
}

bool WriteNearButtonLayout(const std::string& path, const std::set<std::string>& without)
{
    // The button starts at 0, 0 because the form already carries the screen position; repeating it
    // here would shift the button twice.
    const Node root = N(kForm, "main_auxiliary", kNearButtonX, kNearButtonY, kNearButtonWidth, kNearButtonHeight,
                        {N(kButton, "mainUI_btn_fuzhu_d1", 0, 0, kNearButtonWidth, kNearButtonHeight)});
    return Save(path, root, without);
}

bool WriteNearListLayout(const std::string& path, const std::set<std::string>& without)
{
    // The rows' area with its more-below mark under it and its more-above mark between
    // the two tab buttons over it.
    const float areaY = 12.f, tabY = areaY + kNearAreaHeight + 7;
    const Node players = N(kForm, "page_player", 0, 0, kNearListWidth, tabY,
                           {
                               N(kScroll, "flip_area_player", 10, areaY, 233, kNearAreaHeight),
                               N(kStaticImage, "currency_icon_u1", 120, areaY + kNearAreaHeight, 10, 12),
                               N(kStaticImage, "currency_icon_d1", 120, areaY - 12, 10, 12),
                           });
    const Node others = N(kForm, "page_else", 0, 0, kNearListWidth, tabY,
                          {
                              N(kScroll, "flip_area_else", 10, areaY, 233, kNearAreaHeight),
                              N(kStaticImage, "currency_icon_u2", 120, areaY + kNearAreaHeight, 10, 12),
                              N(kStaticImage, "currency_icon_d2", 120, areaY - 12, 10, 12),
                          });
    // The tabs' captions lie on their buttons.
    const Node root = N(kForm, "main_auxiliary_list", 0, 0, kNearListWidth, kNearListHeight,
                        {
                            N(kStaticText, "static_txt_ts", 60, 200, 140, 40),
                            N(kStaticText, "static_txt_play2", 15, tabY + 8, 45, 20),
                            N(kStaticText, "static_txt_play", 60, tabY + 8, 55, 20),
                            N(kStaticText, "static_txt_else2", 135, tabY + 8, 45, 20),
                            N(kStaticText, "static_txt_else", 180, tabY + 8, 55, 20),
                            N(kTab, "lable_auxiliary", 0, 0, kNearListWidth, kNearListHeight,
                              {
                                  N(kCheckbox, "currency_btn311", 10, tabY, 110, 36),
                                  N(kCheckbox, "currency_btn312", 130, tabY, 110, 36),
                                  players,
                                  others,
                              }),
                        });
    return Save(path, root, without);
}

bool WriteItemsBarLayout(const std::string& path)
{
    // An empty form of height 0 and with no children. Its width of 233 equals that of the scroll
    // areas and of the rows, so change them together.
    return Save(path, N(kForm, "itemsbar", 0, 0, 233, 0), {});
}

bool WriteNearRowLayout(const std::string& path, const std::set<std::string>& without)
{
    // The button covers the entire row, so a tap anywhere on it, the texts included, reaches the
    // button.
    const Node root = N(kForm, "main_auxiliary_nr_1", 0, 0, 233, kNearRowHeight,
                        {
                            N(kButton, "batch_btn_kuang_u1", 0, 0, 233, kNearRowHeight),
                            N(kStaticText, "static_txt_mc", 10, 35, 120, 24),
                            N(kStaticText, "static_txt_dj", 140, 35, 80, 24),
                            N(kStaticText, "static_txt_lb", 10, 5, 120, 24),
                        });
    return Save(path, root, without);
}

bool WriteNearItemRowLayout(const std::string& path, const std::set<std::string>& without)
{
    // The texts start at x = 70, past the icon's right edge at 64. Unlike them, the icon stays
    // enabled, since Rect turns off static texts only.
    const Node root = N(kForm, "main_auxiliary_nr_2", 0, 0, 233, kNearRowHeight,
                        {
                            N(kButton, "batch_btn_kuang_u1", 0, 0, 233, kNearRowHeight),
                            N(kIcon, "icon_tb", 5, 5, 59, 59),
                            N(kStaticText, "static_txt_mc", 70, 35, 120, 24),
                            N(kStaticText, "static_txt_dj", 70, 5, 80, 24),
                        });
    return Save(path, root, without);
}

bool WriteOthersHeadSheet(const std::string& plistPath)
{
    const std::string::size_type slash = plistPath.rfind('/');
    // Keeps the slash, so the image name can be appended directly. A path without one gives an
    // empty folder, and the image then goes to the working directory.
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    std::vector<SheetFrame> frames;
    int x = 0;
    // These must be the names Emit puts into bars and images. The frames lie side by side at x = 0
    // and 20 and end at 40, within the 64 x 32 image.
    for (const char* name : {kOthersHeadBar, kOthersHeadMark}) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 20;
        f.h = 20;
        x += 20;
        frames.push_back(f);
    }
    // The image name is fixed whatever the plist is called, so two sheets written to one folder
    // would share, and overwrite, the same image.
    return SaveBytes(folder + "othershead.vimg", TinyImage(64, 32)) &&
           SaveText(plistPath, SheetPlist("othershead.vimg", frames));
}

bool WriteOthersHeadLayouts(const std::string& layoutDir)
{
    // Each file is named after its root form. The chain stops at the first failure, leaving the
    // files already written in place.
    return WriteNpcHeadLayout(layoutDir + "/main_npchead.ui") &&
           WriteNearButtonLayout(layoutDir + "/main_auxiliary.ui") &&
           WriteNearListLayout(layoutDir + "/main_auxiliary_list.ui") &&
           WriteItemsBarLayout(layoutDir + "/itemsbar.ui") &&
           WriteNearRowLayout(layoutDir + "/main_auxiliary_nr_1.ui") &&
           WriteNearItemRowLayout(layoutDir + "/main_auxiliary_nr_2.ui");
}

} // namespace uiw
