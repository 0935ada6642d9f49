/*
 * Builds eight nested window layouts as trees of pieces and saves them together with a tiny sprite
 * sheet. A table maps each file name to the function that builds its tree; listing, saving one and
 * saving all go through it, so a new layout needs a builder and a table entry. Trees are built
 * afresh for each save, so cuts made for one file leave nothing behind for the next. Children are
 * placed from their parent's lower left corner, with y growing upwards.
 */
#include "ui/TeamWindowLayouts.h"

#include <map>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Forms and lists pass touches on to what they hold; texts and images take none.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h,
                              kind == kButton || kind == kIcon || kind == kCheckbox || kind == kForm || kind == kScroll || kind == kTab);
    // Other kinds keep whatever text MakePiece gave them.
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

std::string N(int i) { return std::to_string(i); }

LayoutPiece OptionArea()
{
    LayoutPiece area = Piece(kForm, "form_dwcz", 600, 20, 340, 440);
    area.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid11", 10, 400, 30, 30));
    area.kids.push_back(Piece(kStaticText, "static_txt_zdsz01", 45, 400, 240, 30));
    area.kids.push_back(Piece(kCheckbox, "currency_checkbox_grid12", 10, 360, 30, 30));
    area.kids.push_back(Piece(kStaticText, "static_txt_zdsz02", 45, 360, 240, 30));
    // Two columns and three rows: the remainder picks the column, the whole-number division the
    // row. For i = 4 that is x = 10 + 165 = 175 and y = 250 - 60 = 190. The inner brackets keep
    // the division in integers; in floats button 4 would land half a row too low.
    for (int i = 1; i <= 6; ++i)
        area.kids.push_back(Piece(kButton, "currency_btn21" + N(i), 10.f + 165.f * ((i - 1) % 2),
                                  250.f - 60.f * ((i - 1) / 2), 150, 44));
    return area;
}

// Slot s of the hero's team: its frames, highlight and three texts.
LayoutPiece Slot(int s)
{
    // The texts of slot 1 carry no number and later slots count one behind: slot 2 has
    // "static_txt_mc1", slot 4 "static_txt_mc3". The form and its frames use s itself.
    const std::string tail = s == 1 ? std::string() : N(s - 1);
    // Slot 4 runs from x = 445 to 585 and just clears the option area at 600, so a fifth slot or a
    // wider step would run into it.
    LayoutPiece slot = Piece(kForm, "form_cyzs0" + N(s), 10.f + 145.f * (s - 1), 120, 140, 330);
    // Only the first slot has this extra frame, with the same rectangle as the common ones.
    if (s == 1)
        slot.kids.push_back(Piece(kStaticImage, "party_frame_dz1", 0, 0, 140, 330));
    slot.kids.push_back(Piece(kStaticImage, "party_frame_yl" + N(s), 0, 0, 140, 330));
    slot.kids.push_back(Piece(kStaticImage, "party_icon_mcbjt" + N(s), 0, 0, 140, 330));
    slot.kids.push_back(Piece(kStaticText, "static_txt_mc" + tail, 10, 290, 120, 24));
    slot.kids.push_back(Piece(kStaticText, "static_txt_dj" + tail, 10, 260, 120, 24));
    slot.kids.push_back(Piece(kStaticText, "static_txt_ditu" + tail, 10, 10, 120, 24));
    return slot;
}

LayoutPiece MyTeamPage()
{
    LayoutPiece page = Piece(kForm, "form_wodeduiwu", 0, 0, 960, 520);
    page.kids.push_back(Piece(kStaticText, "static_txt_wbxx", 20, 470, 400, 30));
    page.kids.push_back(OptionArea());
    for (int s = 1; s <= 4; ++s)
        page.kids.push_back(Slot(s));
    const char* const kinds[2] = {"exp", "hp"};
    for (int k = 0; k < 2; ++k) {
        const std::string kind = kinds[k];
        // The "exp" row stands at y = 70, the "hp" row at 20.
        const float y = 70.f - 50.f * k;
        page.kids.push_back(Piece(kIcon, "icon_" + kind, 20, y, 40, 40));
        // The "_u1" and "_d1" pictures share one rectangle, so they cover each other when both are
        // shown.
        page.kids.push_back(Piece(kStaticImage, "party_btn_" + kind + "_u1", 70, y, 120, 40));
        page.kids.push_back(Piece(kStaticImage, "party_btn_" + kind + "_d1", 70, y, 120, 40));
        page.kids.push_back(Piece(kStaticText, "static_txt_" + kind, 200, y, 100, 30));
        page.kids.push_back(Piece(kStaticText, "static_txt_" + kind + "01", 310, y, 100, 30));
    }
    return page;
}

