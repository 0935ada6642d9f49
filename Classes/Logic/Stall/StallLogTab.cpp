// The stall market's log tab: one line per entry of the stall log with the item's icon,
// built only for the rows in view; scrolling makes the rows that come in and drops the
// ones that leave.
#include "Logic/Stall/StallLogic.h"

#include <ctime>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "StallLogic.log";
const char* const kContainerLayout = "ui/itemsbar.ui";
const char* const kLogRowLayout = "ui/baitan_rizhi_btn.ui";
const char* const kLogScroll = "flip_area1";
// Row height in design pixels. Rows are placed with this value passed through PixelToPhysical,
// while LogIcon uses it as it stands.
const float kRowPixels = 72.f;
const int kBackTag = 200;
const int kIconTag = 201;
const int kFrontTag = 202;
// An icon's tag is its row's position plus this: position 5 has row tag 5 and icon tag 105. The 99
// in LogIconCallBack is this value less one and must change with it.
const int kIconTagOffset = 100;

// Null stands for no form, no such child or a child of another type, so callers need a single
// test.
CScrollWidget* LogScroll(CWidgetForm* form)
{
    return form ? dynamic_cast<CScrollWidget*>(form->GetChild(kLogScroll)) : nullptr;
}

// Borrowed pointers to the three sheets an icon box draws on. Icons are made only when whole()
// holds; with one sheet lacking, the tab shows text rows alone.
struct Layers {
    engine::SpriteBatch* back = nullptr;
    engine::SpriteBatch* icons = nullptr;
    engine::SpriteBatch* front = nullptr;
    bool whole() const { return back && icons && front; }
};

// Past 100 entries tags repeat: the icon of position p and the row of position p + 100
// share one, and the icons of 100-102 and the rows of 200-202 share the sheets'. Each
// lookup takes the child of its own kind, so a row leaving never takes a sheet with it.
template <class T>
T* TaggedChild(engine::Node* parent, int tag)
{
    for (engine::Node* child : parent->getChildren())
        if (child->getTag() == tag)
            if (T* typed = dynamic_cast<T*>(child)) return typed;
    return nullptr;
}

// An icon box at the row's design position, bound to the entry's item.
CItemIconBox* LogIcon(const Layers& layers, int position, CItem* item)
{
    // The box is centred in its row: position 2 gives 72 * 2 + 36 = 180, halfway between the row's
    // edges at 144 and 216.
    SItemIconBoxParam param(layers.back, layers.icons, layers.front, 36.f, kRowPixels * static_cast<float>(position) + 36.f);
    CItemIconBox* box = CItemIconBox::Node(&param);
    if (!box) return nullptr;
    box->Init(false);
    if (item) box->Binding(item);
    return box;
}

}  // namespace

// Joins numbered UI texts with the entry's date, names, count and prices. A null entry gives an
// empty string, and an entry without an item still gives a line, with an empty item name and a
// count of 0.
std::string CStallLogic::GetLogString(const SStallsSingleLogInfo* entry)
{
    if (!entry) return std::string();
    const std::time_t at = static_cast<std::time_t>(entry->nTime);
    std::tm local{};
    // localtime returns a pointer to storage that later calls reuse, so the value is copied. If it
    // returns null, the zeroed struct stays and the line shows month 1, day 0.
    if (const std::tm* t = std::localtime(&at)) local = *t;
    const std::string itemName = entry->pItem ? entry->pItem->GetItemName() : std::string();
    const int count = entry->pItem ? entry->pItem->GetItemCurrentNum() : 0;
    // cKind chooses between two wordings. Zero takes texts 13, 18, 19 and 21 and any other value
    // 23, 24, 25 and 26, each added to 101020000; texts 14 to 17, 20 and 22 serve both.
    const bool other = entry->cKind != 0;
    auto t = [](int nn) { return UIText(101020000 + nn); };
    std::string line;
    line += t(other ? 23 : 13);
    line += std::to_string(local.tm_mon + 1) + t(14);
    line += std::to_string(local.tm_mday) + t(15);
    line += std::to_string(local.tm_hour) + t(16);
    line += std::to_string(local.tm_min) + t(17);
    line += std::to_string(local.tm_sec) + t(other ? 24 : 18);
    line += entry->strOtherName + t(other ? 25 : 19);
    line += itemName + t(20);
    line += std::to_string(count) + t(other ? 26 : 21);
    line += std::to_string(entry->nCopper) + t(22) + ":";
    line += std::to_string(entry->nGold);
    return line;
}

