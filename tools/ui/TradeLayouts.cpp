/*
 * Assembles the trade windows as trees of LayoutPiece nodes and writes them, a sprite sheet and a
 * keyboard height table under an asset root. The tree functions take no arguments and return
 * complete trees by value; cuts come in later, when SaveTradeAssets hands a tree to
 * WriteLayoutTree. Positions are fixed numbers, so a panel and the labels or overlay meant for it
 * line up just because the same offsets are repeated in several places. The savers of several
 * files chain their writes with &&, so the first failure stops the rest and leaves earlier files
 * on disk.
 */
#include "ui/TradeLayouts.h"

#include "fixtures/PlistWriter.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 120, float h = 30)
{
    to.kids.push_back(MakePiece(kind, name, x, y, w, h, true));
}

// One offer panel: six placeholders with their name labels.
LayoutPiece OfferPanel(const std::string& name, float x, bool partner)
{
    // The icons are children of this panel, while the labels static_txt_k1 to static_txt_k12 are
    // children of the window root, added in TradeMainTree.
    LayoutPiece panel = MakePiece(kForm, name, x, 120, 300, 220, true);
    for (int i = 0; i < 6; ++i) {
        // Integer division splits i into three columns 95 apart and two rows 100 apart: i = 4 is
        // column 1, row 1, so cx = 105 and cy = 20.
        const float cx = 10 + (i % 3) * 95.f;
        const float cy = 120 - (i / 3) * 100.f;
        // Numbering starts at 1 and the partner's side adds _2, so i = 3 gives icon_wk4_2 or
        // icon_wk4 and the two panels share no icon name.
        const std::string icon = partner ? "icon_wk" + std::to_string(i + 1) + "_2" : "icon_wk" + std::to_string(i + 1);
        LayoutPiece holder = MakePiece(kIcon, icon, cx, cy, 64, 64, true);
        panel.kids.push_back(holder);
    }
    return panel;
}

} // namespace

LayoutPiece TradeIconTree()
{
    LayoutPiece root = MakePiece(kForm, "trade_main", 700, 300, 80, 80, true);
    Add(root, kButton, "trade_btn_main_u1", 0, 0, 80, 80);
    return root;
}

LayoutPiece TradeRequestTree()
{
    LayoutPiece root = MakePiece(kForm, "trade_launch", 280, 170, 400, 300, true);
    Add(root, kStaticText, "static_txt_bt", 20, 260, 360, 30);
    Add(root, kStaticText, "static_txt_1", 20, 220, 100, 30);
    Add(root, kStaticText, "static_txt_2", 120, 220, 200, 30);
    Add(root, kStaticText, "static_txt_3", 20, 180, 100, 30);
    // The step equals the digit width, so the three images touch: x is 120, 140 and 160 for
    // currency_no_1_01 to currency_no_1_03. These are widget names; the sheet's frames are named
    // differently, currency_no_1_0.png to currency_no_1_9.png.
    for (int i = 0; i < 3; ++i) {
        LayoutPiece digit = MakePiece(kStaticImage, "currency_no_1_0" + std::to_string(i + 1), 120 + i * 20.f, 180, 20, 30, true);
        root.kids.push_back(digit);
    }
    Add(root, kStaticText, "static_txt_5", 20, 140, 360, 30);
    Add(root, kStaticText, "static_txt_6", 20, 100, 360, 30);
    Add(root, kButton, "currency_btn211", 40, 20, 120, 44);
    Add(root, kButton, "currency_btn212", 240, 20, 120, 44);
    return root;
}

