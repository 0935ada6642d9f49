#pragma once
// The panel that follows the finishing of all remaining daily tasks at once: one entry
// per finished daily task in a vertical list, and a bar of how many of the day's
// remaining tasks are done. It only reports; it sends nothing.

#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CDailyTaskFinish;

namespace Dax {

class CWidget;

class COneKeyRiChang : public CObjectBase
{
public:
    static const char* const kLayout;       // "ui/task_richang_onekey.ui"
    static const char* const kListLayout;   // "ui/itemsbar.ui"
    static const char* const kEntryLayout;  // "ui/task_richang_onekey_huadong.ui"
    static constexpr int kTitle = 101410091, kSubtitle = 101410092;
    static constexpr int kEntryTxt1 = 101410093, kEntryTxt2 = 101410038, kEntryTxt3 = 101410037;
    static constexpr int kEntryTxt4 = 101410094, kEntryTxt5 = 101410095;
    static constexpr int kDailyLimit = 20;
    static constexpr int kEntryStep = 150;   // design pixels between entries
    static constexpr int kListWidth = 310;   // design pixels
    static constexpr std::size_t kEntryBytes = 127;

    COneKeyRiChang();
    ~COneKeyRiChang() override;

    // Builds the panel and listens to "DailyTaskFinish"; the total is fixed here.
    void Init();
    void RiChangFinish(CDailyTaskFinish& event);
    // Adds the entry of one finished daily task.
    void CreateItem();
    void OnClose(CWidget* widget);

    float GetTotal() const { return m_fTotal; }
    int GetCount() const { return m_nCount; }
    // The percentage last handed to the bar: the entries before the newest over the
    // total, 0 while the total is 0.
    float GetPercent() const { return m_fPercent; }
    const std::vector<CWidgetForm*>& GetEntries() const { return m_entries; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetList() const { return m_pList.get(); }

private:
    COneKeyRiChang(const COneKeyRiChang&) = delete;
    COneKeyRiChang& operator=(const COneKeyRiChang&) = delete;

    void _Stars(CWidgetForm* entry);
    void _Texts(CWidgetForm* entry);

    CWindowHolder m_window;
    engine::RefPtr<CWidgetForm> m_pList;
    int m_nCount;
    std::vector<CWidgetForm*> m_entries;  // oldest first; the list owns them
    float m_fTotal;
    float m_fPercent;
    CListenerSet m_listeners;
};

} // namespace Dax
