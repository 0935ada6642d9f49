#ifndef VALTO_TOOLS_UI_GUILDPANELSLAYOUTS_H
#define VALTO_TOOLS_UI_GUILDPANELSLAYOUTS_H

// The guild window's development tab and its dialogs, with the widget names the panels
// look up: "ui/faction_fazhan.ui" (the tab with its four page boxes, the contribution,
// planting, level-up and diplomacy widgets, the notice area and the banner tips holder),
// the notice area, the contribution chooser, the banner tips, the banner and relation
// rows, the diplomacy request panel, the guild search form and its rows, and the
// creation form "ui/faction_jianli.ui". `cuts` leaves widgets out or writes them as
// plain texts.

#include <string>

#include "ui/LayoutTree.h"

namespace uiw {

LayoutPiece GuildGrowTree();
LayoutPiece GuildNoticeTree();
LayoutPiece GuildChoiceTree();
LayoutPiece GuildFlagTipsTree();
LayoutPiece GuildFlagRowTree();
LayoutPiece GuildRelationRowTree();
LayoutPiece GuildRequestTree();
LayoutPiece GuildFindTree();
LayoutPiece GuildFindRowTree();
LayoutPiece GuildCreateTree();

// Every layout above under an asset root ("ui/960X640/…"); a cut applies to each.
bool SaveGuildPanelLayouts(const std::string& root, const LayoutCuts& cuts = LayoutCuts());

}  // namespace uiw

#endif
