/*
 * Builds the widget trees of the other player's panel, the compare view, the interaction menu and
 * the guild-flag tip, and saves each as a layout under an asset root. The role and attribute pages
 * come from the character panel's builders, while the mount page is made here once and used by
 * both the panel and the compare view. The panel holds its pages inside its tab; the compare
 * window has only a host form, and its pages go to files of their own. Textures and the skill cell
 * are filled in separately, and only where absent.
 */
#include "ui/OtherPlayerLayouts.h"

#include <sys/stat.h>

#include "ui/CharacterLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/SkillGridLayouts.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    return CharacterPiece(kind, name, x, y, w, h);
}

// Returns nothing, so a piece that needs children or another field set is made with P and pushed
// by hand, as the progress bar and the tab are.
void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    to.kids.push_back(P(kind, name, x, y, w, h));
}

} // namespace

// The name is the only difference between the two uses: "form_zq" is a child of the panel's tab,
// "player2_form3" the root of its own file.
LayoutPiece OtherMountPage(const std::string& name)
{
    LayoutPiece page = P(kForm, name, 0, 0, 960, 560);
    Add(page, kIcon, "icon_zqzs", 200, 200, 300, 240);
    Add(page, kIcon, "icon_zqmc", 200, 460, 160, 40);
    Add(page, kIcon, "icon_zqjj", 380, 460, 60, 40);
    LayoutPiece bar = P(kProgress, "mounts_frame_load1", 200, 160, 240, 20);
    bar.image = "currency_grid_mask.png";  // a frame of the panel's own sheet, loaded before the window
    page.kids.push_back(bar);
    Add(page, kStaticText, "static_txt_zqdj", 450, 160, 120, 24);
    Add(page, kStaticText, "qianli_txt", 200, 130, 240, 24);
    Add(page, kStaticImage, "mounts_frame_qlwz1", 200, 100, 200, 24);
    Add(page, kStaticText, "nohorse_txt", 300, 300, 300, 24);
    const char* const values[8] = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz", "static_txt_bjsz",
                                   "static_txt_sbsz", "static_txt_sdsz", "static_txt_gjsz", "static_txt_fysz"};
    const char* const labels[8] = {"static_txt_zqsm", "static_txt_zqnl", "static_txt_zqtl", "static_txt_zqbj",
                                   "static_txt_zqsb", "static_txt_zqsd", "static_txt_zqgj", "static_txt_zqfy"};
    // Both arrays are read with the same index, so a label and its value must keep the same place
    // in each. The rows run from y = 500 down to 304.
    for (int i = 0; i < 8; ++i) {
        const float y = 500.f - 28.f * static_cast<float>(i);
        Add(page, kStaticText, labels[i], 600, y, 120, 24);
        Add(page, kStaticText, values[i], 730, y, 120, 24);
    }
    Add(page, kStaticText, "static_txt_ts01", 600, 260, 300, 24);
    Add(page, kStaticText, "static_txt_ts02", 600, 230, 300, 24);
    // The scroll area spans x = 600 to 840. The two marks flank it, each with a gap of 4: the left
    // ends at 596, the right starts at 844.
    Add(page, kScroll, "flip_area_dqzq", 600, 60, 240, 120);
    Add(page, kStaticImage, "currency_icon_left1", 580, 110, 16, 24);
    Add(page, kStaticImage, "currency_icon_right1", 844, 110, 16, 24);
    const char* const slots[4] = {"mounts_grid_aj1", "mounts_grid_dj1", "mounts_grid_js1", "mounts_grid_tt1"};
    for (int i = 0; i < 4; ++i)
        Add(page, kStaticImage, slots[i], 60, 420.f - 90.f * static_cast<float>(i), 64, 64);
    return page;
}

// The tab is 590 high: the pages can fill the lower 560 and the check boxes take the 30 above.
// Pages are pushed in the order of the boxes: role, attributes, mount.
LayoutPiece OtherPlayerTree()
{
    LayoutPiece root = MakePiece(kForm, kOtherPlayerForm, 0, 0, 960, 640, true);
    Add(root, kButton, "currency_btn_close_u1", 910, 590, 44, 44);
    Add(root, kButton, "currency_btn_carmine_u1", 760, 590, 120, 44);
    Add(root, kIcon, "icon1_wuxuejingjie", 40, 580, 48, 48);
    LayoutPiece tab = P(kTab, "lable", 0, 0, 960, 590);
    const char* const boxes[] = {"player_btn_juese_u1", "ability_btn_shuxing_u1", "mounts_btn_bqzq_u1"};
    for (int i = 0; i < 3; ++i)
        Add(tab, kCheckbox, boxes[i], 20.f + 130.f * static_cast<float>(i), 560, 120, 30);
    tab.kids.push_back(CharacterRolePage(true));
    tab.kids.push_back(CharacterAttrPage());
    tab.kids.push_back(OtherMountPage("form_zq"));
    root.kids.push_back(tab);
    return root;
}

