/*
 * Builds the amulet window's layouts as trees of pieces and saves each as a file, along with the
 * picture sheet they draw from. Small builders put the widgets together through P, and through
 * Grid where there is a long list of names. Writers maps a file name to its builder, and the
 * public functions work from that table: listing reads its keys, and saving looks up one entry,
 * builds its tree anew and passes it with the cuts to WriteLayoutTree. A new layout needs both a
 * builder and an entry there. WriteAmuletAssets saves the whole table, then the sheet, and stops
 * at the first failure.
 */
#include "ui/AmuletLayouts.h"
#include "ui/MarriageLayouts.h"

#include <functional>
#include <map>
#include <utility>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Kind and name of each widget; the position in the list decides its cell in Grid.
typedef std::vector<std::pair<uint8_t, std::string> > Names;

// Wraps MakePiece with the defaults shared by this window. Children are taken by value and moved
// in, so a whole subtree can be written as one nested expression.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h,
              std::vector<LayoutPiece> kids = {})
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    // Other kinds, such as forms, icons and edit boxes, keep whatever text MakePiece gave them.
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    if (kind == kProgress)
        p.image = "currency_frame_load.png";  // from the window's sheet, loaded first
    p.kids = std::move(kids);
    return p;
}

// Widgets side by side in rows from the bottom left of an area, each apart from the
// others so a tap finds the one meant.
std::vector<LayoutPiece> Grid(const Names& names, float x0, float y0, int perRow = 10, float w = 70.f, float h = 30.f)
{
    std::vector<LayoutPiece> out;
    for (size_t i = 0; i < names.size(); ++i) {
        // The remainder is the column and the quotient the row, so perRow must not be zero. With
        // the defaults and the origin 10, 10, index 12 gives column 2 and row 1, placed at x = 10
        // + 2 * 75 = 160 and y = 10 + 35 = 45.
        const float col = static_cast<float>(i % static_cast<size_t>(perRow));
        const float row = static_cast<float>(i / static_cast<size_t>(perRow));
        out.push_back(P(names[i].first, names[i].second, x0 + col * (w + 5.f), y0 + row * (h + 5.f), w, h));
    }
    return out;
}

// The three page forms share one rectangle, 590 high, and the check boxes start at y = 600, so the
// boxes stay clear of whichever page is up.
LayoutPiece Frame()
{
    LayoutPiece root = P(kForm, "wedding", 0, 0, 960, 640);
    root.kids = {
        P(kTab, "lable_party", 0, 0, 960, 640,
          {P(kCheckbox, "amulet", 20, 600, 120, 36), P(kCheckbox, "mymate", 150, 600, 120, 36),
           P(kCheckbox, "feastlist", 280, 600, 120, 36), P(kForm, "amulet_form", 0, 0, 960, 590),
           P(kForm, "mymate_form", 0, 0, 960, 590), P(kForm, "feastlist_form", 0, 0, 960, 590)}),
        P(kStaticText, "static_txt_biaoti", 420, 600, 160, 30),
        P(kButton, "currency_btn_bangzhu_d1", 820, 600, 40, 36),
        P(kButton, "currency_btn_close_u1", 900, 600, 40, 36),
    };
    return root;
}

