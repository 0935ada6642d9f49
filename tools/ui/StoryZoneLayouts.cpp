/*
 * Builds the story zone's window, its list cells and its quit prompts as widget trees, and writes
 * them with their picture sheets. A catalogue maps each file name to the function that builds its
 * tree; listing and saving both go through it, so a layout added there is picked up by both.
 * Saving everything runs through the catalogue first, then the reward cards and the seven-warrior
 * assets, and the zone's own sheets last. Container and icon files that other windows share are
 * kept when already present.
 */
#include "ui/StoryZoneLayouts.h"

#include <fstream>
#include <functional>
#include <map>

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/SevenWarriorLayouts.h"
#include "ui/ZoneCardLayouts.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Everything except plain texts and pictures is enabled. Children are handed over as a list, so a
// nested form can be written in one expression; their positions count from this piece.
LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h,
              std::vector<LayoutPiece> kids = {})
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    p.kids = std::move(kids);
    return p;
}

LayoutPiece Text(const std::string& name, float x, float y, float w = 120, float h = 20)
{
    return P(kStaticText, name, x, y, w, h);
}

LayoutPiece Window()
{
    // Three pairs of texts, each 60 wide and 65 apart, from x 10 to 395.
    LayoutPiece rewards = P(kForm, "form_mrjl", 20, 20, 860, 100,
                            {Text("static_txt_mrjl", 10, 76), Text("static_txt_jymc", 10, 50, 60),
                             Text("static_txt_jysl", 75, 50, 60), Text("static_txt_zqmc", 140, 50, 60),
                             Text("static_txt_zqsl", 205, 50, 60), Text("static_txt_tbmc", 270, 50, 60),
                             Text("static_txt_tbsl", 335, 50, 60)});
    LayoutPiece explain = P(kForm, "form_fbjs", 20, 130, 440, 190,
                            {Text("static_txt_fbjsbt", 10, 166), Text("static_txt_fbjs", 10, 136, 420),
                             Text("static_txt_gdjlbt", 10, 106), Text("static_txt_gdjl", 140, 106),
                             Text("static_txt_gdjl2", 270, 106), Text("static_txt_sjjlbt", 10, 76),
                             Text("static_txt_sjjl", 10, 46, 420), Text("static_txt_sjjl2", 10, 16, 420)});
    // Several widgets here overlap: "currency_btn213" spans 220 to 330 on the same line where
    // "currency_btn211" ends at 260 and "currency_btn212" starts at 280.
    LayoutPiece state = P(kForm, "form_jbjl", 470, 130, 410, 190,
                          {Text("static_txt_fbmc", 10, 166, 200), Text("static_txt_vipts", 220, 166, 180),
                           P(kIcon, "icon1", 10, 90, 60, 60), Text("static_txt222", 80, 110, 200),
                           Text("static_txt_csyw", 10, 60, 200), P(kStaticImage, "currency_frame_93", 220, 50, 40, 40),
                           Text("static_txt_vipgn", 10, 40, 200), P(kButton, "currency_btn213", 220, 10, 110, 36),
                           P(kStaticImage, "currency_frame_92", 340, 50, 40, 40), Text("static_txt_wkq", 10, 20, 200),
                           P(kStaticImage, "currency_frame_91", 340, 10, 40, 40),
                           P(kButton, "currency_btn211", 150, 10, 110, 36),
                           P(kButton, "currency_btn212", 280, 10, 110, 36)});
    // The three inner forms are complete before the root's list is filled, since the list copies
    // them. The scroll area of 865 x 198 holds exactly five title cells of 173 x 198. The form
    // "auto_form" is left empty here and has the 300 x 40 size of the separate layout with the
    // same name.
    LayoutPiece root = P(kForm, "zone_new", 30, 40, 900, 560);
    root.kids = {P(kButton, "currency_btn_close_d1", 850, 520, 40, 40),
                 P(kButton, "currency_btn_bangzhu_d1", 800, 520, 40, 40),
                 Text("static_txt_baioti", 380, 530, 140),
                 P(kScroll, "flip_area_list", 17, 326, 865, 198),
                 P(kStaticImage, "currency_icon_left11", 2, 410, 14, 24),
                 P(kStaticImage, "currency_icon_right11", 884, 410, 14, 24),
                 rewards,
                 explain,
                 state,
                 Text("static_txt223", 470, 100, 300),
                 P(kButton, "currency_btn214", 780, 96, 110, 30),
                 P(kForm, "auto_form", 470, 60, 300, 40),
                 P(kButton, "currency_btn_banner4_u1", 780, 60, 110, 30)};
    return root;
}

LayoutPiece Title()
{
    LayoutPiece root = P(kForm, "zone_list_new", 0, 0, 173, 198);
    // The texts "static_txt_cs" and "static_txt_vipcs" take the same rectangle, so they print over
    // each other unless one is hidden or empty.
    root.kids = {P(kStaticImage, "currency_grid_mask1", 10, 40, 153, 120), Text("static_txt_mc", 10, 170, 153),
                 Text("static_txt_sj", 10, 20, 153),  Text("static_txt_cs", 10, 2, 153),
                 Text("static_txt_vipcs", 10, 2, 153), P(kStaticImage, "currency_icon_fullstar1", 40, 140, 24, 24),
                 P(kStaticImage, "currency_icon_fullstar2", 75, 140, 24, 24),
                 P(kStaticImage, "currency_icon_fullstar3", 110, 140, 24, 24)};
    return root;
}

