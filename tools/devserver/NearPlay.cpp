/*
 * Puts the demo content of the target portrait and the nearby list in place: one function writes
 * files, the other supplies pairs of text id and text.
 */
#include "devserver/NearPlay.h"

#include "ui/ImageFixture.h"
#include "ui/OthersHeadLayouts.h"

namespace devserver {

bool WriteOthersHeadContent(const std::string& dir)
{
    // The head picture is written only when the layouts succeeded, and either failure makes the
    // result false.
    return uiw::WriteOthersHeadLayouts(dir + "/ui/960X640") &&
           uiw::SaveBytes(dir + "/head/monster/monsterhead_0.png.bt", uiw::TinyImage(16, 16));
}

std::vector<std::pair<int, std::string> > OthersHeadTexts()
{
    return {
        {102220001, "级"},       {102220002, "好友"},     {102220003, "仇人"},       {102220004, "敌对帮会"},
        {102220005, "本帮"},     {102220006, "同盟"},     {102220007, "精英"},       {102220008, "附近出现了"},
        {102220009, "附近掉落了"}, {102220010, "！"},       {102220011, "神秘人"},     {108910008, "国王"},
        {105010040, "神秘商人"},  {104310004, "附近没有目标"}, {104310005, "其他"},     {104310006, "其他"},
        {104310007, "玩家"},     {104310008, "玩家"},
    };
}

}  // namespace devserver
