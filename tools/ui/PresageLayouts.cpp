/*
 * Assembles the to-do panel, its row and the reminder button as piece trees, then saves them with
 * an image sheet whose frames lie side by side in one line. Everything is built before the first
 * write, and the writes run in a fixed chain that stops at the first failure.
 */
#include "ui/PresageLayouts.h"

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    Piece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

// Takes the tree by value, so enabling the root changes a copy. This is needed because the callers
// leave the root's enable flag at its default of false.
bool Save(const std::string& root, const std::string& name, Piece top, const PresageLayoutOptions& o)
{
    top.c.isEnable = true;
    LayoutCuts cuts;
    cuts.without = o.without;
    return WriteLayoutTree(top, cuts).Save(root + "/ui/960X640/" + name);
}

}  // namespace

bool SavePresageAssets(const std::string& root, const std::vector<std::string>& images,
                       const PresageLayoutOptions& options)
{
    Piece panel = Make(kForm, "bianqiang_main_list", 200, 100, 560, 320);
    // Gives "currency_btn311" at x 20 up to "currency_btn315" at x 340, leaving 10 between
    // neighbours.
    for (int i = 0; i < 5; ++i)
        panel.kids.push_back(
            Make(kCheckbox, "currency_btn31" + std::to_string(i + 1), 20.f + 80.f * static_cast<float>(i), 270, 70, 40, true));
    panel.kids.push_back(Make(kButton, "currency_btn_close_u21", 500, 270, 50, 40, true));
    panel.kids.push_back(Make(kScroll, "flip_area1", 20, 40, kPresageListW, kPresageListH, true));

    Piece row = Make(kForm, "bianqiang_list_btn1", 0, 0, kPresageRowW, kPresageRowH);
    row.kids.push_back(Make(kButton, "currency_frame_91", 0, 0, kPresageRowW, kPresageRowH, true));
    row.kids.push_back(Make(kStaticImage, "icon1", 5, 5, 40, 40));
    row.kids.push_back(Make(kStaticText, "static_txt1", 60, 5, 300, 20));
    row.kids.push_back(Make(kStaticText, "static_txt2", 60, 28, 300, 20));

    Piece button = Make(kForm, "main_btn_kong", 820, 300, 80, 80);
    button.kids.push_back(Make(kButton, "currency_btn311", 10, 10, 60, 60, true));

    std::vector<SheetFrame> frames;
    std::vector<std::string> names = images;
    // Added after the caller's images, so the button's frame exists even when `images` is empty.
    names.push_back("dongtai_bianqiang_btn.png");
    int x = 0;
    for (const std::string& name : names) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 8;
        f.h = 8;
        x += 8;
        frames.push_back(f);
    }
    // The shared container is saved with empty options, so `without` cannot remove its root. When
    // `container` is false, that term counts as success and nothing is written for it.
    const PresageLayoutOptions none;
    return Save(root, "bianqiang_main_list.ui", panel, options) &&
           Save(root, "bianqiang_list_btn1.ui", row, options) &&
           (!options.container || Save(root, "itemsbar.ui", Make(kForm, "itemsbar", 0, 0, kPresageRowW, 0), none)) &&
           Save(root, "main_btn_kong.ui", button, options) &&
           SaveBytes(root + "/ui/mail_dongtaitubiao.pvr", TinyImage(static_cast<uint32_t>(x + 8), 8)) &&
           SaveText(root + "/ui/mail_dongtaitubiao.plist", SheetPlist("mail_dongtaitubiao.pvr", frames));
}

std::vector<std::string> PresageEffectFolders()
{
    return {"animation/effect/ui/tx_yuan_xz/", "animation/effect/ui/lk/"};
}

}  // namespace uiw
