/*
 * Builds the task window's layouts as trees of widgets in memory and writes each tree depth first
 * through UiWriter; the sprite sheets are made separately from lists of frame names. The builder
 * functions always describe the complete layout, and the caller's cuts are applied only while
 * saving: Save picks the cuts for its file, and Emit passes over every widget they name. Each
 * container is written with the number of its remaining children ahead of the children themselves,
 * so counting and writing must follow the same rule.
 */
#include "ui/TaskLayouts.h"

#include <algorithm>

#include "ui/ImageFixture.h"
#include "ui/TaskDialogLayouts.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// Emit gives this picture to every progress bar, so the name has to stay in the list of sheet 0,
// which TaskSheetFrames builds from the same constant.
const char* const kBarImage = "task_frame_load.png";

// One widget of a layout tree.
struct Piece {
    // P fills the first six fields by position, so their order is part of its contract; new fields
    // belong after them, with a default.
    uint8_t kind;
    std::string name;
    float x, y, w, h;
    // Written only for forms, tabs and radio groups; Emit ignores children hung on another kind.
    std::vector<Piece> kids = {};
    bool hidden = false;
    std::string text = {};  // a static text's text as the layout carries it
};

// A widget the layout starts hidden (the code shows it when it applies).
Piece Hidden(Piece p)
{
    p.hidden = true;
    return p;
}

// A static text with the placeholder a designer leaves in it.
Piece Texted(Piece p, const std::string& text)
{
    p.text = text;
    return p;
}

Piece P(uint8_t kind, const std::string& name, float x, float y, float w, float h, std::vector<Piece> kids = {})
{
    Piece p{kind, name, x, y, w, h};
    p.kids = std::move(kids);
    return p;
}

// Matches the exact name at any depth below the root. A cut container takes its whole subtree with
// it: leaving out "lable" in "task.ui" also drops the three boxes and their pages. The root itself
// is never tested.
bool Kept(const Piece& p, const std::set<std::string>& without) { return without.count(p.name) == 0; }

// Counts direct children only, since nested containers carry their own count. The result is one
// byte and would wrap at 256; the largest container here, the main detail, has 2 + 11 + 8 * 7 =
// 69.
uint8_t KeptKids(const Piece& p, const std::set<std::string>& without)
{
    uint8_t n = 0;
    for (const Piece& k : p.kids)
        n = static_cast<uint8_t>(n + (Kept(k, without) ? 1 : 0));
    return n;
}

Common CommonOf(const Piece& p)
{
    Common c;
    c.x = p.x;
    c.y = p.y;
    c.width = p.w;
    c.height = p.h;
    c.name = p.name;
    // Static texts and pictures are written disabled; icons, like the buttons and containers, stay
    // enabled.
    c.isEnable = p.kind != kStaticText && p.kind != kStaticImage;
    c.isVisible = !p.hidden;
    return c;
}

void Emit(UiWriter& w, const Piece& p, const std::set<std::string>& without)
{
    switch (p.kind) {
    case kForm:
    case kTab:
    case kRadioGroup:
        // The count and the loop below both rely on Kept, so the number written equals the child
        // records that follow. Filtering in just one of the two places would put the count and the
        // records out of step.
        w.Form(CommonOf(p), KeptKids(p, without), p.kind);
        for (const Piece& k : p.kids)
            if (Kept(k, without))
                Emit(w, k, without);
        return;
    case kScroll:
        w.ScrollRec(CommonOf(p));
        return;
    case kProgress: {
        Progress bar;
        // Assigns just the Common part, so the bar's own fields keep their defaults until set
        // here. The other records below are filled the same way.
        static_cast<Common&>(bar) = CommonOf(p);
        bar.foreImage = kBarImage;
        w.ProgressRec(bar);
        return;
    }
    case kStaticImage: {
        StaticImage s;
        static_cast<Common&>(s) = CommonOf(p);
        w.Image(s);
        return;
    }
    case kIcon: {
        Icon i;
        static_cast<Common&>(i) = CommonOf(p);
        w.IconRec(i);
        return;
    }
    case kButton:
    case kCheckbox: {
        Button b;
        static_cast<Common&>(b) = CommonOf(p);
        w.ButtonRec(b, p.kind);
        return;
    }
    default: {
        StaticText t;
        static_cast<Common&>(t) = CommonOf(p);
        t.text = p.text;
        w.Text(t);
        return;
    }
    }
}

