#ifndef VALTO_TOOLS_UI_MAILBOARDLAYOUTS_H
#define VALTO_TOOLS_UI_MAILBOARDLAYOUTS_H
// Layouts of the mail window, the HUD mail button, the bulletin board and the entity-count
// overlay, as the game reads them (under "ui/960X640/"):
//   "bagmail.ui"              the mail window "bagmail" at (100, 60), 760 x 520: buttons
//                             "currency_btn_close_u1" and "currency_btn411", texts "static_txt2",
//                             "static_txt6", "static_txt1", labels "static_txt7", "static_txt5",
//                             "static_txt4", "static_txt3", scroll areas "flip_area2" (list,
//                             200 x 400) and "flip_area1" (attachments, 370 x 148), marks
//                             "currency_icon_up1", "currency_icon_d1", "currency_icon_up2",
//                             "currency_icon_d2"
//   "bagmail_mail_btn.ui"     one list entry "bagmail_mail_btn", 200 x 60
//   "bagmail_mail_xiaoxi.ui"  the HUD mail button form at (300, 420), 70 x 70: button
//                             "bagmail_icon201", text "static_txt"
//   "itemsbar.ui"             an empty form (the attachment grid, the overlay)
//   "advertisement.ui"        the board "advertisement" at (0, 0), 960 x 640: text
//                             "static_txt", radio group "radio_group" of the check boxes
//                             "currency_btn511", "currency_btn512", "currency_btn513", button
//                             "btn_close", frames "advertisement_form" (100, 200, 300 x 200),
//                             "bianqiang_form" and "wentifankui_form"
// plus the three sheets the item icons draw into. Every text widget carries "layout:" + its name.

#include <set>
#include <string>

#include "ui/UiWriter.h"

namespace uiw {

struct MailBoardLayoutOptions {
    std::set<std::string> without;  // widgets left out of every layout
};

const float kMailEntryW = 200.f, kMailEntryH = 60.f;
const float kBoardFrameX = 100.f, kBoardFrameY = 200.f, kBoardFrameW = 300.f, kBoardFrameH = 200.f;

UiWriter MailWindowLayout(const MailBoardLayoutOptions& options = MailBoardLayoutOptions());
UiWriter MailEntryLayout();
UiWriter MailButtonLayout(const MailBoardLayoutOptions& options = MailBoardLayoutOptions());
UiWriter BulletinBoardLayout(const MailBoardLayoutOptions& options = MailBoardLayoutOptions());

// The three mail layouts alone (where another piece writes "itemsbar.ui" and the sheets).
bool SaveMailLayouts(const std::string& root, const MailBoardLayoutOptions& options = MailBoardLayoutOptions());
// The mail layouts, "itemsbar.ui" and the icon sheets.
bool SaveMailAssets(const std::string& root, const MailBoardLayoutOptions& options = MailBoardLayoutOptions());
// The board's layout.
bool SaveBulletinBoardAssets(const std::string& root,
                             const MailBoardLayoutOptions& options = MailBoardLayoutOptions());

} // namespace uiw

#endif