bool SaveOtherPlayerAssets(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(OtherPlayerTree(), cuts).Save(root + "/ui/960X640/otherplayer.ui");
}

LayoutPiece CompareWindowTree()
{
    LayoutPiece root = MakePiece(kForm, kCompareForm, 0, 0, 960, 640, true);
    Add(root, kButton, "currency_btn_close_u1", 910, 590, 44, 44);
    Add(root, kForm, "maxform", 0, 0, 960, 580);
    return root;
}

// Reuses the panel's role page under a new name. The compare window has no "icon1_wuxuejingjie" of
// its own, so the picture is added to the page, here as a static image and not as an icon.
LayoutPiece CompareRolePage()
{
    LayoutPiece page = CharacterRolePage(true);
    page.c.name = "player2_form1";
    Add(page, kStaticImage, "icon1_wuxuejingjie", 40, 580, 48, 48);
    return page;
}

LayoutPiece CompareAttrPage()
{
    LayoutPiece page = CharacterAttrPage();
    page.c.name = "player2_form2";
    return page;
}

bool SaveOtherPlayerSheets(const std::string& root)
{
    struct stat info;
    for (const char* sheet : {"ui/currency2.pvr", "ui/currency1.pvr", "icon/icon_01.pvr.ccz", "icon/skillicon.pvr"}) {
        const std::string path = root + "/" + sheet;
        // Only the result of stat counts, and any failure is taken as a missing file. A texture
        // already there is never overwritten, so this may run over a root that has real ones.
        if (stat(path.c_str(), &info) != 0 && !SaveBytes(path, TinyImage(8, 8)))
            return false;
    }
    const std::string cell = root + "/ui/960X640/player_mounts_jinengtubiao.ui";
    return stat(cell.c_str(), &info) == 0 || WriteSkillCellLayout(cell);
}

bool SaveCompareAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string ui = root + "/ui/960X640/";
    // The same cuts go to all four trees. Writing stops at the first failure, and files saved
    // before it remain.
    return WriteLayoutTree(CompareWindowTree(), cuts).Save(ui + "player2.ui") &&
           WriteLayoutTree(CompareRolePage(), cuts).Save(ui + "player2_form1.ui") &&
           WriteLayoutTree(CompareAttrPage(), cuts).Save(ui + "player2_form2.ui") &&
           WriteLayoutTree(OtherMountPage("player2_form3"), cuts).Save(ui + "player2_form3.ui");
}

LayoutPiece OtherPlayerMenuTree()
{
    LayoutPiece root = MakePiece(kForm, kOtherPlayerMenuForm, 820, 100, 130, 420, true);
    // Counting starts at 1 because the number is part of the name. "btn1" sits at y = 362 and
    // "btn7" at y = 14, both within the form's height of 420.
    for (int i = 1; i <= 7; ++i)
        Add(root, kButton, "btn" + std::to_string(i), 5, 420.f - 58.f * static_cast<float>(i), 120, 50);
    return root;
}

bool SaveOtherPlayerMenuAssets(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(OtherPlayerMenuTree(), cuts).Save(root + "/ui/960X640/main_jiaohu3.ui");
}

LayoutPiece GuildFlagTipTree()
{
    LayoutPiece root = MakePiece(kForm, kGuildFlagTipForm, 0, 0, 300, 400, true);
    Add(root, kButton, "currency_btn_close_u21", 260, 360, 36, 36);
    Add(root, kStaticText, "static_txt", 20, 360, 200, 24);
    // The names have a gap from 21 to 30. Odd numbers go to the left column and even ones to the
    // right. Since y comes from the number and not from a running count, the gap shows as an empty
    // band between "static_txt20" at y = 160 and "static_txt31" at y = 39.
    for (int i = 2; i <= 32; ++i)
        if (i <= 20 || i == 31 || i == 32)
            Add(root, kStaticText, "static_txt" + std::to_string(i), i % 2 ? 20.f : 150.f,
                380.f - 11.f * static_cast<float>(i), 120, 10);
    return root;
}

bool SaveGuildFlagTipAssets(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(GuildFlagTipTree(), cuts).Save(root + "/ui/960X640/player_qi_tips.ui");
}

} // namespace uiw
