/*
 * Builds the fruit tree's window, pages, dialogs and list rows as trees of LayoutPiece and writes
 * them as .ui files under root + "/ui/960X640/". Each tree function starts a fresh root form,
 * hangs children made by Piece on it and returns it by value, so the functions share no state and
 * may run in any order. The save functions pass such a tree through WriteLayoutTree, which takes
 * the cuts, and report success as a bool. A child's position counts from its parent's corner, with
 * y growing upwards. Widget names are the contract with the game's code, while positions mainly
 * keep the widgets apart.
 */
#include "ui/GodTreeLayouts.h"

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Forms, tab bars, radio groups, scroll areas, icons and edit boxes made here come out touchable
// along with buttons and checkboxes. A root form goes through MakePiece directly, with the touch
// flag given by hand.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Texts and pictures take no touch; everything else does.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    // The caption carries the widget's own name, so a text nobody has filled in can be recognised
    // on the screen: "water_txt" reads "layout water_txt". Edit boxes and icons get no caption.
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

} // namespace

LayoutPiece GodTreeTree()
{
    LayoutPiece root = MakePiece(kForm, "tree", 40, 20, 880, 600, true);
    root.kids.push_back(Piece(kStaticImage, "tree_frame_bg1", 0, 0, 620, 380));
    root.kids.push_back(Piece(kStaticText, "ui_txt", 360, 560, 160, 30));
    root.kids.push_back(Piece(kButton, "btn_close", 820, 550, 50, 50));
    root.kids.push_back(Piece(kButton, "currency_btn_bangzhu_d1", 760, 550, 50, 50));
    // The bar is 540 high: the checkboxes stand at 490 to 534 and the pages end at 480, so a page
    // never covers the tabs that switch it.
    LayoutPiece tabs = Piece(kTab, "lable", 0, 0, 880, 540);
    tabs.kids.push_back(Piece(kCheckbox, "mytree", 20, 490, 120, 44));
    tabs.kids.push_back(Piece(kCheckbox, "factiontree", 150, 490, 120, 44));
    tabs.kids.push_back(Piece(kCheckbox, "message", 280, 490, 120, 44));
    tabs.kids.push_back(Piece(kForm, "mytree_form", 0, 0, 880, 480));
    tabs.kids.push_back(Piece(kForm, "factiontree_form", 0, 0, 880, 480));
    tabs.kids.push_back(Piece(kForm, "message_form", 0, 0, 880, 480));
    // push_back copies the piece with its children, so the bar has to be complete by now; a child
    // added to "tabs" after this line would not reach the root.
    root.kids.push_back(tabs);
    return root;
}

LayoutPiece GodTreeMineTree()
{
    LayoutPiece root = MakePiece(kForm, "mytreeform", 0, 0, 880, 480, true);
    LayoutPiece group = Piece(kRadioGroup, "radiogroup", 0, 0, 620, 480);
    // Columns are 70 apart for icons 60 wide, so the eighth ends at 40 + 490 + 60 = 590, inside
    // the group's 620. The last two icons, "icon7" and "icon8", stand 80 higher than the rest.
    for (int i = 0; i < 8; ++i) {
        const float x = 40.f + 70.f * static_cast<float>(i);
        const float y = i < 6 ? 300.f : 380.f;
        group.kids.push_back(Piece(kCheckbox, "icon" + std::to_string(i + 1), x, y, 60, 60));
    }
    root.kids.push_back(group);
    for (int i = 0; i < 8; ++i) {
        const float x = 40.f + 70.f * static_cast<float>(i);
        // Mark and label differ only in where the number goes: "static3_txt" is the mark of the
        // third icon and "static_txt3" its label. A mark 20 wide and a label 50 wide fill the 70
        // of a column exactly, so a wider label would run into the next mark.
        root.kids.push_back(Piece(kStaticText, "static" + std::to_string(i + 1) + "_txt", x, 260, 20, 20));
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i + 1), x + 20, 260, 50, 20));
    }
    const char* const buttons[] = {"tree_btn_vip_u1", "tree_btn_silver_u1", "tree_btn_gold_u1", "tree_pot_d1",
                                   "tree_hand_d1",    "currency_btn211",    "tree_btn_update_u1"};
    // The count has to equal the number of names in the array: a larger one reads past its end, a
    // smaller one drops the last buttons. The seventh button ends at 20 + 360 + 50 = 430, inside
    // the page's 480.
    for (int i = 0; i < 7; ++i)
        root.kids.push_back(Piece(kButton, buttons[i], 640, 20.f + 60.f * static_cast<float>(i), 110, 50));
    root.kids.push_back(Piece(kStaticText, "water_txt", 760, 200, 100, 24));
    root.kids.push_back(Piece(kStaticText, "gather_txt", 760, 260, 100, 24));
    root.kids.push_back(Piece(kStaticText, "nextpick_txt", 20, 20, 300, 24));
    root.kids.push_back(Piece(kStaticText, "next_txt", 20, 50, 300, 24));
    LayoutPiece view = Piece(kForm, "view_form", 300, 80, 320, 160);
    // All four lines share one rectangle, so they lie on top of each other; tell them apart by
    // name, not by place.
    for (const char* text : {"intro_txt1", "intro_txt2", "intro_txt3", "intro_txt4"})
        view.kids.push_back(Piece(kStaticText, text, 10, 10, 300, 24));
    view.kids.push_back(Piece(kButton, "currency_btn212", 10, 100, 100, 40));
    view.kids.push_back(Piece(kButton, "currency_btn213", 150, 100, 100, 40));
    root.kids.push_back(view);
    return root;
}

