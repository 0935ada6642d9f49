/*
 * Writes a flat window of one button, three icons and three texts, and the small picture files
 * that go with it, so that both can be put under one asset root. The asset writer saves the layout
 * first and starts on the pictures only if that worked; either half can also be run alone. The two
 * path builders give names relative to that root, and callers can pass their results as `heads`.
 */
#include "ui/TaskTrackLayouts.h"

#include "ui/FlatLayout.h"
#include "ui/ImageFixture.h"

namespace uiw {

bool WriteTaskTrackLayout(const std::string& path, const std::vector<std::string>& omit)
{
    using namespace flat;
    // The button lies under the rest and takes every tap on the window: the texts and
    // icons take no touch.
    const std::vector<Widget> widgets = {
        {kBtn, "task_main_btn_d1", 0, 0, kTaskTrackWidth, kTaskTrackHeight},
        {kIco, "icon_npc", kTaskTrackHeadX, kTaskTrackHeadY, 50, 50},
        {kIco, "icon_item", kTaskTrackItemX, kTaskTrackItemY, 36, 36},
        {kIco, "icon_vip_fly", kTaskTrackVipX, kTaskTrackVipY, 30, 30},
        {kText, "static_txt3", 70, 82, 130, 22},
        {kText, "static_txt1", 70, 56, 160, 22},
        {kText, "static_txt2", 110, 30, 120, 22},
    };
    Style style;
    style.passive = Bit(kText) | Bit(kIco) | Bit(kImg);
    style.caption.clear();  // the lines are empty until the first task
    return WriteFlat(path, Rect(kTaskTrackForm, kTaskTrackX, kTaskTrackY, kTaskTrackWidth, kTaskTrackHeight, true),
                     widgets, omit, style);
}

std::string MonsterHeadPicture(int portraitId)
{
    return "head/monster/monsterhead_" + std::to_string(portraitId) + ".png.bt";
}

std::string NpcHeadPicture(const std::string& head)
{
    return "head/npc/npchead_" + head + ".png.bt";
}

// The five fixed files come before `heads`, in list order. The first failed save ends the run and
// the pictures saved before it stay on disk; an empty `heads` leaves just the five.
bool WriteTaskTrackPictures(const std::string& root, const std::vector<std::string>& heads)
{
    std::vector<std::string> files = {"head/task/TaskTrack.png.bt", "head/task/task_vip_fly.png.bt",
                                      "head/task/jingying.png.bt", "head/task/boss.png.bt", MonsterHeadPicture(0)};
    files.insert(files.end(), heads.begin(), heads.end());
    for (const std::string& file : files)
        if (!SaveBytes(root + "/" + file, TinyImage(16, 16)))
            return false;
    return true;
}

bool WriteTaskTrackAssets(const std::string& root, const std::vector<std::string>& heads,
                          const std::string& resolution)
{
    return WriteTaskTrackLayout(root + "/ui/" + resolution + "/task_main.ui") && WriteTaskTrackPictures(root, heads);
}

} // namespace uiw
