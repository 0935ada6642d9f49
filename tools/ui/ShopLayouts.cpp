/*
 * Builds the widget trees of the shop and recharge windows in code and writes them out, together
 * with the small images and sheets they go with. SaveShopLayout picks a builder by file name and
 * hands the LayoutPiece tree it returns to WriteLayoutTree; SaveShopAssets does this for the whole
 * set and then writes the sheets. The builders share no state, but ShopBuy starts from QuickBuy's
 * tree and relies on the order of its kids. Kid positions count from the parent's corner and y
 * grows upward. The main sheet is extended here, not created, so it has to be written before
 * SaveShopAssets runs.
 */
#include "ui/ShopLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Only texts, buttons and checkboxes get a caption: a button named "currency_btn412" reads "layout
// currency_btn412". Forms, icons, images, edit boxes, scrolls and tabs keep the text MakePiece
// gave them.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // The last flag is false for static texts alone; static images get true.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

// The checkbox ends at x 60 + 30 = 90 and "static_txt6" starts at x 100 on the same y, so it reads
// as the option's caption. The other texts stack above it at y 140, 170, 200 and 230.
LayoutPiece BuyBackConfirm()
{
    LayoutPiece root = P(kForm, "buybackconfirm", 280, 170, 400, 300);
    root.kids = {
        P(kButton, "currency_btn_close_u21", 360, 260, 40, 40), P(kButton, "currency_btn412", 220, 20, 120, 40),
        P(kButton, "currency_btn411", 60, 20, 120, 40),        P(kCheckbox, "currency_checkbox_grid11", 60, 80, 30, 30),
        P(kStaticText, "static_txt1", 20, 230, 360, 24),       P(kStaticText, "static_txt2", 20, 200, 360, 24),
        P(kStaticText, "static_txt4", 20, 170, 360, 24),       P(kStaticText, "static_txt5", 20, 140, 360, 24),
        P(kStaticText, "static_txt6", 100, 80, 280, 24),
    };
    return root;
}

// The bottom row holds three widgets that must not run into each other: the checkbox ends at x 70,
// its caption "static_txt_3" runs from 80 to 240 and the button starts at 300.
LayoutPiece GoldTip()
{
    LayoutPiece root = P(kForm, "vipshop_pay", 240, 120, 480, 360);
    root.kids = {
        P(kButton, "currency_btn_close_u1", 440, 320, 40, 40), P(kCheckbox, "currency_checkbox_grid11", 40, 30, 30, 30),
        P(kButton, "currency_btn501", 300, 20, 140, 44),       P(kStaticText, "static_txt_tsdjyb", 40, 130, 400, 24),
        P(kStaticText, "static_txt_bt", 180, 320, 120, 30),    P(kStaticText, "static_txt_1", 40, 270, 400, 24),
        P(kStaticText, "static_txt_2", 40, 230, 200, 24),      P(kStaticText, "static_txt_ts", 40, 90, 400, 24),
        P(kStaticText, "static_txt_3", 80, 30, 160, 24),
    };
    return root;
}

// The amount row at y 150 is symmetric in the 440 wide form: reduce covers x 66 to 110, the box
// 120 to 320 and add 330 to 374, which leaves 66 on either side.
LayoutPiece BuyGold()
{
    LayoutPiece root = P(kForm, "vipshop_gold", 260, 150, 440, 320);
    root.kids = {
        P(kButton, "currency_btn_close_u21", 400, 280, 40, 40), P(kButton, "currency_btn411", 150, 20, 140, 44),
        P(kButton, "batch_btn_add_u1", 330, 150, 44, 44),       P(kButton, "batch_btn_reduce_u1", 66, 150, 44, 44),
        P(kEditbox, "edit_box", 120, 150, 200, 44),             P(kStaticText, "static_txt1", 40, 240, 360, 24),
        P(kStaticText, "static_txt2", 40, 100, 360, 24),        P(kStaticText, "static_txt3", 40, 210, 360, 24),
    };
    return root;
}

// The button covers its form exactly, so moving or resizing the form's rectangle means keeping the
// button at (0, 0) with the same size.
LayoutPiece RechargeButton()
{
    LayoutPiece root = P(kForm, "main_charge", 700, 540, 80, 80);
    root.kids = {P(kButton, "currency_btn_down_u1", 0, 0, 80, 80)};
    return root;
}

