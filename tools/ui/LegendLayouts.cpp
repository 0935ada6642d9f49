#include "ui/LegendLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

// ---- the legend-weapon window and its star array page ----

namespace {

LayoutPiece StarPiece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kCheckbox);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

std::string N(int i) { return std::to_string(i); }

} // namespace

LayoutPiece LegendWeaponTree()
{
    LayoutPiece root = MakePiece(kForm, kLegendWeaponForm, 0, 0, 960, 640, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u1", 910, 590, 44, 44));
    root.kids.push_back(StarPiece(kButton, "currency_btn_bangzhu_d1", 860, 590, 44, 44));
    root.kids.push_back(StarPiece(kStaticText, "static_txt_biaoti", 380, 600, 200, 28));
    // Boxes and their pages in the same order: the tab pairs them by position.
    LayoutPiece tab = StarPiece(kTab, "lable_party", 0, 0, 960, 580);
    tab.kids.push_back(StarPiece(kCheckbox, "star", 20, 530, 120, 40));
    tab.kids.push_back(StarPiece(kCheckbox, "cloak", 150, 530, 120, 40));
    tab.kids.push_back(StarPiece(kCheckbox, "hiddenweapon", 280, 530, 120, 40));
    tab.kids.push_back(StarPiece(kForm, "star_form", 0, 0, 960, 520));
    tab.kids.push_back(StarPiece(kForm, "cloak_form", 0, 0, 960, 520));
    tab.kids.push_back(StarPiece(kForm, "hiddenweapon_form", 0, 0, 960, 520));
    root.kids.push_back(tab);
    return root;
}

LayoutPiece StarWarningTree()
{
    LayoutPiece root = MakePiece(kForm, kStarWarningForm, 280, 200, 400, 240, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 360, 200, 36, 36));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, 170.f - 50.f * i, 360, 40));
    return root;
}

LayoutPiece StarMainTree()
{
    LayoutPiece root = MakePiece(kForm, "star_main", 0, 0, 960, 520, true);
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kForm, "star_form" + N(i), 320.f * (i - 1), 0, 320, 520));
    return root;
}

LayoutPiece StarFormNoneTree()
{
    LayoutPiece root = MakePiece(kForm, "star_none", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 300, 280, 60));
    root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_d1", 90, 60, 140, 44));
    return root;
}

LayoutPiece StarForm1Tree()
{
    LayoutPiece root = MakePiece(kForm, "star_page1", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kForm, "star_turn_form", 20, 200, 280, 280));
    for (int g = 1; g <= 6; ++g) {
        const float x = 10.f + 50.f * (g - 1);
        root.kids.push_back(StarPiece(kStaticImage, "star_icon_lock" + N(g), x, 140, 40, 40));
        root.kids.push_back(StarPiece(kIcon, "icon" + N(g), x, 140, 40, 40));
    }
    for (int i = 1; i <= 9; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 10, 130.f - 13.f * i, 300, 12));
    root.kids.push_back(StarPiece(kButton, "currency_btn_warning_u1", 270, 480, 36, 36));
    root.kids.push_back(StarPiece(kButton, "currency_btn_left_u1", 10, 300, 36, 36));
    root.kids.push_back(StarPiece(kButton, "currency_btn_right_u1", 274, 300, 36, 36));
    return root;
}

LayoutPiece StarForm2Tree()
{
    LayoutPiece root = MakePiece(kForm, "star_page2", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticText, "title_txt1", 20, 490, 280, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt", 20, 460, 280, 24));
    root.kids.push_back(StarPiece(kStaticText, "title_txt2", 20, 430, 280, 24));
    for (int i = 1; i <= 7; ++i) {
        const float y = 400.f - 30.f * i;
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, y, 180, 24));
        root.kids.push_back(StarPiece(kStaticText, "addstatic_txt" + N(i), 210, y, 90, 24));
    }
    root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_u1", 90, 20, 140, 44));
    root.kids.push_back(StarPiece(kStaticImage, "star_print_11", 20, 80, 60, 60));
    root.kids.push_back(StarPiece(kStaticImage, "currency_level_01", 90, 80, 30, 30));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticImage, "currency_icon_emptystar" + N(i), 130.f + 30.f * i, 80, 24, 24));
    for (int d = 1; d <= 6; ++d)
        root.kids.push_back(StarPiece(kStaticImage, "currency_no_1_0" + N(d), 100.f + 20.f * d, 150, 18, 24));
    return root;
}

LayoutPiece StarForm3Tree()
{
    LayoutPiece root = MakePiece(kForm, "star_page3", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kForm, "star_turn_form2", 20, 200, 280, 280));
    root.kids.push_back(StarPiece(kStaticImage, "star_print_11", 20, 140, 60, 60));
    root.kids.push_back(StarPiece(kStaticImage, "currency_level_01", 90, 140, 30, 30));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticImage, "currency_icon_emptystar" + N(i), 130.f + 30.f * i, 140, 24, 24));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, 120.f - 30.f * i, 280, 24));
    return root;
}

