/*
 * Builds the widget trees of the stall's earnings windows and of its market window, and writes
 * them as layout files. The market is made of a frame with tabs, page forms of one common size
 * that match the frame's content area, and small forms for a single row or slot. Each group has
 * its own save routine. The market's routine also fills in the container and icon sheets it shares
 * with other windows, but writes those only where they are absent, so the order in which windows
 * are saved does not cost another window its files.
 */
#include "ui/StallLayouts.h"

#include <fstream>

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Adds a childless, enabled widget. A widget with children of its own has to be built separately
// and pushed once it is complete.
void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 120, float h = 30)
{
    to.kids.push_back(MakePiece(kind, name, x, y, w, h, true));
}

} // namespace

LayoutPiece StallEarningsButtonTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_mail_xiaoxi", 620, 300, 64, 64, true);
    // The button covers the whole 64 x 64 form, so the form has no area of its own around it.
    Add(root, kButton, "bagmail_icon201", 0, 0, 64, 64);
    return root;
}

LayoutPiece StallEarningsDialogTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_yiyuanbao", 280, 150, 400, 320, true);
    Add(root, kStaticText, "static_txt6", 20, 280, 360, 30);
    Add(root, kStaticText, "static_txt4", 20, 240, 120, 30);
    Add(root, kStaticText, "static_txt5", 150, 240, 120, 30);
    Add(root, kStaticText, "static_txt3", 20, 200, 360, 30);
    Add(root, kStaticText, "static_txt2", 20, 160, 360, 30);
    Add(root, kStaticText, "static_txt1", 20, 120, 360, 30);
    Add(root, kButton, "currency_btn212", 40, 20, 120, 44);
    Add(root, kButton, "currency_btn211", 240, 20, 120, 44);
    Add(root, kButton, "currency_btn_close_u21", 356, 276, 40, 40);
    return root;
}

bool SaveStallEarningsAssets(const std::string& root, const LayoutCuts& dialogCuts)
{
    const std::string ui = root + "/ui/960X640/";
    // Only the dialog takes cuts; the button is written whole. If the button fails to save, the
    // dialog is not attempted.
    return WriteLayoutTree(StallEarningsButtonTree(), LayoutCuts()).Save(ui + "baitan_mail_xiaoxi.ui") &&
           WriteLayoutTree(StallEarningsDialogTree(), dialogCuts).Save(ui + "baitan_yiyuanbao.ui");
}

LayoutPiece StallMainTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_main", 80, 40, 800, 560, true);
    Add(root, kStaticText, "static_txt2", 20, 520, 200, 30);
    // Built apart from the root because the checkboxes belong to the group, and push_back copies
    // the group with the children it has by then. Their x counts from the group: 0, 140 and 280,
    // the last ending at 410 of 420.
    LayoutPiece tabs = MakePiece(kRadioGroup, "form_biaoqian", 240, 500, 420, 50, true);
    const char* const names[] = {"currency_btn501", "currency_btn502", "currency_btn503"};
    for (int i = 0; i < 3; ++i) tabs.kids.push_back(MakePiece(kCheckbox, names[i], 140.f * i, 0, 130, 46, true));
    root.kids.push_back(tabs);
    Add(root, kStaticText, "static_txt1", 20, 470, 120, 24);
    Add(root, kStaticText, "static_txt4", 600, 470, 120, 24);
    Add(root, kStaticText, "static_txt3", 150, 470, 80, 24);
    Add(root, kButton, "currency_btn_close_u1", 750, 510, 44, 44);
    // 760 x 440 is also the root size of the search, log and both stall pages. Change them
    // together, or a page will no longer match this area.
    Add(root, kForm, "form_1", 20, 20, 760, 440);
    return root;
}

