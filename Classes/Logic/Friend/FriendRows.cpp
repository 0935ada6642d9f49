/*
 * Fills a scroll area that can hold more entries than it has row widgets. An owner calls
 * NewContent and then Show, whose `build` callback makes one row through NewRow, FindTexts and
 * AddRow; while scrolling, its handler gets the container from ScrolledContent and passes it to
 * SwapRows. No state is kept here between calls: a row's tag is its display index, and SwapRows
 * finds the row again by that tag.
 */
#include "Logic/Friend/FriendRows.h"

#include <algorithm>

#include "Engine/Layer.h"
#include "Logic/Friend/FriendsLogic.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace Dax {

namespace friendrows {

namespace {

const float kRowWidth = 334.f;
const float kRowHeight = 60.f;
const int kMostRows = 7;

} // namespace

CWidgetForm* NewContent(CScrollWidget* area, engine::RefPtr<engine::ColorLayer>& highlight, const SPanel& panel)
{
    area->removeAllChildrenWithCleanup(true);
    highlight = nullptr;
    CWidgetForm* content = CWidgetForm::Node(CFriendsLogic::kRowsLayout);
    if (!content) {
        FriendReport(panel.log, panel.notice, "%s", "init the scroll's container failed.");
        return nullptr;
    }
    // Only the layout's container is wanted; the children it came with are dropped before rows go
    // in.
    content->removeAllChildrenWithCleanup(true);
    return content;
}

void Show(CScrollWidget* area, CWidgetForm* content, int count, engine::RefPtr<engine::ColorLayer>& highlight,
          const SPanel& panel, const std::function<void(int)>& build, CObjectBase* owner, ScrollOverOneHandler onScroll)
{
    const float rowW = PixelToPhysical(kRowWidth), rowH = PixelToPhysical(kRowHeight);
    content->setContentSize(engine::Size(rowW, rowH * static_cast<float>(count)));
    highlight = engine::ColorLayer::create(panel.highlight, PixelToPhysical(panel.highlightWidth), rowH);
    highlight->setPosition(0, rowH * static_cast<float>(count - 1));
    content->addChild(highlight.get());
    // With 10 rows the first one built is 10 - 7 = 3, so rows 3 to 9 stand at once; with 4 rows it
    // is 0 and all stand.
    const int first = count - std::min(count, kMostRows);
    for (int i = first; i < count; ++i)
        build(i);
    // Brings the content's top to the area's top: rows 600 high in an area of 420 give y = -180,
    // and the top row ends at 420.
    const engine::Vec2 at(0, area->getContentSize().height - content->getContentSize().height);
    content->setPosition(at);
    area->SetContainer(content);
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(rowW, rowH));
    area->SetBasicStartEnd(at, first, count - 1);
    area->SetScrollOverOneCallBack(owner, onScroll);
}

engine::RefPtr<CWidgetForm> NewRow(CWidgetForm* content, int index, const SPanel& panel)
{
    if (!content) {
        FriendReport(panel.log, panel.notice, "%s", "the container of scroll is null when want to add item.");
        return nullptr;
    }
    // Held until the content takes it, so a dropped row is released.
    engine::RefPtr<CWidgetForm> row(CWidgetForm::Node(panel.rowLayout));
    if (!row)
        FriendReport(panel.log, panel.notice, "init item of friends failed. index:%d", index);
    return row;
}

bool FindTexts(CWidgetForm* row, const char* const* names, CStaticText** texts, int count, const SPanel& panel)
{
    for (int i = 0; i < count; ++i) {
        // A child of another widget type counts as missing too. After a failure the rest of the
        // array is left unset, so the caller must not use it.
        texts[i] = dynamic_cast<CStaticText*>(row->GetChild(names[i]));
        if (!texts[i]) {
            FriendReport(panel.log, panel.notice, "get child failed. name is %s", names[i]);
            return false;
        }
    }
    return true;
}

void AddRow(CWidgetForm* content, CWidgetForm* row, int index, CObjectBase* owner, WidgetCallBack onTap)
{
    row->setTag(index);
    row->SetClickEventListener(owner, onTap);
    row->setPosition(0, PixelToPhysical(kRowHeight) * static_cast<float>(index));
    content->addChild(row);
}

CWidgetForm* ScrolledContent(CScrollWidget* area, const SPanel& panel)
{
    if (!area)
        return nullptr;
    CWidgetForm* content = area->GetContainer();
    if (!content)
        FriendReport(panel.log, panel.notice, "%s",
                     "get container of scroll widget failed. on the sroll one callback.");
    return content;
}

void SwapRows(CWidgetForm* content, int leaving, int entering, int count, const std::function<void(int)>& build)
{
    if (leaving >= 0 && leaving < count)
        if (engine::Node* row = content->getChildByTag(leaving))
            content->removeChild(row, true);
    // Looking for a standing row first keeps two rows from sharing one tag, where a removal would
    // take only one of them.
    if (entering >= 0 && entering < count && !content->getChildByTag(entering))
        build(entering);
}

} // namespace friendrows

} // namespace Dax
