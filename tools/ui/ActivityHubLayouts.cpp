/*
 * Describes each layout as a root rectangle plus one flat list of widgets, with no deeper nesting,
 * and hands both to the shared flat writer. The layout functions all end in the local Write, which
 * fills in pressed pictures and the touch style and passes the omitted names on. The sheet is made
 * separately, and its frame names have to match the pictures the hub's buttons ask for.
 * SaveActivityHubAssets runs the writers in turn and stops at the first failure.
 */
#include "ui/ActivityHubLayouts.h"

#include <algorithm>

#include "ui/ImageFixture.h"
#include "ui/FlatLayout.h"
#include "ui/UiWriter.h"

namespace uiw {

// The index decides the place in the window, because WriteExerciseLayout fills its grid from this
// array in order. The loop there also runs to 24, so the array size and the loop bound change
// together.
const char* const kExerciseEntries[24] = {
    "exercise_1",
    "exercise_2",
    "exercise_4",
    "exercise_5",
    "exercise_6",
    "exercise_7",
    "exercise_8",
    "exercise_btn_digongxunbao_u1",
    "exercise_btn_paihangbang_u1",
    "exercise_tu_6",
    "exercise_tu_5",
    "exercise_tu_4",
    "exercise_btn_pointdownlip_u1",
    "exercise_btn_lingqumeiren_u1",
    "exercise_btn_biwudao_u1",
    "exercise_btn_smhd30jkq_g7",
    "exercise_btn_smhd30jkq_g8",
    "exercise_btn_smhd30jkq_g3",
    "exercise_btn_smhd30jkq_g2",
    "exercise_btn_legendweapon_u1",
    "exercise_btn_smhd30jkq_g4",
    "exercise_btn_smhd30jkq_g5",
    "exercise_btn_smhd30jkq_g1",
    "exercise_btn_smhd30jkq_g9",
};

namespace {

using namespace flat;

// Images take touches here; a button with a picture has its pressed one.
bool Write(const std::string& path, const Common& root, std::vector<Widget> widgets,
           const std::vector<std::string>& omit)
{
    // The list came in by value, so only the local copy changes. A button with an empty image,
    // such as the close button, keeps its touchImage as it was.
    for (Widget& wd : widgets)
        if (wd.kind == kBtn && !wd.image.empty())
            wd.touchImage = "exercise_btn_d.png";
    Style style;
    style.passive = Bit(kText);
    return flat::WriteFlat(path, root, widgets, omit, style);
}

std::string Folder(const std::string& path)
{
    // The slash is kept, so "a/b.plist" gives "a/" and a bare file name gives an empty prefix;
    // either can go straight before another file name.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

bool WriteExerciseLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // A 600 x 420 window in the middle of the design screen; the entries six to a row.
    std::vector<Widget> w = {{kImg, "currency_frame_021", 0, 0, 600, 420, ""},
                             {kText, "static_txt_mc", 200, 390, 200, 20, ""},
                             {kBtn, "currency_btn_close_u1", 560, 380, 36, 36, ""}};
    for (int i = 0; i < 24; ++i) {
        const float x = 10.f + static_cast<float>(i % 6) * 96.f;
        // The integer division picks the row before the cast. Entry 23 has i % 6 = 5 and i / 6 =
        // 3, so it stands at x 490, y 10.
        const float y = 280.f - static_cast<float>(i / 6) * 90.f;
        w.push_back({kBtn, kExerciseEntries[i], x, y, 86, 80, "exercise_btn_u.png"});
    }
    return Write(path, Rect("exercise", 180, 110, 600, 420), w, omit);
}

bool WriteExerciseSheet(const std::string& plistPath)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const char* name : {"exercise_btn_u.png", "exercise_btn_d.png", "exercise_btn_huodongbinfen_u.png",
                             "exercise_btn_huodongbinfen_d.png"}) {
        SheetFrame f;
        f.name = name;
        f.x = x, f.y = 0, f.w = 16, f.h = 16;
        // Four frames of 16 pixels fill the 64-pixel width given to TinyImage below exactly, so a
        // further frame needs a wider image.
        x += 16;
        frames.push_back(f);
    }
    const std::string folder = Folder(plistPath);
    return SaveBytes(folder + "exercise.pvr", TinyImage(64, 16)) &&
           SaveText(plistPath, SheetPlist("exercise.pvr", frames));
}

bool WriteMainActivityLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, Rect("main_activity", kActivityBtnX, kActivityBtnY, 70, 70),
                 {{kBtn, "mainUI_btn_huodong_u1", 0, 0, 70, 70, ""}}, omit);
}

bool WriteTimeLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, Rect("time", 880, 612, 70, 24), {{kText, "static_txt_time", 0, 0, 70, 24, ""}}, omit);
}

bool WriteMemNoticeLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kBtn, "currency_btn_close_u1", 360, 260, 36, 36, ""},
                             {kBtn, "shezi_btn", 140, 20, 120, 40, ""}};
    for (int i = 1; i <= 5; ++i)
        w.push_back({kText, "txt_" + std::to_string(i), 20, 240.f - 36.f * static_cast<float>(i), 360, 20, ""});
    return Write(path, Rect("neicunbuzu", 280, 170, 400, 300), w, omit);
}

bool SaveActivityHubAssets(const std::string& root)
{
    // Only the layouts go into the resolution folder; the sheet is written one level higher. A
    // failure leaves the files written before it on disk.
    const std::string ui = root + "/ui/960X640/";
    return WriteExerciseLayout(ui + "exercise.ui") && WriteExerciseSheet(root + "/ui/exercise.plist") &&
           WriteMainActivityLayout(ui + "main_activity.ui") && WriteTimeLayout(ui + "time.ui") &&
           WriteMemNoticeLayout(ui + "neicunbuzu.ui");
}

} // namespace uiw
