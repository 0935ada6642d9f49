#pragma once
// Feeds the to-do list from the hero's state messages. What stands here so far:
// the two helpers that add and remove a reminder (client messages 411 and 413,
// which the to-do list reads) and the hook the game world calls with 103102 and
// 103115; which reminders those raise comes with the guidance feature.

#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

class CListenProphetNotifyCheck : public CSingleton<CListenProphetNotifyCheck> {
public:
    CListenProphetNotifyCheck();
    virtual ~CListenProphetNotifyCheck();

    // 103102 and 103115, after the entity they name; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Posts 411: the reminder id and its text.
    static void SendAddPresageMsg(int id, const std::string& text);
    // Posts 413: the reminder id.
    static void SendDelPresageMsg(int id);

private:
    CListenProphetNotifyCheck(const CListenProphetNotifyCheck&) = delete;
    CListenProphetNotifyCheck& operator=(const CListenProphetNotifyCheck&) = delete;
};

}  // namespace Dax