// The six products are added in a loop after the fixed widgets, each as a button followed by its
// label.
LayoutPiece Pay()
{
    LayoutPiece root = P(kForm, "pay", 130, 70, 700, 500);
    root.kids = {P(kButton, "currency_btn_close_u1", 660, 460, 40, 40), P(kStaticText, "static_txt_tzxx", 40, 20, 400, 24),
                 P(kStaticText, "static_txt_cz", 40, 460, 200, 30)};
    // Labels pair with buttons by index: "static_txt_601" belongs to "currency_btn211" and
    // "static_txt_6480" to "currency_btn216". Reordering this array moves the labels to other
    // buttons.
    const char* const labels[6] = {"static_txt_601",  "static_txt_300",  "static_txt_600",
                                   "static_txt_1880", "static_txt_2880", "static_txt_6480"};
    for (int i = 0; i < 6; ++i) {
        // Two rows of three, the first row higher. For i = 4, x = 40 + 220 * 1 = 260 and y = 100;
        // its label lands at y 60, just under the button.
        const float x = 40.f + 220.f * static_cast<float>(i % 3), y = i < 3 ? 300.f : 100.f;
        root.kids.push_back(P(kButton, "currency_btn21" + std::to_string(i + 1), x, y, 180, 60));
        root.kids.push_back(P(kStaticText, labels[i], x, y - 40.f, 180, 30));
    }
    return root;
}

// ShopBuy reuses this tree and keeps its first seven kids, so the widgets up to "edit_box_num"
// must stay first and in front of the pictures. The "yuanbao" and "lijin" pictures share a
// rectangle pairwise: number 1 of both at (250, 230), number 2 of both at (250, 100).
LayoutPiece QuickBuy()
{
    LayoutPiece root = P(kForm, "vipshop_good", 280, 130, 400, 380);
    root.kids = {P(kIcon, "icon_wupin", 30, 270, 64, 64),
                 P(kButton, "currency_btn_close_d1", 360, 340, 40, 40),
                 P(kButton, "currency_btn_reduce", 110, 150, 44, 44),
                 P(kButton, "currency_btn_add", 290, 150, 44, 44),
                 P(kButton, "currency_btn_banner2_d1", 40, 20, 140, 44),
                 P(kButton, "currency_btn_banner2_d2", 220, 20, 140, 44),
                 P(kEditbox, "edit_box_num", 160, 150, 120, 44),
                 P(kStaticImage, "currency_icon_yuanbao1", 250, 230, 24, 24),
                 P(kStaticImage, "currency_icon_yuanbao2", 250, 100, 24, 24),
                 P(kStaticImage, "currency_icon_lijin1", 250, 230, 24, 24),
                 P(kStaticImage, "currency_icon_lijin2", 250, 100, 24, 24)};
    const char* const texts[] = {"static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5",
                                 "static_txt_duidie", "static_txt_price", "static_txt_totalprice"};
    // The eight texts run downward 26 apart, from y 330 for "static_txt1" to 330 - 7 * 26 = 148
    // for "static_txt_totalprice".
    float y = 330.f;
    for (const char* t : texts) {
        root.kids.push_back(P(kStaticText, t, 110, y, 200, 24));
        y -= 26.f;
    }
    return root;
}

// The three arrays run in parallel: index i gives a tab box, its page and the list inside that
// page, so a new tab needs an entry in each array and larger loop bounds. The tab is completed
// before it goes into the root, because the root takes a copy.
LayoutPiece ShopWindow()
{
    const char* const boxes[5] = {"shop_btn_wuqi_d1", "shop_btn_fangju_d1", "shop_btn_shipin_d1", "shop_btn_yaopin_d1",
                                  "shop_btn_huigou_d1"};
    const char* const pages[5] = {"form_wuqi", "form_fangju", "form_shipin", "form_yaopin", "form_huigou"};
    const char* const lists[5] = {"flip_area_wuqi", "flip_area_fangju", "flip_area_shipin", "flip_area_yaopin",
                                  "flip_area_huigou"};
    LayoutPiece tab = P(kTab, "lable", 0, 0, 380, 520);
    // All five boxes go in before the first page, so box i and page i match by position within
    // their own kind. The boxes start at x 10, 82, 154, 226 and 298, and the last ends at 368 of
    // 380.
    for (int i = 0; i < 5; ++i)
        tab.kids.push_back(P(kCheckbox, boxes[i], 10.f + 72.f * static_cast<float>(i), 440, 70, 36));
    for (int i = 0; i < 5; ++i) {
        // The page ends at y 10 + 420 = 430, which leaves the boxes at y 440 uncovered.
        LayoutPiece page = P(kForm, pages[i], 10, 10, 360, 420);
        page.kids.push_back(P(kScroll, lists[i], 13, 10, 333, 400));
        tab.kids.push_back(page);
    }
    LayoutPiece root = P(kForm, "shop", 90, 60, 380, 520);
    root.kids = {tab,
                 P(kStaticText, "static_txt", 130, 484, 120, 30),
                 P(kButton, "currency_btn_close_d1", 340, 480, 40, 40),
                 P(kStaticImage, "currency_icon_up1", 350, 400, 20, 20),
                 P(kStaticImage, "currency_icon_d1", 350, 30, 20, 20)};
    return root;
}

