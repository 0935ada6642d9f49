/*
 * Writes the showcase's files under an asset root: pictures, a text sheet and up to three small
 * windows. The window functions build a tree and hand it to Write, which applies options.without;
 * SaveExhibitAssets saves the results and stops at the first failure.
 */
#include "ui/ExhibitLayouts.h"

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// root comes by value, so forcing isEnable changes this copy and not the caller's tree.
UiWriter Write(LayoutPiece root, const ExhibitAssetOptions& o)
{
    root.c.isEnable = true;  // a window that takes no touches passes none to its buttons
    LayoutCuts cuts;
    cuts.without = o.without;
    return WriteLayoutTree(root, cuts);
}

bool SaveLayout(const std::string& root, const std::string& name, const UiWriter& w)
{
    return w.Save(root + "/ui/960X640/" + name);
}

} // namespace

UiWriter ExhibitExitLayout(const ExhibitAssetOptions& options)
{
    LayoutPiece root = MakePiece(kForm, "form_tuichu", 820, 560, 120, 60, true);
    LayoutPiece button = MakePiece(kButton, "currency_btn211", 10, 10, 100, 40, true);
    button.text = "layout:currency_btn211";
    root.kids.push_back(button);
    return Write(root, options);
}

UiWriter ExhibitSkillGridLayout(const ExhibitAssetOptions& options)
{
    LayoutPiece root = MakePiece(kForm, "main_skillgrid2", 700, 20, 200, 200, true);
    root.kids.push_back(MakePiece(kStaticImage, "currency_grid", 40, 30, 60, 60, false));
    return Write(root, options);
}

UiWriter ExhibitShieldLayout(const ExhibitAssetOptions& options)
{
    LayoutPiece root = MakePiece(kForm, "main_neilidun", 560, 20, 120, 120, true);
    root.kids.push_back(MakePiece(kStaticImage, "mainUI_neili_frame", 10, 20, 80, 80, false));
    return Write(root, options);
}

bool SaveExhibitAssets(const std::string& root, const ExhibitAssetOptions& options)
{
    const struct {
        const char* file;
        uint32_t w, h;
    } pictures[] = {{"Startshow/black.jpg.bt", 960, 100},
                    {"Startshow/enter_print_man_u.png.bt", 300, 500},
                    {"Startshow/enter_print_woman_u.png.bt", 280, 500},
                    {"Startshow/enter_backdrop_chuangjian.jpg.bt", 480, 320}};
    for (const auto& p : pictures) {
        // Files named in options.pictures are left unwritten; a name has to match the table entry
        // in full, such as "Startshow/black.jpg.bt".
        if (options.pictures.count(p.file))
            continue;
        if (!SaveBytes(root + "/" + p.file, TinyImage(p.w, p.h)))
            return false;
    }
    // The text sheet the showcase adds carries the speech bubble.
    SheetFrame bubble;
    bubble.name = "currency_frame_bubble.png";
    // 320 x 65 from the corner fits inside the 512 x 128 image saved below.
    bubble.x = 0, bubble.y = 0, bubble.w = 320, bubble.h = 65;
    // The image goes first, then the plist that names it; withoutTextSheet skips both.
    if (!options.withoutTextSheet &&
        !(SaveBytes(root + "/ui/textimage.pvr", TinyImage(512, 128)) &&
          SaveText(root + "/ui/textimage.plist", SheetPlist("textimage.pvr", {bubble}))))
        return false;
    // The exit window depends on exitLayout; the grid and shield windows have no such switch.
    if (options.exitLayout && !SaveLayout(root, "tuichu.ui", ExhibitExitLayout(options)))
        return false;
    return SaveLayout(root, "exhibit_grid.ui", ExhibitSkillGridLayout(options)) &&
           SaveLayout(root, "exhibit_shield.ui", ExhibitShieldLayout(options));
}

} // namespace uiw
