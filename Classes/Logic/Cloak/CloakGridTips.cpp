/*
 * Builds a scrolling column of six rows, one for each stone grid, from the logic's record and the
 * bag counts at the moment of opening. CreateUI makes the window and asks InitStoneFormItem for
 * each row, which ends early for a locked or empty grid. The combine button carries the stone's id
 * as its tag, and the tap handler works from that tag and counts the bag again. Closing is only a
 * message: the owner deletes the object, and the destructor takes the window off the screen.
 */
#include "Logic/Cloak/CloakGridTips.h"

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CCloakGridTips.log";
const char* const kLayout = "ui/star_gridtips.ui";
const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 201, 87);

// Both to the report file and the tip's own log.
#define GRID_REPORT(...)                          \
    do {                                          \
        ReportNoFileInfo(__VA_ARGS__);            \
        Sarnik::CLog::Log(kLog, __VA_ARGS__);     \
    } while (0)

// A null form, an unknown name and a widget of another class all give null, so one test covers the
// three.
template <class T>
T* Get(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// A label the layout lacks is skipped silently. Without a colour the label keeps the one it has.
void SetLine(CWidgetForm* form, const char* name, const std::string& text, const engine::Color3B* colour = nullptr)
{
    CStaticText* label = Get<CStaticText>(form, name);
    if (!label)
        return;
    label->SetText(text);
    label->SetReturnWidth(label->getContentSize().width);
    if (colour)
        label->SetColor(*colour);
}

CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// Expired items are left out, and without a bag the count is 0.
int Owned(int id)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNumNotExpired(id) : 0;
}

} // namespace

// Rows are stored under their grid number, 1 to 6, so slot 0 stays null.
CCloakGridTips::CCloakGridTips()
{
    for (CWidgetForm*& row : m_pRows)
        row = nullptr;
}

// Also cleans up after a CreateUI that failed halfway, since the form may already hang in the
// widget manager by then. The local reference keeps the form alive until it has left its parent;
// the rows in m_pRows go with it.
CCloakGridTips::~CCloakGridTips()
{
    if (!m_pTipsForm)
        return;
    engine::RefPtr<CWidgetForm> form = m_pTipsForm;
    m_pTipsForm = nullptr;
    if (form->getParent())
        form->removeFromParentAndCleanup(true);
}

CWidgetForm* CCloakGridTips::GetRow(int grid) const { return grid >= 1 && grid <= 6 ? m_pRows[grid] : nullptr; }

// A second call changes nothing and returns true. After false the object may hold a half-built
// window, so the caller has to delete it, as the cloak page does.
bool CCloakGridTips::CreateUI()
{
    if (m_pTipsForm)
        return true;
    m_pTipsForm = CWidgetForm::Node(kLayout);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!m_pTipsForm || !registry) {
        m_pTipsForm = nullptr;
        Sarnik::CLog::Log(kLog, "CCloakGridTips::CreateUI Node the UI file failed!!! UI file name is %s", kLayout);
        return false;
    }
    registry->addChild(m_pTipsForm.get());
    CButton* close = Get<CButton>(m_pTipsForm.get(), "currency_btn_close_u21");
    if (!close) {
        GRID_REPORT("控件获取失败:%s", "currency_btn_close_u21");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakGridTips::OnCloseBtnClicked));
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    const int cloakId = logic ? logic->GetCloakInfo()->stInfo.nCloakID : 0;
    // The id is stage x 10 + stars, so the division leaves the stage: 32 gives 3.
    SetLine(m_pTipsForm.get(), "static_txt1", FormatUIValues(UIText(110720029), {UIText(110720022), cloakId / 10}, 1024));
    SetLine(m_pTipsForm.get(), "static_txt2", FormatUIText(UIText(110720038), {UIText(110720022)}, 1024));

    CWidgetForm* bar = CWidgetForm::Node("ui/itemsbar.ui");
    if (!bar) {
        GRID_REPORT("itemsbar.ui Init Failed!");
        return false;
    }
    const float rowHeight = PixelToPhysical(120);
    for (int grid = 1; grid <= 6; ++grid) {
        // A row that could not be built leaves its place in the column empty and its slot null;
        // the other grids are still shown.
        CWidgetForm* row = InitStoneFormItem(grid);
        if (!row)
            continue;
        // Positions count upwards from the bottom, so grid 1 sits at 5 row heights, the top, and
        // grid 6 at 0.
        row->setPosition(engine::Vec2(0, (6 - grid) * rowHeight));
        bar->addChild(row);
        m_pRows[grid] = row;
    }
    CScrollWidget* scroll = Get<CScrollWidget>(m_pTipsForm.get(), "flip_area1");
    if (!scroll) {
        GRID_REPORT("控件获取失败:%s", "flip_area1");
        return false;
    }
    bar->setContentSize(engine::Size(PixelToPhysical(560), rowHeight * 6));
    scroll->SetContainer(bar);
    // Starts the view at grid 1. With rows 120 high and an area of 400 the offset is 400 - 720 =
    // -320, which brings the top of the column level with the top of the area.
    scroll->SetContainerOffset(engine::Vec2(0, scroll->getContentSize().height - rowHeight * 6), false);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
    return true;
}