// Loads one row and fills its label, leaving position and tag to the caller. Null comes back for a
// null entry or a layout that fails to load; a row without the label is still returned, just
// without text.
CWidgetForm* CStallLogic::GetLogItem(const SStallsSingleLogInfo* entry)
{
    if (!entry) return nullptr;
    CWidgetForm* row = CWidgetForm::Node(kLogRowLayout);
    if (!row) return nullptr;
    if (CStaticText* label = dynamic_cast<CStaticText*>(row->GetChild("static_txt1"))) {
        if (entry->cKind != 0)
            label->SetColor(255, 255, 0);
        else
            label->SetColor(0, 0, 225);
        // The width is read before the text is set, so it is the label's size as loaded and not
        // one that depends on this entry's text.
        label->SetReturnWidth(label->getContentSize().width);
        label->SetText(GetLogString(entry));
    }
    return row;
}

// Rebuilds the whole tab from m_pStallLogList in a new container and scrolls it to the top. Only
// the first screenful of rows is made here; ScrollOverCallBack adds the others as they come into
// view.
void CStallLogic::UpdateLogForm()
{
    SStallsLogInfo* log = m_pStallLogList.get();
    if (!log || !m_pStallsLogForm) {
        // The two values tell only whether each pointer is set, 1 or 0; they are not addresses.
        Sarnik::CLog::Log(kLog, "CStallLogic::UpdateLogForm pStallLog:0x%x, m_pStallsLogForm:0x%x", log ? 1u : 0u,
                          m_pStallsLogForm ? 1u : 0u);
        return;
    }
    CScrollWidget* scroll = LogScroll(m_pStallsLogForm.get());
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "CStallLogic::UpdateLogForm 获取滑动区失败");
        return;
    }
    CWidgetForm* container = CWidgetForm::Node(kContainerLayout);
    if (!container) {
        Sarnik::CLog::Log(kLog, "CStallLogic::UpdateLogForm 创建container失败");
        return;
    }
    const int n = static_cast<int>(log->vecLogs.size());
    const float pitch = PixelToPhysical(kRowPixels);
    const engine::Size view = scroll->getContentSize();
    // The container is as high as all n rows together, though few of them exist at a time, so the
    // scroll range fits the full log.
    container->setContentSize(engine::Size(view.width, static_cast<float>(n) * pitch));
    static const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    engine::SpriteBatch* made[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kSheets[i]);
        made[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    }
    Layers layers;
    layers.back = made[0];
    layers.icons = made[1];
    layers.front = made[2];
    // The sheets go in all together or not at all. ScrollOverCallBack looks them up by tag later,
    // so without them the rows it makes have no icons either.
    if (layers.whole()) {
        container->addChild(layers.back, 0, kBackTag);
        container->addChild(layers.icons, 1, kIconTag);
        container->addChild(layers.front, 2, kFrontTag);
    }
    // One row more than fits is made, to cover a partly shown one: a view 5.5 rows high gives 6,
    // and so does one of exactly 5.
    const int visible = static_cast<int>(view.height / pitch + 1);
    const int count = visible < n ? visible : n;
    for (int i = 0; i < count; ++i) {
        // Positions run against the log's order, so the first entry gets the highest y. With 20
        // entries, entry 0 sits at position 19 and entry 5 at position 14.
        const int p = n - i - 1;
        SStallsSingleLogInfo* entry = log->vecLogs[static_cast<size_t>(i)].get();
        if (CWidgetForm* row = GetLogItem(entry)) {
            row->setPositionY(static_cast<float>(p) * pitch);
            container->addChild(row, 0, p);
        }
        if (!layers.whole()) continue;
        if (CItemIconBox* box = LogIcon(layers, p, entry ? entry->pItem.get() : nullptr)) {
            box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::LogIconCallBack));
            container->addChild(box, 0, p + kIconTagOffset);
        }
    }
    // This offset lines up the container's upper edge with the view's, so entry 0 shows first. It
    // is negative when the rows are higher than the view.
    const engine::Vec2 top(0.f, view.height - container->getContentSize().height);
    scroll->SetContainer(container);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    // After the free-move flag, which resets it.
    scroll->SetMinDistance(engine::Size(view.width, pitch));
    scroll->SetContainerOffset(top, false);
    // The range matches the rows just built: 20 entries with 6 visible give 14 to 19. With 3
    // entries it starts at -3, which is why ScrollOverCallBack must accept positions that have no
    // row.
    scroll->SetBasicStartEnd(top, n - visible, n - 1);
    scroll->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CStallLogic::ScrollOverCallBack));
}

