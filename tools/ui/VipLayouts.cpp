/*
 * Writes the layouts and sprite sheets of the VIP windows and the mall. Each layout writer
 * describes its window as a LayoutPiece tree, then passes it with the caller's cuts to
 * WriteLayoutTree and saves the result. The two asset savers call those writers for one resolution
 * folder and add a small image with its plist directly under ui. Sizes are tied together across
 * writers: containers are dimensioned to fit the cells that other functions write. A failed write
 * ends the && chain, so files saved before it stay.
 */
#include "ui/VipLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/OthersHeadLayouts.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Fills in "layout <name>" for static texts and buttons alone, so text that a window has not
// replaced can be traced to its widget; other kinds keep what MakePiece gave them.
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
    // form_btn is sized for three grade buttons in a row: 3 * 150 = 450 wide, ending at x = 470,
    // ten short of flip_area at 480. A grade width above 153 would make the two overlap.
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
    // The icon ends at x = 58 and the texts run from 60 to 150, which is exactly kVipGradeWidth,
    // so a narrower grade would leave them sticking out.
    LayoutPiece icon = P(kIcon, "icon1", 10, 30, 48, 48);
    root.kids = {icon, P(kStaticText, "static_txt1", 60, 60, 90, 20), P(kStaticText, "static_txt2", 60, 30, 90, 20)};
    return WriteLayoutTree(root, cuts).Save(path);
}

bool SaveVipAssets(const std::string& root, const LayoutCuts& mainCuts, const LayoutCuts& buttonCuts,
                   const std::string& resolution)
{
    // The resolution selects the layout folder only; the image and plist go to ui itself.
    // SaveVipShopAssets writes itemsbar.ui to the same path when given the same root and
    // resolution.
    const std::string dir = root + "/ui/" + resolution + "/";
    SheetFrame frame;
    frame.name = "currency_warning.png";
    // The 30 by 20 frame has to fit in the 32 by 32 image written below.
    frame.w = 30;
    frame.h = 20;
    return WriteVipMainLayout(dir + "vipmain.ui", mainCuts) &&
           WriteVipGradeButtonLayout(dir + "vipmain_btn.ui", buttonCuts) && WriteItemsBarLayout(dir + "itemsbar.ui") &&
           SaveBytes(root + "/ui/vipmain.pvr", TinyImage(32, 32)) &&
           SaveText(root + "/ui/vipmain.plist", SheetPlist("vipmain.pvr", {frame}));
}

bool WriteVipShopLayout(const std::string& path, const LayoutCuts& cuts)
{
    // Entry i in both arrays belongs to the same tab page, so they must be reordered together.
    const char* const boxes[4] = {"vipshop_btn_cydj_d1", "vipshop_btn_czbq_d1", "vipshop_btn_ljsc_d1", "fashion"};
    const char* const lists[4] = {"flip_area_cydj", "flip_area_czbq", "flip_area_ljsc", "fashion_area"};
    LayoutPiece tab = P(kTab, "lable_vipshop", 0, 0, 900, 560);
    // The boxes go in first, then the pages, so children 0 to 3 of the tab are boxes and 4 to 7
    // the pages in the same order. Boxes are 110 wide at a step of 120: x is 20, 140, 260 and 380.
    for (int i = 0; i < 4; ++i)
        tab.kids.push_back(P(kCheckbox, boxes[i], 20.f + 120.f * static_cast<float>(i), 480, 110, 36));
    for (int i = 0; i < 4; ++i) {
        // The four pages share one rectangle, so they lie on top of each other.
        LayoutPiece page = P(kForm, std::string("vipshop_page") + std::to_string(i + 1), 20, 40, 720, 430);
        // The list sizes follow their cells. The first three are 682 wide like the vipshop_list
        // cell, and a height of 400 shows five cells of 80. The last is 422 high like the
        // vipshop_fashion cell, and 700 holds four of its 173 widths, 692 in all.
        page.kids.push_back(i < 3 ? P(kScroll, lists[i], 10, 10, 682, kVipShopListHeight)
                                  : P(kScroll, lists[i], 10, 4, 700, 422));
        // The page is copied into the tab here, so its list has to be added before this line.
        tab.kids.push_back(page);
    }
    LayoutPiece root = P(kForm, "vipshop_UI", 30, 40, 900, 560);
    root.kids = {tab,
                 P(kStaticText, "static_txt_biaoti", 360, 520, 180, 30),
                 P(kStaticText, "static_txt_huilv", 560, 480, 300, 24),
                 P(kStaticText, "static_txt_yuanbao", 760, 400, 120, 24),
                 P(kStaticText, "static_txt_lijin", 760, 360, 120, 24),
                 P(kButton, "currency_btn_close_u1", 850, 510, 40, 40),
                 P(kButton, "currency_btn_banner_u1", 760, 60, 120, 50)};
    // The number is appended to a name already ending in 1, giving currency_icon_u11 to
    // currency_icon_u13 and the matching d names. All three of a kind sit at the same spot.
    for (int i = 1; i <= 3; ++i) {
        root.kids.push_back(P(kStaticImage, "currency_icon_u1" + std::to_string(i), 720, 440, 20, 20));
        root.kids.push_back(P(kStaticImage, "currency_icon_d1" + std::to_string(i), 720, 50, 20, 20));
    }
    return WriteLayoutTree(root, cuts).Save(path);
}