LayoutPiece AutoForm()
{
    // Same name and size as the empty form in the main window; resize both together.
    LayoutPiece root = P(kForm, "auto_form", 0, 0, 300, 40);
    LayoutPiece bar = P(kProgress, "currency_frame_load1", 0, 22, 180, 14);
    bar.image = "currency_frame_load1.png";
    root.kids = {Text("static_txt2", 0, 2, 80), Text("static_txt1", 90, 2, 90), bar,
                 P(kButton, "currency_btn411", 190, 2, 110, 36)};
    return root;
}

LayoutPiece PassCell()
{
    LayoutPiece root = P(kForm, "zone_pass_grid", 0, 0, 60, 60);
    // The text lies over the icon's lower right quarter, from x 30 to the edge at 60.
    root.kids = {P(kIcon, "icon_tb", 0, 0, 60, 60), Text("static_txt_11", 30, 0, 30, 18)};
    return root;
}

LayoutPiece QuitButton()
{
    LayoutPiece root = P(kForm, "zone_main_quit", 860, 420, 90, 50);
    // The margin of 5 on each side makes up the form's 90 x 50 around a button of 80 x 40.
    root.kids = {P(kButton, "currency_btn_carmine_u1", 5, 5, 80, 40)};
    return root;
}

LayoutPiece QuitBox()
{
    LayoutPiece root = P(kForm, "zone_quit", 330, 220, 300, 200);
    root.kids = {Text("static_txt_xx", 40, 100, 220, 60), P(kButton, "currency_btn_banner2_d1", 30, 20, 110, 40),
                 P(kButton, "currency_btn_banner2_d2", 160, 20, 110, 40)};
    return root;
}

// The map is built on first use and lives until the program ends, so the returned reference stays
// valid. It holds functions rather than trees: every save builds a new tree, and cuts made for one
// save cannot carry over to the next.
const std::map<std::string, std::function<LayoutPiece()>>& Catalogue()
{
    static const std::map<std::string, std::function<LayoutPiece()>> layouts = {
        {kStoryZoneLayout, Window},
        {kStoryZoneTitleLayout, Title},
        {kStoryZoneAutoLayout, AutoForm},
        {kStoryZonePassLayout, PassCell},
        {kStoryZoneRowsLayout, [] { return P(kForm, "itemsbar", 0, 0, 10, 10); }},
        {kStoryZoneQuitLayout, QuitButton},
        {kStoryZoneQuitBoxLayout, QuitBox},
    };
    return layouts;
}

} // namespace

std::vector<std::string> StoryZoneLayoutFiles()
{
    // Names come out in the map's sorted order, not in the order the catalogue lists them.
    std::vector<std::string> files;
    for (const auto& entry : Catalogue())
        files.push_back(entry.first);
    return files;
}

bool SaveStoryZoneLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts)
{
    // A name the catalogue does not hold gives false and writes nothing. `file` is the bare file
    // name, as the folder is added here.
    const auto it = Catalogue().find(file);
    return it != Catalogue().end() && WriteLayoutTree(it->second(), cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveStoryZoneSheets(const std::string& root)
{
    std::vector<SheetFrame> frames;
    for (int i = 1; i <= 12; ++i) {
        SheetFrame f;
        f.name = "zone_frame_" + std::to_string(i) + ".png";
        // Names count from 1 but places from 0: frame 1 starts at 0 and frame 12 at 176, ending at
        // 192.
        f.x = (i - 1) * 16;
        f.w = f.h = 16;
        frames.push_back(f);
    }
    // The reward cards' frames share the sheet.
    const char* const cards[] = {"zone_icon_bg_u.png", "zone_icon_bg_d.png", "currency_frame_load.png"};
    for (int i = 0; i < 3; ++i) {
        SheetFrame f;
        f.name = cards[i];
        // The cards start where the twelve small frames end. The third covers 272 to 312, which is
        // why the picture below is 312 wide, and 40 high for the tallest frames. Another frame
        // needs a wider picture.
        f.x = 192 + i * 40;
        f.w = f.h = 40;
        frames.push_back(f);
    }
    // The reward icons' three drawing layers; sheets another window brought stay.
    for (const char* sheet : {"/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        if (!std::ifstream(root + sheet).good() && !SaveBytes(root + sheet, TinyImage(64, 64)))
            return false;
    // Each step runs only if the one before succeeded, so the frame list "zone.plist" is not
    // written when its picture could not be saved.
    return SaveItemBoxGridSheet(root) && SaveBytes(root + "/ui/zone.pvr", TinyImage(312, 40)) &&
           SaveText(root + "/ui/zone.plist", SheetPlist("zone.pvr", frames)) &&
           ExtendSheet(root + "/ui/currency2.plist", "currency2.pvr",
                       FrameStrip({"currency_warning.png", "currency_frame_load1.png"}, 40, 40), 80, 40);
}

bool SaveStoryZoneAssets(const std::string& root)
{
    // Layouts other than the shared container are written again on every call, without cuts, so a
    // layout saved earlier with cuts has to be saved after this call to keep them.
    for (const std::string& file : StoryZoneLayoutFiles()) {
        // The lists' shared container another window brought stays as it is.
        if (file == kStoryZoneRowsLayout && std::ifstream(root + "/ui/960X640/" + file).good())
            continue;
        if (!SaveStoryZoneLayout(root, file))
            return false;
    }
    // The zone's reward cards and clocks, and the seven-warrior window, go with it.
    for (const std::string& file : ZoneCardLayoutFiles())
        if (!SaveZoneCardLayout(root, file))
            return false;
    // The sheets come last and skip the icon pictures that are already there, so those an earlier
    // step brought are kept.
    return SaveSevenWarriorAssets(root) && SaveStoryZoneSheets(root);
}

} // namespace uiw
