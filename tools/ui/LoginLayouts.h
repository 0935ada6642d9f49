#ifndef VALTO_TOOLS_UI_LOGINLAYOUTS_H
#define VALTO_TOOLS_UI_LOGINLAYOUTS_H
// The login world's assets as the game reads them:
//   "ui/960X640/accountInput.ui"          the account window "widget_loginUI" with its
//                                         input area "form_shuruqu" and the server area
//                                         "form_fuwuqi" (rows "form1_shang", "form2_zhong",
//                                         the scroll widget "flip_area2")
//   "ui/960X640/accountinput_form02.ui"   one server label (220 x 60)
//   "ui/960X640/hintmap_huadong.ui"       the full list's empty container
//   "ui/960X640/newrole.ui"               the new-role window "widget_NewRoleUI"
//   "ui/960X640/errormessage.ui"          the logged-in-elsewhere dialog "widget_Message"
//   "ui/960X640/errornet.ui"              the network-error dialog "widget_NetError"
//   "ui/960X640/loading.ui", "Config/database/randname.xml"  (LoadingAssets)
//   "ui/login.plist", "ui/login.pvr"      the sheet with every frame these windows name
//   "Config/database/Language.csv"        the windows' texts (LoginTexts)
// Widgets of one window sit apart from each other: a tap reaches exactly one.

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ui/UiWriter.h"

namespace uiw {

struct LoginLayoutOptions {
    std::set<std::string> without;  // widgets left out of every layout
    std::set<std::string> asText;   // written as a plain static text instead of their kind
    // Rows added to the text table after LoginTexts (a later row of an id wins).
    std::vector<std::pair<int, std::string> > extraTexts;
    std::vector<std::string> names = {"赵,钱,孙,李", "云,风,山", "月,花,雪"};
};

// The texts of the login windows, by UI text id.
const std::vector<std::pair<int, std::string> >& LoginTexts();

UiWriter AccountInputLayout(const LoginLayoutOptions& options = LoginLayoutOptions());
UiWriter ServerLabelLayout(const LoginLayoutOptions& options = LoginLayoutOptions());
UiWriter ServerContainerLayout(const LoginLayoutOptions& options = LoginLayoutOptions());
UiWriter NewRoleLayout(const LoginLayoutOptions& options = LoginLayoutOptions());
UiWriter ErrorMessageLayout(const LoginLayoutOptions& options = LoginLayoutOptions());
UiWriter ErrorNetLayout(const LoginLayoutOptions& options = LoginLayoutOptions());

// Writes every file above under root (a test's asset root or a base package's
// folder); false on the first that cannot be written.
bool SaveLoginAssets(const std::string& root, const LoginLayoutOptions& options = LoginLayoutOptions());

} // namespace uiw

#endif
