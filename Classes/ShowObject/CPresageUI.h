#pragma once
// The to-do panel: the entries of the to-do list in a scrolling list with five tabs (all,
// task, strengthen, activity, memo). The "all" tab highlights the newest entry and scrolls
// to it; a row tap claims a zone reward, opens a window itself, or raises "PresageClick"
// for the feature that owns the entry.

#include <functional>
#include <map>

#include "Engine/Types.h"
#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"
#include "ShowObject/CPresageLogic.h"

class COneAnimationShow;

namespace Dax {

class CScrollWidget;
class CWidget;
class CWidgetForm;

class CPresageUI : public CObjectBase
{
public:
    static const char* const kLayout;     // "ui/bianqiang_main_list.ui"
    static const char* const kRowLayout;  // "ui/bianqiang_list_btn1.ui"
    static const char* const kContainer;  // "ui/itemsbar.ui"
    static const char* const kList;       // "flip_area1"
    static const char* const kHighlightKey;     // "ui/lk"
    static const char* const kHighlightFolder;  // "animation/effect/ui/lk/"
    enum { kAllTab = 4 };

    // What a claimed zone reward tells the zone manager (its reward count and sweep mode
    // back to 0); the zone manager installs it.
    static void SetZoneRewardClaimed(std::function<void()> hook);

    CPresageUI();
    ~CPresageUI() override;

    void Init(int subType);
    void Destroy();
    void OnDataChange(bool takeNewest);
    // Back to the stored offset's start, (0, 1).
    void ReSetOffsetPoint();

    void UpdateAll(bool takeNewest);
    void UpdateTask();
    void UpdateBianQiang();
    void UpdateHuoDong();
    void UpdateBeiWang();

    void OnAllInfo(CWidget* widget);
    void OnTaskInfo(CWidget* widget);
    void OnBianQiangInfo(CWidget* widget);
    void OnHuoDongInfo(CWidget* widget);
    void OnBeiWangInfo(CWidget* widget);
    void OnClose(CWidget* widget);
    void OnItemClick(CWidget* widget);
    void OnScorllEnd(float x, float y);

    CWidgetForm* CreateItem(const presageData& entry);

    CWidgetForm* GetForm() const { return m_pForm; }
    int GetCurrentTab() const { return m_nTab; }
    int GetHighlightSubType() const { return m_nHighlight; }
    COneAnimationShow* GetHighlight() const { return m_pHighlight.get(); }
    const engine::Vec2& GetOffset() const { return m_offset; }
    // The row of a sub type in the "all" view, or null.
    CWidgetForm* GetRow(int subType) const;

private:
    CPresageUI(const CPresageUI&) = delete;
    CPresageUI& operator=(const CPresageUI&) = delete;

    void _UpdateTab(int mainType);
    void _Highlight(CWidgetForm* row);
    CScrollWidget* _List() const;

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    int m_nTab = kAllTab;
    engine::Vec2 m_offset;
    std::map<int, CWidgetForm*> m_rows;
    engine::RefPtr<COneAnimationShow> m_pHighlight;
    int m_nHighlight = kPresageNone;
};

} // namespace Dax
