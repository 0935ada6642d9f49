/*
 * Lays out the HUD's function row, its switch, the player head and the experience bar, and saves
 * them with the two sheets their pictures come from. Each layout goes through the local Write,
 * which sets the touch and caption style and passes on the form's anchor. RowButtonLayouts is the
 * shared table: SaveRowButtonLayout takes names from it, and SaveHudRowSheets lays out the button
 * sheet in its order. HudRowFrames fills the other sheet and has to hold each image that the head,
 * switch and experience layouts name.
 */
#include "ui/HudRowLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

// Root anchors: how a window keeps its corner on a screen that is not 960 x 640.
const int32_t kAnchorBottomRight = 0x4 | 0x20;
const int32_t kAnchorTopLeft = 0x1 | 0x8;
// The bottom bit of kAnchorBottomRight alone, so the window is tied to the lower edge and to
// neither side.
const int32_t kAnchorBottom = 0x20;

// Only the buttons take touches.
bool Write(const std::string& root, const std::string& file, const Common& form, int32_t anchor,
           const std::vector<Widget>& widgets, const HudRowLayoutOptions& o)
{
    Style style;
    // A mask of widget kinds: the complement of the button's bit marks all the others as passive,
    // including a kind added later.
    style.passive = ~Bit(kBtn);
    style.caption = "layout:";
    const std::vector<std::string> omit(o.without.begin(), o.without.end());
    return flat::WriteFlat(root + "/ui/960X640/" + file, form, widgets, omit, style, anchor);
}

SheetFrame Frame(const std::string& name, int x, int y, int w, int h)
{
    SheetFrame f;
    f.name = name;
    f.x = x, f.y = y, f.w = w, f.h = h;
    return f;
}

} // namespace

const std::vector<RowButtonLayout>& RowButtonLayouts()
{
    // An entry's index is both its slot and its cell in the button sheet, so inserting one moves
    // those after it. The table is built on the first call, and the returned reference stays valid
    // afterwards.
    static const std::vector<RowButtonLayout> layouts = {
        {"main_btn_player.ui", "mainUI_btn_juese_u1", "mainUI_btn_juese_u.png"},
        {"main_btn_pack.ui", "mainUI_btn_pack_u1", "mainUI_btn_pack_u.png"},
        {"main_btn_skill.ui", "mainUI_btn_skill_u1", "mainUI_btn_skill_u.png"},
        {"main_btn_girl.ui", "mainUI_btn_girl_u1", "mainUI_btn_girl_u.png"},
        {"main_btn_task.ui", "mainUI_btn_task_u1", "mainUI_btn_task_u.png"},
        {"main_btn_team.ui", "mainUI_btn_team_d1", "mainUI_btn_team_d.png"},
        {"main_btn_friend.ui", "mainUI_btn_friend_u1", "mainUI_btn_friend_u.png"},
        {"main_btn_banghui.ui", "mainUI_btn_banghui_u1", "mainUI_btn_banghui_u.png"},
        {"main_btn_paihang.ui", "mainUI_btn_paihang_u1", "mainUI_btn_paihang_u.png"},
        {"main_btn_vipshop.ui", "mainUI_btn_vipshop_u1", "mainUI_btn_vipshop_u.png"},
        {"main_btn_option.ui", "mainUI_btn_option_u1", "mainUI_btn_option_u.png"},
        {"main_btn_tree.ui", "mainUI_btn_tree_u1", "mainUI_btn_tree_u.png"},
    };
    return layouts;
}

bool SaveRowButtonLayout(const std::string& root, int slot, const HudRowLayoutOptions& options)
{
    const std::vector<RowButtonLayout>& all = RowButtonLayouts();
    // A slot outside the table is refused before anything is written; with twelve entries, 0 to 11
    // are valid.
    if (slot < 0 || slot >= static_cast<int>(all.size()))
        return false;
    const RowButtonLayout& l = all[static_cast<size_t>(slot)];
    std::string form = l.file;
    // Cuts the last three characters, so "main_btn_pack.ui" becomes "form_main_btn_pack". This
    // relies on the table's file names ending in ".ui".
    form = "form_" + form.substr(0, form.size() - 3);
    // Every slot gets the same place, so the layouts do not spread the row; that has to happen
    // after loading.
    return Write(root, l.file, Rect(form, kRowX, kRowY, kRowSide, kRowSide, true), kAnchorBottomRight,
                 {{kBtn, l.button, 0, 0, kRowSide, kRowSide, l.image}}, options);
}