// Returns null only when the layout or a widget it needs is missing. Bad or absent data still
// gives a row, filled as far as the data went.
CWidgetForm* CCloakGridTips::InitStoneFormItem(int grid)
{
    CWidgetForm* row = CWidgetForm::Node("ui/star_gridtips_flip.ui");
    if (!row) {
        GRID_REPORT("star_gridtips_flip.ui Init Failed");
        return nullptr;
    }
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    // Without the logic an empty record is used, whose cloak id is 0. The test below then returns,
    // which is why logic can be used unchecked after it.
    const SCloakInfo info = logic ? logic->GetCloakInfo()->stInfo : SCloakInfo();
    if (info.nCloakID == 0) {
        GRID_REPORT("披风未激活");
        return row;
    }
    const SCloak* cloak = logic->GetCloakData(info.nCloakID);
    if (!cloak) {
        GRID_REPORT("GetCloakData == NULL:%d", info.nCloakID);
        return row;
    }
    SetLine(row, "static_txt1", FormatUIText(UIText(110720002), {grid}));
    CButton* merge = Get<CButton>(row, "currency_btn801");
    if (!merge) {
        GRID_REPORT("控件获取失败:%s", "currency_btn801");
        return nullptr;
    }
    // Hidden first, so that locked and empty grids and stones of level 10 can return without a
    // button.
    merge->setVisible(false);
    // A locked grid. Its first text gets grid + 1, so grid 3 names 4, and its second takes the
    // word 110710012 + grid, here 110710015.
    if (cloak->nOpenGrid < grid) {
        SetLine(row, "static_txt3", FormatUIValues(UIText(110720006), {grid + 1, UIText(110720022)}, 1024), &kRed);
        SetLine(row, "static_txt4", FormatUIText(UIText(110520007), {UIText(110710012 + grid)}, 1024), &kRed);
        return row;
    }
    const SCloakStone* stone = logic->GetCloakStoneInfo(grid);
    if (!stone) {
        SetLine(row, "static_txt3", UIText(110520016), &kRed);
        SetLine(row, "static_txt4", FormatUIText(UIText(110520005), {UIText(110710012 + grid)}, 1024), &kRed);
        return row;
    }
    // Bonuses fill the labels from static_txt3 on without gaps, since a column of 0 or less takes
    // no label. With nAttr[5] = 0, nAttr[0] = 200 and nAttr[1] = 30, the 200 goes to static_txt3
    // and the 30 to static_txt4.
    int line = 3;
    const std::pair<int, int> columns[] = {{stone->nAttr[5], 103520039}, {stone->nAttr[0], 110520010},
                                           {stone->nAttr[1], 110520012}, {stone->nAttr[2], 110520013},
                                           {stone->nAttr[3], 110520014}, {stone->nAttr[4], 110520015}};
    for (size_t c = 0; c < sizeof columns / sizeof columns[0]; ++c) {
        const int value = columns[c].first;
        if (value <= 0)
            continue;
        const std::string name = "static_txt" + std::to_string(line);
        if (!Get<CStaticText>(row, name)) {
            GRID_REPORT("控件获取失败:%s", name.c_str());
            return nullptr;
        }
        std::string text = FormatUIText(UIText(columns[c].second), {value});
        if (c == 0)
            text = FormatUIValues("%s+%d", {text, value}, 1024);
        SetLine(row, name.c_str(), text);
        ++line;
    }
    CItem* item = ItemTemplate(stone->nID);
    if (!item) {
        GRID_REPORT("pItemCur == NULL:%d", stone->nID);
        return row;
    }
    SetLine(row, "static_txt2", item->GetItemName());
    CStaticImage* holder = Get<CStaticImage>(row, "currency_grid_min2");
    if (!holder) {
        GRID_REPORT("控件获取失败:%s", "currency_grid_min2");
        return nullptr;
    }
    // The image only marks the place: the icon is centred on it, at its position plus half its
    // size.
    holder->setVisible(false);
    const engine::Size size = holder->getContentSize();
    if (CItemIconBox* icon = CItemIconBox::Node(row, false, holder->getPositionX() + size.width / 2,
                                                holder->getPositionY() + size.height / 2)) {
        icon->Binding(item);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCloakGridTips::OnStoneIconClicked));
        row->addChild(icon);
    }
    merge->SetText(UIText(110520004));
    // OnMergeStoneBtnClicked learns the stone from this tag alone.
    merge->setTag(stone->nID);
    if (stone->nLevel == 10)
        return row;
    merge->setVisible(true);
    // A stone at the top of the int range has no next level.
    const long long nextId = static_cast<long long>(stone->nID) + 1;
    CItem* next = nextId <= INT_MAX ? ItemTemplate(static_cast<int>(nextId)) : nullptr;
    if (!next) {
        GRID_REPORT("pItemNext == NULL:%lld", nextId);
        return row;
    }
    // With a merge count of 3, two stones in the bag are enough, as 2 + 1 is not below 3. With one
    // in the bag the button is disabled, unless a stone of the next level is already owned and can
    // be set instead.
    const int owned = Owned(stone->nID), ownedNext = Owned(static_cast<int>(nextId));
    const std::string need = FormatUIValues(UIText(110520023), {item->GetItemName(), stone->nMergeCount, next->GetItemName()}, 1024);
    // The stone in the grid counts towards the combine.
    if (static_cast<long long>(owned) + 1 < stone->nMergeCount && ownedNext < 1) {
        merge->SetIsEnable(false);
        SetLine(row, "static_txt5", need, &kRed);
    } else {
        merge->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakGridTips::OnMergeStoneBtnClicked));
        SetLine(row, "static_txt5", need, &kGreen);
    }
    return row;
}