LayoutPiece StallSearchTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_sousuo", 0, 0, 760, 440, true);
    Add(root, kEditbox, "edit_box2", 20, 400, 180, 30);
    Add(root, kEditbox, "edit_box1", 220, 400, 180, 30);
    Add(root, kButton, "currency_btn311", 420, 396, 80, 36);
    Add(root, kButton, "currency_btn312", 510, 396, 80, 36);
    Add(root, kButton, "currency_btn313", 600, 396, 80, 36);
    Add(root, kButton, "currency_btn411", 690, 396, 60, 36);
    const char* const heads[] = {"currency_paixu_d1", "currency_paixu_d2", "currency_paixu_d3",
                                 "currency_paixu_d4", "currency_paixu_d5", "currency_paixu_d6"};
    // The fourth and fifth headings are buttons and the others plain texts, so only those two can
    // be clicked. Columns step by 120 and the last ends at 730, inside the form's 760.
    for (int i = 0; i < 6; ++i) Add(root, i == 3 || i == 4 ? kButton : kStaticText, heads[i], 20 + 120.f * i, 365, 110, 28);
    // As wide as a list row, 720. At 50 a row, the height of 360 holds seven whole rows with 10
    // left over.
    Add(root, kForm, "form2", 20, 45, 720, 360);
    Add(root, kButton, "currency_btn211", 300, 5, 60, 36);
    Add(root, kStaticText, "static_txt", 370, 5, 60, 36);
    Add(root, kButton, "currency_btn212", 440, 5, 60, 36);
    Add(root, kButton, "currency_btn413", 560, 5, 90, 36);
    Add(root, kButton, "currency_btn412", 660, 5, 90, 36);
    Add(root, kStaticText, "static_txt2", 20, 5, 120, 30);
    Add(root, kStaticText, "static_txt1", 150, 5, 120, 30);
    return root;
}

LayoutPiece StallRowTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_sousuo_btn", 0, 0, 720, 50, true);
    Add(root, kStaticText, "static_txt1", 0, 10, 60, 30);
    Add(root, kStaticText, "static_txt2", 70, 10, 180, 30);
    Add(root, kStaticText, "static_txt3", 260, 10, 140, 30);
    Add(root, kStaticText, "static_txt4", 410, 10, 60, 30);
    Add(root, kStaticText, "static_txt5", 480, 10, 60, 30);
    Add(root, kStaticImage, "currency_icon_money11", 560, 10, 30, 30);
    Add(root, kStaticImage, "currency_icon_yuanbao1", 600, 10, 30, 30);
    return root;
}

LayoutPiece StallLogTree(float logRows)
{
    LayoutPiece root = MakePiece(kForm, "baitan_rizhi", 0, 0, 760, 440, true);
    Add(root, kStaticText, "static_txt1", 20, 400, 300, 30);
    // The height follows the row count: the default 4.5 gives 324, so the area ends at y 344 and a
    // fifth row shows by half. Five rows end at 380, still below the text at 400; six would end at
    // 452, past the form's 440.
    Add(root, kScroll, "flip_area1", 20, 20, 720, 72 * logRows);
    return root;
}

LayoutPiece StallLogRowTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_rizhi_btn", 0, 0, 720, 72, true);
    // The row is 72 high, the same figure the log's scroll area multiplies by its row count, so
    // the two must change together.
    Add(root, kStaticText, "static_txt1", 80, 10, 620, 52);
    return root;
}

LayoutPiece StallOwnTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_dianpu2", 0, 0, 760, 440, true);
    Add(root, kStaticText, "static_txt4", 20, 400, 160, 30);
    Add(root, kStaticText, "static_txt3", 200, 400, 100, 30);
    // An edit box in spite of its name; the other "static_txt" widgets of this page are plain
    // texts.
    Add(root, kEditbox, "static_txt2", 310, 400, 220, 30);
    Add(root, kButton, "currency_btn211", 540, 396, 80, 36);
    Add(root, kStaticText, "static_txt1", 640, 400, 100, 30);
    Add(root, kScroll, "flip_area1_huadong", 20, 60, 720, 320);
    Add(root, kButton, "currency_btn413", 420, 10, 150, 40);
    Add(root, kButton, "currency_btn412", 590, 10, 150, 40);
    return root;
}

