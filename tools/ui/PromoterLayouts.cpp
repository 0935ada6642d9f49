/*
 * Describes each promoter window as a tree that callers can also get without saving, and writes
 * them all into one layout folder. The invite and accept trees are the two views for the slot in
 * the main window, and the row tree is one line of their scroll areas. SavePromoterAssets writes
 * these first, then the batch dialog through its own writer, and last the optional rows'
 * container.
 */
#include "ui/PromoterLayouts.h"

#include "ui/BatchUseLayouts.h"

namespace uiw {

namespace {

// Enables everything except static texts and images. Kinds that show text, including check boxes
// and edit boxes, get one made from their name.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox || kind == kEditbox)
        p.text = "layout " + name;
    return p;
}

// `dir` must end in a slash, since the file name is appended directly.
bool Save(const LayoutPiece& root, const std::string& dir, const std::string& file, const LayoutCuts& cuts)
{
    return WriteLayoutTree(root, cuts).Save(dir + file);
}

} // namespace

LayoutPiece PromoterWindowTree()
{
    LayoutPiece root = MakePiece(kForm, "Promoter", 0, 0, 960, 590, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 900, 530, 50, 50));
    LayoutPiece tabs = Piece(kRadioGroup, "radio_group1", 20, 520, 400, 60);
    tabs.kids.push_back(Piece(kCheckbox, "currency_btn501", 0, 0, 180, 56));
    tabs.kids.push_back(Piece(kCheckbox, "currency_btn502", 200, 0, 180, 56));
    root.kids.push_back(tabs);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 440, 530, 400, 36));
    // The slot's 920 x 420 is the size of both view roots, so resizing it means resizing
    // PromoterInviteTree and PromoterAcceptTree too.
    root.kids.push_back(Piece(kForm, "form1", 20, 60, 920, 420));
    return root;
}

LayoutPiece PromoterInviteTree()
{
    LayoutPiece root = MakePiece(kForm, "Promoter_invite_form", 0, 0, 920, 420, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 10, 380, 300, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_u1", 760, 370, 150, 46));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 320, 380, 400, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 10, 330, 900, 40));
    root.kids.push_back(Piece(kScroll, "flip_area1", 5, 10, 910, 310));
    return root;
}

LayoutPiece PromoterAcceptTree()
{
    LayoutPiece root = MakePiece(kForm, "Promoter_accept_form", 0, 0, 920, 420, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 10, 380, 200, 30));
    root.kids.push_back(Piece(kStaticImage, "currency_frame_93", 220, 376, 300, 38));
    // An edit box here, although the invite view uses the same name for a static text. It sits
    // inside the frame image: x 225 to 515 within 220 to 520.
    root.kids.push_back(Piece(kEditbox, "static_txt2", 225, 380, 290, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 10, 380, 600, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_u1", 760, 370, 150, 46));
    root.kids.push_back(Piece(kStaticText, "static_txt3", 10, 330, 900, 40));
    root.kids.push_back(Piece(kScroll, "flip_area1", 5, 10, 910, 310));
    return root;
}

LayoutPiece PromoterRowTree()
{
    LayoutPiece root = MakePiece(kForm, "Promoter_invite_flip_form", 0, 0, 905, 90, true);
    // Icons stand 80 apart at x 10, 90, 170 and 250; the last ends at 320, just before the text at
    // 340.
    for (int i = 1; i <= 4; ++i)
        root.kids.push_back(Piece(kIcon, "icon" + std::to_string(i), 10.f + 80.f * static_cast<float>(i - 1), 10, 70, 70));
    root.kids.push_back(Piece(kStaticText, "static_txt4", 340, 20, 380, 50));
    root.kids.push_back(Piece(kButton, "currency_btn_carmine_u1", 740, 20, 150, 50));
    // Lies over the claim button's area, so the two overlap when both are shown.
    root.kids.push_back(Piece(kStaticImage, "currency_icon_received1", 760, 15, 110, 60));
    return root;
}

LayoutPiece PromoterSmsTree()
{
    LayoutPiece root = MakePiece(kForm, "sms_form", 230, 150, 500, 340, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 440, 280, 50, 50));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 30, 100, 440, 160));
    root.kids.push_back(Piece(kButton, "currency_btn411", 40, 20, 160, 56));
    root.kids.push_back(Piece(kButton, "currency_btn412", 300, 20, 160, 56));
    return root;
}

bool SavePromoterAssets(const std::string& root, const LayoutCuts& cuts, bool withShared)
{
    const std::string dir = root + "/ui/960X640/";
    if (!Save(PromoterWindowTree(), dir, "Promoter.ui", cuts) ||
        !Save(PromoterInviteTree(), dir, "Promoter_invite_form.ui", cuts) ||
        !Save(PromoterAcceptTree(), dir, "Promoter_accept_form.ui", cuts) ||
        !Save(PromoterRowTree(), dir, "Promoter_invite_flip_form.ui", cuts) ||
        !Save(PromoterSmsTree(), dir, "sms_form.ui", cuts))
        return false;
    // Just the left-out names are handed on, as the batch dialog has its own options type; names
    // in `asText` do not reach this layout.
    BatchUseLayoutOptions batch;
    batch.without = cuts.without;
    if (!SaveBatchUseLayout(root, batch))
        return false;
    // Saved with default cuts, so the container stays whole whatever the caller leaves out
    // elsewhere.
    if (withShared && !Save(MakePiece(kForm, "itemsbar", 0, 0, 905, 90, true), dir, "itemsbar.ui", LayoutCuts()))
        return false;
    return true;
}

} // namespace uiw
