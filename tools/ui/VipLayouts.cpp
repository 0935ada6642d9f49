#include "ui/VipLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/OthersHeadLayouts.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

} // namespace

bool WriteVipMainLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vipmain", 80, 40, 800, 560);
    root.kids = {
        P(kStaticText, "static_txt1", 20, 520, 200, 24),
        P(kStaticText, "static_txt2", 230, 520, 200, 24),
        P(kStaticText, "static_txt4", 20, 490, 200, 24),
        P(kStaticText, "static_txt5", 230, 490, 300, 24),
        P(kScroll, "flip_area_shouchong", 20, 390, kVipStripWidth, kVipStripHeight),
        P(kForm, "form_btn", 20, 200, 3 * kVipGradeWidth, kVipGradeHeight),
        P(kScroll, "flip_area", 480, 200, kVipInfoWidth, kVipInfoHeight),
        P(kButton, "currency_btn_close_d1", 750, 510, 40, 40),
        P(kButton, "currency_btn211", 200, 40, 160, 50),
        P(kButton, "currency_btn212", 420, 40, 160, 50),
    };
    return WriteLayoutTree(root, cuts).Save(path);
}

bool WriteVipGradeButtonLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vipmain_btn", 0, 0, kVipGradeWidth, kVipGradeHeight);
    LayoutPiece icon = P(kIcon, "icon1", 10, 30, 48, 48);
    root.kids = {icon, P(kStaticText, "static_txt1", 60, 60, 90, 20), P(kStaticText, "static_txt2", 60, 30, 90, 20)};
    return WriteLayoutTree(root, cuts).Save(path);
}

bool SaveVipAssets(const std::string& root, const LayoutCuts& mainCuts, const LayoutCuts& buttonCuts,
                   const std::string& resolution)
{
    const std::string dir = root + "/ui/" + resolution + "/";
    SheetFrame frame;
    frame.name = "currency_warning.png";
    frame.w = 30;
    frame.h = 20;
    return WriteVipMainLayout(dir + "vipmain.ui", mainCuts) &&
           WriteVipGradeButtonLayout(dir + "vipmain_btn.ui", buttonCuts) && WriteItemsBarLayout(dir + "itemsbar.ui") &&
           SaveBytes(root + "/ui/vipmain.pvr", TinyImage(32, 32)) &&
           SaveText(root + "/ui/vipmain.plist", SheetPlist("vipmain.pvr", {frame}));
}

} // namespace uiw