bool Save(const std::string& folder, const std::string& file, const Piece& root, const TaskLayoutCuts& cuts)
{
    // A skipped file counts as success; otherwise the && chain in WriteTaskLayouts would stop and
    // leave out the layouts after it.
    if (cuts.skip.count(file))
        return true;
    auto it = cuts.without.find(file);
    // Static, so the reference below can bind to an empty set when the file has no cuts, without
    // copying the set when it has.
    static const std::set<std::string> none;
    const std::set<std::string>& without = it == cuts.without.end() ? none : it->second;
    UiWriter w;
    w.Root(CommonOf(root), KeptKids(root, without));
    for (const Piece& k : root.kids)
        if (Kept(k, without))
            Emit(w, k, without);
    return w.Save(folder + file);
}

std::string N(const char* prefix, int n) { return prefix + std::to_string(n); }

// Reward slots: icons, amount texts and grids by the numbers of each place.
void Slots(std::vector<Piece>& out, int iconFirst, int textFirst, int count, bool qualityFrames)
{
    // Slot s takes its number from each first value: the daily page passes 2 and 8, so s = 3 gives
    // "icon5" and "static_txt11" at x = 200. The grid and the quality frames always number from 1,
    // so the first grid is "currency_grid_611". With qualityFrames all four frames lie over the
    // icon and start visible.
    for (int s = 0; s < count; ++s) {
        const float x = 20.f + 60.f * s;
        out.push_back(P(kStaticImage, N("currency_grid_61", s + 1), x, 40, 56, 56));
        out.push_back(P(kIcon, N("icon", iconFirst + s), x, 40, 56, 56));
        out.push_back(P(kStaticText, N("static_txt", textFirst + s), x, 20, 56, 18));
        if (qualityFrames)
            for (const char* f : {"currency_chengzhuang", "currency_lanzhuang", "currency_lvzhuang", "currency_zizhuang"})
                out.push_back(P(kStaticImage, N(f, s + 1), x, 40, 56, 56));
    }
}