LayoutPiece GodTreeGoldSilverTree()
{
    LayoutPiece root = MakePiece(kForm, "viewform2", 300, 40, 320, 240, true);
    root.kids.push_back(Piece(kStaticText, "name_txt", 10, 200, 200, 24));
    root.kids.push_back(Piece(kStaticText, "nexttime_txt", 10, 175, 200, 24));
    root.kids.push_back(Piece(kStaticText, "status_txt", 10, 150, 200, 24));
    root.kids.push_back(Piece(kStaticText, "ad_txt", 10, 125, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt11", 10, 100, 200, 24));
    root.kids.push_back(Piece(kButton, "currency_btn711", 210, 150, 100, 40));
    // Two rows of five, filled from the left with the upper row first: "icon7" has i = 6 and lands
    // at x = 10 + 60 = 70, y = 0. The upper row ends at y = 100, where the lowest text begins.
    for (int i = 0; i < 10; ++i) {
        const float x = 10.f + 60.f * static_cast<float>(i % 5);
        const float y = i < 5 ? 50.f : 0.f;
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(i + 1), x, y, 50, 50));
    }
    return root;
}

LayoutPiece GodTreeRipenTree()
{
    LayoutPiece root = MakePiece(kForm, "tree_quicken", 240, 140, 480, 340, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_d21", 420, 280, 50, 50));
    root.kids.push_back(Piece(kEditbox, "editbox", 160, 120, 120, 40));
    root.kids.push_back(Piece(kButton, "max_btn", 300, 120, 80, 40));
    root.kids.push_back(Piece(kButton, "currency_btn211", 180, 20, 120, 50));
    // Numbering starts at 0 here, unlike the other layouts of this window, so i goes into the name
    // without the + 1.
    for (int i = 0; i < 6; ++i)
        root.kids.push_back(
            Piece(kStaticText, "static_txt" + std::to_string(i), 20, 250.f - 22.f * static_cast<float>(i), 400, 20));
    return root;
}

LayoutPiece GodTreeIntroTree()
{
    LayoutPiece root = MakePiece(kForm, "treeintro", 180, 60, 600, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 540, 460, 50, 50));
    // Lines step down by 32 from y = 430, which puts "static_txt13" at 430 - 384 = 46. They end at
    // x = 520, left of the close button at 540.
    for (int i = 0; i < 13; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i + 1), 20,
                                  430.f - 32.f * static_cast<float>(i), 500, 28));
    return root;
}

LayoutPiece GodTreeResultsTree()
{
    // Low on the screen, clear of the fruit icons and the page's buttons.
    LayoutPiece root = MakePiece(kForm, "treeflips", 0, 0, 380, 290, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u11", 320, 240, 50, 45));
    // As wide as the row of GodTreeResultRowTree and the container of SaveGodTreeListContainer,
    // both 360 x 30, so change the three together. At that height seven and a half rows show at
    // once.
    root.kids.push_back(Piece(kScroll, "flip_area", 10, 10, 360, 225));
    return root;
}

LayoutPiece GodTreeResultRowTree()
{
    LayoutPiece root = MakePiece(kForm, "treeflips_content", 0, 0, 360, 30, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 10, 3, 340, 24));
    return root;
}