// The amulet page: sixty small widgets in a grid at the bottom, and above it the stage-up button
// and two empty containers.
LayoutPiece Page()
{
    Names names = {{kButton, "currency_btn_left_u1"},    {kButton, "currency_btn_right_u1"},
                   {kButton, "currency_btn_warning_u1"},
                   {kStaticImage, "hufu_name_11"},       {kStaticImage, "hufu_name_21"},
                   {kIcon, "hufu_name_121"},             {kIcon, "hufu_name_13"},
                   {kIcon, "hufu_name_12"},              {kStaticImage, "StaticImage86"}};
    // Spelled out since the numbers have a gap: 1 to 3 and 5 to 7, with no 4.
    for (const char* star : {"currency_icon_emptystar5", "currency_icon_emptystar7", "currency_icon_emptystar6",
                             "currency_icon_emptystar1", "currency_icon_emptystar2", "currency_icon_emptystar3"})
        names.push_back({kStaticImage, star});
    // Numbers 5 and 8 do not exist on this page, which leaves 19 texts from this loop.
    for (int i = 3; i <= 23; ++i)
        if (i != 5 && i != 8)
            names.push_back({kStaticText, "static_txt" + std::to_string(i)});
    names.push_back({kStaticText, "static_txt251"});
    names.push_back({kStaticText, "static_txt261"});
    for (int i = 1; i <= 6; ++i) {
        names.push_back({kStaticImage, "currency_no_1_0" + std::to_string(i)});
        names.push_back({kStaticImage, "hufu_lock" + std::to_string(i)});
        names.push_back({kIcon, "icon" + std::to_string(i)});
        names.push_back({kStaticImage, "currency_icon_plus" + std::to_string(i)});
    }
    LayoutPiece root = P(kForm, "hufu_main", 0, 0, 960, 590);
    // Sixty names at ten per row make six rows. The top one starts at 10 + 5 * 35 = 185 and ends
    // at 215, below the button at 280. Ten more names would end at 250, still clear; a ninth row
    // would reach the button.
    root.kids = Grid(names, 10, 10);
    // The stage-up button above the grid, clear of the HUD's bottom bars.
    root.kids.push_back(P(kButton, "currency_btn212", 470, 280, 120, 40));
    // The containers have the sizes of the root forms in StageUp (440 x 250) and Buy (480 x 250);
    // change each pair together.
    root.kids.push_back(P(kForm, "form_qianghua", 10, 330, 440, 250));
    root.kids.push_back(P(kForm, "form_goumai", 470, 330, 480, 250));
    return root;
}

LayoutPiece ShopPage()
{
    LayoutPiece root = P(kForm, "hufu_shangcheng", 0, 0, 960, 590);
    root.kids = {P(kStaticText, "static_txt1", 100, 400, 400, 30), P(kStaticText, "static_txt2", 100, 350, 400, 30),
                 P(kButton, "currency_btn411", 100, 200, 140, 40)};
    return root;
}

// Sized like the page's "form_qianghua" container, with its origin at 0, 0 because the place comes
// from the container.
LayoutPiece StageUp()
{
    LayoutPiece root = P(kForm, "hufu_qianghua", 0, 0, 440, 250);
    root.kids = {P(kButton, "currency_btn711", 20, 20, 120, 40), P(kButton, "currency_btn712", 200, 20, 120, 40),
                 P(kProgress, "currency_frame_load1", 20, 120, 400, 24), P(kStaticText, "static_txt1", 20, 160, 300, 30)};
    return root;
}

// Sized like the page's "form_goumai" container.
LayoutPiece Buy()
{
    Names names = {{kStaticText, "static_txt_dj"},      {kStaticText, "static_txt_dd"},
                   {kStaticText, "static_txt_gmsl"},    {kStaticText, "static_txt_sxzj"},
                   {kStaticText, "static_txt_tishi"},   {kStaticText, "static_txt_djjg"},
                   {kStaticText, "static_txt_zqjjd"},   {kStaticText, "static_txt_sxzjsz"},
                   {kButton, "batch_btn_reduce_u1"},    {kButton, "batch_btn_add_u1"},
                   {kButton, "mounts_btn_gm_u1"},       {kButton, "mounts_btn_hqyb_u1"},
                   {kButton, "currency_btn_close_u21"}, {kEditbox, "edit_box_gmslsrk"},
                   {kCheckbox, "currency_checkbox_grid1"}, {kIcon, "icon_jjdj"}};
    LayoutPiece root = P(kForm, "hufu_goumai", 0, 0, 480, 250);
    // Sixteen names at five per row take four rows. The widest row ends at 5 + 4 * 90 + 85 = 450
    // of 480, and the top one at 5 + 3 * 45 + 40 = 180 of 250.
    root.kids = Grid(names, 5, 5, 5, 85.f, 40.f);
    return root;
}

