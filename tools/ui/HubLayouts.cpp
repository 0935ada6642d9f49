#include "ui/HubLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

// Touch is off unless the caller asks for it, so buttons and scroll areas must pass true. Every
// kind gets the "layout:" text, forms and pictures included.
Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    Piece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

UiWriter Write(Piece root, const HubLayoutOptions& o)
{
    // `root` is the function's own copy, so the change does not reach the caller's tree. The
    // layout functions can therefore leave the flag out when they make their forms.
    root.c.isEnable = true;  // a window that takes no touches passes none to its buttons
    LayoutCuts cuts;
    // `without` is the one option used here; the other cuts keep their defaults.
    cuts.without = o.without;
    return WriteLayoutTree(root, cuts);
}

bool SaveLayout(const std::string& root, const std::string& name, const UiWriter& w)
{
    return w.Save(root + "/ui/960X640/" + name);
}

SheetFrame Frame(const std::string& name, int x, int y, int w, int h)
{
    SheetFrame f;
    f.name = name;
    f.x = x, f.y = y, f.w = w, f.h = h;
    return f;
}

} // namespace

UiWriter FightPowerLayout(const HubLayoutOptions& options)
{
    Piece root = Make(kForm, "form_fightpower", 0, 0, 400, 120);
    root.kids.push_back(Make(kStaticImage, "currency_icon_fightpower1", 20, 30, 100, 40));
    return Write(root, options);
}

UiWriter FaceBookButtonLayout(const HubLayoutOptions& options)
{
    Piece root = Make(kForm, "form_btn_fb", 800, 500, 120, 80);
    root.kids.push_back(Make(kButton, "main_btn_fb1", 20, 20, 80, 40, true));
    return Write(root, options);
}

UiWriter RewardWindowLayout(const HubLayoutOptions& options)
{
    Piece root = Make(kForm, "form_update", 0, 0, 960, 640);
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 880, 560, 60, 40, true));
    root.kids.push_back(Make(kButton, "currency_btn411", 200, 20, 80, 40, true));
    root.kids.push_back(Make(kButton, "currency_btn412", 400, 20, 80, 40, true));
    // The texts start at x 40 and step by 40, so the tenth stands at x 400; a width of 36 leaves a
    // gap of 4.
    for (int i = 1; i <= 10; ++i)
        root.kids.push_back(Make(kStaticText, "static_txt" + std::to_string(i), 40.f * static_cast<float>(i), 600, 36,
                                 20));
    root.kids.push_back(Make(kStaticImage, "currency_icon_up1", 930, 480, 20, 20));
    root.kids.push_back(Make(kStaticImage, "currency_icon_d1", 930, 100, 20, 20));
    // The area is 920 wide, as are the row and container forms; at 75 high, six rows fit into its
    // 450.
    root.kids.push_back(Make(kScroll, "flip_area", 20, 80, 920, 450, true));
    return Write(root, options);
}

UiWriter RewardRowLayout(const HubLayoutOptions& options)
{
    Piece root = Make(kForm, "form_update_list", 0, 0, 920, 75);
    // The texts end at x 390, the two pictures take 420 to 530, and the icons start at 560, so the
    // groups stay apart.
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(Make(kStaticText, "static_txt" + std::to_string(i), 100.f * static_cast<float>(i - 1), 20,
                                 90, 30));
    root.kids.push_back(Make(kStaticImage, "update_icon_finish1", 420, 10, 50, 50));
    root.kids.push_back(Make(kStaticImage, "update_icon_ok1", 480, 10, 50, 50));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(Make(kIcon, "icon" + std::to_string(i), 560.f + 100.f * static_cast<float>(i - 1), 5,
                                 64, 64));
    return Write(root, options);
}

UiWriter RewardContainerLayout()
{
    // Has the size of a reward row but no children, which is why it takes no options: there is
    // nothing inside to leave out.
    Piece root = Make(kForm, "form_itemsbar", 0, 0, 920, 75);
    return Write(root, HubLayoutOptions());
}

