/*
 * Builds a sprite sheet of equal squares from a list of frame names, the base names first and then
 * the caller's. The texture's width and the plist both come from that one joined list, so they
 * agree however many names are added.
 */
#include "ui/TipsLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

std::vector<std::string> TipsSheetFrames()
{
    std::vector<std::string> names = {"tips_frame_yellow.png",
                                      "tips_frame_green.png",
                                      "tips_frame_blue.png",
                                      "tips_frame_purple.png",
                                      "currency_icon_plus.png",
                                      "currency_icon_minus.png",
                                      "currency_icon_fullstar1.png",
                                      "currency_icon_emptystar1.png",
                                      "currency_icon_attributelfull.png",
                                      "currency_icon_attributelempty.png",
                                      "currency_icon_redxiangqian.png",
                                      "currency_icon_greenxiangqian.png",
                                      "currency_icon_bluexiangqian.png",
                                      "currency_icon_yellowxiangqian.png",
                                      "currency_icon_purplexiangqian.png"};
    // Both ends count: levels 0 to 10 give 11 names after the 15 above, 26 in all.
    for (int level = 0; level <= 10; ++level)
        names.push_back("currency_no_2_" + std::to_string(level) + ".png");
    return names;
}

bool SaveTipsSheet(const std::string& root, const std::vector<std::string>& extra)
{
    std::vector<std::string> names = TipsSheetFrames();
    names.insert(names.end(), extra.begin(), extra.end());
    const int side = 8;
    const std::vector<SheetFrame> frames = FrameStrip(names, side, side);
    // Has to come after `extra` is added: the 26 base names give a texture 208 wide, two more make
    // it 224. Repeated names are not filtered out, so each repeat widens the texture by another 8.
    const int x = side * static_cast<int>(names.size());
    return SaveBytes(root + "/ui/tips.pvr", TinyImage(static_cast<uint32_t>(x), side)) &&
           SaveText(root + "/ui/tips.plist", SheetPlist("tips.pvr", frames));
}

} // namespace uiw