Piece RootForm()
{
    std::vector<Piece> chapters;
    for (int k = 1; k <= 8; ++k)
        chapters.push_back(P(kCheckbox, N("task_btn_yuxi_u", k), 10.f + 52.f * (k - 1), 0, 50, 40));
    Piece main = P(kForm, "juqing_form", 0, 0, 960, 560,
                   {P(kStaticText, "static_txt1", 40, 520, 120, 24), P(kStaticText, "static_txt2", 180, 520, 120, 24),
                    P(kRadioGroup, "radio_group1", 40, 460, 420, 40, chapters), P(kIcon, "icon1", 470, 460, 60, 60),
                    P(kScroll, "flip_area1", 40, 60, 360, kTaskListAreaHeight),
                    P(kStaticImage, "currency_icon_up1", 200, 370, 20, 10),
                    P(kStaticImage, "currency_icon_d1", 200, 50, 20, 10),
                    P(kScroll, "flip_area3", 520, 40, 400, kTaskDetailAreaHeight)});
    Piece conquer = P(kForm, "taofa_form", 0, 0, 960, 560,
                      {P(kScroll, "flip_area4", 40, 60, 408, kTaoFaListAreaHeight),
                       P(kScroll, "flip_area5", 500, 60, 420, kTaoFaDetailAreaHeight)});
    // The jump from "static_txt7" to "static_txt16" leaves 8 to 15 for the slots added below.
    // Their icons start at 2 because the story page in the same file already has "icon1"; a
    // repeated name would make one cut remove both widgets.
    std::vector<Piece> daily = {P(kStaticText, "static_txt3", 40, 520, 120, 24),
                                P(kStaticText, "static_txt4", 40, 490, 120, 24),
                                P(kStaticText, "static_txt5", 40, 460, 120, 24),
                                P(kStaticText, "static_txt6", 40, 430, 120, 24),
                                P(kStaticText, "static_txt7", 40, 400, 324, 24),
                                P(kStaticText, "static_txt16", 40, 370, 120, 24),
                                P(kStaticText, "static_txt17", 200, 370, 80, 24),
                                P(kProgress, "task_frame_load1", 290, 370, 160, 20),
                                P(kButton, "currency_btn_start_u1", 40, 10, 100, 40),
                                P(kButton, "currency_btn_long_u1", 160, 10, 140, 40),
                                P(kScroll, "flip_area6", 500, 60, 420, kRiChangAreaHeight)};
    // Has to come before dailyForm is built, because P receives a copy of the list.
    Slots(daily, 2, 8, 8, true);
    Piece dailyForm = P(kForm, "richang_form", 0, 0, 960, 560, daily);
    return P(kForm, "task", 0, 0, 960, 640,
             {P(kTab, "lable", 0, 0, 960, 640,
                {P(kCheckbox, "checkbox_juqing_u1", 20, 580, 120, 44), P(kCheckbox, "checkbox_taofa_u1", 150, 580, 120, 44),
                 P(kCheckbox, "checkbox_richang_u1", 280, 580, 120, 44), main, conquer, dailyForm}),
              P(kButton, "currency_btn_close_u1", 900, 590, 44, 44), P(kForm, "form_tishi1", 380, 600, 40, 30),
              P(kForm, "form_tishi2", 250, 600, 40, 30)});
}

Piece MainDetail()
{
    std::vector<Piece> kids = {P(kButton, "task_btn_xunlu_u1", 150, 10, 120, 44),
                               P(kStaticImage, "task_icon_finish1", 300, 480, 80, 60)};
    // Here the numbers rise with y: text 1 lies lowest at 130 and text 11 at 430, below the finish
    // picture at 480.
    for (int t : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11})
        kids.push_back(P(kStaticText, N("static_txt", t), 10, 100.f + 30.f * t, 300, 24));
    Slots(kids, 1, 12, 8, true);
    return P(kForm, "task_renwu_lflip", 0, 0, 400, kTaskDetailHeight, kids);
}

Piece ConquerDetail()
{
    // The form is 520 high and its area 380, so the band first shown runs from y 140 to 520. The
    // start button (470 to 510) falls inside it, while the other three buttons, the checkbox and
    // the bar lie below and need scrolling.
    std::vector<Piece> kids = {P(kButton, "currency_btn_long_u1", 20, 10, 120, 40),
                               P(kButton, "currency_btn_long_u2", 160, 10, 120, 40),
                               P(kButton, "task_btn_xunlu_u1", 300, 10, 100, 40),
                               // In the band the detail area first shows (its top), where a tap reaches it.
                               P(kButton, "currency_btn_start_u1", 320, 470, 90, 40),
                               P(kCheckbox, "task_checkbox_no1", 20, 60, 30, 30),
                               P(kProgress, "task_frame_load1", 100, 110, 160, 20)};
    for (int t = 1; t <= 16; ++t)
        kids.push_back(P(kStaticText, N("static_txt", t), 10, 120.f + 22.f * t, 300, 20));
    Slots(kids, 1, 17, 8, false);
    return P(kForm, "task_taofa_lflip", 0, 0, 420, kTaoFaDetailHeight, kids);
}

