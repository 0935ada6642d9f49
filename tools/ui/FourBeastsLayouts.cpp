/*
 * Writes the layouts of the four-beasts windows and the picture sheets that go with them. The two
 * dialogs are flat widget lists written by WriteFlat, while the main window, the page and the
 * skill icon are LayoutPiece trees written through SaveTree. The two Save functions at the end
 * join the layouts with the sheets under one root; the single Write functions produce no sheet.
 * Widget pictures and sheet frames are tied by file name only, so a picture renamed in one place
 * must be renamed in the other.
 */
#include "ui/FourBeastsLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

using namespace flat;

namespace {
// Shared by the bars, the plus signs and both bar frames in the sheets, so that they cannot drift
// apart.
const char* const kBarFrame = "currency_frame_load1.png";
} // namespace

bool WriteFourBeastsRewardLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // No style is passed, so the defaults of Style apply: the texts are disabled and read "layout
    // static_txt1" and so on, and the button is enabled.
    return WriteFlat(path, Rect("silingfuti_jiangli", 280, 170, 400, 300),
                     {{kText, "static_txt1", 20, 250, 360, 24},
                      {kText, "static_txt2", 20, 216, 360, 24},
                      {kText, "static_txt3", 20, 150, 360, 48},
                      {kText, "static_txt4", 20, 110, 360, 24},
                      {kBtn, "currency_btn_banner4_u1", 130, 24, 140, 52, ""}},
                     omit);
}

bool WriteFourBeastsTipLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The first four text names have an underscore before the digit and static_txt5 has none.
    // Omitted names are compared whole, so "static_txt1" leaves nothing out here.
    return WriteFlat(path, Rect("hufu_tishi", 260, 150, 440, 340),
                     {{kText, "static_txt_1", 20, 290, 400, 24},
                      {kText, "static_txt_2", 20, 260, 400, 24},
                      {kText, "static_txt_3", 20, 230, 400, 24},
                      {kText, "static_txt_4", 20, 200, 400, 24},
                      {kBar, "currency_frame_load1", 40, 160, 360, 16, kBarFrame},
                      {kText, "static_txt5", 40, 130, 360, 24},
                      {kText, "static_txt_wzxx", 40, 100, 360, 24},
                      {kBtn, "mounts_btn_jxjj_u1", 60, 24, 140, 52, ""},
                      {kBtn, "mounts_btn_shzs_u1", 240, 24, 140, 52, ""}},
                     omit);
}

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h,
                  const std::string& image = std::string())
{
    // Unlike in the flat dialogs, a progress bar made here is enabled, since only texts and images
    // are excluded. Buttons and checkboxes get no text.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    p.image = image;
    if (kind == kStaticText)
        p.text = "layout " + name;
    return p;
}

bool SaveTree(const std::string& path, const LayoutPiece& root, const std::set<std::string>& omit)
{
    // The tree writer takes its omissions inside LayoutCuts; the other cuts stay at their
    // defaults.
    LayoutCuts cuts;
    cuts.without = omit;
    return WriteLayoutTree(root, cuts).Save(path);
}

// The order fixes where each picture lies in the sheet: SaveFourBeastsWindow gives them
// consecutive cells. A picture named by a page widget has to be listed here to be in that sheet.
const char* const kBeastPictures[] = {
    "silingfuti_qinglongbeijing1.png", "silingfuti_qinglong.png", "silingfuti_icon_qinglong.png",
    "silingfuti_baihubeijing1.png",    "silingfuti_baihu.png",    "silingfuti_icon_baihu.png",
    "silingfuti_zhuquebeijing1.png",   "silingfuti_zhuque.png",   "silingfuti_icon_zhuque.png",
    "silingfuti_xuanwubeijing1.png",   "silingfuti_xuanwu.png",   "silingfuti_icon_xuanwu.png",
    "silingfuti_lock.png",             "silingfuti_unlock.png",   kBarFrame,
};

} // namespace

bool WriteFourBeastsMainLayout(const std::string& path, const std::set<std::string>& omit)
{
    LayoutPiece root = Piece(kForm, "silingfuti_main", 80, 40, 800, 560);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 750, 510, 44, 44));
    // The group is filled before it is added to the root, because push_back stores a copy and
    // later boxes would not reach it. The boxes start at x = 0, 140, 280 and 420, and the last
    // ends at 550, within the width of 560.
    LayoutPiece tabs = Piece(kRadioGroup, "form1", 20, 480, 560, 60);
    for (int i = 0; i < 4; ++i)
        tabs.kids.push_back(Piece(kCheckbox, "currency_btn50" + std::to_string(i + 1), 140.f * i, 0, 130, 56));
    root.kids.push_back(tabs);
    root.kids.push_back(Piece(kButton, "currency_btn_bangzhu_d1", 700, 510, 44, 44));
    // An empty holder of 760 x 450, the same size as the root form of the page layout.
    root.kids.push_back(Piece(kForm, "form2", 20, 20, 760, 450));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 300, 530, 200, 24));
    return SaveTree(path, root, omit);
}

