/*
 * Builds the layouts of the hero's control buttons as flat lists of widgets and writes each to the
 * path the caller gives. A public writer lists its widgets with places inside its form and hands
 * them to the local Write, which adds the root form and passes the omit list on; the shield and
 * the jump go through WriteGauge first. The sheet writers put the texture in the plist's folder.
 * WriteHudControlAssets runs the layout writers and WritePKSheet, while the main sheet, which
 * holds the gauges' bars, needs its own call to WriteHudMainSheet.
 */
#include "ui/HudControlLayouts.h"

#include <algorithm>

#include "ui/FlatLayout.h"
#include "ui/HudRowLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

bool Write(const std::string& path, const std::string& root, float x, float y, float w, float h,
           const std::vector<Widget>& widgets, const std::vector<std::string>& omit)
{
    return flat::WriteFlat(path, flat::Rect(root, x, y, w, h), widgets, omit);
}

// The shield and the jump share one build: three frames, the gauge, the round
// button, four scale marks and the number text.
bool WriteGauge(const std::string& path, const std::string& root, float x, float y, const char* const frames[3],
                const char* gauge, const char* bar, const char* const marks[4], const std::vector<std::string>& omit)
{
    // An array parameter is a plain pointer, so its length goes unchecked: a caller has to pass at
    // least three frames and four marks, or the reads run past the end. The frames shrink by 10 px
    // on each side around one centre, and the gauge fills the middle one's square.
    std::vector<Widget> w = {{kImg, frames[0], 0, 0, 100, 100, ""},
                             {kImg, frames[1], 10, 10, 80, 80, ""},
                             {kImg, frames[2], 20, 20, 60, 60, ""},
                             {kBar, gauge, 10, 10, 80, 80, bar}};
    for (int i = 0; i < 4; ++i)
        w.push_back({kImg, marks[i], 10.f + 16.f * i, 5, 4, 4, ""});
    // The button comes after the frames so that a tap lands on it.
    w.push_back({kBtn, "mainUI_btn_yuanxing_u1", 15, 15, 70, 70, ""});
    // Starts at 86, just past the button's edge at 15 + 70 = 85, so the number does not cover the
    // tap area.
    w.push_back({kText, "static_txt", 0, 86, 100, 14, ""});
    return Write(path, root, x, y, 100, 100, w, omit);
}

} // namespace

bool WritePKButtonLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_pkbtn", kPKButtonX, kPKButtonY, 90, 40,
                 {{kBtn, "mainUI_btn_pk_u1", 0, 0, 90, 40, ""}, {kImg, "mainUI_text_peacemoshi1", 10, 5, 70, 30, ""}}, omit);
}

bool WritePKTitleLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_zhandoumoshi", kPKTitleX, kPKTitleY, 160, 40,
                 {{kImg, "currency_frame_021", 0, 0, 160, 40, ""},
                  {kText, "static_txt", 10, 10, 110, 20, ""},
                  {kBtn, "ui/currency_btn_close_u1", 125, 5, 30, 30, ""}},
                 omit);
}

bool WritePKEntryLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // Each entry is written at the title's own place, so the rows have to be moved apart after
    // loading. The button reaches 2 + 36 = 38; a row height below that would let it stick out into
    // the next row.
    return Write(path, "form_zhandoumoshilist", kPKTitleX, kPKTitleY, 160, kPKEntryHeight,
                 {{kImg, "currency_frame_021", 0, 0, 160, kPKEntryHeight, ""},
                  {kImg, "mainUI_icon_peacemoshi1", 5, 5, 30, 30, ""},
                  {kBtn, "pklist", 40, 2, 115, 36, ""}},
                 omit);
}

bool WriteNeiLiDunLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // Outermost frame first: WriteGauge makes the first 100 px wide, the second 80 and the third
    // 60.
    static const char* const frames[3] = {"mainUI_head_frame", "mainUI_neili_frame", "mainUI_qipao_frame"};
    static const char* const marks[4] = {"mainUI_print_lankedu20", "mainUI_print_lankedu40", "mainUI_print_lankedu60",
                                         "mainUI_print_lankedu80"};
    return WriteGauge(path, "form_neilidun", kNeiLiDunX, kNeiLiDunY, frames, "mainUI_jindutiao_neiliping", kShieldBar, marks,
                      omit);
}

bool WriteTiaoyueLayout(const std::string& path, const std::vector<std::string>& omit)
{
    static const char* const frames[3] = {"mainUI_head_frame11", "mainUI_tiaoyue_frame1", "mainUI_qipao_frame1"};
    static const char* const marks[4] = {"mainUI_print_tikedu20", "mainUI_print_tikedu40", "mainUI_print_tikedu60",
                                         "mainUI_print_tikedu80"};
    return WriteGauge(path, "form_tiaoyue", kTiaoyueX, kTiaoyueY, frames, "mainUI_jindutiao_tiliping1", kJumpBar, marks,
                      omit);
}

