#ifndef VALTO_TOOLS_UI_ACTIVITYROOMLAYOUTS_H
#define VALTO_TOOLS_UI_ACTIVITYROOMLAYOUTS_H

// Layouts of the activity room and the login gift, written from the toolkit's format
// with the widget names the panels look up:
//  - "ui/activity.ui": the room's window (four tabs, two page containers, the
//    gift-code entry controls and the two gift-code pages);
//  - "ui/activity_dailycheck.ui": the check-in page (calendar cells "1" to "42",
//    weekday icons, five reward tabs and their forms, the buttons);
//  - "ui/activity_gift.ui": the online-gift page (four icons, stamps and bars);
//  - "ui/daycheck.plist" with its image: the three calendar marks;
//  - "ui/main_dailygift.ui" and "ui/dailygift.ui" with "ui/dailygift.plist": the
//    login-gift button and window;
//  - the three icon sheets the item icons draw into, the backgrounds' sheet with the
//    grid and the mask.
// Names in `without` are left out; names in `asText` are written as plain texts (a
// widget of the wrong kind), so a test can build the broken window it needs.

#include <set>
#include <string>
#include <vector>

namespace uiw {

struct RoomLayoutCuts {
    std::set<std::string> without;
    std::set<std::string> asText;
};

// Sizes the tests read back.
const float kRoomWidth = 900.f;
const float kRoomHeight = 560.f;
const float kRewardFormHeight = 200.f;
const float kGiftIconSide = 64.f;
const float kLoginGiftIconX = 100.f;
const float kLoginGiftIconY = 120.f;
const float kLoginGiftIconSide = 60.f;

bool WriteActivityRoomLayout(const std::string& path, const RoomLayoutCuts& cuts = RoomLayoutCuts());
bool WriteDailyCheckLayout(const std::string& path, const RoomLayoutCuts& cuts = RoomLayoutCuts());
bool WriteOnlineGiftLayout(const std::string& path, const RoomLayoutCuts& cuts = RoomLayoutCuts());
// The sheet's frames: the three calendar marks, the bar, the icon mask, "item_00000.png"
// and the extra frames given (item pictures a test wants to tell apart).
bool WriteDayCheckSheet(const std::string& plistPath, const std::vector<std::string>& extraFrames = {});
bool WriteLoginGiftButtonLayout(const std::string& path, const RoomLayoutCuts& cuts = RoomLayoutCuts());
bool WriteLoginGiftLayout(const std::string& path, const RoomLayoutCuts& cuts = RoomLayoutCuts());

// Everything of the room (and the icon sheets) under an asset root, the layouts in the
// design resolution's folder "ui/960X640/"; the cuts go to
// the layout of the given file name only ("activity.ui", "activity_dailycheck.ui",
// "activity_gift.ui").
bool SaveActivityRoomAssets(const std::string& root, const std::string& cutFile = std::string(),
                            const RoomLayoutCuts& cuts = RoomLayoutCuts());
bool SaveLoginGiftAssets(const std::string& root, const std::string& cutFile = std::string(),
                         const RoomLayoutCuts& cuts = RoomLayoutCuts());

} // namespace uiw

#endif