Piece DailyDetail()
{
    std::vector<Piece> kids = {P(kButton, "task_btn_xunlu_u1", 300, 10, 100, 40),
                               P(kButton, "currency_btn_reduce_u1", 20, 10, 60, 40),
                               P(kButton, "currency_btn_add_u1", 100, 10, 60, 40),
                               P(kStaticImage, "currency_no_1_01", 200, 420, 20, 30),
                               P(kStaticImage, "currency_no_1_11", 222, 420, 20, 30)};
    for (int t = 1; t <= 8; ++t) {
        // Numbers 1 to 8 are used here and the slots go on from 9, so the text names stay unique
        // within the layout.
        Piece text = P(kStaticText, N("static_txt", t), 10, 160.f + 26.f * t, 300, 22);
        // The progress text carries a designer's placeholder, which a task without progress clears.
        kids.push_back(t == 3 ? Texted(text, "(0/0)") : text);
    }
    for (int s = 1; s <= 10; ++s)
        kids.push_back(P(kStaticImage, N("currency_icon_emptystar", s), 20.f + 24.f * s, 140, 22, 22));
    Slots(kids, 1, 9, 8, false);
    return P(kForm, "task_richang_lflip", 0, 0, 420, kRiChangDetailHeight, kids);
}

// Puts the texture beside the plist, which refers to it by bare file name. "r/ui/task.plist" gives
// the folder "r/ui/"; a path without a slash gives an empty folder, as npos + 1 wraps to 0. The
// image is one row, 8 pixels per name, and at least 1 pixel wide when the list is empty.
bool Sheet(const std::string& plist, const std::string& texture, const std::vector<std::string>& names)
{
    const std::vector<SheetFrame> frames = FrameStrip(names, 8, 8);
    const int x = 8 * static_cast<int>(names.size());
    const std::string folder = plist.substr(0, plist.rfind('/') + 1);
    return SaveBytes(folder + texture, TinyImage(static_cast<uint32_t>(x > 0 ? x : 1), 8)) &&
           SaveText(plist, SheetPlist(texture, frames));
}

} // namespace

// Sheet 0 is the window's shared set, 1 the main story's, and any other number yields the conquer
// set. In sheet 1 the loop's number and the final digit run together: k = 2 gives
// "task_btn_21.png" and "task_btn_23.png".
std::vector<std::string> TaskSheetFrames(int sheet)
{
    std::vector<std::string> out;
    switch (sheet) {
    case 0:
        out = {kBarImage, "currency_income_exp.png", "currency_income_money.png", "currency_income_zhenqi.png",
               "currency_income_lijing.png", "currency_btn_vipchuansong_d.png", "currency_btn_vipchuansong_u.png",
               "task_btn_xunlu_u.png", "task_btn_xunlu_d.png", "currency_icon_emptystar.png",
               "currency_icon_fullstar.png", "currency_icon_halflstar.png"};
        for (int d = 0; d <= 9; ++d)
            out.push_back("currency_no_1_" + std::to_string(d) + ".png");
        break;
    case 1:
        for (int k = 1; k <= 8; ++k) {
            out.push_back("task_btn_" + std::to_string(k) + "1.png");
            out.push_back("task_btn_" + std::to_string(k) + "3.png");
        }
        for (int c = 0; c <= 8; ++c)
            out.push_back("task_icon_" + std::to_string(c) + "_60.png");
        break;
    default:
        out = {"task_frame_taofa16.png", "task_frame_taofa15.png", "task_frame_taofa8.png",
               "task_frame_taofajingying.png", "task_frame_taofaboss.png"};
        break;
    }
    return out;
}

bool WriteTaskSheets(const std::string& root)
{
    // One "ui/task.plist" serves the window and the task dialogs: it carries both frame sets.
    std::vector<std::string> shared = TaskSheetFrames(0);
    // Adds only names not yet listed, so no frame appears twice in the plist. The three star
    // pictures are in both sets, so 22 window names and 9 dialog names make 28 frames and a
    // texture 224 wide.
    for (const std::string& name : TaskDialogSheetFrames())
        if (std::find(shared.begin(), shared.end(), name) == shared.end())
            shared.push_back(name);
    return Sheet(root + "/ui/task.plist", "task.vimg", shared) &&
           Sheet(root + "/ui/task_juqing.plist", "task_juqing.vimg", TaskSheetFrames(1)) &&
           Sheet(root + "/ui/task_taofa.plist", "task_taofa.vimg", TaskSheetFrames(2));
}

