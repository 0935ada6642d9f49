/*
 * Produces the assets of the mount-weapon windows: four layouts, a sheet of small frames with its
 * plist, and one picture per rank. The tree functions only build widgets in memory; the Save and
 * Write functions turn them into files under an asset root and report failure as false.
 * SaveHorseWeaponAssets runs the whole set with fixed ranks and skills and adds the layouts of
 * SaveStageUpLayouts. The other functions can be called singly, for example to save one layout
 * with widgets cut out.
 */
#include "ui/HorseWeaponLayouts.h"

#include <cstdlib>
#include <fstream>

#include "ui/ImageFixture.h"
#include "ui/StageUpLayouts.h"

namespace uiw {

namespace {

// Only buttons, icons and check boxes take touch here, and only texts and buttons get a "layout "
// text, so an icon carries no placeholder text of its own.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kCheckbox);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

bool Save(const LayoutPiece& tree, const std::string& path, bool cut, const LayoutCuts& cuts)
{
    // Without `cut`, a default LayoutCuts is used in place of the caller's, so the cuts reach just
    // the chosen layout.
    return WriteLayoutTree(tree, cut ? cuts : LayoutCuts()).Save(path);
}

} // namespace

LayoutPiece HorseWeaponUnActTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon_form", 0, 0, 600, 480, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 100, 360, 400, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 100, 300, 400, 30));
    root.kids.push_back(Piece(kButton, "currency_btn211", 230, 80, 140, 48));
    return root;
}

LayoutPiece HorseWeaponTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon", 0, 0, 600, 480, true);
    root.kids.push_back(Piece(kIcon, "icon_zqmc", 20, 430, 160, 40));
    root.kids.push_back(Piece(kIcon, "icon_zqjj", 190, 430, 60, 40));
    LayoutPiece bar = Piece(kProgress, "currency_frame_lvload1", 320, 420, 240, 16);
    // This picture is a frame of the sheet: HorseWeaponSheetFrames starts its badges at 0, so the
    // name exists there even when no rank is asked for.
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    root.kids.push_back(Piece(kStaticText, "static_txt_zqdj", 320, 440, 240, 20));
    const char* labels[8] = {"static_txt_zqsm", "static_txt_zqnl", "static_txt_zqtl", "static_txt_zqgj",
                             "static_txt_zqfy", "static_txt_zqbj", "static_txt_zqsb", "static_txt_zqsd"};
    const char* values[8] = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz", "static_txt_gjsz",
                             "static_txt_fysz", "static_txt_bjsz", "static_txt_sbsz", "static_txt_sdsz"};
    // labels[i] and values[i] share a row, so both arrays must keep the same order. The rows step
    // down by 24 from y 390 to y 222 for i = 7, clear of "qianli_txt" at 180.
    for (int i = 0; i < 8; ++i) {
        root.kids.push_back(Piece(kStaticText, labels[i], 320, 390.f - 24.f * i, 80, 20));
        root.kids.push_back(Piece(kStaticText, values[i], 410, 390.f - 24.f * i, 80, 20));
    }
    root.kids.push_back(Piece(kStaticText, "qianli_txt", 320, 180, 200, 20));
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_d1", 440, 20, 140, 44));
    root.kids.push_back(Piece(kButton, "nextweapon_btn", 260, 250, 40, 60));
    root.kids.push_back(Piece(kButton, "lastweapon_btn", 10, 250, 40, 60));
    root.kids.push_back(Piece(kButton, "warning", 260, 430, 40, 40));
    // The numbers start at 2, hence the `i - 2`: "static_txt2" stands at y 150 and "static_txt7"
    // at y 60.
    for (int i = 2; i <= 7; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 150.f - 18.f * (i - 2), 260, 18));
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        // Slots are 95 apart: slot 1 starts at x 20 and slot 6 at x 495.
        const float x = 20.f + 95.f * (i - 1);
        root.kids.push_back(Piece(kIcon, "icon" + n, x, 70, 60, 60));
        // An offset of 20 both ways centres the 20 by 20 lock in the 60 by 60 icon.
        root.kids.push_back(Piece(kStaticImage, "horseweapon_icon_lock" + n, x + 20, 90, 20, 20));
        root.kids.push_back(Piece(kStaticText, "skilllv" + n + "_txt1", x, 70, 30, 16));
        root.kids.push_back(Piece(kStaticText, "skilllv" + n + "_txt2", x, 50, 60, 16));
    }
    // The two plus marks sit on slots 3 and 4, which start at x 210 and 305, each 40 in from the
    // slot's left edge. They are fixed numbers, so a change of the slot spacing must be carried
    // over to them.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_add21", 250, 110, 16, 16));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_add22", 345, 110, 16, 16));
    root.kids.push_back(Piece(kIcon, "icon_weapon", 60, 200, 180, 180));
    return root;
}

