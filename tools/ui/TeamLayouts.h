#ifndef VALTO_TOOLS_UI_TEAMLAYOUTS_H
#define VALTO_TOOLS_UI_TEAMLAYOUTS_H

// Layouts of the team's dialogs and HUD buttons, as the game reads them
// ("ui/960X640/<file>"); every text reads "layout " + its name.
//
// "party_appoint.ui" (the answer dialog): form "form_neirong", texts "static_txt_1" ...
//   "static_txt_6", agree "currency_btn211", refuse "currency_btn212".
// "party_quit.ui" (the confirm dialog): text "static_txt_xx", confirm
//   "currency_btn_banner2_d1", cancel "currency_btn_banner2_d2".
// "party_main.ui" (the invitation or application notice): button "party_btn_ui_u1".
// "party_main_yizudui.ui" (the in-team button): button "party_btn_ui_u1", count
//   "static_txt_sz", caption "static_txt_wz".

#include <string>
#include <vector>

namespace uiw {

const char* const kTeamAnswerLayout = "party_appoint.ui";
const char* const kTeamConfirmLayout = "party_quit.ui";
const char* const kTeamNoticeLayout = "party_main.ui";
const char* const kTeamButtonLayout = "party_main_yizudui.ui";

std::vector<std::string> TeamLayoutFiles();
// One of them with the named widgets left out; false for an unknown file.
bool SaveTeamLayout(const std::string& root, const std::string& file,
                    const std::vector<std::string>& omit = std::vector<std::string>());
// Every team window under `root`, the team window and the invite panel included.
bool SaveTeamAssets(const std::string& root);

} // namespace uiw

#endif
