/*
 * Builds a panel of five attribute items and shows, for the chosen one, its description and what
 * its uses have added. Init loads the window, fills the total lines, stacks the cells row by row
 * in a scroll container and ends by choosing the first item. Each cell is stored in a map under
 * its item id and carries the same id as its tag, so a click leads from the tag to the cell and
 * the item template. One selection sprite is shared and moves from cell to cell. Amounts come from
 * the templates, use counts from the bag.
 */
#include "Logic/CharacterPanel/RoleAttrItemUI.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CRoleAttrItemUI::kLayout = "ui/player_shuxingdan.ui";
const char* const CRoleAttrItemUI::kCellLayout = "ui/player_shuxingdan_btn.ui";
const char* const CRoleAttrItemUI::kRowLayout = "ui/itemsbar.ui";
const int CRoleAttrItemUI::kItems[5] = {20560, 20561, 20562, 20563, 20564};

namespace {

const char* const kLog = "RoleAttrItemUI.log";
const int kLineBytes = 512;

// The report and the class log get the same line.
void Report(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A line longer than 511 bytes is cut. The finished line is passed on through "%s", so a percent
// sign inside it is not read as a format again.
void Report(const char* format, ...)
{
    char line[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    ReportNoFileInfo("%s", line);
    engine::Log::print(kLog, "%s", line);
}

// Null without the template manager, and also when the object found is not a CItem; callers have
// to test it.
CItem* Template(int itemId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(itemId)))
                     : nullptr;
}

// Null is a normal case for the callers and not a failure: they leave out the count or the gain.
SItemUsed* Uses(int itemId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemUsed(itemId) : nullptr;
}

// The label text of an attribute the items raise.
std::string AttrLabel(int attr)
{
    switch (attr) {
        case 11: return UIText(109910013);
        case 12: return UIText(109910014);
        case 14: return UIText(109910015);
        case 13: return UIText(109910016);
        case 8: return UIText(109910017);
        default: return std::string();
    }
}

// Uses from the server times the amount from the table, taken wide and held to an int.
long long Gained(const SItemUsed& used, int amount)
{
    // The cast comes before the product: 100000 uses of 30000 each make 3000000000, more than a
    // 32-bit int holds, and the result is then held to 2147483647.
    const long long gained = static_cast<long long>(used.nUsedTimes) * amount;
    return ClampToInt(gained);
}

// Null for a missing form and for a child of another type, so one test at the caller covers both.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

} // namespace

CRoleAttrItemUI::CRoleAttrItemUI() : m_pSelect(nullptr) {}

CRoleAttrItemUI::~CRoleAttrItemUI()
{
    // The map holds plain pointers and frees nothing; it is emptied first so that none of them
    // outlasts the window.
    m_cells.clear();
    m_window.Close();
    // The reference taken in Init keeps the sprite alive past the closing of the window, so it can
    // still be detached here; the release pairs with that retain.
    if (m_pSelect) {
        m_pSelect->removeFromParentAndCleanup(true);
        m_pSelect->release();
        m_pSelect = nullptr;
    }
}

