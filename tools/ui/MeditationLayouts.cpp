/*
 * Each public writer lists one panel's widgets and hands them, with the form's name and size, to
 * the local Write, which picks the bar picture and the style before flat::WriteFlat produces the
 * file. Names in the omit list travel unchanged to that last step, so the lists here describe the
 * complete panel. No state is shared between writers, and each returns whether its own file was
 * written. WriteDaZuoSheet stands apart: it writes a picture and the property list that names its
 * frames, among them the bar picture Write relies on.
 */
#include "ui/MeditationLayouts.h"

#include <algorithm>

#include "ui/ImageFixture.h"
#include "ui/FlatLayout.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

using namespace flat;

// A root form of the widgets that are not omitted, in order; images and bars enabled.
bool Write(const std::string& path, const std::string& root, float w, float h, std::vector<Widget> widgets,
           const std::vector<std::string>& omit)
{
    // The vector is taken by value, so this edit stays local to the call. The picture name has to
    // match a frame listed in WriteDaZuoSheet; renaming one side alone leaves the bar without its
    // picture.
    for (Widget& wd : widgets)
        if (wd.kind == kBar)
            wd.image = "dazuo_bar.png";
    Style style;
    style.passive = Bit(kText);
    return flat::WriteFlat(path, flat::Rect(root, 0, 0, w, h), widgets, omit, style);
}

} // namespace

bool WriteShuangxiuBtnLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_shuangxiubtn", 100, 100, {{kBtn, "currency_btn_hyaline1", 10, 10, 80, 60}}, omit);
}

bool WriteShuangxiuBtnTipsLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kImg, "currency_frame_91", 0, 0, 300, 260}, {kBtn, "currency_btn_close_u1", 260, 220, 30, 30}};
    // The twelve texts step down from y 200 by their own height of 14, so the last lands at 200 -
    // 11 * 14 = 46, still clear of the bottom button, which spans 4 to 32. One more name would
    // land at y 32 and touch it.
    float y = 200;
    for (const char* name : {"target_txt", "count_txt", "exp_txt", "zhenqi_txt", "time_txt", "timeshow_txt", "tip_txt",
                             "crit_txt", "critnumber_txt", "critcount_txt", "critexp_txt", "critzhenqi_txt"}) {
        w.push_back({kText, name, 10, y, 200, 14});
        y -= 14;
    }
    w.push_back({kBtn, "currency_btn211", 100, 4, 80, 28});
    w.push_back({kText, "zhenqinum_txt1", 10, 4, 80, 14});
    return Write(path, "form_shuangxiubtntips", 300, 260, w, omit);
}

bool WriteShuangxiuBoxLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The fold button ends at x 40 and the text starts at 45, so raising kFoldButtonWidth above 45
    // makes the two overlap.
    return Write(path, "form_shuangxiubox", 160, 60,
                 {{kImg, "currency_frame_81", 0, 0, 160, 60},
                  {kBtn, "currency_btn_add_u", 0, 10, kFoldButtonWidth, 40},
                  {kText, "static_txt", 45, 20, 110, 20}},
                 omit);
}

bool WriteShuangxiuFlipLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The strip view starts at 10 and ends at 390, leaving an equal margin of 10 in the form of
    // 400. The two height constants have to change together to keep it.
    return Write(path, "form_shuangxiuflip", 110, kFlipFormHeight, {{kArea, "flip_area", 5, 10, 100, kFlipAreaHeight}},
                 omit);
}

bool WriteShuangxiuFaceLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Write(path, "form_shuangxiuboxface", 95, kFaceHeight,
                 {{kImg, "playerfacebackground", 0, 0, 95, kFaceHeight},
                  {kIco, "icon", 10, 10, kFaceIconSide, kFaceIconSide}},
                 omit);
}

bool WriteNingDanLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kBtn, "currency_btn_close_u21", 460, 330, 30, 30},
                             {kText, "static_txt2", 20, 300, 200, 16},
                             {kBar, "currency_frame_load1", 20, 270, 300, 20},
                             {kIco, "icon1", 360, 120, kPillIconSide, kPillIconSide},
                             {kBtn, "batch_btn_reduce_u1", 20, 80, 40, 40},
                             {kText, "static_txt8", 70, 90, 60, 16},
                             {kBtn, "batch_btn_add_u1", 140, 80, 40, 40},
                             {kText, "static_txt7", 20, 50, 200, 16},
                             {kBtn, "currency_btn411", 200, 10, 100, 32}};
    // Position follows the order of this list, not the number in the name: static_txt4 is fourth
    // and lands at 240 - 3 * 18 = 186. The numbers 2, 7 and 8 are absent because those texts have
    // their own places above.
    float y = 240;
    for (const char* name : {"static_txt1", "static_txt3", "static_txt5", "static_txt4", "static_txt6", "static_txt9"}) {
        w.push_back({kText, name, 20, y, 200, 16});
        y -= 18;
    }
    return Write(path, "form_ningdan", 500, 360, w, omit);
}

bool WriteZqQuYongLayout(const std::string& path, const std::vector<std::string>& omit)
{
    std::vector<Widget> w = {{kIco, "icon2", 40, 140, 56, 56},
                             {kIco, "icon3", 200, 140, 56, 56},
                             {kBtn, "batch_btn_add_u1", 270, 150, 40, 40},
                             {kBtn, "currency_btn411", 150, 10, 100, 32},
                             {kBtn, "currency_btn_close_u21", 360, 280, 30, 30}};
    // Here the step equals the text height, so the rows touch without a gap; static_txt1 comes
    // third, at y 228.
    float y = 260;
    for (const char* name :
         {"static_txt10", "static_txt11", "static_txt1", "static_txt2", "static_txt3", "static_txt4", "static_txt5"}) {
        w.push_back({kText, name, 20, y, 300, 16});
        y -= 16;
    }
    return Write(path, "form_zqquyong", 400, 310, w, omit);
}

bool WriteDaZuoSheet(const std::string& plistPath)
{
    // The cut keeps the slash: "a/b.plist" gives "a/", and a bare file name gives an empty folder,
    // which puts the image in the working directory.
    const std::string::size_type slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const char* name : {"batch_btn_add_u.png", "batch_btn_add_d.png", "batch_btn_reduce_u.png",
                             "batch_btn_reduce_d.png", "item_9224.png", "item_18174.png", "dazuo_bar.png"}) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 20;
        f.h = 20;
        x += 20;
        frames.push_back(f);
    }
    // The property list is written only once the image is saved, and it refers to the image by
    // bare name, so both uses of "dazuo.vimg" must stay equal.
    return SaveBytes(folder + "dazuo.vimg", TinyImage(128, 32)) && SaveText(plistPath, SheetPlist("dazuo.vimg", frames));
}

} // namespace uiw