LayoutPiece TradeMainTree()
{
    LayoutPiece root = MakePiece(kForm, "trade", 100, 40, 760, 560, true);
    LayoutPiece background = MakePiece(kStaticImage, "currency_frame_021", 0, 0, 760, 560, true);
    root.kids.push_back(background);
    Add(root, kStaticText, "static_txt_bt", 300, 520, 160, 30);
    Add(root, kStaticText, "static_txt_dj", 20, 480, 80, 30);
    Add(root, kStaticText, "static_txt_wdwp", 400, 480, 160, 30);
    Add(root, kStaticText, "static_txt_wdwp_2", 100, 480, 160, 30);
    for (int i = 0; i < 3; ++i)
        root.kids.push_back(
            MakePiece(kStaticImage, "currency_bloodnum_0" + std::to_string(i + 1), 270 + i * 20.f, 480, 20, 30, true));
    root.kids.push_back(OfferPanel("form_duifangwupin", 20, true));
    root.kids.push_back(OfferPanel("form_wodewupin", 420, false));
    // Labels 1 to 6 belong to the left panel and 7 to 12 to the right one. i % 6 restarts the grid
    // for the second side: i = 10 gives x = 420 + 95 = 515 and y = 100 + 20 = 120.
    for (int i = 0; i < 12; ++i) {
        const bool partner = i < 6;
        const float x = (partner ? 20 : 420) + (i % 3) * 95.f;
        const float y = 100 + ((i % 6) / 3) * 20.f;
        Add(root, kStaticText, "static_txt_k" + std::to_string(i + 1), x, y, 90, 20);
    }
    // The lock overlay: the partner's side ends in _2.
    for (const char* side : {"_2", ""}) {
        // The suffix's first character picks the side, and 20 and 420 must match the x of the two
        // OfferPanel calls for the overlay to cover them.
        const float x = side[0] ? 20 : 420;
        root.kids.push_back(MakePiece(kStaticImage, std::string("currency_frame_96") + side, x, 120, 300, 220, true));
        Add(root, kStaticText, std::string("static_txt_tswz2") + side, x + 20, 260, 260, 30);
        Add(root, kStaticText, std::string("static_txt_tswz1") + side, x + 20, 220, 260, 30);
        root.kids.push_back(MakePiece(kStaticImage, std::string("trade_icon_lock1") + side, x + 130, 160, 40, 40, true));
    }
    root.kids.push_back(MakePiece(kEditbox, "bianjikuang01_2", 20, 70, 140, 30, true));
    root.kids.push_back(MakePiece(kEditbox, "bianjikuang02_2", 180, 70, 140, 30, true));
    root.kids.push_back(MakePiece(kEditbox, "bianjikuang01", 420, 70, 140, 30, true));
    root.kids.push_back(MakePiece(kEditbox, "bianjikuang02", 580, 70, 140, 30, true));
    Add(root, kButton, "currency_btn211", 200, 16, 110, 44);
    Add(root, kButton, "currency_btn212", 330, 16, 110, 44);
    Add(root, kButton, "currency_btn213", 460, 16, 110, 44);
    Add(root, kButton, "currency_btn_close_u1", 716, 516, 40, 40);
    return root;
}

bool SaveTradeAssets(const std::string& root, const LayoutCuts& mainCuts, const LayoutCuts& requestCuts)
{
    const std::string ui = root + "/ui/960X640/";
    return WriteLayoutTree(TradeIconTree(), LayoutCuts()).Save(ui + "trade_main.ui") &&
           WriteLayoutTree(TradeRequestTree(), requestCuts).Save(ui + "trade_launch.ui") &&
           WriteLayoutTree(TradeMainTree(), mainCuts).Save(ui + "trade.ui");
}

bool SaveTradeSheet(const std::string& root)
{
    std::vector<std::string> names;
    for (int d = 0; d < 10; ++d) {
        names.push_back("currency_no_1_" + std::to_string(d) + ".png");
        names.push_back("currency_bloodnum_" + std::to_string(d) + ".png");
    }
    names.push_back("trade_icon_lock1.png");
    // The 256 here is the same number as the first size given to TinyImage below; change them
    // together.
    const std::vector<SheetFrame> frames = FrameStrip(names, 16, 24, 256);
    return SaveBytes(root + "/ui/trade.pvr", TinyImage(256, 64)) &&
           SaveText(root + "/ui/trade.plist", SheetPlist("trade.pvr", frames));
}

bool SaveVirtualKeyboard(const std::string& root, const std::vector<std::pair<std::string, std::string> >& rows)
{
    fixtures::PlistWriter plist;
    for (const auto& row : rows) {
        // The section is opened before its height is set, so the height lands under its own
        // resolution key.
        plist.Section(row.first);
        if (!row.second.empty()) plist.SetString("Height", row.second);
    }
    return plist.WriteFile(root + "/Config/database/VirtualKeyboard.xml");
}

} // namespace uiw
