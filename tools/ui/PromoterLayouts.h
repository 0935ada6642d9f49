#ifndef VALTO_TOOLS_UI_PROMOTERLAYOUTS_H
#define VALTO_TOOLS_UI_PROMOTERLAYOUTS_H

// The promoter windows with the widget names they look up:
//   "ui/Promoter.ui"                  the window: close, the tab group "radio_group1" with the
//                                     tab boxes "currency_btn501" and "currency_btn502", the
//                                     title "static_txt1" and the view slot "form1"
//   "ui/Promoter_invite_form.ui"      the promoter's tab (920 x 420)
//   "ui/Promoter_accept_form.ui"      the invited player's tab (920 x 420), "static_txt2" an edit box
//   "ui/Promoter_invite_flip_form.ui" one tier row (905 x 90)
//   "ui/sms_form.ui"                  the invitation text and the send confirmation
//   "ui/batch.ui"                     the claim count (the batch-use dialog's layout)
//   "ui/itemsbar.ui"                  the rows' container (only with `withShared`: the dev
//                                     server's base package brings its own)
// Every text widget carries "layout " + its name. `cuts` applies to every layout.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece PromoterWindowTree();
LayoutPiece PromoterInviteTree();
LayoutPiece PromoterAcceptTree();
LayoutPiece PromoterRowTree();
LayoutPiece PromoterSmsTree();

bool SavePromoterAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts(), bool withShared = true);

} // namespace uiw

#endif
