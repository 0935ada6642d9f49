/*
 * Builds the widget trees of the ranking window, its list row and its detail panes, and writes
 * them as layout files along with pictures they need. One builder function per layout makes a form
 * and adds its kids through Piece; the table in Layouts ties each builder to its file name.
 * SaveRankingLayout looks a name up there, builds a fresh tree and saves it without the omitted
 * widgets. SaveRankingAssets walks the same table, then adds the shared container and sheets. It
 * keeps some files that already exist, so its result depends on what was written under the root
 * before.
 */
#include "ui/RankingLayouts.h"

#include <fstream>
#include <functional>
#include <map>

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"
#include "ui/MountLayouts.h"

namespace uiw {

namespace {

// Static texts and static images pass false as MakePiece's last argument, every other kind passes
// true. Texts, buttons and checkboxes carry their own name after "layout ", so the text tells
// which widget it belongs to.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox) p.text = "layout " + name;
    // A bar draws a frame of the window's sheet, loaded with the window.
    if (kind == kProgress) p.image = "top_frame_load.png";
    return p;
}

LayoutPiece Window()
{
    LayoutPiece root = Piece(kForm, "top", 0, 0, 960, 640);
    LayoutPiece tabs = Piece(kRadioGroup, "radio_group", 20, 580, 720, 50);
    const char* const boxes[] = {"currency_btn_banner4_u1", "currency_btn_banner4_u2", "currency_btn_banner4_u3",
                                 "currency_btn_banner4_u4", "currency_btn_banner4_u5", "currency_btn_banner4_u6"};
    // The boxes have to be in `tabs` before it is pushed, because push_back copies the piece; a
    // box added to `tabs` afterwards would not reach `root`. Their positions are given within the
    // group: the third box has x = 240 and y = 0, though the group stands at 20, 580.
    for (int i = 0; i < 6; ++i) tabs.kids.push_back(Piece(kCheckbox, boxes[i], 120.f * i, 0, 110, 46));
    root.kids.push_back(tabs);
    root.kids.push_back(Piece(kButton, "btn_close", 900, 590, 44, 44));
    root.kids.push_back(Piece(kButton, "currency_btn_banner3_d1", 800, 20, 120, 46));
    LayoutPiece choice = Piece(kRadioGroup, "radio_group2", 20, 530, 260, 44);
    choice.kids.push_back(Piece(kCheckbox, "currency_btn_banner2_d1", 0, 0, 120, 40));
    choice.kids.push_back(Piece(kCheckbox, "currency_btn_banner2_d2", 130, 0, 120, 40));
    root.kids.push_back(choice);
    root.kids.push_back(Piece(kIcon, "icon_horse", 760, 200, 160, 160));
    root.kids.push_back(Piece(kIcon, "icon_wq", 780, 260, 80, 120));
    root.kids.push_back(Piece(kIcon, "icon_nvwuqi", 780, 260, 80, 120));
    root.kids.push_back(Piece(kIcon, "icon_player", 780, 240, 100, 160));
    root.kids.push_back(Piece(kStaticImage, "top_frame_weidakai1", 300, 530, 200, 40));
    root.kids.push_back(Piece(kStaticImage, "currency_frame_91", 520, 530, 200, 40));
    root.kids.push_back(Piece(kStaticText, "static_txt_djsz", 800, 420, 100, 24));
    root.kids.push_back(Piece(kForm, "form_110", 20, 400, 700, 123));
    // Digit pieces are numbered from the right: "currency_no_2_01" lies at x = 900 and
    // "currency_no_2_07" at x = 780. The other rows placed with `- 20.f * d` run the same way.
    for (int d = 1; d <= 7; ++d)
        root.kids.push_back(Piece(kStaticImage, "currency_no_2_0" + std::to_string(d), 920 - 20.f * d, 90, 18, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_left_num", 800, 70, 100, 20));
    root.kids.push_back(Piece(kStaticText, "static_txt_1", 760, 500, 100, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_dj", 760, 460, 100, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_2", 760, 120, 100, 24));
    // The forms stand at x = 20, 265 and 510. Their size, 240 by 370, is the one the detail panes
    // below use for their root form, so the two have to change together.
    for (int i = 0; i < 3; ++i)
        root.kids.push_back(Piece(kForm, "form_main_" + std::to_string(i + 1), 20 + 245.f * i, 20, 240, 370));
    return root;
}

// The row is as high as "form_110" in Window and a seventh of its width of 700, so seven of them
// fit side by side.
LayoutPiece Row()
{
    LayoutPiece root = Piece(kForm, "top_select_list", 0, 0, 100, 123);
    root.kids.push_back(Piece(kIcon, "icon_tx", 20, 50, 60, 60));
    root.kids.push_back(Piece(kStaticText, "static_txt_qu", 0, 30, 50, 18));
    root.kids.push_back(Piece(kStaticText, "static_txt_mc", 50, 30, 50, 18));
    root.kids.push_back(Piece(kStaticText, "static_txt_dj", 0, 10, 100, 18));
    root.kids.push_back(Piece(kStaticImage, "top_frame_self1", 0, 0, 100, 123));
    for (int d = 1; d <= 4; ++d)
        root.kids.push_back(Piece(kStaticImage, "currency_num3_0" + std::to_string(d), 100 - 20.f * d, 100, 18, 22));
    return root;
}

LayoutPiece Banner()
{
    LayoutPiece root = Piece(kForm, "top_bangqi", 0, 0, 240, 370);
    root.kids.push_back(Piece(kIcon, "icon_bq", 40, 100, 160, 200));
    root.kids.push_back(Piece(kStaticText, "static_txt_mc", 20, 40, 200, 24));
    return root;
}

LayoutPiece Attributes()
{
    LayoutPiece root = Piece(kForm, "top_jueseshuxing", 0, 0, 240, 370);
    root.kids.push_back(Piece(kStaticText, "static_txt_me", 20, 340, 200, 24));
    // Each pair is a label and the value to its right, placed at the same y. Nine rows in steps of
    // 28 end at y = 76, which keeps them above the digits that reach from 20 to 44.
    const char* const rows[9][2] = {{"static_txt_shengming", "static_txt_smsz"}, {"static_txt_neili", "static_txt_nlsz"},
                                    {"static_txt_tili", "static_txt_tlsz"},      {"static_txt_gongji", "static_txt_gjsz"},
                                    {"static_txt_fangyu", "static_txt_fysz"},    {"static_txt_baoji", "static_txt_bjsz"},
                                    {"static_txt_shanbi", "static_txt_sbsz"},    {"static_txt_gongsu", "static_txt_gssz"},
                                    {"static_txt_yisu", "static_txt_yssz"}};
    for (int i = 0; i < 9; ++i) {
        root.kids.push_back(Piece(kStaticText, rows[i][0], 20, 300 - 28.f * i, 90, 24));
        root.kids.push_back(Piece(kStaticText, rows[i][1], 120, 300 - 28.f * i, 100, 24));
    }
    for (int d = 1; d <= 7; ++d)
        root.kids.push_back(Piece(kStaticImage, "currency_num_levelup_0" + std::to_string(d), 230 - 20.f * d, 20, 18, 24));
    return root;
}

LayoutPiece FightPower()
{
    LayoutPiece root = Piece(kForm, "top_zhandouli", 0, 0, 240, 370);
    // The suffix keeps the names of the three rows apart. Row 2 with d = 3, for example, gives
    // "currency_no_1_0311" at x = 170, y = 140.
    const char* const suffix[3] = {"", "1", "11"};
    for (int row = 0; row < 3; ++row)
        for (int d = 1; d <= 7; ++d)
            root.kids.push_back(Piece(kStaticImage, "currency_no_1_0" + std::to_string(d) + suffix[row],
                                      230 - 20.f * d, 300 - 80.f * row, 18, 24));
    return root;
}

LayoutPiece MultiKill()
{
    LayoutPiece root = Piece(kForm, "top_lianzhan", 0, 0, 240, 370);
    const char* const texts[4] = {"static_txt_dzsj", "static_txt_dcdd1", "static_txt_dzdd2", "static_txt_jsgw"};
    for (int i = 0; i < 4; ++i) root.kids.push_back(Piece(kStaticText, texts[i], 20, 300 - 50.f * i, 200, 24));
    return root;
}

LayoutPiece Skills()
{
    LayoutPiece root = Piece(kForm, "top_wugong", 0, 0, 240, 370);
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 3; ++i) {
            // Here the highest number of a row stands on the right, the reverse of the other digit
            // rows. Read from the right, rows 0 and 2 go 3, 2, 1 and rows 1 and 3 go 6, 5, 4. Rows
            // 2 and 3 repeat the number after an underscore to keep the names unique, so row 3
            // with i = 1 gives "currency_bloodnum_05_5" at x = 180, y = 90.
            const int d = (row % 2 == 0 ? 3 : 6) - i;
            const std::string name =
                "currency_bloodnum_0" + std::to_string(d) + (row >= 2 ? "_" + std::to_string(d) : std::string());
            root.kids.push_back(Piece(kStaticImage, name, 200 - 20.f * i, 300 - 70.f * row, 18, 24));
        }
    return root;
}

LayoutPiece Equipment()
{
    LayoutPiece root = Piece(kForm, "top_zhuangbei", 0, 0, 240, 370);
    for (int k = 1; k <= 10; ++k) {
        // The slot number is padded to two digits and followed by a fixed "1": 7 gives
        // "top_grid_071" and 10 gives "top_grid_101".
        const std::string name = std::string("top_grid_") + (k < 10 ? "0" : "") + std::to_string(k) + "1";
        // Slots 1 to 5 fill the left column and 6 to 10 the right one. The remainder starts the
        // count again for the right column, so slot 6 is level with slot 1 at y = 300 and slot 7
        // lies at 236.
        root.kids.push_back(Piece(kStaticImage, name, k <= 5 ? 10.f : 170.f, 300 - 64.f * ((k - 1) % 5), 60, 60));
    }
    return root;
}

LayoutPiece PetShow()
{
    LayoutPiece root = Piece(kForm, "top_meiren", 0, 0, 240, 370);
    root.kids.push_back(Piece(kIcon, "icon_mr", 20, 60, 200, 260));
    root.kids.push_back(Piece(kStaticText, "static_txt_mc", 20, 330, 200, 24));
    return root;
}

LayoutPiece PetAttributes()
{
    LayoutPiece root = Piece(kForm, "top_meirenshuxing", 0, 0, 240, 370);
    const char* const labels[7] = {"static_txt_mrsx", "static_txt_shengming", "static_txt_gongji", "static_txt_baoji",
                                   "static_txt_shanbi", "static_txt_gongsu", "static_txt_weizhuren"};
    for (int i = 0; i < 7; ++i) root.kids.push_back(Piece(kStaticText, labels[i], 20, 340 - 30.f * i, 90, 24));
    const char* const values[5] = {"static_txt_smsz", "static_txt_gjsz", "static_txt_bjsz", "static_txt_sbsz",
                                   "static_txt_gssz"};
    // The values start one step below the first label, at 310, so they stand beside the second to
    // sixth labels: "static_txt_smsz" is level with "static_txt_shengming". The last label, at y =
    // 160, shares its line with the two digit pictures instead.
    for (int i = 0; i < 5; ++i) root.kids.push_back(Piece(kStaticText, values[i], 120, 310 - 30.f * i, 100, 24));
    const char* const added[3] = {"static_txt_shengming2", "static_txt_gongji2", "static_txt_baoji2"};
    for (int i = 0; i < 3; ++i) root.kids.push_back(Piece(kStaticText, added[i], 20, 120 - 30.f * i, 200, 24));
    for (int d = 1; d <= 2; ++d)
        root.kids.push_back(Piece(kStaticImage, "currency_no_1_0" + std::to_string(d), 200 - 20.f * d, 160, 18, 24));
    return root;
}

// The skill pane of the pet and of the mount.
LayoutPiece SkillList()
{
    LayoutPiece root = Piece(kForm, "top_jinengtongyong", 0, 0, 240, 370);
    root.kids.push_back(Piece(kStaticText, "static_txt_mc", 20, 340, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_mrdj", 20, 300, 200, 24));
    // Piece gives this bar the picture "top_frame_load.png", so the pane relies on the sheet
    // "ui/top.plist" although it is a layout of its own.
    root.kids.push_back(Piece(kProgress, "top_frame_load1", 20, 270, 200, 20));
    root.kids.push_back(Piece(kStaticText, "static_txt_mrjn2", 20, 230, 200, 24));
    root.kids.push_back(Piece(kScroll, "flip_area_jinenggezhi", 20, 70, 200, 150));
    // The marks flank the scroll area, which reaches from 20 to 220: the left one ends at 16 and
    // the right one begins at 224.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left1", 0, 130, 16, 30));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right1", 224, 130, 16, 30));
    return root;
}

LayoutPiece SkillCell()
{
    // The text takes the lowest 14 units and the icon begins at 14, so the two meet without
    // overlapping.
    LayoutPiece root = Piece(kForm, "top_jinengtongyong_grid", 0, 0, 72, 72);
    root.kids.push_back(Piece(kIcon, "icon_jinenggezhi", 6, 14, 60, 56));
    root.kids.push_back(Piece(kStaticText, "static_txt_jndj", 0, 0, 72, 14));
    return root;
}

LayoutPiece MountShow()
{
    LayoutPiece root = Piece(kForm, "top_zuoqizhuangbei", 0, 0, 240, 370);
    root.kids.push_back(Piece(kIcon, "icon_zqmc", 20, 330, 140, 30));
    root.kids.push_back(Piece(kIcon, "icon_zuoqijieji", 170, 330, 50, 30));
    for (int d = 1; d <= 5; ++d)
        root.kids.push_back(Piece(kStaticImage, "currency_no_1_0" + std::to_string(d), 200 - 20.f * d, 290, 18, 24));
    const char* const slots[4] = {"top_grid_aj1", "top_grid_dj1", "top_grid_js1", "top_grid_tt1"};
    // With a step of 52 and a width of 48, the last slot ends at 20 + 156 + 48 = 224, inside the
    // pane's 240.
    for (int i = 0; i < 4; ++i) root.kids.push_back(Piece(kStaticImage, slots[i], 20 + 52.f * i, 40, 48, 48));
    return root;
}

LayoutPiece MountAttributes()
{
    LayoutPiece root = Piece(kForm, "top_zuoqizengjiashuxing", 0, 0, 240, 370);
    root.kids.push_back(Piece(kStaticText, "static_txt_me", 20, 340, 200, 24));
    // These are the pairs of Attributes without "static_txt_gongsu" and "static_txt_gssz". The two
    // lists are separate, so a widget renamed for both panes has to be changed in each.
    const char* const rows[8][2] = {{"static_txt_shengming", "static_txt_smsz"}, {"static_txt_neili", "static_txt_nlsz"},
                                    {"static_txt_tili", "static_txt_tlsz"},      {"static_txt_gongji", "static_txt_gjsz"},
                                    {"static_txt_fangyu", "static_txt_fysz"},    {"static_txt_baoji", "static_txt_bjsz"},
                                    {"static_txt_shanbi", "static_txt_sbsz"},    {"static_txt_yisu", "static_txt_yssz"}};
    for (int i = 0; i < 8; ++i) {
        root.kids.push_back(Piece(kStaticText, rows[i][0], 20, 300 - 30.f * i, 90, 24));
        root.kids.push_back(Piece(kStaticText, rows[i][1], 120, 300 - 30.f * i, 100, 24));
    }
    return root;
}

// The table is built once, on the first call, and shared by all callers. It stores functions and
// not trees, so each save works on a new tree and names omitted from one can't affect the next. A
// new pane needs a builder and an entry here; listing and saving then pick it up.
const std::map<std::string, std::function<LayoutPiece()>>& Layouts()
{
    static const std::map<std::string, std::function<LayoutPiece()>> layouts = {
        {"top.ui", Window},
        {"top_select_list.ui", Row},
        {"top_bangqi.ui", Banner},
        {"top_jueseshuxing.ui", Attributes},
        {"top_zhandouli.ui", FightPower},
        {"top_lianzhan.ui", MultiKill},
        {"top_wugong.ui", Skills},
        {"top_zhuangbei.ui", Equipment},
        {"top_meiren.ui", PetShow},
        {"top_meirenshuxing.ui", PetAttributes},
        {"top_jinengtongyong.ui", SkillList},
        {"top_jinengtongyong_grid.ui", SkillCell},
        {"top_zuoqizhuangbei.ui", MountShow},
        {"top_zuoqizengjiashuxing.ui", MountAttributes},
    };
    return layouts;
}

} // namespace

std::vector<int> RankingSkillFrames() { return {101, 102, 201, 301, 302, 4101, 4102, 4103, 4104, 4105}; }

// The names come in the map's sorted order, not in the order written in the table. "itemsbar.ui"
// has no entry there, so it is not listed.
std::vector<std::string> RankingLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& l : Layouts()) out.push_back(l.first);
    return out;
}

// Comparing with the end of a second Layouts() call is valid because each call returns the same
// static map. An unknown name returns false before anything is built or written.
bool SaveRankingLayout(const std::string& root, const std::string& file, const std::set<std::string>& omit)
{
    const auto found = Layouts().find(file);
    if (found == Layouts().end()) return false;
    LayoutCuts cuts;
    cuts.without = omit;
    return WriteLayoutTree(found->second(), cuts).Save(root + "/ui/960X640/" + file);
}

// Stops at the first failure and leaves the files written so far. The layouts are rewritten on
// every call, while the container, the mount sheet and the batch textures are written only if no
// file can be opened there. The check looks at nothing but that, so even an empty file counts as
// present.
bool SaveRankingAssets(const std::string& root)
{
    for (const auto& l : Layouts())
        if (!SaveRankingLayout(root, l.first)) return false;
    // The skill grid's container; one another window wrote is kept.
    if (!std::ifstream(root + "/ui/960X640/itemsbar.ui").good() &&
        !WriteLayoutTree(Piece(kForm, "itemsbar", 0, 0, 0, 0), LayoutCuts()).Save(root + "/ui/960X640/itemsbar.ui"))
        return false;
    // The mount names and grades; the mount windows' sheet when they wrote it.
    if (!std::ifstream(root + "/" + kMountSheet).good() && !WriteMountSheet(root)) return false;
    // The bar picture has to stay in this list, because Piece assigns it to every progress bar.
    std::vector<std::string> names = {"currency_btn2.png", "top_frame_load.png"};
    // Frames are numbered by digit, 0 to 9, while the widgets with similar names, such as
    // "currency_no_2_01", are numbered by place.
    for (int d = 0; d <= 9; ++d) {
        names.push_back("currency_no_2_" + std::to_string(d) + ".png");
        names.push_back("currency_no_1_" + std::to_string(d) + ".png");
    }
    for (int id : RankingSkillFrames()) names.push_back("skill_60_" + std::to_string(id) + ".png");
    // The item icons' three batch textures; a larger one another window wrote is kept.
    for (const char* texture : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        if (!std::ifstream(root + texture).good() && !SaveBytes(root + texture, TinyImage(64, 64))) return false;
    // There are 2 + 20 + 10 = 32 names. At 20 wide, ten fit into 200, so they need four rows of
    // 24, the 96 passed as height; more than 40 names would need a greater one.
    return SaveItemBoxGridSheet(root) &&
           ExtendSheet(root + "/ui/top.plist", "top.pvr", FrameStrip(names, 20, 24, 200), 200, 96);
}

} // namespace uiw