bool SaveSwitchLayout(const std::string& root, const HudRowLayoutOptions& options)
{
    return Write(root, "main_switchbtn.ui", Rect("form_main_switchbtn", kSwitchX, kSwitchY, kSwitchSide, kSwitchSide, true),
                 kAnchorBottomRight,
                 {{kBtn, "mainUI_btn_yincang_u1", 0, 0, kSwitchSide, kSwitchSide, "mainUI_btn_yincang_u.png"}}, options);
}

bool SaveHeadLayout(const std::string& root, const HudRowLayoutOptions& options)
{
    // The four marks stand at fifths of the 180 px bar that begins at 104: 104 + 36 = 140, then
    // 176, 212 and 248. Moving or resizing the bar means working them out again. They have
    // separate names but draw one frame. The two battle icons share a rectangle, and the two texts
    // lie exactly over the bar and the level frame.
    std::vector<Widget> w = {
        {kImg, "mainUI_head_frame11", 0, 0, 100, 100, "mainUI_head_frame1.png"},
        {kImg, "mainUI_btn_switch11", 4, 4, 24, 24, "mainUI_btn_switch1.png"},
        {kImg, "mainUI_qipao_frame1", 100, 60, 190, 30, "mainUI_qipao_frame.png"},
        {kImg, "mainUI_level_frame1", 70, 4, 30, 24, "mainUI_level_frame.png"},
        {kImg, "mainUI_neili_frame1", 100, 30, 190, 14, "mainUI_neili_frame.png"},
        {kBar, "mainUI_jindutiao_xueping1", 104, 64, 180, 20, "mainUI_jindutiao_xueping.png"},
        {kImg, "mainUI_print_xuekedu20", 140, 64, 2, 20, "mainUI_print_xuekedu.png"},
        {kImg, "mainUI_print_xuekedu40", 176, 64, 2, 20, "mainUI_print_xuekedu.png"},
        {kImg, "mainUI_print_xuekedu60", 212, 64, 2, 20, "mainUI_print_xuekedu.png"},
        {kImg, "mainUI_print_xuekedu80", 248, 64, 2, 20, "mainUI_print_xuekedu.png"},
        {kBtn, "mainUI_btn_yuanxing_u1", 10, 10, 80, 80, "mainUI_btn_yuanxing_u.png"},
        {kImg, "mainUI_icon_beinbattle1", 7, 0, 40, 20, "mainUI_icon_beinbattle.png"},
        {kImg, "mainUI_icon_leavebattle1", 7, 0, 40, 20, "mainUI_icon_leavebattle.png"},
        {kText, "static_txt", 104, 64, 180, 20, ""},
        {kText, "static_txt1", 70, 4, 30, 24, ""},
        {kImg, "currency_icon_chat_vip31", 104, 4, 30, 20, "currency_icon_chat_vip3.png"},
        {kImg, "currency_vip31", 140, 4, 40, 20, "currency_vip3.png"},
    };
    return Write(root, "main_head.ui", Rect("form_main_head", kHeadX, kHeadY, kHeadW, kHeadH, true), kAnchorTopLeft, w,
                 options);
}

