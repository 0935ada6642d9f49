/*
 * Describes the map cluster, the line list and the small HUD buttons as trees of layout pieces and
 * saves them. Make builds a piece with its caption, the local Write turns the root's touches on
 * and cuts the widgets named in the options, and SaveLayout puts the result on disk. The layout
 * functions return the writer without saving it, so a layout can be looked at or saved. Where a
 * Save function writes several files, it stops at the first failure and leaves the earlier ones in
 * place.
 */
#include "ui/HudMapLayouts.h"

#include "fixtures/BulletinConfig.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    // Touches are off unless the caller asks for them. The caption comes from the name, so
    // "static_txt" carries "layout:static_txt" until something sets another text.
    Piece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

UiWriter Write(Piece root, const std::set<std::string>& without)
{
    root.c.isEnable = true;  // a window that takes no touches passes none to its buttons
    LayoutCuts cuts;
    cuts.without = without;
    return WriteLayoutTree(root, cuts);
}

bool SaveLayout(const std::string& root, const std::string& name, const UiWriter& w)
{
    return w.Save(root + "/ui/960X640/" + name);
}

// A small window with one button, at a place of the right-hand column.
UiWriter ButtonWindow(const std::string& form, const std::string& button, float x, float y,
                      const HudMapLayoutOptions& o)
{
    // The button is centred in the window: 5 + 60 + 5 = 70.
    Piece root = Make(kForm, form, x, y, 70, 70);
    root.kids.push_back(Make(kButton, button, 5, 5, 60, 60, true));
    return Write(root, o.without);
}

SheetFrame Frame(const std::string& name, int x, int y, int w, int h)
{
    SheetFrame f;
    f.name = name;
    f.x = x, f.y = y, f.w = w, f.h = h;
    return f;
}

} // namespace

UiWriter LineMapLayout(const HudMapLayoutOptions& options)
{
    // The cluster ends at 760 + 200 = 960 and 560 + 80 = 640, the far corner of the design screen.
    // The line text lies inside the line button (x 20 to 80 within 10 to 90) and stays disabled so
    // that it does not take the button's taps.
    Piece root = Make(kForm, "main_linemapbtn", kClusterX, kClusterY, kClusterW, kClusterH);
    root.kids.push_back(Make(kButton, "ui/mainUI_btn_xianlu_d1", 10, 10, 80, 30, true));
    root.kids.push_back(Make(kStaticImage, "ui/mainUI_map_frame1", 110, 0, 80, 80));
    root.kids.push_back(Make(kButton, "ui/mainUI_btn_map_u1", 115, 5, 70, 70, true));
    root.kids.push_back(Make(kStaticText, "static_txt_xl", 20, 15, 60, 20));
    root.kids.push_back(Make(kStaticText, "static_txt_dtmc", 10, 50, 100, 20));
    return Write(root, options.without);
}

UiWriter LineFormLayout()
{
    // The form has no height and no children, just the width of a row. With nothing to cut, it
    // needs no options.
    return Write(Make(kForm, "main_lineform", 0, 0, kLineRowW, 0), {});
}

UiWriter LineRowLayout(const HudMapLayoutOptions& options)
{
    Piece root = Make(kForm, "main_line", 0, 0, kLineRowW, kLineRowH);
    // Enabled, unlike the cluster's texts: it covers the whole row, so it is what a tap on the row
    // meets.
    root.kids.push_back(Make(kStaticText, "static_txt", 0, 0, kLineRowW, kLineRowH, true));
    return Write(root, options.without);
}

bool SaveLineMapAssets(const std::string& root, const HudMapLayoutOptions& options)
{
    return SaveLayout(root, "main_linemapbtn.ui", LineMapLayout(options)) &&
           SaveLayout(root, "main_lineform.ui", LineFormLayout()) &&
           SaveLayout(root, "main_line.ui", LineRowLayout(options));
}

bool SaveSmallButtonAssets(const std::string& root, const HudMapLayoutOptions& o)
{
    // ButtonWindow makes a single button, so this window is built by hand: the icon takes the
    // touches, and the disabled text lies over its corner.
    Piece guild = Make(kForm, "faction_xiaoxi", 20, 420, 70, 70);
    guild.kids.push_back(Make(kIcon, "icon", 5, 5, 60, 60, true));
    guild.kids.push_back(Make(kStaticText, "static_txt", 40, 40, 25, 20));
    // The frames have to fit the textures saved below: 60 by 60 in a 64 by 64 picture here, 16 by
    // 16 in one of the same size for the second sheet.
    const std::vector<SheetFrame> faction = {Frame("mainUI_btn_xiaoxi_d.png", 0, 0, 60, 60)};
    const std::vector<SheetFrame> faction2 = {Frame("faction2_mark.png", 0, 0, 16, 16)};
    return SaveLayout(root, "main_liaotian.ui", ButtonWindow("main_liaotian", "liaotian", 20, 200, o)) &&
           SaveLayout(root, "main_tianxiayitong.ui",
                      ButtonWindow("main_tianxiayitong", "mainUI_btn_tianxiayitong_u1", 600, 480, o)) &&
           SaveLayout(root, "main_firstrecharge.ui",
                      ButtonWindow("main_firstrecharge", "mainUI_btn_firstrecharge_u1", 680, 480, o)) &&
           SaveLayout(root, "main_qingrenjiesonghua.ui",
                      ButtonWindow("main_qingrenjiesonghua", "Button1", 520, 480, o)) &&
           SaveLayout(root, "main_gaimingka_btn.ui",
                      ButtonWindow("main_gaimingka_btn", "mainUI_gaimingka_u1", 440, 480, o)) &&
           SaveLayout(root, "faction_xiaoxi.ui", Write(guild, o.without)) &&
           SaveLayout(root, "main_rechargegift.ui",
                      ButtonWindow("main_rechargegift", "main_btn_rechargegift_u1", 600, 400, o)) &&
           SaveLayout(root, "main_needvip.ui", ButtonWindow("main_needvip", "mainUI_btn_needvip_u1", 680, 400, o)) &&
           SaveBytes(root + "/ui/faction.pvr", TinyImage(64, 64)) &&
           SaveText(root + "/ui/faction.plist", SheetPlist("faction.pvr", faction)) &&
           SaveBytes(root + "/ui/faction2.pvr", TinyImage(16, 16)) &&
           SaveText(root + "/ui/faction2.plist", SheetPlist("faction2.pvr", faction2));
}

bool SaveSurveyButtonAssets(const std::string& root)
{
    // The form itself is what gets tapped. That depends on Write enabling the root, as Make leaves
    // it disabled.
    return SaveLayout(root, "main_wenjuandiaocha.ui", Write(Make(kForm, "main_wenjuandiaocha", 520, 400, 70, 70), {}));
}

bool SaveBulletinConfig(const std::string& root, const std::string& surveyTemplate)
{
    return fixtures::BulletinConfigWriter().Platform("0").Set("WenJuanUrl", surveyTemplate).Write(root);
}

std::vector<std::string> HudMapRingFolders()
{
    return {"animation/effect/ui/tx_yuan_xz/", "animation/effect/ui/chatview/"};
}

} // namespace uiw