// Swaps one row for another as the view moves. Both arguments are positions, not log indexes, and
// either may name a row that does not exist.
void CStallLogic::ScrollOverCallBack(int leaving, int entering)
{
    CScrollWidget* scroll = LogScroll(m_pStallsLogForm.get());
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ScrollOverCallBack 获取滑动区失败");
        return;
    }
    CWidgetForm* container = scroll->GetContainer();
    if (!container) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ScrollOverCallBack 获取容器区失败");
        return;
    }
    SStallsLogInfo* log = m_pStallLogList.get();
    if (!log) {
        Sarnik::CLog::Log(kLog, "CStallLogic::ScrollOverCallBack 获取日志内容失败");
        return;
    }
    // -1 means no row leaves. For other positions without a row the lookups find nothing, and
    // nothing is removed.
    if (leaving != -1) {
        if (CWidgetForm* row = TaggedChild<CWidgetForm>(container, leaving)) container->removeChild(row, true);
        if (CItemIconBox* box = TaggedChild<CItemIconBox>(container, leaving + kIconTagOffset))
            container->removeChild(box, true);
    }
    const int n = static_cast<int>(log->vecLogs.size());
    if (entering < 0 || entering >= n) return;
    // Turns the position back into a log index, the reverse of the sum in UpdateLogForm: with 20
    // entries, position 13 is entry 6, the one after the first six.
    SStallsSingleLogInfo* entry = log->vecLogs[static_cast<size_t>(n - entering - 1)].get();
    CWidgetForm* row = GetLogItem(entry);
    Layers layers;
    layers.back = TaggedChild<engine::SpriteBatch>(container, kBackTag);
    layers.icons = TaggedChild<engine::SpriteBatch>(container, kIconTag);
    layers.front = TaggedChild<engine::SpriteBatch>(container, kFrontTag);
    if (row) {
        row->setPositionY(static_cast<float>(entering) * PixelToPhysical(kRowPixels));
        container->addChild(row, 0, entering);
    }
    if (!layers.whole()) return;
    if (CItemIconBox* box = LogIcon(layers, entering, entry ? entry->pItem.get() : nullptr)) {
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStallLogic::LogIconCallBack));
        container->addChild(box, 0, entering + kIconTagOffset);
    }
}

// Shows the tips of the clicked icon's item. The entry is worked out from the icon's tag and the
// log's present size, so the icons must belong to the log now held.
void CStallLogic::LogIconCallBack(CWidget* icon)
{
    if (!icon || !m_pStallLogList) return;
    const int n = static_cast<int>(m_pStallLogList->vecLogs.size());
    // The tag is n - i - 1 + 100, so i is n + 99 - tag: with 20 entries, tag 119 is entry 0 and
    // tag 100 is entry 19.
    const int i = n + 99 - icon->getTag();
    if (i < 0 || i >= n) return;
    CItem* item = m_pStallLogList->vecLogs[static_cast<size_t>(i)]->pItem.get();
    if (!item) return;
    const int id = static_cast<int>(item->GetTempleteId());
    // Template ids -1 and -2 get no tips here; GoodsKey and GetGoodsNum set the same two apart
    // from other items.
    if (id == -1 || id == -2) return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowTips(item, 5, 0);
}

}  // namespace Dax