bool CRoleAttrItemUI::Init()
{
    if (m_window.GetWindow()) {
        Report("UI重复初始化！");
        return false;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Report("从文件创建UI失败：%s", kLayout);
        return false;
    }
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!close) {
        Report("控件获取失败：%s", "currency_btn_close_u21");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleAttrItemUI::OnCloseBtnClicked));
    const struct {
        const char* name;
        int text;
    } captions[] = {{"static_txt1", 111500001}, {"static_txt2", 111500008}};
    for (const auto& caption : captions) {
        CStaticText* text = m_window.Find<CStaticText>(caption.name);
        if (!text) {
            Report("控件获取失败：%s", caption.name);
            return false;
        }
        text->SetText(UIText(caption.text));
    }
    // A failure in the total lines is reported but does not stop the build, as this call returns
    // nothing.
    InitTotalTxt();

    CWidgetForm* container = CWidgetForm::Node(kRowLayout);
    if (!container) {
        Report("从文件创建UI失败：%s", kRowLayout);
        return false;
    }
    CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area1");
    if (!scroll) {
        Report("控件获取失败：%s", "flip_area1");
        return false;
    }
    // From the bottom up: the lone last item, then the middle pair, then the first pair.
    const int rows[3][2] = {{kItems[4], 0}, {kItems[2], kItems[3]}, {kItems[0], kItems[1]}};
    // With rows 80 high the three stand at y 0, 80 and 160, which puts the first pair on top.
    float y = 0.f;
    engine::Size rowSize(0.f, 0.f);
    for (const auto& items : rows) {
        CWidgetForm* row = InitItemRow(items[0], items[1]);
        if (!row) {
            Report("NULL == pPerRow");
            return false;
        }
        row->setPosition(engine::Vec2(0.f, y));
        container->addChild(row);
        rowSize = row->getContentSize();
        y += rowSize.height;
    }
    // The cells share one layout, so the size of the last row built stands for all three.
    container->setContentSize(engine::Size(rowSize.width, 3 * rowSize.height));
    scroll->SetContainer(container);
    // Lines up the container's top with the top of the view: a view 200 high and a container 240
    // high give an offset of -40.
    scroll->SetContainerOffset(
        engine::Vec2(0.f, scroll->getContentSize().height - container->getContentSize().height), false);
    scroll->SetDirection(1);

    m_pSelect = engine::Sprite::createWithSpriteFrameName("currency_warning.png");
    if (!m_pSelect) {
        Report("创建选中框失败！");
        return false;
    }
    // Our own reference: between two cells the sprite has no parent, and without this it would be
    // freed there.
    m_pSelect->retain();
    const engine::Size frame = m_pSelect->getContentSize();
    // A row is two cells wide, so half its width is one cell. For a row of 400 by 80 and a picture
    // of 50 by 40 the scales are 4 and 2. An empty picture is left unscaled, which avoids a
    // division by zero.
    if (frame.width > 0.f && frame.height > 0.f) {
        m_pSelect->setScaleX(rowSize.width / 2 / frame.width);
        m_pSelect->setScaleY(rowSize.height / frame.height);
    }
    m_pSelect->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pSelect->setVisible(true);
    // Needs both the filled cell map and the sprite, so it has to stay at the end.
    UpdatePerItem(kItems[0]);
    return true;
}

CWidgetForm* CRoleAttrItemUI::InitItemRow(int firstItem, int secondItem)
{
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row) {
        Report("从文件创建UI失败：%s", kRowLayout);
        return nullptr;
    }
    CWidgetForm* first = InitPerItem(firstItem);
    if (!first) {
        Report("创建物品form失败");
        return nullptr;
    }
    first->setPosition(engine::Vec2(0.f, 0.f));
    row->addChild(first);
    const engine::Size cell = first->getContentSize();
    if (secondItem != 0) {
        CWidgetForm* second = InitPerItem(secondItem);
        if (!second) {
            Report("创建物品form失败");
            return nullptr;
        }
        second->setPosition(engine::Vec2(cell.width, 0.f));
        row->addChild(second);
    }
    // Two cells wide even with one cell in it, so that the lone item's row is as wide as the
    // others; Init relies on this when it halves the width.
    row->setContentSize(engine::Size(2 * cell.width, cell.height));
    return row;
}

CWidgetForm* CRoleAttrItemUI::InitPerItem(int itemId)
{
    CItem* item = Template(itemId);
    if (!item) {
        Report("道具获取失败：%d", itemId);
        return nullptr;
    }
    CWidgetForm* cell = CWidgetForm::Node(kCellLayout);
    if (!cell) {
        Report("从文件创建UI失败：%s", kCellLayout);
        return nullptr;
    }
    CStaticText* name = ChildOf<CStaticText>(cell, "static_txt1");
    if (!name) {
        Report("控件获取失败：%s", "static_txt1");
        return nullptr;
    }
    name->SetText(item->GetItemName());
    // Three uses out of ten read "(3/10)". Without a use record the widget keeps the text of its
    // layout.
    if (const SItemUsed* used = Uses(itemId)) {
        CStaticText* count = ChildOf<CStaticText>(cell, "static_txt2");
        if (!count) {
            Report("控件获取失败：%s", "static_txt2");
            return nullptr;
        }
        count->SetText("(" + std::to_string(used->nUsedTimes) + "/" + std::to_string(used->nUseLimit) + ")");
    }
    CIcon* icon = ChildOf<CIcon>(cell, "form_icon");
    if (!icon) {
        Report("控件获取失败：%s", "form_icon");
        return nullptr;
    }
    icon->SetForeImage(item->GetItemImageName());
    // The tag and the map key must be the same id: OnItemClicked reads the tag and UpdatePerItem
    // looks it up in the map.
    cell->setTag(itemId);
    m_cells[itemId] = cell;
    cell->SetClickEventListener(this, static_cast<WidgetCallBack>(&CRoleAttrItemUI::OnItemClicked));
    return cell;
}