// A dialog with its own place on the screen: 400 x 300 at 280, 170 is centred in 960 x 640.
// LostHint and BookUse use the same rectangle.
LayoutPiece CloseHint()
{
    Names names = {{kStaticText, "static_txt5"},   {kProgress, "currency_frame_load1"}, {kStaticText, "static_txt_wzxx"},
                   {kStaticText, "static_txt_1"},  {kStaticText, "static_txt_2"},       {kStaticText, "static_txt_3"},
                   {kStaticText, "static_txt_4"},  {kButton, "mounts_btn_jxjj_u1"},     {kButton, "mounts_btn_shzs_u1"}};
    LayoutPiece root = P(kForm, "hufu_tishi", 280, 170, 400, 300);
    // Nine names make three rows of three, the widest ending at 10 + 2 * 125 + 120 = 380 of 400.
    root.kids = Grid(names, 10, 10, 3, 120.f, 40.f);
    return root;
}

LayoutPiece LostHint()
{
    LayoutPiece root = P(kForm, "hufu_tips", 280, 170, 400, 300);
    root.kids = {P(kButton, "currency_btn_close_u21", 350, 250, 40, 40), P(kStaticText, "static_txt2", 20, 200, 300, 30),
                 P(kStaticText, "static_txt1", 20, 150, 300, 30), P(kStaticText, "static_txt3", 20, 100, 300, 30)};
    return root;
}

LayoutPiece BookUse()
{
    LayoutPiece root = P(kForm, "hufu_bookues", 280, 170, 400, 300);
    root.kids = {P(kButton, "currency_btn_close_u21", 350, 250, 40, 40), P(kButton, "currency_btn411", 20, 20, 120, 40),
                 P(kButton, "currency_btn412", 200, 20, 120, 40), P(kStaticText, "static_txt1", 20, 200, 300, 30),
                 P(kIcon, "icon1", 20, 100, 60, 60)};
    return root;
}

LayoutPiece BookStudy()
{
    // Here "form1" is written as an icon, while in Appraisal and the views the same name is a
    // form.
    Names names = {{kIcon, "form1"},           {kStaticText, "static_txt2"}, {kStaticText, "static_txt3"},
                   {kStaticText, "static_txt4"}, {kStaticText, "static_txt5"}, {kStaticText, "static_txt6"},
                   {kButton, "currency_btn_close_u21"}, {kButton, "currency_btn411"}};
    for (int i = 1; i <= 6; ++i) {
        names.push_back({kStaticImage, "hufu_lock" + std::to_string(i)});
        names.push_back({kIcon, "icon" + std::to_string(i)});
    }
    LayoutPiece root = P(kForm, "hufu_bookxuexi", 200, 100, 560, 400);
    // The eight names above and six pairs of lock and icon make twenty, so four rows of up to six,
    // ending at x = 515 of 560.
    root.kids = Grid(names, 10, 10, 6, 80.f, 40.f);
    return root;
}

// Its "form1" is 540 x 320, the size View gives the root of the three inner views.
LayoutPiece Appraisal()
{
    LayoutPiece root = P(kForm, "hufu_jianding", 200, 100, 560, 400);
    root.kids = {P(kButton, "currency_btn_close_d21", 510, 350, 40, 40), P(kStaticText, "static_txt1", 20, 350, 300, 30),
                 P(kForm, "form1", 10, 10, 540, 320)};
    return root;
}

// Shared by the three views, which differ just in name and widgets. Four cells per row end at x =
// 500 of 540; the longest list, nine names, takes three rows and ends at y = 135 of 320.
LayoutPiece View(const std::string& name, const Names& names)
{
    LayoutPiece root = P(kForm, name, 0, 0, 540, 320);
    root.kids = Grid(names, 5, 5, 4, 120.f, 40.f);
    return root;
}

// The wedding list page is the marriage panels' own.
LayoutPiece FeastList() { return MarriageFeastListTree(); }