bool SaveExpLayout(const std::string& root, const HudRowLayoutOptions& options)
{
    std::vector<Widget> w = {{kImg, "mainUI_jingyan_frame1", 0, 0, kExpW, kExpH, "mainUI_jingyan_frame.png"},
                             {kBar, "mainUI_jindutiao_exp1", 40, 2, 880, 12, "mainUI_jindutiao_exp.png"}};
    // Nine marks cut the 880 px bar into ten parts of 88: the first stands at 40 + 88 = 128, the
    // fifth at 480 and the last at 832.
    for (int i = 1; i <= 9; ++i)
        w.push_back({kImg, "mainUI_jingyan_bar" + std::to_string(i), 40.f + 88.f * i, 2, 2, 12, "mainUI_jingyan_bar.png"});
    w.push_back({kBtn, "main_l_u1", 0, 0, 36, kExpH, "main_l_u.png"});
    // Placed from the form's width, so it stays at the right edge if kExpW changes; the bar, the
    // marks and the texts use plain numbers and do not follow.
    w.push_back({kBtn, "main_r_u1", kExpW - 36, 0, 36, kExpH, "main_r_u.png"});
    w.push_back({kText, "expnum_txt", 300, 0, 200, kExpH, ""});
    w.push_back({kText, "expper_txt", 520, 0, 120, kExpH, ""});
    return Write(root, "main_exp.ui", Rect("form_main_exp", kExpX, kExpY, kExpW, kExpH, true), kAnchorBottom, w, options);
}

std::vector<SheetFrame> HudRowFrames()
{
    // WriteHudMainSheet starts from this same list, so a change here reaches both writers of the
    // main sheet.
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const char* name :
         {"mainUI_head_frame1.png", "mainUI_btn_switch1.png", "mainUI_qipao_frame.png", "mainUI_level_frame.png",
          "mainUI_neili_frame.png", "mainUI_jindutiao_xueping.png", "mainUI_print_xuekedu.png",
          "mainUI_btn_yuanxing_u.png", "mainUI_icon_beinbattle.png", "mainUI_icon_leavebattle.png",
          "currency_icon_chat_vip1.png", "currency_icon_chat_vip2.png", "currency_icon_chat_vip3.png",
          "currency_vip1.png", "currency_vip2.png", "currency_vip3.png", "mainUI_btn_yincang_u.png",
          "mainUI_btn_yincang_d.png", "mainUI_btn_xianshi_u.png", "mainUI_btn_xianshi_d.png",
          "mainUI_jingyan_frame.png", "mainUI_jindutiao_exp.png", "mainUI_jingyan_bar.png", "main_l_u.png",
          "main_r_u.png"}) {
        // x keeps counting across rows of sixteen frames: the seventeenth, at x = 256, lands at
        // (0, 16), and the last, at x = 384, at (128, 16).
        frames.push_back(Frame(name, x % 256, (x / 256) * 16, 16, 16));
        x += 16;
    }
    return frames;
}

bool SaveHudRowSheets(const std::string& root)
{
    std::vector<SheetFrame> row;
    int x = 0;
    for (const RowButtonLayout& l : RowButtonLayouts()) {
        // There is no wrapping here: twelve buttons take 192 of the texture's 256 px, and a
        // seventeenth would fall outside it.
        row.push_back(Frame(l.image, x, 0, 16, 16));
        x += 16;
    }
    return SaveBytes(root + "/ui/mainUI_gongneng.pvr", TinyImage(256, 16)) &&
           SaveText(root + "/ui/mainUI_gongneng.plist", SheetPlist("mainUI_gongneng.pvr", row)) &&
           SaveBytes(root + "/ui/mainUI.pvr", TinyImage(256, 64)) &&
           SaveText(root + "/ui/mainUI.plist", SheetPlist("mainUI.pvr", HudRowFrames()));
}

bool SaveHudRowAssets(const std::string& root, const HudRowLayoutOptions& options)
{
    // The first slot that fails ends the run, with the earlier files left on disk. The same
    // options go to each layout, so a name in them is cut wherever it occurs.
    for (int slot = 0; slot < static_cast<int>(RowButtonLayouts().size()); ++slot)
        if (!SaveRowButtonLayout(root, slot, options))
            return false;
    return SaveSwitchLayout(root, options) && SaveHeadLayout(root, options) && SaveExpLayout(root, options) &&
           SaveHudRowSheets(root);
}

} // namespace uiw