// The same 333 x 80 as a ShopRow and without kids; its width is that of the list areas in
// ShopWindow.
LayoutPiece ShopContent() { return P(kForm, "shop_kongbei", 0, 0, 333, 80); }

// Five rows of 80 fill the 400 high list area exactly, so a change of height here changes how many
// rows fit. The four marks sit in the corners of the icon: it spans 8 to 72 both ways, and 52 + 20
// = 72.
LayoutPiece ShopRow()
{
    LayoutPiece root = P(kForm, "shop_list", 0, 0, 333, 80);
    root.kids = {P(kIcon, "icon", 8, 8, 64, 64),
                 P(kStaticText, "static_txt", 80, 46, 140, 24),
                 P(kStaticText, "static_txt_price", 104, 12, 100, 24),
                 P(kStaticImage, "currency_icon_money11", 80, 12, 20, 20),
                 P(kStaticText, "static_txt_num", 40, 8, 30, 20),
                 P(kButton, "currency_btn_banner3_d1", 230, 20, 90, 40),
                 P(kStaticImage, "currency_item_yellow1", 8, 52, 20, 20),
                 P(kStaticImage, "currency_item_blue1", 52, 52, 20, 20),
                 P(kStaticImage, "currency_item_wron1", 8, 8, 20, 20),
                 P(kStaticImage, "currency_item_lock1", 52, 8, 20, 20)};
    return root;
}

// Takes QuickBuy's tree by value and alters the copy, so changes to the quick-buy's form size or
// first seven widgets show up here too.
LayoutPiece ShopBuy()
{
    LayoutPiece root = QuickBuy();
    // Only the form's name needs changing: P gives a form no caption that would still hold the old
    // one.
    root.c.name = "shop_good";
    // This cuts the quick-buy's texts as well, since they come after the pictures. They are
    // therefore added again below, at the same positions.
    root.kids.resize(7);  // the quick-buy's widgets up to the count box, without its currency pictures
    root.kids.push_back(P(kButton, "currency_btn_max", 340, 150, 50, 44));
    const char* const texts[] = {"static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5",
                                 "static_txt_duidie", "static_txt_price", "static_txt_totalprice"};
    float y = 330.f;
    for (const char* t : texts) {
        root.kids.push_back(P(kStaticText, t, 110, y, 200, 24));
        y -= 26.f;
    }
    return root;
}

// The marks sit in the icon's corners as in ShopRow, offset by 64 - 20 = 44: the icon starts at
// (30, 150), so the upper right mark is at (74, 194).
LayoutPiece ShopSell()
{
    LayoutPiece root = P(kForm, "shop_good2", 300, 180, 360, 260);
    root.kids = {P(kIcon, "icon", 30, 150, 64, 64),
                 P(kStaticText, "static_txt", 110, 210, 220, 24),
                 P(kStaticText, "static_txt_01", 110, 170, 220, 24),
                 P(kButton, "currency_btn_close_d1", 320, 220, 40, 40),
                 P(kButton, "currency_btn_banner2_d1", 30, 20, 130, 44),
                 P(kButton, "currency_btn_banner2_d2", 200, 20, 130, 44),
                 P(kStaticImage, "currency_item_yellow1", 30, 194, 20, 20),
                 P(kStaticImage, "currency_item_blue1", 74, 194, 20, 20),
                 P(kStaticImage, "currency_item_wron1", 30, 150, 20, 20),
                 P(kStaticImage, "currency_item_lock1", 74, 150, 20, 20)};
    return root;
}

// "petsh_form" is written as an empty form; it only reserves a 260 x 240 area.
LayoutPiece FirstRecharge()
{
    LayoutPiece root = P(kForm, "firstrecharge_form", 130, 70, 700, 500);
    root.kids = {P(kButton, "activity_btn_go_u1", 60, 30, 160, 50),
                 P(kButton, "currency_btn211", 480, 30, 160, 50),
                 P(kButton, "currency_btn_close_u21", 650, 450, 40, 40),
                 P(kForm, "petsh_form", 40, 200, 260, 240),
                 P(kStaticImage, "activity_icon_rightarrow1", 320, 300, 40, 30),
                 P(kStaticImage, "activity_icon_downarrow1", 540, 100, 30, 40),
                 P(kStaticImage, "currency_frame_071", 300, 130, 380, 90)};
    return root;
}