// The table is built once, on the first call, and holds functions rather than trees, so a tree
// exists only while it is being saved. The views sit in lambdas because View takes arguments and
// an entry takes none.
const std::map<std::string, std::function<LayoutPiece()> >& Writers()
{
    static const std::map<std::string, std::function<LayoutPiece()> > writers = {
        {"wedding.ui", Frame},
        {"hufu_main.ui", Page},
        {"hufu_shangcheng.ui", ShopPage},
        {"hufu_qianghua.ui", StageUp},
        {"hufu_goumai.ui", Buy},
        {"hufu_tishi.ui", CloseHint},
        {"hufu_tips.ui", LostHint},
        {"hufu_bookues.ui", BookUse},
        {"hufu_bookxuexi.ui", BookStudy},
        {"hufu_jianding.ui", Appraisal},
        {"hufu_jianding_chongjian.ui",
         [] {
             return View("hufu_jianding_chongjian",
                         {{kForm, "form1"}, {kStaticText, "static_txt1"}, {kStaticText, "static_txt2"},
                          {kStaticText, "static_txt3"}, {kStaticText, "static_txt4"}, {kButton, "currency_btn411"}});
         }},
        {"hufu_jianding_chongjian1.ui",
         [] {
             return View("hufu_jianding_chongjian1",
                         {{kStaticText, "static_txt2"}, {kStaticText, "static_txt3"}, {kStaticText, "static_txt4"},
                          {kForm, "form2"}, {kStaticText, "static_txt5"}, {kStaticText, "static_txt6"},
                          {kForm, "form3"}, {kButton, "currency_btn211"}, {kButton, "currency_btn212"}});
         }},
        {"hufu_jianding_chongjian2.ui",
         [] {
             return View("hufu_jianding_chongjian2",
                         {{kForm, "form1"}, {kStaticText, "static_txt1"}, {kStaticText, "static_txt2"},
                          {kStaticText, "static_txt3"}, {kButton, "currency_btn412"}});
         }},
        {"feastlist.ui", FeastList},
    };
    return writers;
}

} // namespace

// Names come in the map's sorted order, "feastlist.ui" first and "wedding.ui" last, not in the
// order of the table's text.
std::vector<std::string> AmuletLayoutFiles()
{
    std::vector<std::string> files;
    for (const auto& w : Writers())
        files.push_back(w.first);
    return files;
}

bool SaveAmuletLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts,
                      const std::string& resolution)
{
    auto it = Writers().find(file);
    // An unknown name returns before anything is built or written.
    if (it == Writers().end())
        return false;
    return WriteLayoutTree(it->second(), cuts).Save(root + "/ui/" + resolution + "/" + file);
}

// Saved apart from the table, so AmuletLayoutFiles does not list this cell and WriteAmuletAssets
// does not write it. The icon leaves a margin of 2 on each side: 2 + 56 + 2 = 60.
bool SaveAmuletGridCell(const std::string& root, const std::string& resolution)
{
    LayoutPiece cell = P(kForm, "zone_pass_grid", 0, 0, 60, 60, {P(kIcon, "icon_tb", 2, 2, 56, 56)});
    return WriteLayoutTree(cell, LayoutCuts()).Save(root + "/ui/" + resolution + "/zone_pass_grid.ui");
}

std::vector<std::string> AmuletSheetFrames()
{
    // P gives its progress bars "currency_frame_load.png", so that name has to stay in this list.
    std::vector<std::string> frames = {"currency_icon_emptystar.png", "currency_icon_fullstar.png",
                                       "currency_frame_load.png"};
    for (int i = 0; i <= 7; ++i) {
        frames.push_back("hufu_name_" + std::to_string(i) + ".png");
        frames.push_back("currency_level_" + std::to_string(i) + ".png");
    }
    // The skill-book pictures: the books 9269-9285.
    for (int book = 9269; book <= 9285; ++book)
        frames.push_back("skill_50_" + std::to_string(book) + ".png");
    return frames;
}

bool WriteAmuletSheet(const std::string& root)
{
    // The list has 3 + 16 + 17 = 36 names. Sixteen cells of 32 fill a width of 512, so they need
    // three rows, 96 of the image's 128 pixels; more than 64 names would need a taller image.
    const std::vector<SheetFrame> frames = FrameStrip(AmuletSheetFrames(), 32, 32, 512);
    // The plist refers to the image by name and is written only once the image has been saved.
    return SaveBytes(root + "/ui/hufu.pvr", TinyImage(512, 128)) &&
           SaveText(root + "/ui/hufu.plist", SheetPlist("hufu.pvr", frames));
}

// Files saved before a failure stay on disk.
bool WriteAmuletAssets(const std::string& root)
{
    for (const std::string& file : AmuletLayoutFiles())
        if (!SaveAmuletLayout(root, file))
            return false;
    return WriteAmuletSheet(root);
}

} // namespace uiw
