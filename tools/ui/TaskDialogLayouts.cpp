/*
 * Writes the task dialogs' layouts as flat widget lists, plus the one sheet that goes with them.
 * WriteTaskDialogLayout picks a dialog by file name, joins numbered texts with the shared buttons
 * and hands the list to WriteFlat along with the names to omit. WriteTaskDialogAssets runs it for
 * each layout not skipped, with nothing omitted, and then writes the sheet. The first false result
 * ends the run, and files written before it are not removed.
 */
#include "ui/TaskDialogLayouts.h"

#include <algorithm>

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using namespace flat;

const float kDialogX = 280.f, kDialogY = 170.f, kDialogW = 440.f, kDialogH = 300.f;

std::vector<Widget> Buttons()
{
    return {{kBtn, "currency_btn_long_u1", 140, 20, 160, 48}, {kBtn, "currency_btn_close_u1", 390, 250, 40, 40}};
}

// y grows upward, so text 1 is the topmost; each further one sits 36 lower and, being 30 high,
// leaves a gap of 6. With count 5 and top 260 the texts lie at 224, 188, 152, 116 and 80, just
// above the long button, whose upper edge is 20 + 48 = 68.
std::vector<Widget> Texts(int count, float top)
{
    std::vector<Widget> texts;
    for (int i = 1; i <= count; ++i)
        texts.push_back({kText, "static_txt" + std::to_string(i), 20, top - 36.f * static_cast<float>(i), 400, 30});
    return texts;
}

std::vector<Widget> Join(std::vector<Widget> a, const std::vector<Widget>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

Common Dialog(const std::string& name) { return Rect(name, kDialogX, kDialogY, kDialogW, kDialogH, true); }

}  // namespace

bool WriteTaskDialogLayout(const std::string& file, const std::string& path, const std::vector<std::string>& omit)
{
    if (file == kTaskAskLayout)
        return WriteFlat(path, Dialog("task_ask"), Join(Texts(2, 240), Buttons()), omit);
    if (file == kTaoFaAskLayout)
        return WriteFlat(path, Dialog("task_taofa_ask"), Join(Texts(5, 260), Buttons()), omit);
    if (file == kTaoFaRewardLayout) {
        std::vector<Widget> widgets = Join(Texts(4, 250), Buttons());
        widgets.push_back({kImg, "task_frame_taofa11", 300, 150, 100, 100});
        return WriteFlat(path, Dialog("task_taofa_reward"), widgets, omit);
    }
    if (file == kTaskCollectLayout) {
        const std::vector<Widget> widgets = {{kImg, "currency_frame_loadground1", 0, 0, 300, 20},
                                             {kBar, "currency_frame_load1", 4, 4, 292, 12, kTaskBarFrame}};
        return WriteFlat(path, Rect("task_collect", 330, 140, 300, 20, false), widgets, omit);
    }
    if (file == kOneKeyLayout) {
        std::vector<Widget> widgets = Join(Texts(2, 440), {{kBtn, "currency_btn_close_u1", 390, 430, 40, 40}});
        widgets.push_back({kBar, "currency_frame_load1", 20, 20, 400, 16, kTaskBarFrame});
        widgets.push_back({kArea, "flip_area", 65, 50, 310, 300});
        return WriteFlat(path, Rect("task_richang_onekey", 260, 60, 440, 480, true), widgets, omit);
    }
    if (file == kOneKeyEntryLayout) {
        std::vector<Widget> widgets;
        for (int i = 1; i <= 5; ++i)
            widgets.push_back({kImg, "currency_icon_fullstar" + std::to_string(i), 20.f + 24.f * static_cast<float>(i - 1), 120, 20, 20});
        const std::vector<Widget> texts = Texts(5, 120);
        widgets.insert(widgets.end(), texts.begin(), texts.end());
        return WriteFlat(path, Rect("task_richang_onekey_huadong", 0, 0, 310, 150, false), widgets, omit);
    }
    // As wide as "flip_area" and the one-key entry (310), without widgets. WriteTaskLayouts has a
    // 360 x 400 form of the same file name, so a root that takes both sets needs one of them
    // skipped or a deliberate order.
    if (file == "itemsbar.ui")
        return WriteFlat(path, Rect("itemsbar", 0, 0, 310, 0, true), {}, omit);
    return false;
}

std::vector<std::string> TaskDialogSheetFrames()
{
    return {kTaskBarFrame,          "task_frame_taofa1.png",        "task_frame_taofa8.png",
            "task_frame_taofa15.png", "task_frame_taofa16.png",       "army_frame_dianjiangcun.png",
            "currency_icon_emptystar.png", "currency_icon_fullstar.png", "currency_icon_halflstar.png"};
}

// Frames fill rows of eight: the eighth lies at x 112, y 0 and the ninth wraps to x 0, y 16. The
// 128 x 32 texture has room for 16 frames, so a 17th name needs a taller image. WriteTaskSheets
// uses the same plist path but carries both frame sets, so where both run it belongs last.
bool WriteTaskDialogSheet(const std::string& root)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const std::string& name : TaskDialogSheetFrames()) {
        SheetFrame f;
        f.name = name;
        f.x = x % 128;
        f.y = (x / 128) * 16;
        f.w = f.h = 16;
        frames.push_back(f);
        x += 16;
    }
    return SaveBytes(root + "/ui/task.pvr", TinyImage(128, 32)) &&
           SaveText(root + "/" + kTaskDialogSheet, SheetPlist("task.pvr", frames));
}

bool WriteTaskDialogAssets(const std::string& root, const std::vector<std::string>& skip, const std::string& resolution)
{
    for (const char* file : {kTaskAskLayout, kTaoFaAskLayout, kTaoFaRewardLayout, kTaskCollectLayout, kOneKeyLayout,
                             kOneKeyEntryLayout, "itemsbar.ui"}) {
        if (std::find(skip.begin(), skip.end(), file) != skip.end())
            continue;
        if (!WriteTaskDialogLayout(file, root + "/ui/" + resolution + "/" + file))
            return false;
    }
    return WriteTaskDialogSheet(root);
}

} // namespace uiw
