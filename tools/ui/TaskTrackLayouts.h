#ifndef VALTO_TOOLS_UI_TASKTRACKLAYOUTS_H
#define VALTO_TOOLS_UI_TASKTRACKLAYOUTS_H

// The main-screen task tracker's layout "ui/task_main.ui" (window "task_main"), written
// from the toolkit's format with the widget names the tracker looks up: the go button
// "task_main_btn_d1" under everything, the title "static_txt3", the name "static_txt1",
// the progress "static_txt2", and the icons "icon_npc" (head anchor), "icon_item" (goods
// goal) and "icon_vip_fly" (fly mark anchor). Names in `omit` are left out, so a test
// can build a window that lacks one. And the tracker's pictures, tiny images at the
// asset paths it opens.

#include <string>
#include <vector>

namespace uiw {

const char* const kTaskTrackLayout = "ui/task_main.ui";
const char* const kTaskTrackForm = "task_main";

// Where the window and its icons stand (design pixels).
const float kTaskTrackX = 10.f, kTaskTrackY = 330.f, kTaskTrackWidth = 240.f, kTaskTrackHeight = 110.f;
const float kTaskTrackHeadX = 10.f, kTaskTrackHeadY = 50.f;
const float kTaskTrackItemX = 70.f, kTaskTrackItemY = 6.f;
const float kTaskTrackVipX = 200.f, kTaskTrackVipY = 74.f;

bool WriteTaskTrackLayout(const std::string& path, const std::vector<std::string>& omit = {});

// Asset paths of the pictures.
std::string MonsterHeadPicture(int portraitId);  // "head/monster/monsterhead_<id>.png.bt"
std::string NpcHeadPicture(const std::string& head);  // "head/npc/npchead_<head>.png.bt"
// The badge, the fly mark, the elite and boss badges and the empty head, and each of
// `heads` (paths as above), under an asset root.
bool WriteTaskTrackPictures(const std::string& root, const std::vector<std::string>& heads = {});

// The layout in the root's "ui/<resolution>/" folder and the pictures.
bool WriteTaskTrackAssets(const std::string& root, const std::vector<std::string>& heads = {},
                          const std::string& resolution = "960X640");

} // namespace uiw

#endif
