/*
 * Builds the script windows as piece trees and returns each as a UiWriter, leaving it to the
 * caller to save it. Cuts are applied in WriteLayoutTree, so the builders add every piece without
 * testing for omissions. Only SaveScriptWindowSheet touches the disk.
 */
#include "ui/ScriptPanelLayouts.h"

#include "ui/ImageFixture.h"

namespace uiw {

UiWriter WriteGiftBoxLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = MakePiece(kForm, "giftbox", kGiftBoxX, kGiftBoxY, kGiftBoxW, kGiftBoxH, true);
    // Placed from the form's size, so it follows the top right corner: 500 - 50 = 450 and 400 - 50
    // = 350.
    root.kids.push_back(MakePiece(kButton, "currency_btn_close_u21", kGiftBoxW - 50, kGiftBoxH - 50, 40, 40, true));
    LayoutPiece title = MakePiece(kStaticText, "static_txt1", 150, kGiftBoxH - 40, 200, 30, true);
    // The text has to be set before push_back, which stores a copy of the piece.
    title.text = "title";
    root.kids.push_back(title);
    LayoutPiece action = MakePiece(kButton, "currency_btn211", 190, 20, 120, 40, true);
    action.text = "ok";
    root.kids.push_back(action);
    return WriteLayoutTree(root, cuts);
}

UiWriter WriteScriptPanelLayout()
{
    // The revive overlay uses the same form name at 960 x 640; the two layouts are not
    // interchangeable.
    return WriteLayoutTree(MakePiece(kForm, "hintmap_huadong", 0, 0, 10, 10, true), LayoutCuts());
}

UiWriter WriteAttrToOneLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = MakePiece(kForm, "qh_fujiasx", 130, 70, 700, 500, true);
    root.kids.push_back(MakePiece(kButton, "currency_btn_close_u1", 330, 440, 40, 40, true));
    root.kids.push_back(MakePiece(kButton, "currency_btn411", 280, 150, 120, 40, true));
    for (int i = 1; i <= 11; ++i) {
        // Icons 1 to 10 fill two rows of five, and the eleventh stands apart at (300, 250). Icon 7
        // gets column 6 % 5 = 1 and row 6 / 5 = 1, so x 85 and y 310. The division must stay in
        // integers, inside the cast, or the rows would slant.
        const float x = i == 11 ? 300.f : 20.f + 65.f * static_cast<float>((i - 1) % 5);
        const float y = i == 11 ? 250.f : 380.f - 70.f * static_cast<float>((i - 1) / 5);
        root.kids.push_back(MakePiece(kIcon, "icon" + std::to_string(i), x, y, 60, 60, true));
    }
    for (int i = 1; i <= 20; ++i)
        root.kids.push_back(MakePiece(kStaticText, "static_txt" + std::to_string(i), 430, 430.f - 20.f * static_cast<float>(i), 250, 18, true));
    return WriteLayoutTree(root, cuts);
}

UiWriter WriteHorseQHLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = MakePiece(kForm, "qh_horseqh", 180, 90, 600, 460, true);
    // The slots start at x 40, 120, 200 and 280; the last ends at 344, clear of icon5 at 420.
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(MakePiece(kIcon, "icon" + std::to_string(i), 40.f + 80.f * static_cast<float>(i - 1), 300, 64, 64, true));
    root.kids.push_back(MakePiece(kIcon, "icon5", 420, 300, 80, 80, true));
    for (int i = 1; i <= 3; ++i)
        root.kids.push_back(MakePiece(kStaticText, "static_txt" + std::to_string(i), 40, 250.f - 30.f * static_cast<float>(i - 1), 500, 24, true));
    root.kids.push_back(MakePiece(kStaticText, "static_txt4", 400, 390, 180, 24, true));
    LayoutPiece start = MakePiece(kButton, "currency_labelframe111", 240, 40, 120, 40, true);
    start.text = "start";
    root.kids.push_back(start);
    root.kids.push_back(MakePiece(kButton, "currency_btn_close_u21", 550, 410, 40, 40, true));
    return WriteLayoutTree(root, cuts);
}

bool SaveScriptWindowSheet(const std::string& folder)
{
    // Position fields keep their defaults; the 30 x 30 frame is smaller than the 64 x 64 image.
    SheetFrame frame;
    frame.name = "currency_btn2.png";
    frame.w = 30;
    frame.h = 30;
    return SaveBytes(folder + "/ui/qh.vimg", TinyImage(64, 64)) &&
           SaveText(folder + "/ui/qh.plist", SheetPlist("qh.vimg", {frame}));
}

}  // namespace uiw