LayoutPiece HorseWeaponWarningTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon_warning", 300, 200, 360, 240, true);
    root.kids.push_back(Piece(kStaticText, "time_txt", 20, 180, 320, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 20, 140, 320, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 20, 100, 320, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt5", 20, 60, 320, 24));
    root.kids.push_back(Piece(kButton, "currency_btn_close_d11", 320, 200, 36, 36));
    return root;
}

LayoutPiece HorseWeaponSkillTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon_skill", 200, 100, 560, 400, true);
    for (int n = 1; n <= 8; ++n) {
        // Two rows of four: n = 5 gives (5 - 1) % 4 = 0 and starts the second row at x 20, y 120.
        const float x = 20.f + 130.f * ((n - 1) % 4);
        const float y = n <= 4 ? 260.f : 120.f;
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(n), x, y, 60, 60));
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(n), x, y - 24, 100, 20));
        root.kids.push_back(Piece(kStaticText, "skilllv_txt" + std::to_string(n), x + 64, y, 40, 20));
    }
    root.kids.push_back(Piece(kStaticText, "static_txt9", 20, 360, 300, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt10", 20, 60, 300, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt11", 20, 30, 300, 24));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 520, 360, 36, 36));
    return root;
}

std::vector<std::string> HorseWeaponSheetFrames(int ranks, const std::vector<int>& skills)
{
    // The order of the names decides which part of the strip each frame gets. There are 2 * ranks
    // + 1 names before the skills, so 8 ranks and 16 skills make 33.
    std::vector<std::string> names;
    for (int r = 1; r <= ranks; ++r)
        names.push_back("horseweapon_icon_name_" + std::to_string(r) + ".png");
    for (int r = 0; r <= ranks; ++r)
        names.push_back("currency_level_" + std::to_string(r) + ".png");
    for (int id : skills)
        names.push_back("skill_60_" + std::to_string(id) + ".png");
    return names;
}

bool WriteHorseWeaponSheet(const std::string& root, int ranks, const std::vector<int>& skills)
{
    const std::vector<std::string> names = HorseWeaponSheetFrames(ranks, skills);
    // The width must match the 12 by 16 frames handed to FrameStrip below; 33 names need an image
    // 396 wide.
    const Bytes image = TinyImage(static_cast<uint32_t>(12 * names.size()), 16);
    std::ofstream png(root + "/ui/horseweapon.vimg", std::ios::binary);
    png.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    std::ofstream plist(root + "/" + kHorseWeaponSheet, std::ios::binary);
    plist << SheetPlist("horseweapon.vimg", FrameStrip(names, 12, 16));
    // A stream that could not open its file stays failed through the write, so a missing "ui"
    // folder ends in false. Both files are tried even if the first one fails.
    return png.good() && plist.good();
}

bool WriteHorseWeaponPictures(const std::string& root, const std::vector<int>& ranks)
{
    if (std::system(("mkdir -p '" + root + "/horseweapon'").c_str()) != 0)
        return false;
    // The first picture that cannot be saved ends the loop; an empty list writes none and still
    // returns true.
    for (int r : ranks)
        if (!SaveBytes(root + "/horseweapon/horseweapon_" + std::to_string(r) + ".pvr.ccz", TinyImage(32, 48)))
            return false;
    return true;
}

bool SaveHorseWeaponLayouts(const std::string& root, const std::string& cutLayout, const LayoutCuts& cuts)
{
    const std::string ui = root + "/ui/960X640/";
    // `cutLayout` is compared with the "ui/..." constants, not with the "ui/960X640/..." path on
    // disk. Given kHorseWeaponSkillLayout, the first three layouts are written whole and the last
    // with cuts; a name that matches none of the four leaves all of them whole. A failed save
    // skips the rest.
    return Save(HorseWeaponUnActTree(), ui + "horseweapon_form.ui", cutLayout == kHorseWeaponUnActLayout, cuts) &&
           Save(HorseWeaponTree(), ui + "horseweapon.ui", cutLayout == kHorseWeaponLayout, cuts) &&
           Save(HorseWeaponWarningTree(), ui + "horseweapon_warning.ui", cutLayout == kHorseWeaponWarningLayout, cuts) &&
           Save(HorseWeaponSkillTree(), ui + "horseweapon_skill.ui", cutLayout == kHorseWeaponSkillLayout, cuts);
}

bool SaveHorseWeaponAssets(const std::string& root)
{
    // Seven ids from 10010, eight from 25001 and the single 25206 make 16 skill icons.
    std::vector<int> skills;
    for (int id = 10010; id <= 10016; ++id)
        skills.push_back(id);
    for (int id = 25001; id <= 25008; ++id)
        skills.push_back(id);
    skills.push_back(25206);
    return SaveHorseWeaponLayouts(root) && WriteHorseWeaponSheet(root, 8, skills) &&
           WriteHorseWeaponPictures(root, {1, 2, 3, 4, 5, 6, 7}) && SaveStageUpLayouts(root);
}

} // namespace uiw