bool WriteTaskLayouts(const std::string& root, const TaskLayoutCuts& cuts, const std::string& resolution)
{
    // The trailing slash is needed, as Save joins folder and file name directly.
    const std::string ui = root + "/ui/" + resolution + "/";
    const Piece mainRow = P(kForm, "task_huadong_btn", 0, 0, 360, 50,
                            {P(kStaticImage, "currency_warning21", 4, 10, 30, 30),
                             P(kButton, "task_btn_renwu_u1", 0, 0, 360, 50)});
    const Piece conquerRow =
        P(kForm, "task_taofa_huadong_btn", 0, 0, 408, 68,
          {P(kStaticImage, "task_frame_taofa11", 0, 0, 408, 68), P(kStaticImage, "task_frame_taofajingying1", 4, 40, 30, 24),
           P(kStaticText, "name_static_txt", 40, 40, 160, 22), P(kStaticText, "lv_static_txt", 210, 40, 40, 22),
           P(kStaticText, "lvnm_static_txt", 250, 40, 40, 22), P(kStaticText, "lstatic_txt1", 40, 10, 80, 22),
           P(kStaticText, "lstatic_txt2", 130, 10, 60, 22), P(kStaticText, "static_txt3", 250, 10, 150, 22)});
    const Piece conquerBadge = P(kForm, "task_tishi2", 0, 0, 40, 30,
                                 {P(kStaticImage, "currency_no_1_01", 0, 0, 20, 30),
                                  P(kStaticImage, "currency_no_1_02", 20, 0, 20, 30)});
    const Piece dailyBadge = P(kForm, "task_tishi1", 0, 0, 320, 100, {P(kForm, "form1", 10, 10, kRiChangBadgeRowWidth, 80)});
    // The quality frames start hidden here, unlike those Slots adds, so a cell shows none until
    // one is turned on.
    const Piece grid = P(kForm, "zone_pass_grid", 0, 0, kPassGridWidth, 60,
                         {P(kIcon, "icon_tb", 2, 2, 56, 56), P(kStaticText, "static_txt_11", 2, 0, 56, 16),
                          Hidden(P(kStaticImage, "currency_lvzhuang1", 0, 0, 60, 60)),
                          Hidden(P(kStaticImage, "currency_lanzhuang1", 0, 0, 60, 60)),
                          Hidden(P(kStaticImage, "currency_zizhuang1", 0, 0, 60, 60)),
                          Hidden(P(kStaticImage, "currency_chengzhuang1", 0, 0, 60, 60))});
    // Stops at the first layout that fails to save; those already written remain. The file names
    // given here are the keys that the cuts are looked up by, so renaming one silently disables
    // cuts that use the old name.
    return Save(ui, "task.ui", RootForm(), cuts) && Save(ui, "task_renwu_lflip.ui", MainDetail(), cuts) &&
           Save(ui, "itemsbar.ui", P(kForm, "itemsbar", 0, 0, 360, 400), cuts) &&
           Save(ui, "task_huadong_btn.ui", mainRow, cuts) && Save(ui, "task_taofa_huadong_btn.ui", conquerRow, cuts) &&
           Save(ui, "task_taofa_lflip.ui", ConquerDetail(), cuts) && Save(ui, "task_tishi2.ui", conquerBadge, cuts) &&
           Save(ui, "task_richang_lflip.ui", DailyDetail(), cuts) && Save(ui, "task_tishi1.ui", dailyBadge, cuts) &&
           Save(ui, "zone_pass_grid.ui", grid, cuts);
}

} // namespace uiw
