/*
 * Builds a chat strip as a form with one scroll area laid over its whole box. The strips differ
 * only in form name and box, so they share one writer, and the last function saves them together
 * with the rows form.
 */
#include "ui/ChatStripLayouts.h"

#include "ui/OthersHeadLayouts.h"

namespace uiw {

namespace {

bool Write(const std::string& path, const std::string& name, const ChatStripBox& box, const LayoutCuts& cuts)
{
    LayoutPiece root = MakePiece(kForm, name, box.x, box.y, box.w, box.h, false);
    root.kids.push_back(MakePiece(kScroll, "flip_area1", 0, 0, box.w, box.h, true));
    return WriteLayoutTree(root, cuts).Save(path);
}

} // namespace

bool WriteChatStripLayout(const std::string& path, const LayoutCuts& cuts)
{
    return Write(path, "chat_pur", kChatStripBox, cuts);
}

bool WriteSysStripLayout(const std::string& path, const LayoutCuts& cuts)
{
    return Write(path, "chat_sys", kSysStripBox, cuts);
}

bool WriteHornStripLayout(const std::string& path, const LayoutCuts& cuts)
{
    return Write(path, "chat_horn", kHornStripBox, cuts);
}

bool WriteChatStripLayouts(const std::string& layoutDir)
{
    // Stops at the first failed write: files already saved stay and the later ones are not tried.
    return WriteChatStripLayout(layoutDir + "/chat_pur.ui") && WriteSysStripLayout(layoutDir + "/chat_sys.ui") &&
           WriteHornStripLayout(layoutDir + "/chat_horn.ui") && WriteItemsBarLayout(layoutDir + "/itemsbar.ui");
}

} // namespace uiw