LayoutPiece StarTurnTree()
{
    LayoutPiece root = MakePiece(kForm, "star_turn", 0, 0, 280, 280, true);
    root.kids.push_back(StarPiece(kStaticImage, "star_icon_close7", 110, 110, 60, 60));
    root.kids.push_back(StarPiece(kIcon, "icon7", 110, 110, 60, 60));
    for (int g = 1; g <= 6; ++g) {
        const float x = g <= 3 ? 20.f + 80.f * (g - 1) : 20.f + 80.f * (g - 4);
        const float y = g <= 3 ? 200.f : 20.f;
        root.kids.push_back(StarPiece(kStaticImage, "star_icon_close2" + N(g), x, y, 60, 60));
        root.kids.push_back(StarPiece(kIcon, "icon" + N(g), x, y, 60, 60));
    }
    return root;
}

LayoutPiece StarWeaponTree()
{
    LayoutPiece root = MakePiece(kForm, "star_weapon", 90, 90, 100, 100, true);
    root.kids.push_back(StarPiece(kIcon, "weapon_icon", 0, 0, 100, 100));
    return root;
}

LayoutPiece StarBreakTree()
{
    LayoutPiece root = MakePiece(kForm, "star_qianghua", 0, 0, 320, 520, true);
    root.kids.push_back(StarPiece(kStaticText, "static_txt2", 20, 480, 280, 24));
    for (int i = 3; i <= 9; ++i) {
        const float y = 450.f - 30.f * (i - 3);
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20, y, 180, 24));
        root.kids.push_back(StarPiece(kStaticText, "addstatic_txt" + N(i), 230, y, 70, 24));
        root.kids.push_back(StarPiece(kStaticImage, "currency_icon_plus" + N(i), 205, y, 20, 20));
    }
    LayoutPiece bar = StarPiece(kProgress, "currency_frame_load1", 20, 200, 280, 20);
    bar.image = "star_icon_open2.png";
    root.kids.push_back(bar);
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 170, 280, 24));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_u" + N(i), 10.f + 102.f * (i - 1), 20, 96, 44));
    return root;
}

LayoutPiece StarGridTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "star_gridtips", 180, 40, 600, 560, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 560, 520, 36, 36));
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 520, 260, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt2", 300, 520, 200, 24));
    root.kids.push_back(StarPiece(kScroll, "flip_area1", 20, 20, 560, 480));
    return root;
}

LayoutPiece StarGridRowTree()
{
    LayoutPiece root = MakePiece(kForm, "star_gridtips_flip", 0, 0, 560, 120, true);
    root.kids.push_back(StarPiece(kStaticImage, "currency_grid_min2", 10, 30, 60, 60));
    for (int i = 1; i <= 8; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 80.f + 120.f * ((i - 1) / 4), 96.f - 24.f * ((i - 1) % 4), 110, 20));
    root.kids.push_back(StarPiece(kButton, "currency_btn801", 450, 40, 100, 40));
    return root;
}

LayoutPiece StarBlessTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "hufu_tishi", 280, 180, 400, 280, true);
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt_" + N(i), 20, 250.f - 28.f * i, 360, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt_wzxx", 20, 110, 360, 24));
    root.kids.push_back(StarPiece(kStaticText, "static_txt5", 20, 80, 360, 24));
    LayoutPiece bar = StarPiece(kProgress, "currency_frame_load1", 20, 60, 360, 16);
    bar.image = "star_icon_open2.png";
    root.kids.push_back(bar);
    root.kids.push_back(StarPiece(kButton, "mounts_btn_jxjj_u1", 40, 10, 140, 40));
    root.kids.push_back(StarPiece(kButton, "mounts_btn_shzs_u1", 220, 10, 140, 40));
    return root;
}

LayoutPiece HiddenBlessTipsTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon_cancletip", 280, 180, 400, 300, true);
    root.kids.push_back(StarPiece(kStaticText, "static_txt_wzxx", 20, 270, 360, 24));
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt_" + N(i), 20, 250.f - 26.f * i, 360, 22));
    root.kids.push_back(StarPiece(kStaticText, "static_txt1", 20, 70, 360, 22));
    LayoutPiece bar = StarPiece(kProgress, "currency_frame_load1", 20, 56, 360, 12);
    bar.image = "star_icon_open2.png";
    root.kids.push_back(bar);
    root.kids.push_back(StarPiece(kButton, "horseweapon_btn_going", 40, 10, 140, 40));
    root.kids.push_back(StarPiece(kButton, "horseweapon_btn_cancle", 220, 10, 140, 40));
    return root;
}