void CCloakGridTips::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kCloakGridTipClose, nullptr, 0); }

void CCloakGridTips::OnStoneIconClicked(CWidget* widget)
{
    CItemIconBox* icon = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (icon && tips && icon->GetBindingItem())
        tips->ShowTips(icon->GetBindingItem(), 5, 0);
}

// Counts the bag again, as it may have changed since the tip opened. An owned stone of the next
// level is set directly; otherwise the server is asked to combine. A stone id of INT_MAX has no
// next id and goes to the combine as well.
void CCloakGridTips::OnMergeStoneBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button) {
        GRID_REPORT("dynamic_cast<CButton*>(pObj) == NULL");
        return;
    }
    const int stone = button->getTag();
    const int next = stone < INT_MAX ? stone + 1 : 0;
    if (!next || Owned(next) < 1) {
        MsgCSStoneCombine(stone, 0).SendMsg();
    } else {
        CBackPackage* bag = CBackPackage::GetInstance();
        // The message needs one particular item, not a template, so the instance is looked up with
        // true first and then with false. If neither finds one, the combine request is sent after
        // all.
        unsigned long long instance = bag ? bag->GetItemInstId(next, true) : 0;
        if (!instance && bag)
            instance = bag->GetItemInstId(next, false);
        if (instance) {
            MsgCSCloakStoneSet(instance).SendMsg();
        } else {
            GRID_REPORT("没有这个东西：%d", stone);
            MsgCSStoneCombine(stone, 0).SendMsg();
        }
    }
    // Must stay last: the page deletes this tip on that message, so no member may be used after
    // it.
    SendMsg(MsgId::kCloakGridTipClose, nullptr, 0);
}

} // namespace Dax