UiWriter DownloadNoticeLayout(const HubLayoutOptions& options)
{
    Piece root = Make(kForm, "form_updatehint", 280, 200, 400, 240);
    root.kids.push_back(Make(kStaticText, "static_txt1", 20, 180, 360, 30));
    root.kids.push_back(Make(kStaticText, "static_txt2", 20, 120, 360, 30));
    root.kids.push_back(Make(kButton, "currency_btn411", 40, 20, 100, 40, true));
    root.kids.push_back(Make(kButton, "currency_btn412", 260, 20, 100, 40, true));
    return Write(root, options);
}

bool SaveFightPowerAssets(const std::string& root, const HubLayoutOptions& options)
{
    std::vector<SheetFrame> frames;
    // Each digit set is a strip of its own: the large ones 20 wide at y 0, the small ones 12 wide
    // at y 40. Digit 9 starts at x 180 and x 108, so both strips stay within the 256 by 128 image.
    for (int d = 0; d < 10; ++d) {
        frames.push_back(Frame("currency_no_1_" + std::to_string(d) + ".png", 20 * d, 0, 20, 30));
        frames.push_back(Frame("currency_bloodnum_" + std::to_string(d) + ".png", 12 * d, 40, 12, 16));
    }
    frames.push_back(Frame("currency_num3_add.png", 0, 60, 14, 16));
    frames.push_back(Frame("currency_num3_reduce.png", 20, 60, 14, 16));
    // The plist names its image file, so "fightpower.vimg" must be the same in both calls.
    return SaveBytes(root + "/ui/fightpower.vimg", TinyImage(256, 128)) &&
           SaveText(root + "/ui/fightpower.plist", SheetPlist("fightpower.vimg", frames)) &&
           SaveLayout(root, "main_fightpower.ui", FightPowerLayout(options));
}

bool SaveFaceBookButtonAssets(const std::string& root, const HubLayoutOptions& options)
{
    return SaveLayout(root, "main_btn_fb.ui", FaceBookButtonLayout(options));
}

bool SaveDownloadRewardAssets(const std::string& root, const HubLayoutOptions& options)
{
    // Four frames of 50 side by side end at x 200, inside the 256 by 64 image.
    const std::vector<SheetFrame> frames = {
        Frame("update_icon_finish.png", 0, 0, 50, 50), Frame("update_icon_ok.png", 50, 0, 50, 50),
        Frame("update_icon_wait.png", 100, 0, 50, 50), Frame("update_icon_can.png", 150, 0, 50, 50)};
    // The options reach three of the four layouts; the container is written without them.
    return SaveBytes(root + "/ui/update.pvr", TinyImage(256, 64)) &&
           SaveText(root + "/ui/update.plist", SheetPlist("update.pvr", frames)) &&
           SaveLayout(root, "update.ui", RewardWindowLayout(options)) &&
           SaveLayout(root, "update_list.ui", RewardRowLayout(options)) &&
           SaveLayout(root, "itemsbar.ui", RewardContainerLayout()) &&
           SaveLayout(root, "updatehint.ui", DownloadNoticeLayout(options));
}

bool SaveRewardIconSheets(const std::string& root)
{
    // "currency2.pvr" is the image that the plist in SaveItemBoxGridSheet refers to, and it is
    // written here first.
    for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        if (!SaveBytes(root + sheet, TinyImage(64, 64)))
            return false;
    return SaveItemBoxGridSheet(root);
}

bool SaveItemBoxGridSheet(const std::string& root)
{
    // One frame of 20 by 20. The 64 by 64 passed below is the size SaveRewardIconSheets gives
    // "currency2.pvr"; keep the two equal.
    std::vector<SheetFrame> frames(1);
    frames[0].name = "currency_grid_min.png";
    frames[0].w = 20;
    frames[0].h = 20;
    return ExtendSheet(root + "/ui/currency2.plist", "currency2.pvr", frames, 64, 64);
}

} // namespace uiw
