/*
 * Writes the realm break-through panel as a flat widget list and adds the pictures it needs to the
 * shared "currency1" sheet. The bar's two frame names are constants used by both the layout and
 * BreakRealmFrames, which keeps the widgets and the sheet in step. BreakRealmFrames fixes the
 * order of the pictures, and WriteBreakRealmSheet turns that order into positions.
 * WriteBreakRealmAssets saves the layout first and touches the sheet only if that worked.
 */
#include "ui/BreakRealmLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

using namespace flat;

const char* const kBarFrame = "currency_frame_load1.png";
const char* const kBarGroundFrame = "currency_frame_loadground1.png";

// A search backwards from position 0 can match only at the start, so this is a prefix test.
bool IsDigit(const std::string& frame) { return frame.rfind("currency_no_2_", 0) == 0; }

} // namespace

bool WriteBreakRealmLayout(const std::string& path, const std::vector<std::string>& omit)
{
    // The bless icon is placed from the bar's right end: 60 + 300 = 360, so it covers 368 to 400
    // in a window 420 wide. The bar and its ground share one rectangle, with the ground listed
    // first.
    const float barRight = kBreakBlessBarX + kBreakBlessBarW;
    return WriteFlat(path, Rect("wushustate_xia_jinjie", 270, 160, kBreakRealmW, kBreakRealmH),
                     {{kText, "static_txt1", 20, 280, 160, 24},
                      {kIco, "currency_income_effort1", 190, 262, 60, 48},
                      {kIco, "currency_level_01", 260, 262, 48, 48},
                      {kText, "static_txt2", 20, 246, 200, 24},
                      {kText, "static_txt100", kBreakBlessBarX, kBreakBlessDigitsY, 100, 20},
                      {kImg, "currency_frame_loadground1", kBreakBlessBarX, kBreakBlessBarY, kBreakBlessBarW,
                       kBreakBlessBarH, kBarGroundFrame},
                      {kBar, "currency_frame_load1", kBreakBlessBarX, kBreakBlessBarY, kBreakBlessBarW,
                       kBreakBlessBarH, kBarFrame},
                      {kIco, "icon1_tips", barRight + 8, kBreakBlessBarY - 8, 32, 32},
                      {kText, "static_txt3", 20, 170, 380, 24},
                      {kText, "static_txt4", 20, 136, 120, 24},
                      {kText, "static_txt5", 140, 136, 260, 24},
                      {kText, "static_txt6", 20, 104, 380, 24},
                      {kBtn, "currency_btn311", 40, 30, 140, 52, ""},
                      {kBtn, "currency_btn312", 240, 30, 140, 52, ""},
                      {kBtn, "currency_btn313", 140, 30, 140, 52, ""},
                      {kBtn, "currency_btn_close_u21", kBreakRealmW - 44, kBreakRealmH - 44, 40, 40, ""}},
                     omit);
}

std::vector<std::string> BreakRealmFrames()
{
    std::vector<std::string> frames;
    // The minus sign is a frame like the digits, which makes eleven "currency_no_2_" pictures.
    for (char c : std::string("0123456789-"))
        frames.push_back(std::string("currency_no_2_") + c + ".png");
    for (int n = 0; n <= 9; ++n) {
        frames.push_back("currency_level_" + std::to_string(n) + ".png");
        frames.push_back("wushustate_btn_" + std::to_string(n) + ".png");
    }
    frames.push_back(kBarFrame);
    frames.push_back(kBarGroundFrame);
    return frames;
}

bool WriteBreakRealmSheet(const std::string& root)
{
    // One row of 48-pixel cells; a digit takes the left part of its cell.
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const std::string& name : BreakRealmFrames()) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = IsDigit(name) ? kBreakDigitW : 48;
        f.h = IsDigit(name) ? kBreakDigitH : 48;
        // The step is a full cell even for a digit 14 wide, so x is a multiple of 48 and ends as
        // the strip's width: 11 + 20 + 2 = 33 frames give 1584. That final value is what
        // ExtendSheet receives below.
        x += 48;
        frames.push_back(f);
    }
    return ExtendSheet(root + "/ui/currency1.plist", "currency1.pvr", frames, x, 48);
}

bool WriteBreakRealmAssets(const std::string& root)
{
    return WriteBreakRealmLayout(root + "/ui/960X640/wushustate_xia_jinjie.ui") && WriteBreakRealmSheet(root);
}

} // namespace uiw
