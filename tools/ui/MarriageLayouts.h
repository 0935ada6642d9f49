#ifndef VALTO_TOOLS_UI_MARRIAGELAYOUTS_H
#define VALTO_TOOLS_UI_MARRIAGELAYOUTS_H

// The marriage panels with the widget names they look up:
//   "ui/offer.ui"           the proposal and received-proposal panel; "ui/offer_flip.ui" a text page
//   "ui/weddingrequired.ui" the button that announces received proposals
//   "ui/ringshop.ui"        the ring shop; "ui/ringshop_flip.ui" one ring row
//   "ui/ringconfirm.ui"     the ring confirmation
//   "ui/finish.ui"          the marriage success panel; "ui/finish_flip.ui" a text page
//   "ui/wedding_cele.ui"    the congratulation picture
//   "ui/feastlist.ui"       the wedding list page; "ui/feastlist_flip.ui" one wedding row
//   "ui/wedding_feast_re.ui" the wedding request; "ui/wedding_feast_re_flip.ui" one type card
//   "ui/divorceagreement.ui" the divorce form; "ui/divorceagreement_flip.ui" its text block
//   "ui/divorcebyconsent.ui" the consent form
//   "ui/sendwhisper.ui"     the leave-message writing form; "ui/receivewhisper.ui" a notice
//   "ui/ringchange.ui"      the ring change panel
//   "ui/mymate.ui"          the spouse page; "ui/mymate_ab.ui" its attributes,
//                           "ui/mymate_item.ui" its equipment view, "ui/mate_intr.ui" the
//                           page without a spouse
//   "ui/mate_skill.ui"      the couple skills: the star-map page and the martial-skill page
//   "ui/weddinggift.ui"     the received gifts, "ui/weddinggift_flip.ui" one gift's row;
//                           "ui/attendfeastlist.ui" the give-gift form; "ui/feastlist_join.ui"
//                           the feast offer
//   "ui/qingrenjie_songhua.ui" the flower panel; "ui/songhuapaihang.ui" one ranking row;
//                           "ui/songhua_duixiang.ui" the flower friend picker,
//                           "ui/duixiang_haoyou.ui" one of its rows; with the panel's sheet
//   "ui/itemsbar.ui"        the empty list container (only with `withShared`: the dev
//                           server's base package brings its own)
// `cuts` applies to every layout.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece MarriageOfferTree();
LayoutPiece MarriageRingShopTree();
LayoutPiece MarriageRingRowTree();
LayoutPiece MarriageRingConfirmTree();
LayoutPiece MarriageSuccessTree();
LayoutPiece MarriageFeastListTree();
LayoutPiece MarriageFeastRowTree();
LayoutPiece MarriageWeddingRequestTree();
LayoutPiece MarriageSpeakTree();
LayoutPiece MarriageRingChangeTree();
LayoutPiece MarriageNoticeTree();
LayoutPiece MarriageMateTree();
LayoutPiece MarriageMateAttrTree();
LayoutPiece MarriageNoMateTree();
LayoutPiece MarriageMateEquipTree();
LayoutPiece MarriageMateSkillTree();
LayoutPiece MarriageGiftListTree();
LayoutPiece MarriageGiftRowTree();
LayoutPiece MarriageGiveGiftTree();
LayoutPiece MarriageFeastJoinTree();

LayoutPiece FlowerPanelTree();
LayoutPiece FlowerRankRowTree();
LayoutPiece FlowerFriendPickerTree();
LayoutPiece FlowerFriendRowTree();
const char* const kFlowerSheet = "ui/qingrenjiesonghua.plist";
// The flower panel's and picker's layouts and the panel's sheet (SaveMarriageAssets writes them too).
bool SaveFlowerAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

bool SaveMarriageAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts(), bool withShared = true);
// The shared yes/no box "ui/updatanews.ui" the divorce confirmation uses, apart: the base
// package has its own, and other pieces open it at the start when it is there.
bool SaveMarriageConfirmLayout(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif
