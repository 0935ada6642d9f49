#ifndef VALTO_TOOLS_UI_CHATWINLAYOUTS_H
#define VALTO_TOOLS_UI_CHATWINLAYOUTS_H
// Assets of the chat window, as the game reads them (layouts under "ui/960X640/"):
//   "chatview.ui"   the window "chatview" at (40, 40), 880 x 560: "background", the list
//                   area "flip_area" (scroll, 10, 110, 860 x 400) with the arrow marks
//                   "currency_icon_u1" and "currency_icon_d1", the input frames
//                   "input_editbox" and "currency_frame_071", the edit box "edit_box",
//                   the buttons "currentchannel_btn", "chat_btn_item_u1",
//                   "chat_btn_send_u1", "currency_btn_close_u1", the tabs
//                   "chatmessage_btn", "sys_btn", "setting_btn", the title "set_txt", the
//                   channel list "channellist_form" (frame "currency_frame_072" and the six
//                   channel buttons) and the settings "setting_form" (frame
//                   "currency_frame_021", five check boxes and five labels)
//   "itemsbar.ui"   the empty list container "itemsbar", 860 x 0
//   "ui/chat.plist" the channel buttons' pictures ("<button>.png", pressed "<button>_d.png")
//                   and the tab marker "currency_warning.png" (texture "ui/chat.pvr")

#include <set>
#include <string>

#include "ui/UiWriter.h"

namespace uiw {

struct ChatWinLayoutOptions {
    std::set<std::string> without;  // widgets left out
    std::set<std::string> asText;   // written as plain static texts instead of their kind
    bool noMarkerFrame = false;     // the sheet without "currency_warning.png"
};

// Where the window stands on the 960 x 640 design screen, as the tests read back.
const float kChatViewX = 40.f, kChatViewY = 40.f, kChatViewW = 880.f, kChatViewH = 560.f;
const float kChatAreaW = 860.f, kChatAreaH = 400.f;

UiWriter ChatViewLayout(const ChatWinLayoutOptions& options = ChatWinLayoutOptions());
UiWriter ChatItemsBarLayout();

// The two layouts and the sheet; false when a file cannot be written.
bool SaveChatWinAssets(const std::string& root, const ChatWinLayoutOptions& options = ChatWinLayoutOptions());

} // namespace uiw

#endif
