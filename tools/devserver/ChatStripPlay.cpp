/*
 * Supplies the chat strip's layouts and the texts it shows, keyed by text id.
 */
#include "devserver/ChatStripPlay.h"

#include "ui/ChatStripLayouts.h"

namespace devserver {

// The folder under dir is fixed here, so callers pass the package's root and not the layout
// folder.
bool WriteChatStripContent(const std::string& dir)
{
    return uiw::WriteChatStripLayouts(dir + "/ui/960X640");
}

std::vector<std::pair<int, std::string> > ChatStripTexts()
{
    return {
        {100120001, "系统"}, {100120008, "："},   {100120015, "世界"}, {100120016, "私聊"}, {100120017, "普通"},
        {100120018, "队伍"}, {100120019, "帮会"}, {100120020, "喇叭"}, {100120021, "你对"}, {100120022, "对你说"},
        {100120024, "帮主"}, {100120025, "副帮主"}, {100120026, "长老"}, {100120027, "堂主"}, {100120028, "精英"},
        {100120029, "盟主"}, {100120030, "护法"}, {200020004, "（点击物品名可查看详情）"},
    };
}

}  // namespace devserver