// The list holder stays empty here; its 600 x 430 equals the root of ListFormTree, so the two
// sizes belong together. Four buttons on a step of 230 end at 10 + 690 + 150 = 850 within the 920
// wide holder, while a fifth would start at 930, outside it.
LayoutPiece MapPage(const std::string& page, const std::string& listHolder, const std::string& buttonHolder,
                    const std::vector<std::string>& buttons)
{
    LayoutPiece p = Piece(kForm, page, 0, 0, 960, 520);
    p.kids.push_back(Piece(kForm, listHolder, 20, 80, 600, 430));
    LayoutPiece holder = Piece(kForm, buttonHolder, 20, 10, 920, 60);
    for (size_t i = 0; i < buttons.size(); ++i)
        holder.kids.push_back(Piece(kButton, buttons[i], 10.f + 230.f * static_cast<float>(i), 8, 150, 44));
    p.kids.push_back(holder);
    return p;
}

LayoutPiece WindowTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party", 0, 0, 960, 640, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 910, 590, 44, 44));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 380, 600, 200, 28));
    // Boxes and their pages in the same order: the tab pairs them by position.
    LayoutPiece tab = Piece(kTab, "lable_party", 0, 0, 960, 580);
    // The boxes stand at y = 530, above the 520 high pages. A new tab needs its box after the last
    // box and its page after the last page, so that both have the same place in their group.
    tab.kids.push_back(Piece(kCheckbox, "currency_btn501", 20, 530, 140, 40));
    tab.kids.push_back(Piece(kCheckbox, "currency_btn502", 170, 530, 140, 40));
    tab.kids.push_back(Piece(kCheckbox, "currency_btn503", 320, 530, 140, 40));
    tab.kids.push_back(MyTeamPage());
    // Button numbers run on from the option area, which has "21" + 1 to 6. These are "21" + 7 to
    // 10 and the next page has 11 to 14, so no name repeats across the pages.
    tab.kids.push_back(MapPage("form_fujinduiwu", "form_fjdwlb", "form_fjdwcz",
                               {"currency_btn217", "currency_btn218", "currency_btn219", "currency_btn2110"}));
    tab.kids.push_back(MapPage("form_fujinwanjia", "form_fjwjlb", "form_fjwjcz",
                               {"currency_btn2111", "currency_btn2112", "currency_btn2113", "currency_btn2114"}));
    root.kids.push_back(tab);
    return root;
}

LayoutPiece ListFormTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party_form", 0, 0, 600, 430, true);
    // The heads start 10 above the list, at 364 + 10 = 374, and end at 414 inside the 430 high
    // root. They are 118 wide on a step of 120, which leaves gaps of 2.
    for (int i = 1; i <= 5; ++i)
        root.kids.push_back(Piece(kButton, "currency_frame_04" + N(i), 120.f * (i - 1), kTeamListHeight + 10, 118, 40));
    // The arrows stand in the strip to the right of the 570 wide list, flush with its top (344 +
    // 20 = 364) and its bottom.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_u11", 580, kTeamListHeight - 20, 20, 20));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_d11", 580, 0, 20, 20));
    root.kids.push_back(Piece(kScroll, "flip_area_list", 0, 0, 570, kTeamListHeight));
    return root;
}

LayoutPiece ContainerTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party_container", 0, 0, 570, kTeamListHeight, true);
    root.kids.push_back(Piece(kStaticImage, "currency_btn21", 0, 0, 570, kTeamRowHeight));
    return root;
}

LayoutPiece RowTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party_list", 0, 0, 570, kTeamRowHeight, true);
    // Five columns of 114 fill the 570 that the list, its container and the row have in common, so
    // a change of width touches all three trees.
    for (int i = 1; i <= 5; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt_0" + N(i), 114.f * (i - 1), 14, 100, 24));
    // A mark ends where the next column begins: mark 1 covers x = 98 to 114, right before text 2.
    // The last column has none.
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(Piece(kStaticImage, "currency_icon_chat_vip3" + N(i), 114.f * i - 16, 30, 16, 16));
    return root;
}

