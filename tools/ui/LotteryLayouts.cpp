/*
 * Writes the lottery button and the lottery panel straight to files: both functions build a root
 * form with one level of children and save the tree after the cuts. SaveLotteryAssets puts the two
 * into one resolution folder, applies the cuts to the panel alone and skips the panel if the
 * button fails.
 */
#include "ui/LotteryLayouts.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

} // namespace

bool WriteLotteryButtonLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "main_choujiang", kLotteryButtonX, kLotteryButtonY, 64, 64);
    root.kids = {P(kButton, "batch_btn_add_d1", 0, 0, 64, 64)};
    return WriteLayoutTree(root, cuts).Save(path);
}

bool WriteLotteryPanelLayout(const std::string& path, int icons, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "choujiang_main", 130, 60, 700, 520);
    root.kids = {P(kButton, "currency_btn_close_u21", 650, 470, 40, 40),
                 P(kButton, "currency_btn_banner4_d1", 480, 380, 120, 40),
                 P(kButton, "currency_btn_banner4_d2", 480, 320, 120, 40),
                 P(kButton, "currency_btn_banner4_u1", 60, 30, 120, 44),
                 P(kButton, "currency_btn211", 480, 30, 120, 44)};
    const char* const texts[] = {"static_txt1", "static_txt3",  "static_txt4",  "static_txt5",  "static_txt6",
                                 "static_txt7", "static_txt8",  "static_txt9",  "static_txt10", "static_txt11",
                                 "static_txt12"};
    // Eleven texts go down from 460 in steps of 30, so the last lands at 160, exactly where the
    // icon row (100 + 60) ends; one more would run into the icons.
    float y = 460.f;
    for (const char* t : texts) {
        root.kids.push_back(P(kStaticText, t, 40, y, 400, 24));
        y -= 30.f;
    }
    // Icons stand 80 apart: the eighth covers 600 to 660, while a ninth would pass the form's
    // width of 700. Zero or less adds none.
    for (int i = 1; i <= icons; ++i)
        root.kids.push_back(P(kIcon, "icon" + std::to_string(i), 40.f + 80.f * static_cast<float>(i - 1), 100, 60, 60));
    return WriteLayoutTree(root, cuts).Save(path);
}

bool SaveLotteryAssets(const std::string& root, const LayoutCuts& panelCuts, int icons, const std::string& resolution)
{
    const std::string dir = root + "/ui/" + resolution + "/";
    return WriteLotteryButtonLayout(dir + "main_choujiang.ui") &&
           WriteLotteryPanelLayout(dir + "choujiang_main.ui", icons, panelCuts);
}

} // namespace uiw