LayoutPiece StarCombineTree()
{
    LayoutPiece root = MakePiece(kForm, "crystalball", 240, 140, 480, 360, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 440, 320, 36, 36));
    root.kids.push_back(StarPiece(kButton, "currency_btn_banner4_u1", 170, 20, 140, 44));
    root.kids.push_back(StarPiece(kIcon, "icon1", 60, 200, 60, 60));
    root.kids.push_back(StarPiece(kIcon, "icon2", 360, 200, 60, 60));
    for (int i = 1; i <= 7; ++i)
        root.kids.push_back(StarPiece(kStaticText, "static_txt" + N(i), 20.f + 220.f * ((i - 1) % 2), 170.f - 20.f * ((i - 1) / 2), 200, 18));
    return root;
}

LayoutPiece StarStoneListTree()
{
    LayoutPiece root = MakePiece(kForm, "crystalball_list", 200, 100, 320, 400, true);
    root.kids.push_back(StarPiece(kButton, "currency_btn_close_u21", 280, 360, 36, 36));
    root.kids.push_back(StarPiece(kScroll, "flip_area1", 10, 30, 300, 320));
    root.kids.push_back(StarPiece(kStaticImage, "currency_icon_up1", 150, 352, 20, 10));
    root.kids.push_back(StarPiece(kStaticImage, "currency_icon_d1", 150, 18, 20, 10));
    return root;
}

LayoutPiece StarItemsBarTree() { return MakePiece(kForm, "itemsbar", 0, 0, 560, 720, true); }

std::vector<std::string> StarSheetFrames()
{
    std::vector<std::string> names = {"cloak_print_1.png", "star_icon_open.png", "star_icon_open2.png",
                                      "currency_icon_fullstar.png", "currency_icon_emptystar.png"};
    for (int i = 0; i <= 9; ++i) {
        names.push_back("star_print_" + N(i) + ".png");
        names.push_back("currency_level_" + N(i) + ".png");
        names.push_back("currency_no_1_" + N(i) + ".png");
    }
    return names;
}

std::vector<std::string> AnqiSheetFrames()
{
    std::vector<std::string> names;
    for (int i = 1; i <= 7; ++i) {
        names.push_back("anqi_" + N(i) + ".png");
        names.push_back("anqi_name_" + N(i) + ".png");
    }
    return names;
}

namespace {

bool SaveSheet(const std::string& root, const std::string& name, const std::vector<std::string>& frames)
{
    const int side = 8;
    const int width = side * static_cast<int>(frames.size());
    return SaveBytes(root + "/ui/" + name + ".pvr", TinyImage(static_cast<uint32_t>(width), side)) &&
           SaveText(root + "/ui/" + name + ".plist", SheetPlist(name + ".pvr", FrameStrip(frames, side, side)));
}

} // namespace

bool SaveStarArrayAssets(const std::string& root, const StarLayoutCuts& cuts, bool sheets)
{
    const struct {
        const char* file;
        LayoutPiece (*tree)();
    } kLayouts[] = {{"legendweapon.ui", &LegendWeaponTree}, {"star_warning.ui", &StarWarningTree},
                    {"star_main.ui", &StarMainTree},        {"star_form2_none.ui", &StarFormNoneTree},
                    {"star_form1.ui", &StarForm1Tree},      {"star_form2.ui", &StarForm2Tree},
                    {"star_form3.ui", &StarForm3Tree},      {"star_turn_form.ui", &StarTurnTree},
                    {"star_weapon.ui", &StarWeaponTree},    {"star_qianghua.ui", &StarBreakTree},
                    {"star_gridtips.ui", &StarGridTipsTree}, {"star_gridtips_flip.ui", &StarGridRowTree},
                    {"hufu_tishi.ui", &StarBlessTipsTree},  {"horseweapon_cancletip.ui", &HiddenBlessTipsTree},
                    {"crystalball.ui", &StarCombineTree},   {"crystalball_list.ui", &StarStoneListTree}};
    const std::string ui = root + "/ui/960X640/";
    for (const auto& layout : kLayouts) {
        bool skip = false;
        for (const std::string& m : cuts.missing)
            skip = skip || m == layout.file;
        if (skip)
            continue;
        LayoutCuts cut;
        for (const auto& c : cuts.cuts)
            if (c.first == layout.file)
                cut = c.second;
        if (!WriteLayoutTree(layout.tree(), cut).Save(ui + layout.file))
            return false;
    }
    if (cuts.itemsBar && !WriteLayoutTree(StarItemsBarTree(), LayoutCuts()).Save(ui + "itemsbar.ui"))
        return false;
    return !sheets || (SaveSheet(root, "star", StarSheetFrames()) && SaveSheet(root, "anqi", AnqiSheetFrames()) &&
                       SaveBytes(root + "/ui/anqi.pvr.ccz", TinyImage(8, 8)));
}

} // namespace uiw