bool WriteGuajiLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_guajibtn", kGuajiX, kGuajiY, 80, 80,
                 {{kImg, "mainUI_btn_guaji_d1", 0, 0, 80, 80, ""},
                  {kImg, "mainUI_btn_guaji_u1", 0, 0, 80, 80, ""},
                  {kIco, "icon", 5, 5, 70, 70, ""}},
                 omit);
}

bool WriteDazuoBtnLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_dazuobtn", kDazuoX, kDazuoY, 80, 80, {{kBtn, "mainUI_btn_dazuo_u1", 5, 5, 70, 70, ""}}, omit);
}

bool WriteHorseLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The two captions share one rectangle in the middle of the button, so they overlap if both
    // are shown.
    return Write(path, "form_horse", kHorseX, kHorseY, 80, 80,
                 {{kBtn, "mainUI_btn_qicheng_u1", 5, 5, 70, 70, ""},
                  {kImg, "mainUI_text_sm1", 20, 30, 40, 20, ""},
                  {kImg, "mainUI_text_xm1", 20, 30, 40, 20, ""}},
                 omit);
}

namespace {
bool WriteSheet(const std::string& plistPath, const std::string& texture, const std::vector<std::string>& names)
{
    // The slash is kept: "a/ui/mainUI_pk.plist" gives "a/ui/". A bare file name gives an empty
    // folder, and the texture then lands in the working directory.
    const std::string::size_type slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    const std::vector<SheetFrame> frames = FrameStrip(names, 16, 16);
    // The texture is exactly as wide as the strip, so four names give 64 by 16. An empty list
    // would ask for a picture of width 0.
    const int x = 16 * static_cast<int>(names.size());
    return SaveBytes(folder + texture, TinyImage(static_cast<uint32_t>(x), 16)) &&
           SaveText(plistPath, SheetPlist(texture, frames));
}
} // namespace

bool WriteHudMainSheet(const std::string& plistPath)
{
    const std::string::size_type slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    // The row's pictures keep their places; ours take the row below them.
    std::vector<SheetFrame> frames = HudRowFrames();
    // The six added frames run from x = 0 to 80 at y = 48, the last 16 px of the 256 by 64
    // texture. HudRowFrames fills y = 0 and y = 16 with its 25 frames; a 49th would land on this
    // row.
    int x = 0;
    for (const char* name : {kShieldBar, kJumpBar, "mainUI_text_peacemoshi.png", "mainUI_text_teammoshi.png",
                             "mainUI_text_banghuimoshi.png", "mainUI_text_allmoshi.png"}) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.y = 48;
        f.w = 16;
        f.h = 16;
        x += 16;
        frames.push_back(f);
    }
    // SaveHudRowSheets writes the same two file names with the row's frames alone. Under one root
    // this call has to come after it, or the bars and the mode images are lost.
    return SaveBytes(folder + "mainUI.pvr", TinyImage(256, 64)) && SaveText(plistPath, SheetPlist("mainUI.pvr", frames));
}

bool WritePKSheet(const std::string& plistPath)
{
    // Only the list's own frames: a frame of the main sheet under the same name would be
    // taken over by this sheet and go with it when the list closes.
    return WriteSheet(plistPath, "mainUI_pk.pvr",
                      {"mainUI_icon_peacemoshi1", "mainUI_icon_teammoshi.png", "mainUI_icon_banghuimoshi.png",
                       "mainUI_icon_allmoshi.png"});
}

bool WriteHudControlAssets(const std::string& root)
{
    // The chain stops at the first file that fails and leaves the earlier ones on disk. No omit
    // list is passed, so a test that needs a widget missing writes that layout itself.
    const std::string ui = root + "/ui/960X640/";
    return WritePKButtonLayout(ui + "main_pkbtn.ui") && WritePKTitleLayout(ui + "main_zhandoumoshi.ui") &&
           WritePKEntryLayout(ui + "main_zhandoumoshilist.ui") && WriteNeiLiDunLayout(ui + "main_neilidun.ui") &&
           WriteTiaoyueLayout(ui + "main_tiaoyue.ui") && WriteGuajiLayout(ui + "main_guajibtn.ui") &&
           WriteDazuoBtnLayout(ui + "main_dazuobtn.ui") && WriteHorseLayout(ui + "main_horse.ui") &&
           WritePKSheet(root + "/ui/mainUI_pk.plist");
}

} // namespace uiw