int CRoleAttrItemUI::GetItemAddAttr(CItem* item, int& amount)
{
    amount = 0;
    if (item) {
        const struct {
            int value, attr;
        } basics[] = {{item->GetBasicAttack(), 11},
                      {item->GetBasicDefence(), 12},
                      {item->GetBasicBaoJi(), 14},
                      {item->GetBasicShanBi(), 13},
                      {item->GetBasicMaxHP(), 8}};
        // The first positive value wins, in the order of the table: an item with defence 5 and
        // maximum HP 100 gives 12 with an amount of 5, and its HP is not looked at.
        for (const auto& basic : basics)
            if (basic.value > 0) {
                amount = basic.value;
                return basic.attr;
            }
    }
    Report("该类型属性程序未实现！！");
    return 11;
}

void CRoleAttrItemUI::InitTotalTxt()
{
    for (int i = 0; i < 5; ++i) {
        CItem* item = Template(kItems[i]);
        if (!item) {
            Report("道具获取失败：%d", kItems[i]);
            return;
        }
        int amount = 0;
        std::string line = AttrLabel(GetItemAddAttr(item, amount)) + "+";
        if (const SItemUsed* used = Uses(kItems[i]))
            line += std::to_string(Gained(*used, amount));
        // The total lines begin at the third text widget: item 0 goes to "static_txt3" and item 4
        // to "static_txt7".
        const std::string name = "static_txt" + std::to_string(i + 3);
        CStaticText* text = m_window.Find<CStaticText>(name.c_str());
        if (!text) {
            Report("控件获取失败：%s", name.c_str());
            return;
        }
        text->SetText(line);
    }
}

void CRoleAttrItemUI::UpdatePerItem(int itemId)
{
    // Taken out of the old cell first, since a node can have only one parent; false keeps the
    // sprite's state for the next cell. With an unknown id no cell stays marked.
    if (m_pSelect && m_pSelect->getParent())
        m_pSelect->removeFromParentAndCleanup(false);
    CWidgetForm* cell = GetCell(itemId);
    if (!cell) {
        Report("根据id查找ui失败：id=%d", itemId);
        return;
    }
    if (m_pSelect)
        cell->addChild(m_pSelect);
    CItem* item = Template(itemId);
    if (!item) {
        Report("道具获取失败：%d", itemId);
        return;
    }
    CStaticText* describe = m_window.Find<CStaticText>("static_txt9");
    if (!describe) {
        Report("控件获取失败：%s", "static_txt9");
        return;
    }
    describe->SetText(item->GetstrDescribe());
    // Stays empty without a use record, and setting it below then wipes the text of the item
    // chosen before.
    std::string line;
    if (const SItemUsed* used = Uses(itemId)) {
        int amount = 0;
        const int attr = GetItemAddAttr(item, amount);
        // The text's one word and one number; anything else in it stays as written.
        line = FormatUIValues(UIText(111500002), {AttrLabel(attr), Gained(*used, amount)}, kLineBytes - 1);
    }
    CStaticText* gained = m_window.Find<CStaticText>("static_txt8");
    if (!gained) {
        Report("控件获取失败：%s", "static_txt8");
        return;
    }
    gained->SetText(line);
}

CWidgetForm* CRoleAttrItemUI::GetCell(int itemId) const
{
    const auto it = m_cells.find(itemId);
    return it == m_cells.end() ? nullptr : it->second;
}

void CRoleAttrItemUI::OnItemClicked(CWidget* cell)
{
    if (cell)
        UpdatePerItem(cell->getTag());
}

void CRoleAttrItemUI::OnCloseBtnClicked(CWidget*)
{
    SendMsg(MsgId::kRoleAttrItemClose, nullptr, 0);
}

} // namespace Dax
