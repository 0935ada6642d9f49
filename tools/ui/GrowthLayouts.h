#ifndef VALTO_TOOLS_UI_GROWTHLAYOUTS_H
#define VALTO_TOOLS_UI_GROWTHLAYOUTS_H

// Layouts of the equipment-growth windows, written from the toolkit's format with the
// widget names the panels look up: the strengthen preview "ui/qh_form3.ui" and the
// recommendation "ui/qh_form2.ui", the first-gem panel
// "ui/player_gemlvup_first.ui" and the gem level-up panel "ui/player_gemlvup.ui", the quick-buy
// dialog "ui/player_mounts_zqjjdhd.ui", the bless warning "ui/horseweapon_cancletip.ui", the
// automatic-strengthening confirmation "ui/qh_auto.ui" and the smelting forms "ui/refix_form*.ui". Shared by the tests and the dev server's assets;
// `cuts` leaves widgets out or writes them as plain texts.

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kStrengthPreviewLayout = "ui/qh_form3.ui";
const char* const kStrengthRecommendLayout = "ui/qh_form2.ui";
const char* const kStrengthPreviewForm = "qh_form3";
const char* const kStrengthRecommendForm = "qh_form2";
const char* const kFirstGemLayout = "ui/player_gemlvup_first.ui";
const char* const kGemUpLayout = "ui/player_gemlvup.ui";
const char* const kFirstGemForm = "player_gemlvup_first";
const char* const kGemUpForm = "player_gemlvup";
const char* const kBuyItemLayout = "ui/player_mounts_zqjjdhd.ui";
const char* const kBuyItemForm = "player_mounts_zqjjdhd";
const char* const kBlessTipLayout = "ui/horseweapon_cancletip.ui";
const char* const kBlessTipForm = "horseweapon_cancletip";
const char* const kAutoConfirmLayout = "ui/qh_auto.ui";
const char* const kAutoConfirmForm = "qh_auto";
const char* const kMeltLayout = "ui/refix_form.ui";
const char* const kMeltForm = "refix_form";
const char* const kMeltNoEquipForm = "refix_form2";
const char* const kMeltEquipForm = "refix_form3";
const char* const kMeltNoticeForm = "refix_form4";
const char* const kCollectForm = "collect";
const char* const kCollectContentForm = "collect_content";
const char* const kCollectDetailForm = "collect_txt1";
const char* const kCollectSummaryForm = "collect_txt2";

LayoutPiece StrengthPreviewTree();
LayoutPiece StrengthRecommendTree();
LayoutPiece FirstGemTree();
LayoutPiece GemUpTree();
LayoutPiece BuyItemTree();
LayoutPiece BlessTipTree();
LayoutPiece AutoConfirmTree();
// The smelting window, its two pages and its confirmation notice.
LayoutPiece MeltTree();
LayoutPiece MeltNoEquipTree();
LayoutPiece MeltEquipTree();
LayoutPiece MeltNoticeTree();
// The album window with its eight tabs and page forms, a page's content, its summary
// and a collection's detail.
LayoutPiece CollectTree();
LayoutPiece CollectContentTree();
LayoutPiece CollectSummaryTree();
LayoutPiece CollectDetailTree();
// Every widget name of a window, in layout order.
std::vector<std::string> StrengthPreviewWidgets();
std::vector<std::string> StrengthRecommendWidgets();

bool WriteStrengthPreviewLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteStrengthRecommendLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteFirstGemLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteGemUpLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteBuyItemLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteBlessTipLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
bool WriteAutoConfirmLayout(const std::string& path, const LayoutCuts& cuts = LayoutCuts());
// The four smelting forms under an asset root, each with the same cuts.
bool SaveMeltAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());
// The four album forms under an asset root, each with the same cuts, and the album's
// sprite sheet "ui/collect.plist" with the pictures of the 32 collections lit and grey,
// the page titles and the selection frame.
bool SaveCollectAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());
// The growth layouts under an asset root ("ui/960X640/…"): the dev server's base package.
bool SaveGrowthAssets(const std::string& root);

} // namespace uiw

#endif
