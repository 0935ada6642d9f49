/*
 * Builds the realm page and its three bottom forms as trees of LayoutPiece, and writes the sheet
 * with their pictures. Make fills one piece, the layout functions hang the pieces under a root
 * form, and Save writes the tree with the omitted names as cuts, so no builder has to look at
 * omit. The page leaves its form "xia" empty, and Lower builds the three forms in that same size.
 * The picture names come from shared constants and RealmDarkFrame, which the layouts and
 * RealmPageFrames both use, so a renamed picture stays in step.
 */
#include "ui/SkillRealmLayouts.h"

#include <algorithm>
#include <cstdint>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Entry i belongs to realm i + 1. The order sets both the place from left to right and the
// picture: entry 0 is realm 1 and gets "wushustate_btn_an1.png".
const char* const kIcons[8] = {"wushustate_btn_chu_u1", "wushustate_btn_gao_u1",  "wushustate_btn_wu_u1",
                               "wushustate_btn_xia_u1", "wushustate_btn_yi_u1",   "wushustate_btn_ying_u1",
                               "wushustate_btn_zun_u1", "wushustate_btn_sheng_u1"};
// Per attribute row, top to bottom: name, value, bar, frame, plus, gain.
const char* const kRows[8][6] = {
    {"static_txt8", "static_txt9", "currency_frame_load4", "currency_frame_074", "currency_icon_plus4", "static_txt13"},
    {"static_txt6", "static_txt7", "currency_frame_load3", "currency_frame_073", "currency_icon_plus3", "static_txt12"},
    {"static_txt4", "static_txt5", "currency_frame_load2", "currency_frame_072", "currency_icon_plus2", "static_txt11"},
    {"static_txt2", "static_txt3", "currency_frame_load1", "currency_frame_071", "currency_icon_plus1", "static_txt10"},
    {"static_txt81", "static_txt91", "currency_frame_load41", "currency_frame_0741", "currency_icon_plus41",
     "static_txt131"},
    {"static_txt61", "static_txt71", "currency_frame_load31", "currency_frame_0731", "currency_icon_plus31",
     "static_txt121"},
    {"static_txt41", "static_txt51", "currency_frame_load21", "currency_frame_0721", "currency_icon_plus21",
     "static_txt111"},
    {"static_txt21", "static_txt31", "currency_frame_load11", "currency_frame_0711", "currency_icon_plus11",
     "static_txt101"},
};
const char* const kLineFrame = "wushustate_icon_xian.png";
const char* const kMarkFrame = "wushustate_icon_dqkqh.png";
const char* const kBarFrame = "wushustate_load.png";
const char* const kBarGround = "wushustate_frame.png";
const char* const kPlusFrame = "wushustate_plus.png";
const char* const kButtonFrame = "wushustate_btn.png";

LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h,
                 const std::string& image = "", bool visible = true)
{
    // The last argument is true for buttons, icons and forms; a further kind gets false unless it
    // is added to this test.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kForm);
    p.c.isVisible = visible;
    p.image = image;
    return p;
}

bool Save(const std::string& path, const LayoutPiece& root, const std::vector<std::string>& omit)
{
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(root, cuts).Save(path);
}

// A bottom form: the button on the right, the named texts in two columns on the left.
LayoutPiece Lower(const std::string& name, int texts)
{
    LayoutPiece root = Make(kForm, name, 0, 0, kRealmLowerW, kRealmLowerH);
    root.kids.push_back(Make(kButton, "currency_btn711", 560, 40, 100, 64, kButtonFrame));
    for (int n = 1; n <= texts; ++n) {
        // Each text is 260 wide, so the columns end at 270 and 540 and stay clear of the button at
        // 560.
        const float x = n % 2 ? 10.f : 280.f;
        // (n + 1) / 2 is the line counted from 1, shared by an odd number and the even one after
        // it. Texts 1 and 2 get 146 - 16 - 4 = 126, texts 3 and 4 get 110.
        const float y = kRealmLowerH - 16.f * static_cast<float>((n + 1) / 2) - 4.f;
        root.kids.push_back(Make(kStaticText, "static_txt" + std::to_string(n), x, y, 260, 16));
    }
    return root;
}

} // namespace

std::string RealmDarkFrame(int realm)
{
    return "wushustate_btn_an" + std::to_string(realm) + ".png";
}

bool WriteRealmPageLayout(const std::string& path, const std::vector<std::string>& omit)
{
    LayoutPiece root = Make(kForm, "wushustate", 0, 0, kRealmPageW, kRealmPageH);
    // "shang" runs from 360 up to the page's top edge, 360 + 160 = 520.
    LayoutPiece upper = Make(kForm, "shang", 0, kRealmUpperY, kRealmPageW, kRealmUpperH);
    for (int i = 0; i < 8; ++i) {
        const int realm = i + 1;
        // The last icon starts at 20 + 85 * 7 = 615 and ends at 679, inside the page width of 700.
        const float x = kRealmIconX + kRealmIconStep * static_cast<float>(i);
        upper.kids.push_back(
            Make(kIcon, kIcons[i], x, kRealmIconY, kRealmIconSize, kRealmIconSize, RealmDarkFrame(realm)));
        // The line fills the gap of 85 - 64 = 21 to the right of its icon. An offset of 27 with a
        // height of 10 centres it on the 64 high icon. The name ends in a fixed "1" after the
        // realm: realm 3 has "wushustate_icon_xian_031".
        upper.kids.push_back(Make(kStaticImage, "wushustate_icon_xian_0" + std::to_string(realm) + "1",
                                  x + kRealmIconSize, kRealmIconY + 27, kRealmIconStep - kRealmIconSize, 10, kLineFrame,
                                  false));
        // The marker is 20 high and starts 24 below the icon, which leaves 4 between them.
        upper.kids.push_back(Make(kStaticImage, "wushustate_icon_dqkqh" + std::to_string(realm), x, kRealmIconY - 24,
                                  kRealmIconSize, 20, kMarkFrame, false));
    }
    // push_back copies the piece, so "shang" must have all its children before this line.
    root.kids.push_back(upper);
    root.kids.push_back(Make(kStaticText, "static_txt_jingjieshuxing_fenge", 20, 336, 200, 20));
    root.kids.push_back(Make(kStaticText, "static_txt1", 480, 336, 200, 20));
    for (int r = 0; r < 8; ++r) {
        // Rows go down from 310 to 310 - 20 * 7 = 170, which stays above the top of "xia" at 4 +
        // 146 = 150.
        const float y = 310.f - 20.f * static_cast<float>(r);
        root.kids.push_back(Make(kStaticText, kRows[r][0], 20, y, 100, 18));
        root.kids.push_back(Make(kStaticText, kRows[r][1], 120, y, 100, 18));
        root.kids.push_back(Make(kProgress, kRows[r][2], 230, y, 260, 14, kBarFrame));
        // The frame stands out by 2 on each side of the bar: 264 x 18 around 260 x 14.
        root.kids.push_back(Make(kStaticImage, kRows[r][3], 228, y - 2, 264, 18, kBarGround));
        root.kids.push_back(Make(kStaticImage, kRows[r][4], 500, y, 16, 16, kPlusFrame));
        root.kids.push_back(Make(kStaticText, kRows[r][5], 520, y, 120, 18));
    }
    root.kids.push_back(Make(kForm, "xia", kRealmLowerX, kRealmLowerY, kRealmLowerW, kRealmLowerH));
    return Save(path, root, omit);
}

bool WriteRealmNotActiveLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Save(path, Lower("wushustate_xia_weijihe", 18), omit);
}

bool WriteRealmStrongLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // Twelve texts make six lines, the lowest at 146 - 96 - 4 = 46.
    return Save(path, Lower("wushustate_xia_qianghua", 12), omit);
}

bool WriteRealmBreakLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Save(path, Lower("wushustate_xia_tp_wc_zg", 4), omit);
}

std::vector<std::string> RealmPageFrames()
{
    std::vector<std::string> names;
    // Eight lit and eight dark pictures, then the six shared ones, give 22 names. The page layout
    // itself names just the dark pictures.
    for (int realm = 1; realm <= 8; ++realm) {
        names.push_back("wushustate_btn_" + std::to_string(realm) + ".png");
        names.push_back(RealmDarkFrame(realm));
    }
    for (const char* name : {kLineFrame, kMarkFrame, kBarFrame, kBarGround, kPlusFrame, kButtonFrame})
        names.push_back(name);
    return names;
}

bool WriteRealmPageSheet(const std::string& root)
{
    const std::vector<SheetFrame> frames = FrameStrip(RealmPageFrames(), 64, 64, 1024);
    // The texture is saved first, so a failure there leaves the plist unwritten. The plist names
    // the texture without a folder, as both lie in "ui/".
    return SaveBytes(root + "/ui/wushustate.pvr", TinyImage(1024, 1024)) &&
           SaveText(root + "/ui/wushustate.plist", SheetPlist("wushustate.pvr", frames));
}

bool WriteRealmPageLayoutFile(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    // Keeps the part after the last slash, so "ui/wushustate.ui" is saved as "wushustate.ui". A
    // name without a slash passes whole, since npos + 1 is 0, but then matches none of the names
    // below, and nothing is written.
    const std::string path = root + "/ui/960X640/" + file.substr(file.rfind('/') + 1);
    if (file == "ui/wushustate.ui")
        return WriteRealmPageLayout(path, omit);
    if (file == "ui/wushustate_xia_weijihe.ui")
        return WriteRealmNotActiveLayout(path, omit);
    if (file == "ui/wushustate_xia_qianghua.ui")
        return WriteRealmStrongLayout(path, omit);
    if (file == "ui/wushustate_xia_tp_wc_zg.ui")
        return WriteRealmBreakLayout(path, omit);
    return false;
}

bool WriteRealmPageAssets(const std::string& root)
{
    for (const char* file : {"ui/wushustate.ui", "ui/wushustate_xia_weijihe.ui", "ui/wushustate_xia_qianghua.ui",
                             "ui/wushustate_xia_tp_wc_zg.ui"})
        if (!WriteRealmPageLayoutFile(root, file))
            return false;
    return WriteRealmPageSheet(root);
}

} // namespace uiw
