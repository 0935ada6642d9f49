#ifndef VALTO_TOOLS_UI_RACEISLANDLAYOUTS_H
#define VALTO_TOOLS_UI_RACEISLANDLAYOUTS_H

// Layouts of the contest island's windows, as the game reads them ("ui/960X640/<file>");
// texts and buttons read "layout " + their name.
// "biwudao_xingxi.ui" (info): static texts "static_txt1" to "static_txt20" but 10.
// "biwudao.ui" (entry): enter "currency_btn411", close "currency_btn_close_u1", texts
//   "static_txt_jiemian", "static_txt1", "static_txt3" to "static_txt21",
//   "static_txt_shuoming", "static_txt_shijian"; sheet "ui/biwudao.plist".
// "biwudao_quit.ui" (leave): "currency_btn_carmine_u1".
// "huodongtishi.ui" (notice): look "currency_btn_banner2_d3", close
//   "currency_btn_close_u1", texts "static_txt_xx", "static_txt_nr".

#include <string>
#include <vector>

#include "ui/LayoutTree.h"

namespace uiw {

const char* const kRaceIslandSheet = "ui/biwudao.plist";

LayoutPiece RaceIslandInfoTree();
LayoutPiece RaceIslandEnterTree();
LayoutPiece RaceIslandLeaveTree();
LayoutPiece RaceIslandNoticeTree();

// The four files' names ("biwudao_xingxi.ui", ...).
std::vector<std::string> RaceIslandLayoutFiles();
// One of those files with its own cuts.
bool SaveRaceIslandLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts = LayoutCuts());
// All four and the entry window's sheet; the cuts apply to every file.
bool SaveRaceIslandAssets(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

} // namespace uiw

#endif