bool WriteFourBeastsPageLayout(const std::string& path, const std::set<std::string>& omit)
{
    LayoutPiece root = Piece(kForm, "silingfuti_shengshou", 0, 0, 760, 450);
    root.kids.push_back(Piece(kStaticImage, "silingfuti_baihubeijing11", 0, 150, 300, 300, "silingfuti_baihubeijing1.png"));
    root.kids.push_back(Piece(kStaticImage, "silingfuti_baihu1", 50, 200, 200, 200, "silingfuti_baihu.png"));
    root.kids.push_back(Piece(kStaticImage, "silingfuti_icon_baihu1", 10, 400, 40, 40, "silingfuti_icon_baihu.png"));
    for (int i = 1; i <= 22; ++i) {
        // Three columns filled row by row, with integer division done before the conversion to
        // float. Text 5 has column 1 and row 1, so it is at (460, 392); text 22 falls in column 0
        // of row 7, at (320, 224).
        const float col = static_cast<float>((i - 1) % 3), row = static_cast<float>((i - 1) / 3);
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 320 + 140 * col, 420 - 28 * row, 130, 24));
    }
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticImage, "currency_icon_plus" + std::to_string(i), 720, 420 - 28.f * i, 20, 20, kBarFrame));
    // The ground and the bar have the same rectangle; the ground is listed first and the bar after
    // it.
    root.kids.push_back(Piece(kStaticImage, "currency_frame_loadground1", 320, 200, 360, 16, kBarFrame));
    root.kids.push_back(Piece(kProgress, "currency_frame_load1", 320, 200, 360, 16, kBarFrame));
    for (int i = 1; i <= 7; ++i)
        root.kids.push_back(Piece(kStaticImage, "silingfuti_lock" + std::to_string(i), 10 + 40.f * i, 120, 36, 36, "silingfuti_lock.png"));
    root.kids.push_back(Piece(kForm, "form_skillicon", 320, 100, 400, 64));
    root.kids.push_back(Piece(kForm, "form_bjtexiao", 0, 150, 300, 300));
    // The suffixes change from d to u after the second button, so the names are spelled out
    // instead of being built from the index.
    const char* const buttons[] = {"currency_btn_banner4_d1", "currency_btn_banner4_d2", "currency_btn_banner4_u3",
                                   "currency_btn_banner4_u4"};
    for (int i = 0; i < 4; ++i)
        root.kids.push_back(Piece(kButton, buttons[i], 320 + 110.f * i, 20, 100, 48));
    return SaveTree(path, root, omit);
}

bool WriteFourBeastsSkillIconLayout(const std::string& path)
{
    LayoutPiece root = Piece(kForm, "silingfuti_skillicon", 0, 0, 60, 60);
    // The icon leaves a margin of 4 on each side: 4 + 52 + 4 = 60.
    root.kids.push_back(Piece(kIcon, "icon1", 4, 4, 52, 52));
    return SaveTree(path, root, {});
}

bool SaveFourBeastsWindow(const std::string& root)
{
    std::vector<SheetFrame> pictures;
    // After the loop x is also the width of the sheet: 15 pictures of 40 give 600, so a picture
    // added to the list widens the sheet by itself.
    int x = 0;
    for (const char* name : kBeastPictures) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 40;
        f.h = 40;
        x += 40;
        pictures.push_back(f);
    }
    SheetFrame disc;
    disc.name = "silingfuti_zhuanpan.png";
    disc.w = 200;
    disc.h = 200;
    // The chain stops at the first failure, so the sheets are reached only once the three layouts
    // are saved.
    return WriteFourBeastsMainLayout(root + "/ui/960X640/silingfuti_main.ui") &&
           WriteFourBeastsPageLayout(root + "/ui/960X640/silingfuti_shengshou.ui") &&
           WriteFourBeastsSkillIconLayout(root + "/ui/960X640/silingfuti_skillicon.ui") &&
           ExtendSheet(root + "/ui/silingfuti.plist", "silingfuti.pvr", pictures, x, 40) &&
           ExtendSheet(root + "/ui/sl_zhuanpan.plist", "sl_zhuanpan.pvr.ccz", {disc}, 200, 200);
}

bool SaveFourBeastsDialogs(const std::string& root)
{
    // The bar has the same name as in the window's sheet but another size: 64 x 16 here, a 40 x 40
    // cell there.
    SheetFrame bar;
    bar.name = kBarFrame;
    bar.w = 64;
    bar.h = 16;
    return WriteFourBeastsRewardLayout(root + "/ui/960X640/silingfuti_jiangli.ui") &&
           WriteFourBeastsTipLayout(root + "/ui/960X640/hufu_tishi.ui") &&
           ExtendSheet(root + "/ui/silingfuti_tishi.plist", "silingfuti_tishi.pvr", {bar}, 64, 16);
}

} // namespace uiw
