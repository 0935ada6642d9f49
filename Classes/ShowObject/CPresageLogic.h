#ifndef VALTO_SHOWOBJECT_CPRESAGELOGIC_H
#define VALTO_SHOWOBJECT_CPRESAGELOGIC_H

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// One entry of the to-do reminder list.
struct SPresageItem {
    int nType = 0;
    std::string strText;
};

// The to-do list logic: items of the logged-in player, emptied on every game
// status change, and items that belong to the whole run. Features that feed
// the list listen to "ProphetNotifyCheck" on it.
class CPresageLogic : public CEventDispatcher, public CSingleton<CPresageLogic>
{
public:
    CPresageLogic();
    ~CPresageLogic();

    void Init();
    void ClearUserData();
    void Destroy();
    // Taken down with Destroy first.
    static void ReleaseInstance(CPresageLogic* instance)
    {
        instance->Destroy();
        delete instance;
    }

    void AddUserItem(const SPresageItem& item) { m_userItems.push_back(item); }
    void AddItem(const SPresageItem& item) { m_items.push_back(item); }
    // The to-do entries of the reminder list, one per sub type; each change tells the
    // list (client 414). A second AddItem of a sub type changes nothing, ChangeItem and
    // ReMoveItem of an absent one neither.
    void AddItem(int type, const std::string& text);
    void ChangeItem(int type, const std::string& text);
    void ReMoveItem(int type);
    const std::vector<SPresageItem>& GetUserItems() const { return m_userItems; }
    const std::vector<SPresageItem>& GetItems() const { return m_items; }
    // True when a reminder of that id is listed (the player's or the run's).
    bool HasItem(int id) const;
    // The display text of a listed reminder; empty when none is listed.
    std::string GetShowFormat(int id) const;
    // Raises "ProphetNotifyCheck" on the list, so that the features re-check their reminders.
    void CheckNotify();
    // Per frame while the hero exists; the check schedule belongs to the reminder feature.
    void Update(float dt) { (void)dt; }

private:
    std::vector<SPresageItem> m_userItems;
    std::vector<SPresageItem> m_items;

    CPresageLogic(const CPresageLogic&) = delete;
    CPresageLogic& operator=(const CPresageLogic&) = delete;
};

} // namespace Dax

#endif