bool WriteVipShopCellLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "vipshop_list", 0, 0, 682, 80);
    // Some pieces overlap on purpose of layout: currency_icon_yuanbao1 and currency_icon_lijin1
    // share one rectangle, and currency_frame_111 is a 4 high bar across the middle of
    // static_txt_yjsz. The last button, currency_btn801, spans the whole 682 by 80 cell, including
    // the area of vipshop_btn_buy_d1.
    root.kids = {P(kIcon, "icon_tb", 8, 8, 64, 64),
                 P(kStaticText, "static_txt_list_mc", 80, 50, 160, 24),
                 P(kStaticText, "static_txt_list_sj", 250, 50, 60, 24),
                 P(kStaticText, "static_txt_sjsz", 310, 50, 60, 24),
                 P(kStaticText, "static_txt_yj", 250, 20, 60, 24),
                 P(kStaticText, "static_txt_yjsz", 310, 20, 60, 24),
                 P(kStaticImage, "currency_frame_111", 310, 30, 60, 4),
                 P(kStaticImage, "currency_icon_yuanbao1", 380, 50, 20, 20),
                 P(kStaticImage, "currency_icon_lijin1", 380, 50, 20, 20),
                 P(kStaticText, "static_txt_list_djlx", 80, 20, 160, 24),
                 P(kStaticText, "static_txt_wzjs", 410, 10, 160, 60),
                 P(kStaticImage, "vipshop_rexiao1", 4, 56, 20, 20),
                 P(kStaticImage, "vipshop_zhekou1", 28, 56, 20, 20),
                 P(kStaticImage, "currency_item_blue1", 52, 52, 16, 16),
                 P(kStaticImage, "currency_item_yellow1", 8, 52, 16, 16),
                 P(kStaticImage, "currency_item_lock1", 8, 8, 16, 16),
                 P(kStaticImage, "currency_item_wron1", 52, 8, 16, 16),
                 P(kButton, "vipshop_btn_buy_d1", 580, 20, 90, 40),
                 P(kButton, "currency_btn801", 0, 0, 682, 80)};
    return WriteLayoutTree(root, cuts).Save(path);
}

bool WriteVipShopOfferLayout(const std::string& path, const LayoutCuts& cuts)
{
    // The 422 height equals that of the fashion_area list in WriteVipShopLayout; change both
    // together.
    LayoutPiece root = P(kForm, "vipshop_fashion", 0, 0, 173, 422);
    root.kids = {P(kButton, "currency_btn211", 30, 20, 110, 44)};
    return WriteLayoutTree(root, cuts).Save(path);
}

bool SaveVipShopAssets(const std::string& root, const LayoutCuts& mainCuts, const LayoutCuts& cellCuts,
                       const std::string& resolution)
{
    const std::string dir = root + "/ui/" + resolution + "/";
    std::vector<SheetFrame> frames;
    for (const char* name : {"vipshop_icon_wuxuejingjie.png", "vipshop_icon_qibingwuqi.png", "vipshop_icon_hufu.png",
                             "vipshop_icon_star.png", "vipshop_icon_anqi.png", "vipshop_icon_cloak.png"}) {
        SheetFrame f;
        f.name = name;
        // The current count serves as the index, so x must be set before the push: the frames
        // start at 0, 10 and so on to 50. Six of them end at 60 within the 64 wide image; a
        // seventh would end at 70 and need a wider one.
        f.x = static_cast<int>(frames.size()) * 10;
        f.w = 10;
        f.h = 20;
        frames.push_back(f);
    }
    return WriteVipShopLayout(dir + "vipshop_UI.ui", mainCuts) && WriteVipShopCellLayout(dir + "vipshop_list.ui", cellCuts) &&
           WriteVipShopOfferLayout(dir + "vipshop_fashion.ui") && WriteItemsBarLayout(dir + "itemsbar.ui") &&
           SaveBytes(root + "/ui/vipshop.pvr", TinyImage(64, 32)) &&
           SaveText(root + "/ui/vipshop.plist", SheetPlist("vipshop.pvr", frames));
}

} // namespace uiw