// The form is 880 wide because a row needs room for ten icons and a button, though only the first
// icon of each row is in the layout as an anchor.
LayoutPiece RechargeGift()
{
    LayoutPiece root = P(kForm, "rechargegift", 40, 40, 880, 560);
    root.kids = {P(kButton, "currency_btn_close_u1", 840, 520, 40, 40), P(kButton, "currency_btn_go_d1", 680, 20, 160, 44),
                 P(kStaticText, "static_txt1", 20, 500, 360, 24), P(kStaticText, "static_txt2", 400, 500, 360, 24)};
    // Nine narrow texts share one line, 80 apart: "static_txt3" starts at x 20 and "static_txt11"
    // at 20 + 80 * 8 = 660.
    for (int i = 3; i <= 11; ++i)
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(i), 20.f + 80.f * static_cast<float>(i - 3), 470, 76, 24));
    // Three levels: the rows from the top, icon3_1 (level 0) highest.
    for (int row = 1; row <= 3; ++row) {
        // Row 1 is the lowest at y 60, row 2 is at 190 and row 3 at 320.
        const float y = 60.f + 130.f * static_cast<float>(row - 1);
        // Icon and button numbers run in opposite directions: row 3 holds "icon3_1" and
        // "currency_btn211", row 1 holds "icon1_1" and "currency_btn213". Ten icons end at 10 + 9
        // * 74 + 64 = 740, short of the button at 760.
        root.kids.push_back(P(kIcon, "icon" + std::to_string(row) + "_1", 10, y, 64, 64));
        // Right of ten icons 74 apart.
        root.kids.push_back(P(kButton, "currency_btn21" + std::to_string(4 - row), 760, y + 10, 110, 44));
    }
    return root;
}

}  // namespace

// The file name is compared by content and must match one of the constants exactly. An unknown
// name returns before anything is written; otherwise the result is that of Save. A new layout
// needs a branch here and an entry in the list in SaveShopAssets.
bool SaveShopLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts)
{
    LayoutPiece piece;
    if (file == kBuyBackConfirmLayout)
        piece = BuyBackConfirm();
    else if (file == kGoldTipLayout)
        piece = GoldTip();
    else if (file == kBuyGoldLayout)
        piece = BuyGold();
    else if (file == kRechargeButtonLayout)
        piece = RechargeButton();
    else if (file == kPayLayout)
        piece = Pay();
    else if (file == kQuickBuyLayout)
        piece = QuickBuy();
    else if (file == kShopLayout)
        piece = ShopWindow();
    else if (file == kShopContentLayout)
        piece = ShopContent();
    else if (file == kShopRowLayout)
        piece = ShopRow();
    else if (file == kShopBuyLayout)
        piece = ShopBuy();
    else if (file == kShopSellLayout)
        piece = ShopSell();
    else if (file == kFirstRechargeLayout)
        piece = FirstRecharge();
    else if (file == kMultiChargeLayout)
        piece = RechargeGift();
    else
        return false;
    return WriteLayoutTree(piece, cuts, 20).Save(root + "/ui/960X640/" + file);
}

// Stops at the first write that fails and returns false; files written before that stay on disk.
bool SaveShopAssets(const std::string& root)
{
    // Ten names, "currency_no_1_0.png" to "currency_no_1_9.png", in digit order.
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d)
        digits.push_back("currency_no_1_" + std::to_string(d) + ".png");
    for (const char* file : {kBuyBackConfirmLayout, kGoldTipLayout, kBuyGoldLayout, kRechargeButtonLayout, kPayLayout,
                             kQuickBuyLayout, kShopLayout, kShopContentLayout, kShopRowLayout, kShopBuyLayout,
                             kShopSellLayout, kFirstRechargeLayout, kMultiChargeLayout})
        if (!SaveShopLayout(root, file))
            return false;
    // The && chain fixes the order: each image is saved before the plist that names it, and the
    // main sheet comes last. It is extended twice because the frame sizes differ: ten digits of 20
    // x 30 take a 200 x 30 strip, the goods picture takes 64 x 64.
    return SaveBytes(root + "/ui/pay.pvr", TinyImage(64, 64)) &&
           SaveBytes(root + "/ui/firstrecharge.pvr", TinyImage(64, 64)) &&
           SaveText(root + "/ui/firstrecharge.plist",
                    SheetPlist("firstrecharge.pvr", FrameStrip({"activity_frame_firstrecharge.png"}, 32, 32))) &&
           SaveText(root + "/ui/pay.plist", SheetPlist("pay.pvr", FrameStrip({"pay_icon_gold.png"}, 32, 32))) &&
           ExtendSheet(root + "/ui/mainUI.plist", "mainUI.pvr", FrameStrip(digits, 20, 30), 200, 30) &&
           ExtendSheet(root + "/ui/mainUI.plist", "mainUI.pvr", FrameStrip({"item_1.png"}, 64, 64), 64, 64);
}

}  // namespace uiw