bool SaveGodTreeListContainer(const std::string& root)
{
    // A bare form without children, written with empty cuts: the caller has no way to thin it out,
    // even when the other layouts are cut.
    return WriteLayoutTree(MakePiece(kForm, "form_itemsbar", 0, 0, 360, 30, true), LayoutCuts())
        .Save(root + "/ui/960X640/itemsbar.ui");
}

LayoutPiece GodTreeVipTree()
{
    LayoutPiece root = MakePiece(kForm, "treeviptips", 200, 120, 560, 400, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_d21", 500, 340, 50, 50));
    for (int i = 0; i < 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static" + std::to_string(i + 1) + "_txt", 20,
                                  300.f - 45.f * static_cast<float>(i), 460, 36));
    return root;
}

bool SaveGodTreeQuestionLayout(const std::string& root, const LayoutCuts& cuts)
{
    // In a corner: the launch's own message box shares the layout and may stand open over
    // the window.
    LayoutPiece box = MakePiece(kForm, "updatanews", 0, 0, 120, 60, true);
    // The text sits above the two buttons, which are 36 high and leave 5 between them, so that
    // everything fits into the 120 x 60 corner box and both answers can still be hit.
    box.kids.push_back(Piece(kStaticText, "static_txt1", 0, 40, 120, 20));
    box.kids.push_back(Piece(kButton, "currency_btn211", 0, 0, 55, 36));
    box.kids.push_back(Piece(kButton, "currency_btn212", 60, 0, 55, 36));
    return WriteLayoutTree(box, cuts).Save(root + "/ui/960X640/updatanews.ui");
}

LayoutPiece GodTreeGuildTree()
{
    LayoutPiece root = MakePiece(kForm, "factiontreeform", 0, 0, 880, 480, true);
    LayoutPiece group = Piece(kRadioGroup, "radio_group", 0, 0, 620, 480);
    // Nine columns 65 apart fill the group to the last unit: 40 + 520 + 60 = 620. Another icon
    // would need a wider group or a smaller step. The first three icons form the raised row.
    for (int i = 0; i < 9; ++i) {
        const float x = 40.f + 65.f * static_cast<float>(i);
        const float y = i < 3 ? 380.f : 300.f;
        group.kids.push_back(Piece(kCheckbox, "icon" + std::to_string(i + 1), x, y, 60, 60));
    }
    root.kids.push_back(group);
    for (int i = 0; i < 9; ++i) {
        const float x = 40.f + 65.f * static_cast<float>(i);
        root.kids.push_back(Piece(kStaticText, "static" + std::to_string(i + 1) + "_txt", x, 260, 20, 20));
        // The label is 45 wide here, not 50 as on the own-tree page, because the columns are 65
        // apart and the mark takes 20.
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i + 1), x + 20, 260, 45, 20));
    }
    const char* const buttons[] = {"tree_btn_update_u1", "tree_pot_d1", "tree_hand_u1"};
    for (int i = 0; i < 3; ++i)
        root.kids.push_back(Piece(kButton, buttons[i], 640, 20.f + 60.f * static_cast<float>(i), 110, 50));
    root.kids.push_back(Piece(kStaticText, "water_txt", 760, 80, 100, 24));
    root.kids.push_back(Piece(kStaticText, "gather_txt", 760, 140, 100, 24));
    root.kids.push_back(Piece(kStaticText, "nextpick_txt", 20, 20, 300, 24));
    root.kids.push_back(Piece(kStaticText, "next_txt", 20, 50, 300, 24));
    root.kids.push_back(Piece(kStaticText, "lefttime_txt", 20, 80, 300, 24));
    // Starts at y = 200, above the three buttons, the topmost of which ends at 190, and reaches x
    // = 870 on a page 880 wide.
    LayoutPiece view = Piece(kForm, "view_form", 640, 200, 230, 270);
    for (int i = 0; i < 6; ++i)
        view.kids.push_back(
            Piece(kStaticText, "intro_txt" + std::to_string(i + 1), 10, 240.f - 30.f * static_cast<float>(i), 210, 24));
    view.kids.push_back(Piece(kButton, "currency_btn711", 60, 10, 100, 40));
    root.kids.push_back(view);
    return root;
}

