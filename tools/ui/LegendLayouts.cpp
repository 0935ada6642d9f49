#include "ui/LegendLayouts.h"

#include <map>

#include "ui/ImageFixture.h"

namespace uiw {

// Cloak, bow and hidden-weapon skill panels

namespace cloakbow {

LayoutPiece W(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kScroll || kind == kForm);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

LayoutPiece Root(const std::string& name, float w, float h)
{
    return MakePiece(kForm, name, 0, 0, w, h, true);
}

void Add(LayoutPiece& root, uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    root.kids.push_back(W(kind, name, x, y, w, h));
}

// n widgets named prefix + 1 … prefix + n, in a column from (x, y) down.
void Column(LayoutPiece& root, uint8_t kind, const std::string& prefix, int from, int to, float x, float y,
            float w = 120, float h = 22)
{
    for (int i = from; i <= to; ++i)
        Add(root, kind, prefix + std::to_string(i), x, y - (i - from) * (h + 2), w, h);
}

// The bars draw a frame of the HUD's own sheet, which is in the cache before any panel.
const char* const kBarFrame = "mainUI_jindutiao_exp.png";

LayoutPiece Bar(const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = W(kProgress, name, x, y, w, h);
    p.image = kBarFrame;
    return p;
}

std::string Design(const std::string& root, const std::string& layout)
{
    return root + "/ui/960X640/" + layout.substr(3);
}

} // namespace cloakbow

LayoutPiece CloakPageTree()
{
    LayoutPiece root = cloakbow::Root("star_main", 860, 520);
    cloakbow::Add(root, kForm, "star_form1", 0, 0, 280, 520);
    cloakbow::Add(root, kForm, "star_form2", 290, 0, 280, 520);
    cloakbow::Add(root, kForm, "star_form3", 580, 0, 280, 520);
    return root;
}

LayoutPiece CloakLeftTree()
{
    LayoutPiece root = cloakbow::Root("star_form1", 280, 520);
    cloakbow::Add(root, kStaticImage, "star_shadow_xingzhen1", 20, 200, 240, 300);
    cloakbow::Add(root, kForm, "star_turn_form", 50, 220, 180, 256);
    cloakbow::Add(root, kButton, "currency_btn_warning_u1", 230, 470, 36, 36);
    cloakbow::Add(root, kButton, "currency_btn_left_u1", 10, 300, 30, 40);
    cloakbow::Add(root, kButton, "currency_btn_right_u1", 240, 300, 30, 40);
    cloakbow::Column(root, kStaticText, "static_txt", 1, 3, 20, 190, 240, 20);
    for (int i = 1; i <= 6; ++i) {
        const float x = 20.f + ((i - 1) % 3) * 84.f, y = 20.f + ((i - 1) / 3) * 64.f;
        const std::string n = std::to_string(i);
        cloakbow::Add(root, kIcon, "icon" + n, x, y, 60, 60);
        cloakbow::Add(root, kStaticImage, "star_icon_lock" + n, x + 20, y + 20, 20, 20);
        cloakbow::Add(root, kStaticText, "static_txt" + std::to_string(i + 3), x, y - 14, 60, 14);
    }
    return root;
}

LayoutPiece CloakWeaponTree()
{
    LayoutPiece root = cloakbow::Root("star_weapon", 180, 256);
    cloakbow::Add(root, kIcon, "weapon_icon", 0, 0, 180, 256);
    return root;
}

LayoutPiece CloakMidTree()
{
    LayoutPiece root = cloakbow::Root("star_form2", 280, 520);
    cloakbow::Add(root, kStaticText, "title_txt1", 20, 490, 240, 24);
    cloakbow::Add(root, kStaticText, "static_txt", 20, 460, 120, 24);
    cloakbow::Add(root, kStaticText, "title_txt2", 20, 250, 240, 24);
    cloakbow::Add(root, kButton, "currency_btn_banner4_u1", 70, 10, 140, 44);
    cloakbow::Add(root, kStaticImage, "star_print_11", 90, 380, 100, 80);
    cloakbow::Add(root, kStaticImage, "currency_level_01", 200, 420, 40, 40);
    for (int i = 1; i <= 3; ++i)
        cloakbow::Add(root, kStaticImage, "currency_icon_emptystar" + std::to_string(i), 80 + i * 30.f, 350, 24, 24);
    for (int d = 1; d <= 6; ++d)
        cloakbow::Add(root, kStaticImage, "currency_no_1_0" + std::to_string(d), 130 + d * 20.f, 460, 18, 24);
    cloakbow::Column(root, kStaticText, "static_txt", 1, 7, 20, 220, 140, 20);
    cloakbow::Column(root, kStaticText, "addstatic_txt", 1, 7, 170, 220, 90, 20);
    return root;
}

LayoutPiece CloakRightTree()
{
    LayoutPiece root = cloakbow::Root("star_form3", 280, 520);
    cloakbow::Add(root, kStaticImage, "star_shadow_xingzhen1", 20, 200, 240, 300);
    cloakbow::Add(root, kForm, "star_turn_form2", 50, 220, 180, 256);
    cloakbow::Column(root, kStaticText, "static_txt", 1, 3, 20, 190, 240, 22);
    cloakbow::Add(root, kStaticImage, "star_print_11", 90, 100, 100, 60);
    cloakbow::Add(root, kStaticImage, "currency_level_01", 200, 120, 40, 40);
    for (int i = 1; i <= 3; ++i)
        cloakbow::Add(root, kStaticImage, "currency_icon_emptystar" + std::to_string(i), 80 + i * 30.f, 70, 24, 24);
    return root;
}

LayoutPiece CloakNoneTree()
{
    LayoutPiece root = cloakbow::Root("star_form2_none", 280, 520);
    cloakbow::Add(root, kStaticText, "static_txt1", 20, 300, 240, 60);
    cloakbow::Add(root, kButton, "currency_btn_banner4_d1", 70, 100, 140, 44);
    return root;
}

LayoutPiece CloakWarningTree()
{
    LayoutPiece root = cloakbow::Root("star_warning", 400, 260);
    root.c.x = 280, root.c.y = 190;
    cloakbow::Add(root, kButton, "currency_btn_close_u21", 360, 220, 36, 36);
    cloakbow::Column(root, kStaticText, "static_txt", 1, 3, 20, 180, 360, 40);
    return root;
}

LayoutPiece CloakGridTipTree()
{
    LayoutPiece root = cloakbow::Root("star_gridtips", 600, 480);
    root.c.x = 180, root.c.y = 80;
    cloakbow::Add(root, kButton, "currency_btn_close_u21", 560, 440, 36, 36);
    cloakbow::Add(root, kStaticText, "static_txt1", 20, 440, 300, 24);
    cloakbow::Add(root, kStaticText, "static_txt2", 20, 410, 300, 24);
    cloakbow::Add(root, kScroll, "flip_area1", 20, 20, 560, 380);
    return root;
}

LayoutPiece CloakGridRowTree()
{
    LayoutPiece root = cloakbow::Root("star_gridtips_flip", 560, 120);
    cloakbow::Column(root, kStaticText, "static_txt", 1, 2, 80, 100, 200, 18);
    cloakbow::Column(root, kStaticText, "static_txt", 3, 8, 300, 100, 200, 14);
    cloakbow::Add(root, kStaticImage, "currency_grid_min2", 10, 30, 60, 60);
    cloakbow::Add(root, kButton, "currency_btn801", 440, 10, 100, 36);
    return root;
}

LayoutPiece CloakGridBarTree() { return cloakbow::Root("itemsbar", 560, 0); }

LayoutPiece CloakBreakTree()
{
    LayoutPiece root = cloakbow::Root("star_qianghua", 280, 520);
    cloakbow::Add(root, kButton, "currency_btn_banner4_u1", 10, 10, 80, 40);
    cloakbow::Add(root, kButton, "currency_btn_banner4_u2", 100, 10, 80, 40);
    cloakbow::Add(root, kButton, "currency_btn_banner4_u3", 190, 10, 80, 40);
    cloakbow::Add(root, kStaticText, "static_txt1", 20, 80, 240, 20);
    root.kids.push_back(cloakbow::Bar("currency_frame_load1", 20, 60, 240, 16));
    cloakbow::Column(root, kStaticText, "static_txt", 2, 9, 20, 460, 140, 20);
    cloakbow::Column(root, kStaticText, "addstatic_txt", 3, 9, 170, 436, 90, 20);
    cloakbow::Add(root, kStaticImage, "currency_icon_plus7", 160, 300, 16, 16);
    return root;
}

LayoutPiece CloakBlessTree()
{
    LayoutPiece root = cloakbow::Root("hufu_tishi", 420, 300);
    root.c.x = 270, root.c.y = 170;
    for (int i = 1; i <= 4; ++i)
        cloakbow::Add(root, kStaticText, "static_txt_" + std::to_string(i), 20, 270 - i * 30.f, 380, 24);
    cloakbow::Add(root, kStaticText, "static_txt5", 20, 110, 380, 20);
    cloakbow::Add(root, kStaticText, "static_txt_wzxx", 20, 80, 380, 20);
    root.kids.push_back(cloakbow::Bar("currency_frame_load1", 20, 135, 380, 16));
    cloakbow::Add(root, kButton, "mounts_btn_jxjj_u1", 40, 10, 140, 44);
    cloakbow::Add(root, kButton, "mounts_btn_shzs_u1", 240, 10, 140, 44);
    return root;
}

LayoutPiece ArrowMainTree()
{
    LayoutPiece root = cloakbow::Root("bow", 900, 560);
    root.c.x = 30, root.c.y = 40;
    cloakbow::Add(root, kStaticText, "static_txt1", 20, 520, 200, 24);
    cloakbow::Add(root, kStaticText, "currency_frame_91", 240, 520, 200, 24);
    cloakbow::Add(root, kButton, "currency_btn_close_u1", 860, 520, 36, 36);
    cloakbow::Add(root, kButton, "currency_btn_bangzhu_d1", 820, 520, 36, 36);
    cloakbow::Add(root, kForm, "form1", 10, 10, 880, 500);
    return root;
}

LayoutPiece ArrowContentTree()
{
    LayoutPiece root = cloakbow::Root("bow_1", 880, 500);
    cloakbow::Add(root, kButton, "currency_btn211", 20, 20, 120, 40);
    cloakbow::Add(root, kButton, "currency_btn_left_u1", 20, 250, 30, 40);
    cloakbow::Add(root, kButton, "currency_btn_right_u1", 300, 250, 30, 40);
    cloakbow::Add(root, kButton, "currency_btn212", 400, 20, 120, 40);
    // The totals and the shown level's skill on the left, the next star in the middle,
    // the next level on the right.
    const char* const left[] = {"static_txt2", "static_txt5", "static_txt15", "static_txt18", "static_txt16",
                                "static_txt19", "static_txt17", "static_txt20", "static_txt3", "static_txt4"};
    for (int i = 0; i < 10; ++i)
        cloakbow::Add(root, kStaticText, left[i], 40, 460 - i * 22.f, 120, 20);
    const char* const middle[] = {"static_txt21", "static_txt7", "static_txt22", "static_txt6",  "static_txt9",
                                  "static_txt12", "static_txt10", "static_txt13", "static_txt11", "static_txt14"};
    for (int i = 0; i < 10; ++i)
        cloakbow::Add(root, kStaticText, middle[i], 380, 460 - i * 22.f, 120, 20);
    cloakbow::Add(root, kStaticText, "static_txt23", 640, 460, 120, 20);
    cloakbow::Add(root, kStaticText, "static_txt24", 640, 438, 120, 20);
    cloakbow::Column(root, kStaticText, "static_txt", 25, 30, 640, 416, 120, 20);
    cloakbow::Add(root, kStaticImage, "11", 180, 400, 40, 40);
    cloakbow::Add(root, kStaticImage, "21", 760, 300, 40, 40);
    cloakbow::Add(root, kStaticImage, "bow_bow11", 60, 150, 200, 200);
    cloakbow::Add(root, kStaticImage, "bow_bow12", 660, 100, 160, 160);
    cloakbow::Add(root, kStaticImage, "bow_xiu_11", 420, 300, 40, 40);
    for (int i = 1; i <= 6; ++i)
        cloakbow::Add(root, kStaticImage, "lock" + std::to_string(i), 420 + (i % 3) * 50.f, 200 + (i / 3) * 50.f, 40, 40);
    cloakbow::Add(root, kStaticImage, "bow_xing_11", 480, 360, 60, 60);
    cloakbow::Add(root, kStaticImage, "yidamanji1", 120, 220, 80, 80);
    for (int k = 1; k <= 7; ++k)
        cloakbow::Add(root, kIcon, "icon" + std::to_string(k), 20 + (k - 1) * 64.f, 80, 60, 60);
    return root;
}

LayoutPiece HiddenSkillLearnTree()
{
    LayoutPiece root = cloakbow::Root("anqi_bookxuexi", 500, 400);
    root.c.x = 230, root.c.y = 120;
    cloakbow::Add(root, kButton, "currency_btn_close_u21", 460, 360, 36, 36);
    cloakbow::Add(root, kButton, "currency_btn411", 180, 10, 140, 44);
    cloakbow::Column(root, kStaticText, "static_txt", 2, 6, 100, 340, 380, 40);
    cloakbow::Add(root, kIcon, "form1", 20, 300, 60, 60);
    for (int i = 1; i <= 6; ++i)
        cloakbow::Add(root, kIcon, "icon" + std::to_string(i), 20 + (i - 1) * 78.f, 70, 60, 60);
    return root;
}

LayoutPiece HiddenSkillGridTree()
{
    LayoutPiece root = cloakbow::Root("zone_pass_grid", 60, 60);
    cloakbow::Add(root, kIcon, "icon_tb", 0, 0, 60, 60);
    return root;
}

LayoutPiece HiddenIcoTree()
{
    LayoutPiece root = cloakbow::Root("main_anqi", 80, 90);
    root.c.x = 700, root.c.y = 120;
    cloakbow::Add(root, kIcon, "icon1", 10, 20, 60, 60);
    cloakbow::Add(root, kStaticText, "static_txt1", 10, 0, 60, 18);
    return root;
}

bool WriteCloakBowLayout(const std::string& root, const std::string& layout, const LayoutCuts& cuts)
{
    static const std::map<std::string, LayoutPiece (*)()> trees = {
        {kCloakPageLayout, &CloakPageTree},        {kCloakLeftLayout, &CloakLeftTree},
        {kCloakMidLayout, &CloakMidTree},          {kCloakRightLayout, &CloakRightTree},
        {kCloakNoneLayout, &CloakNoneTree},        {kCloakWeaponLayout, &CloakWeaponTree},
        {kCloakWarningLayout, &CloakWarningTree},  {kCloakGridTipLayout, &CloakGridTipTree},
        {kCloakGridRowLayout, &CloakGridRowTree},  {kCloakGridBarLayout, &CloakGridBarTree},
        {kCloakBreakLayout, &CloakBreakTree},      {kCloakBlessLayout, &CloakBlessTree},
        {kArrowMainLayout, &ArrowMainTree},        {kArrowContentLayout, &ArrowContentTree},
        {kHiddenSkillLearnLayout, &HiddenSkillLearnTree}, {kHiddenSkillGridLayout, &HiddenSkillGridTree},
        {kHiddenIcoLayout, &HiddenIcoTree}};
    auto it = trees.find(layout);
    return it != trees.end() && WriteLayoutTree(it->second(), cuts).Save(cloakbow::Design(root, layout));
}

namespace cloakbow {

bool Sheet(const std::string& root, const std::string& folder, const std::string& name,
           const std::vector<std::string>& frames)
{
    return SaveBytes(root + "/" + folder + name + ".pvr", TinyImage(512, 512)) &&
           SaveText(root + "/" + folder + name + ".plist", SheetPlist(name + ".pvr", FrameStrip(frames, 16, 16, 512)));
}

} // namespace cloakbow

bool WriteCloakBowBarFrame(const std::string& root)
{
    return ExtendSheet(root + "/ui/mainUI.plist", "mainUI.pvr", FrameStrip({cloakbow::kBarFrame}, 64, 8), 64, 8);
}

bool WriteCloakSheet(const std::string& root)
{
    std::vector<std::string> frames = {"cloak_frame_mask.png", "currency_icon_fullstar.png", "currency_icon_emptystar.png"};
    for (int i = 0; i <= 9; ++i) {
        frames.push_back("cloak_print_" + std::to_string(i) + ".png");
        frames.push_back("currency_level_" + std::to_string(i) + ".png");
        frames.push_back("currency_no_1_" + std::to_string(i) + ".png");
    }
    bool ok = cloakbow::Sheet(root, "ui/", "star", frames);
    for (int stage = 1; stage <= 9; ++stage)
        ok = ok && SaveBytes(root + "/cloak/cloak_frame_" + std::to_string(stage) + ".pvr.ccz",
                             CczWrap(PvrV2Header(180, 256, 0x12)));
    return ok;
}

bool WriteArrowSheets(const std::string& root)
{
    std::vector<std::string> frames = {"lock.png", "yidamanji.png"};
    for (int i = 0; i <= 7; ++i) {
        frames.push_back(std::to_string(i) + ".png");
        frames.push_back("bow_xiu_" + std::to_string(i) + ".png");
        frames.push_back("bow_xing_" + std::to_string(i) + ".png");
    }
    bool ok = cloakbow::Sheet(root, "ui/", "bow", frames);
    for (int level = 0; level <= 7; ++level)
        ok = ok && cloakbow::Sheet(root, "bow/", "bow_bow" + std::to_string(level),
                                   {"bow_bow" + std::to_string(level) + ".png"});
    return ok;
}

bool WriteHiddenSkillSheets(const std::string& root)
{
    std::vector<std::string> skills;
    for (int id : {25010, 25011, 25012, 25013, 3000, 3001, 3002, 3003, 3004, 3005, 3006, 3007})
        skills.push_back("skill_60_" + std::to_string(id) + ".png");
    return cloakbow::Sheet(root, "ui/", "hufu", {"hufu_lock.png"}) && cloakbow::Sheet(root, "icon/", "skillicon", skills);
}

bool SaveCloakBowAssets(const std::string& root)
{
    bool ok = WriteCloakBowBarFrame(root) && WriteCloakSheet(root) && WriteArrowSheets(root) && WriteHiddenSkillSheets(root);
    for (const char* layout :
         {kCloakPageLayout, kCloakLeftLayout, kCloakMidLayout, kCloakRightLayout, kCloakNoneLayout, kCloakWeaponLayout,
          kCloakWarningLayout, kCloakGridTipLayout, kCloakGridRowLayout, kCloakBreakLayout,
          kCloakBlessLayout, kArrowMainLayout, kArrowContentLayout, kHiddenSkillLearnLayout, kHiddenSkillGridLayout,
          kHiddenIcoLayout})
        ok = ok && WriteCloakBowLayout(root, layout);
    return ok;
}

} // namespace uiw
