#include "ui/FourBeastsLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

using namespace flat;

namespace {
const char* const kBarFrame = "currency_frame_load1.png";
} // namespace

bool WriteFourBeastsRewardLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return WriteFlat(path, Rect("silingfuti_jiangli", 280, 170, 400, 300),
                     {{kText, "static_txt1", 20, 250, 360, 24},
                      {kText, "static_txt2", 20, 216, 360, 24},
                      {kText, "static_txt3", 20, 150, 360, 48},
                      {kText, "static_txt4", 20, 110, 360, 24},
                      {kBtn, "currency_btn_banner4_u1", 130, 24, 140, 52, ""}},
                     omit);
}

bool WriteFourBeastsTipLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return WriteFlat(path, Rect("hufu_tishi", 260, 150, 440, 340),
                     {{kText, "static_txt_1", 20, 290, 400, 24},
                      {kText, "static_txt_2", 20, 260, 400, 24},
                      {kText, "static_txt_3", 20, 230, 400, 24},
                      {kText, "static_txt_4", 20, 200, 400, 24},
                      {kBar, "currency_frame_load1", 40, 160, 360, 16, kBarFrame},
                      {kText, "static_txt5", 40, 130, 360, 24},
                      {kText, "static_txt_wzxx", 40, 100, 360, 24},
                      {kBtn, "mounts_btn_jxjj_u1", 60, 24, 140, 52, ""},
                      {kBtn, "mounts_btn_shzs_u1", 240, 24, 140, 52, ""}},
                     omit);
}

bool SaveFourBeastsDialogs(const std::string& root)
{
    SheetFrame bar;
    bar.name = kBarFrame;
    bar.w = 64;
    bar.h = 16;
    return WriteFourBeastsRewardLayout(root + "/ui/960X640/silingfuti_jiangli.ui") &&
           WriteFourBeastsTipLayout(root + "/ui/960X640/hufu_tishi.ui") &&
           ExtendSheet(root + "/ui/silingfuti_tishi.plist", "silingfuti_tishi.pvr", {bar}, 64, 16);
}

} // namespace uiw
