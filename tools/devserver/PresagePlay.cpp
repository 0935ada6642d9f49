#include "devserver/PresagePlay.h"

#include <vector>

#include "fixtures/PresageTable.h"
#include "ui/PresageLayouts.h"

namespace devserver {

bool WritePresageContent(const std::string& dir)
{
    struct SDemoRow {
        int sub, mainType, priority;
        const char* text;
        const char* title;
    };
    const SDemoRow demo[] = {
        {26, 2, 1, "在线礼包可以领取了", "在线礼包"}, {25, 2, 2, "登录礼包可以领取了", "登录礼包"},
        {21, 3, 5, "成为VIP享受更多特权", "成为VIP"},   {2, 0, 3, "%s可以升级了", "技能升级"},
        {17, 2, 4, "还可掷骰%d次_击杀%s", "宫廷寻宝"},  {5, 2, 6, "经典战役还可挑战%d次", "经典战役"},
        {31, 0, 7, "坐骑祝福值将在今日清空", "坐骑进阶"},  // the mount's unspent bless
        // The fruit tree: the ripe-fruit text, "_", the speed-up text. The demo's tree has
        // neither to remind of until a debug command ripens a fruit, so the rows tapped
        // before keep their places.
        {18, 1, 0, "神树果实已成熟_今日还可加速%d次", "神树"},
        // The story zones' entries left, last in the list (the panel's top row): their
        // records come only with a debug command, so the earlier rows keep their places.
        {0, 2, 8, "剧情副本还可挑战%d次", "剧情副本"},
    };
    std::vector<fixtures::PresageRow> rows;
    std::vector<std::string> images;
    for (const SDemoRow& d : demo) {
        fixtures::PresageRow r;
        r.subType = d.sub;
        r.mainType = d.mainType;
        r.mainPriority = d.priority;
        r.showInfo = d.text;
        r.title = d.title;
        r.showImage1 = "dongtai_" + std::to_string(d.sub) + "_1.png";
        r.showImage2 = "dongtai_" + std::to_string(d.sub) + "_2.png";
        images.push_back(r.showImage1);
        images.push_back(r.showImage2);
        rows.push_back(r);
    }
    uiw::PresageLayoutOptions options;
    options.container = false;  // the HUD's pieces write the row container
    return fixtures::WritePresageTable(dir, rows) && uiw::SavePresageAssets(dir, images, options);
}

}  // namespace devserver
