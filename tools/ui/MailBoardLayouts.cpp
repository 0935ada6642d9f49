/*
 * Builds the mail and bulletin board windows as piece trees and saves them below one fixed
 * resolution folder. The layout functions collect children in a root form, Write applies the cuts
 * and yields a UiWriter, and SaveLayout adds the folder to the file name. The Save functions chain
 * these steps with &&, so the first failure ends the run and earlier files remain.
 */
#include "ui/MailBoardLayouts.h"

#include "ui/HubLayouts.h"

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

// Pieces are disabled unless the caller passes true, as the buttons, check boxes, scroll areas and
// the radio group below do. The root forms leave it out because Write enables them.
Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    Piece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

// The root is taken by value, so enabling it changes a copy and not the caller's piece.
UiWriter Write(Piece root, const std::set<std::string>& without)
{
    root.c.isEnable = true;  // a window that takes no touches passes none to its buttons
    LayoutCuts cuts;
    cuts.without = without;
    return WriteLayoutTree(root, cuts);
}

bool SaveLayout(const std::string& root, const std::string& name, const UiWriter& w)
{
    return w.Save(root + "/ui/960X640/" + name);
}

} // namespace

UiWriter MailWindowLayout(const MailBoardLayoutOptions& o)
{
    Piece root = Make(kForm, "bagmail", 100, 60, 760, 520);
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 700, 460, 50, 50, true));
    root.kids.push_back(Make(kButton, "currency_btn411", 500, 20, 120, 50, true));
    root.kids.push_back(Make(kStaticText, "static_txt7", 20, 480, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt5", 240, 480, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt4", 240, 420, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt3", 240, 200, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt2", 360, 480, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt6", 360, 420, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt1", 240, 240, 380, 160));
    // The list is exactly as wide as one entry, through the shared constant. Its height of 400
    // holds six entries of 60 with 40 left over, so a change of kMailEntryH alters how many fit.
    root.kids.push_back(Make(kScroll, "flip_area2", 20, 60, kMailEntryW, 400, true));
    root.kids.push_back(Make(kScroll, "flip_area1", 240, 60, 370, 148, true));
    for (const char* mark : {"currency_icon_up1", "currency_icon_d1", "currency_icon_up2", "currency_icon_d2"})
        root.kids.push_back(Make(kStaticImage, mark, 0, 0, 16, 16));
    return Write(root, o.without);
}

UiWriter MailEntryLayout()
{
    // The set of cuts is empty here because the entry is a bare form; the caller's options have
    // nothing to remove from it.
    return Write(Make(kForm, "bagmail_mail_btn", 0, 0, kMailEntryW, kMailEntryH), {});
}

UiWriter MailButtonLayout(const MailBoardLayoutOptions& o)
{
    Piece root = Make(kForm, "bagmail_mail_xiaoxi", 300, 420, 70, 70);
    root.kids.push_back(Make(kButton, "bagmail_icon201", 5, 5, 60, 60, true));
    root.kids.push_back(Make(kStaticText, "static_txt", 40, 40, 25, 20));
    return Write(root, o.without);
}

UiWriter BulletinBoardLayout(const MailBoardLayoutOptions& o)
{
    Piece root = Make(kForm, "advertisement", 0, 0, 960, 640);
    root.kids.push_back(Make(kStaticText, "static_txt", 20, 600, 300, 30));
    // The group is copied into the root further down, so its check boxes have to be added before
    // that; a later one would be missing from the layout. They are 40 high and 50 apart, which
    // leaves a gap of 10.
    Piece group = Make(kRadioGroup, "radio_group", 20, 440, 80, 150, true);
    group.kids.push_back(Make(kCheckbox, "currency_btn511", 0, 100, 80, 40, true));
    group.kids.push_back(Make(kCheckbox, "currency_btn512", 0, 50, 80, 40, true));
    group.kids.push_back(Make(kCheckbox, "currency_btn513", 0, 0, 80, 40, true));
    root.kids.push_back(group);
    root.kids.push_back(Make(kButton, "btn_close", 900, 580, 50, 50, true));
    // The three frames stay disabled. "wentifankui_form" spans 120 to 720 across and overlaps both
    // others, so they cannot be shown together without covering each other.
    root.kids.push_back(Make(kForm, "advertisement_form", kBoardFrameX, kBoardFrameY, kBoardFrameW, kBoardFrameH));
    root.kids.push_back(Make(kForm, "bianqiang_form", 420, 100, 400, 300));
    root.kids.push_back(Make(kForm, "wentifankui_form", 120, 60, 600, 480));
    return Write(root, o.without);
}

bool SaveMailLayouts(const std::string& root, const MailBoardLayoutOptions& options)
{
    return SaveLayout(root, "bagmail.ui", MailWindowLayout(options)) &&
           SaveLayout(root, "bagmail_mail_btn.ui", MailEntryLayout()) &&
           SaveLayout(root, "bagmail_mail_xiaoxi.ui", MailButtonLayout(options));
}

bool SaveMailAssets(const std::string& root, const MailBoardLayoutOptions& options)
{
    // The attachments are item boxes: they need the reward windows' sheets and the cell grid.
    return SaveRewardIconSheets(root) && SaveMailLayouts(root, options) &&
           SaveLayout(root, "itemsbar.ui", Write(Make(kForm, "itemsbar", 0, 0, 0, 0), {}));
}

bool SaveBulletinBoardAssets(const std::string& root, const MailBoardLayoutOptions& options)
{
    return SaveLayout(root, "advertisement.ui", BulletinBoardLayout(options));
}

} // namespace uiw
