#ifndef VALTO_TOOLS_UI_BOSSTIPLAYOUTS_H
#define VALTO_TOOLS_UI_BOSSTIPLAYOUTS_H

// Layouts of the pill tip "ui/ningdan_tips.ui", the boss information tip
// "ui/task_taofa_lflip_tips.ui" and the story-dungeon boss and monster tips
// "ui/zone_main_tips_boss.ui" and "ui/zone_main_tips_xb.ui", with the widget names the
// tips look up. Every text reads "layout <name>" until a tip fills it. Each writer takes
// the full file path; names in `omit` are left out, so a test can build a window that
// lacks one.

#include <string>
#include <vector>

namespace uiw {

// The pill tip's window: its width decides where the tip stands beside the touch.
const float kNingDanTipsWidth = 300.f;
const float kNingDanTipsHeight = 260.f;
// Where the boss tips' layouts put their windows, and the boss picture's place.
const float kBossTipsX = 200.f, kBossTipsY = 100.f;
const float kBossHeadX = 20.f, kBossHeadY = 300.f;
// The story-dungeon boss tip's text widths (each text wraps at its own width).
const float kJuDaxCaptionWidth = 240.f;
const float kJuDaxSkillWidth = 220.f;

bool WriteNingDanTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteBossInfoTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteJuDaxBossTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});
bool WriteJuDaxMonsterTipsLayout(const std::string& path, const std::vector<std::string>& omit = {});

// The four layouts under root + "/" + uiFolder (for example "ui/960X640/").
bool SaveBossTipLayouts(const std::string& root, const std::string& uiFolder = "ui/960X640/");

// A sheet "<name>.plist" with its tiny image beside it, holding the boss head pictures
// "head/monster/monsterhead_<portrait>.png.bt" of the portraits given.
bool WriteMonsterHeadSheet(const std::string& plistPath, const std::vector<int>& portraits);

} // namespace uiw

#endif