LayoutPiece PortraitTree()
{
    // The offset and size fit a slot of MyTeamPage: 140 wide, and from y = 40 to 250, between the
    // slot's lowest text (10 to 34) and the one that starts at 260. The three icons share one
    // rectangle.
    LayoutPiece root = MakePiece(kForm, "form_party_new_icon", 0, 40, 140, 210, true);
    root.kids.push_back(Piece(kIcon, "icon_nanjuese", 0, 0, 140, 210));
    root.kids.push_back(Piece(kIcon, "icon_nanwuqi", 0, 0, 140, 210));
    root.kids.push_back(Piece(kIcon, "icon_nvwuqi", 0, 0, 140, 210));
    return root;
}

LayoutPiece InviteTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party_add", 280, 80, 400, 500, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 360, 460, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_bt", 100, 460, 200, 30));
    // The two heads together span x = 13 to 387, like the 374 wide list, and start at y = 420
    // where it ends (56 + 364). The invite container and row are 374 wide too.
    root.kids.push_back(Piece(kButton, "currency_frame_041", 13, 420, 187, 36));
    root.kids.push_back(Piece(kButton, "currency_frame_042", 200, 420, 187, 36));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_u11", 390, 400, 10, 10));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_d11", 390, 56, 10, 10));
    root.kids.push_back(Piece(kScroll, "flip_area_list", 13, 56, 374, kTeamListHeight));
    root.kids.push_back(Piece(kButton, "currency_btn211", 40, 8, 140, 44));
    root.kids.push_back(Piece(kButton, "currency_btn212", 220, 8, 140, 44));
    return root;
}

LayoutPiece InviteContainerTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party_add_container", 0, 0, 374, kTeamListHeight, true);
    root.kids.push_back(Piece(kStaticImage, "currency_btn21", 0, 0, 374, kTeamRowHeight));
    return root;
}

LayoutPiece InviteRowTree()
{
    LayoutPiece root = MakePiece(kForm, "form_party_add_list", 0, 0, 374, kTeamRowHeight, true);
    root.kids.push_back(Piece(kStaticText, "static_txt_01", 10, 14, 180, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_02", 200, 14, 120, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_chat_vip31", 330, 18, 16, 16));
    return root;
}

typedef LayoutPiece (*Tree)();

// Built on first use and kept. A std::map sorts by key, so listing and saving run in order of file
// name, not in the order written here.
const std::map<std::string, Tree>& Trees()
{
    static const std::map<std::string, Tree> trees = {
        {kTeamWindowLayout, &WindowTree},
        {kTeamListFormLayout, &ListFormTree},
        {kTeamContainerLayout, &ContainerTree},
        {kTeamRowLayout, &RowTree},
        {kTeamPortraitLayout, &PortraitTree},
        {kTeamInviteLayout, &InviteTree},
        {kTeamInviteContainerLayout, &InviteContainerTree},
        {kTeamInviteRowLayout, &InviteRowTree},
    };
    return trees;
}

} // namespace

std::vector<std::string> TeamWindowLayoutFiles()
{
    std::vector<std::string> files;
    for (const auto& t : Trees())
        files.push_back(t.first);
    return files;
}

bool SaveTeamWindowLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts)
{
    auto it = Trees().find(file);
    // The test against end() comes first, so an unknown name never reaches the function pointer
    // and nothing is written.
    return it != Trees().end() && WriteLayoutTree(it->second(), cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveTeamWindowAssets(const std::string& root)
{
    // Stops at the first failure: files saved before it stay, and the sheet is not written. No
    // cuts are passed, so these layouts are whole.
    for (const auto& t : Trees())
        if (!SaveTeamWindowLayout(root, t.first))
            return false;
    // The window's sheet, which it loads when it opens and lets go when it closes.
    return SaveBytes(root + "/ui/party.pvr", TinyImage(16, 16)) &&
           SaveText(root + "/ui/party.plist", SheetPlist("party.pvr", FrameStrip({"party_icon.png"}, 16, 16)));
}

} // namespace uiw
