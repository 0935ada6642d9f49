#pragma once
// The chat store. What stands here so far: the singleton the game world keeps;
// 103144, 111101, 111103 and notice kinds 30 and 32-34 are read by the chat feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CChatDateMgr : public CSingleton<CChatDateMgr> {
public:
    CChatDateMgr();
    virtual ~CChatDateMgr();

    // 103144, 111101, 111103; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Whether the chat window is open; the HUD's chat button rings only while it is not.
    bool GetChatFormOpen() const { return m_bChatFormOpen; }
    void SetChatFormOpen(bool open) { m_bChatFormOpen = open; }

private:
    CChatDateMgr(const CChatDateMgr&) = delete;
    CChatDateMgr& operator=(const CChatDateMgr&) = delete;

    bool m_bChatFormOpen = false;
};

}  // namespace Dax