LayoutPiece StallOtherTree()
{
    LayoutPiece root = MakePiece(kForm, "baitan_dianpu", 0, 0, 760, 440, true);
    Add(root, kStaticText, "static_txt3", 20, 400, 160, 30);
    Add(root, kStaticText, "static_txt2", 200, 400, 240, 30);
    Add(root, kStaticText, "static_txt1", 460, 400, 200, 30);
    Add(root, kScroll, "flip_area1_huadong", 20, 60, 720, 320);
    const char* const buttons[] = {"currency_btn311", "currency_btn312", "currency_btn411", "currency_btn414",
                                   "currency_btn415", "currency_btn413", "currency_btn412"};
    // Places follow the array, not the numbers in the names. Buttons are 100 wide with gaps of 6,
    // and the seventh runs from 646 to 746 of 760.
    for (int i = 0; i < 7; ++i) Add(root, kButton, buttons[i], 10 + 106.f * i, 10, 100, 40);
    return root;
}

LayoutPiece StallSlotTree()
{
    // Two slots side by side take 680 of the goods area's 720, and four rows of 80 fill its 320
    // exactly.
    LayoutPiece root = MakePiece(kForm, "baitan_dianpu_btn", 0, 0, 340, 80, true);
    Add(root, kForm, "form", 8, 8, 64, 64);
    Add(root, kStaticText, "static_txt1", 80, 44, 250, 30);
    Add(root, kStaticText, "static_txt2", 110, 8, 100, 30);
    Add(root, kStaticText, "static_txt3", 240, 8, 90, 30);
    Add(root, kStaticImage, "currency_icon_money11", 80, 8, 26, 26);
    Add(root, kStaticImage, "currency_icon_yuanbao1", 212, 8, 26, 26);
    return root;
}

bool SaveStallMarketAssets(const std::string& root, const StallMarketCuts& cuts)
{
    const std::string ui = root + "/ui/960X640/";
    // `ok` carries the first failure through all later steps, so nothing more is written after it.
    // The two log layouts take no cuts: only the height of the log's scroll area can be varied.
    bool ok = WriteLayoutTree(StallMainTree(), cuts.main).Save(ui + "baitan_main.ui") &&
              WriteLayoutTree(StallSearchTree(), cuts.search).Save(ui + "baitan_sousuo.ui") &&
              WriteLayoutTree(StallRowTree(), cuts.row).Save(ui + "baitan_sousuo_btn.ui") &&
              WriteLayoutTree(StallLogTree(cuts.logRows), LayoutCuts()).Save(ui + "baitan_rizhi.ui") &&
              WriteLayoutTree(StallLogRowTree(), LayoutCuts()).Save(ui + "baitan_rizhi_btn.ui") &&
              WriteLayoutTree(StallOwnTree(), cuts.own).Save(ui + "baitan_dianpu2.ui") &&
              WriteLayoutTree(StallOtherTree(), cuts.other).Save(ui + "baitan_dianpu.ui") &&
              WriteLayoutTree(StallSlotTree(), cuts.slot).Save(ui + "baitan_dianpu_btn.ui");
    // The container and the icon sheets are shared with other windows: keep theirs.
    if (ok && !std::ifstream(ui + "itemsbar.ui").good())
        ok = WriteLayoutTree(MakePiece(kForm, "itemsbar", 0, 0, 0, 0, true), LayoutCuts()).Save(ui + "itemsbar.ui");
    // A sheet that opens for reading counts as present and is left alone, whatever it holds;
    // otherwise a 64 x 64 picture takes its place. After a failed write the loop runs on but
    // writes nothing.
    for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        if (ok && !std::ifstream(root + sheet).good()) ok = SaveBytes(root + sheet, TinyImage(64, 64));
    // The sort marker and the slots' currency pictures ride in the shared sheet.
    return ok && SaveItemBoxGridSheet(root) &&
           ExtendSheet(root + "/ui/currency2.plist", "currency2.pvr",
                       FrameStrip({"currency_warning.png", "currency_icon_money1.png", "currency_icon_yuanbao.png"},
                                  20, 20),
                       64, 64);
}

} // namespace uiw