LayoutPiece GodTreeNoGuildTree()
{
    LayoutPiece root = MakePiece(kForm, "nofactiontreeform", 0, 0, 880, 480, true);
    for (int i = 0; i < 3; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i + 1), 240,
                                  360.f - 40.f * static_cast<float>(i), 400, 30));
    root.kids.push_back(Piece(kButton, "currency_btn411", 380, 160, 120, 50));
    return root;
}

LayoutPiece GodTreeLogTree()
{
    LayoutPiece root = MakePiece(kForm, "tree_message", 0, 0, 880, 480, true);
    root.kids.push_back(Piece(kButton, "today", 20, 420, 110, 44));
    root.kids.push_back(Piece(kButton, "yesterday", 140, 420, 110, 44));
    root.kids.push_back(Piece(kButton, "else", 260, 420, 110, 44));
    root.kids.push_back(Piece(kForm, "content_form", 20, 10, 840, 400));
    // The width of 822 is repeated in GodTreeLogLineTree and SaveGodTreeLogContainer and has to
    // stay the same in all three. The area begins 10 inside "content_form" and ends with it at y =
    // 410, under the filter buttons at 420.
    root.kids.push_back(Piece(kScroll, "flip_area", 30, 20, 822, 390));
    return root;
}

LayoutPiece GodTreeLogLineTree()
{
    LayoutPiece root = MakePiece(kForm, "singlemessage", 0, 0, 822, 30, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 10, 3, 800, 24));
    return root;
}

bool SaveGodTreeLogContainer(const std::string& root)
{
    return WriteLayoutTree(MakePiece(kForm, "form_party_container", 0, 0, 822, 30, true), LayoutCuts())
        .Save(root + "/ui/960X640/party_container.ui");
}

bool SaveGodTreeLayouts(const std::string& root, const LayoutCuts& cuts)
{
    // The chain stops at the first file that fails: later ones are not written and earlier ones
    // stay on disk. One set of cuts serves all twelve, so cutting "static_txt" hits both the
    // result row and the log line. The list containers, the question box and the sheets have save
    // functions of their own.
    return WriteLayoutTree(GodTreeTree(), cuts).Save(root + "/ui/960X640/tree.ui") &&
           WriteLayoutTree(GodTreeMineTree(), cuts).Save(root + "/ui/960X640/mytreeform.ui") &&
           WriteLayoutTree(GodTreeGoldSilverTree(), cuts).Save(root + "/ui/960X640/viewform2.ui") &&
           WriteLayoutTree(GodTreeRipenTree(), cuts).Save(root + "/ui/960X640/tree_quicken.ui") &&
           WriteLayoutTree(GodTreeIntroTree(), cuts).Save(root + "/ui/960X640/treeintro.ui") &&
           WriteLayoutTree(GodTreeResultsTree(), cuts).Save(root + "/ui/960X640/treeflips.ui") &&
           WriteLayoutTree(GodTreeResultRowTree(), cuts).Save(root + "/ui/960X640/treeflips_content.ui") &&
           WriteLayoutTree(GodTreeVipTree(), cuts).Save(root + "/ui/960X640/treeviptips.ui") &&
           WriteLayoutTree(GodTreeGuildTree(), cuts).Save(root + "/ui/960X640/factiontreeform.ui") &&
           WriteLayoutTree(GodTreeNoGuildTree(), cuts).Save(root + "/ui/960X640/nofactiontreeform.ui") &&
           WriteLayoutTree(GodTreeLogTree(), cuts).Save(root + "/ui/960X640/tree_message.ui") &&
           WriteLayoutTree(GodTreeLogLineTree(), cuts).Save(root + "/ui/960X640/singlemessage.ui");
}

bool SaveGodTreeMarkerSheet(const std::string& root)
{
    std::vector<SheetFrame> frames(1);
    frames[0].name = "currency_icon_choose.png";
    frames[0].w = 20;
    frames[0].h = 20;
    // The frame goes into the existing sheet's name, "currency1", so the game finds the marker
    // among the pictures it looks up there.
    return ExtendSheet(root + "/ui/currency1.plist", "currency1.pvr", frames, 64, 64);
}

// The marker is not attempted when the reward icon sheets fail.
bool SaveGodTreeSheets(const std::string& root) { return SaveRewardIconSheets(root) && SaveGodTreeMarkerSheet(root); }

} // namespace uiw
