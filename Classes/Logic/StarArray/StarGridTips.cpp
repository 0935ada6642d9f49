/*
 * Builds the six-row column of the star array tip and answers its buttons. Init loads the window,
 * has InitStoneItem make one row per grid, stacks the rows in a content form and hands that form
 * to the scroll area. The rows are a snapshot of the star array, the tables and the bag at that
 * moment; MessageProc afterwards just moves the scroll offset. A press on the level-up button
 * reads the bag again, sends one request to the server and posts the close message. The row
 * pointers are borrowed from the content form, so m_pRows and m_pContent are cleared together.
 */
#include "Logic/StarArray/StarGridTips.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/StarArray/LegendStoneListBase.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStarGridTips::kLayout = "ui/star_gridtips.ui";
const char* const CStarGridTips::kRowLayout = "ui/star_gridtips_flip.ui";
constexpr float CStarGridTips::kRowHeight;
constexpr float CStarGridTips::kContentWidth;

namespace {

// A stone at this level or above gets no visible level-up button and no combine line.
const int kTopLevel = 10;
// Grid 1 reads text 110510020 and grid 6 reads 110510025; the base id itself is the caption Init
// puts into static_txt2.
const int kGridNameBase = 110510019;  // + grid: the grid's name
const int kTipFromList = 5;
const size_t kRowBuffer = 1024;

// Null for a null row, a missing child or a child of another widget type, so callers have one case
// to test.
CStaticText* Label(CWidgetForm* row, const std::string& name)
{
    return row ? dynamic_cast<CStaticText*>(row->GetChild(name)) : nullptr;
}

// A missing label is reported and skipped, so the row still appears without that line.
// InitStoneItem is stricter with its button and icon place: without those it gives up the row.
void Put(CWidgetForm* row, const std::string& name, const std::string& text, bool red = false)
{
    CStaticText* label = Label(row, name);
    if (!label) {
        LegendReport("child == NULL:%s", name.c_str());
        return;
    }
    SetWrappedText(label, text);
    if (red)
        label->SetColor(255, 0, 0);
}

// Null covers both an id without a template and a template that is no CItem.
CItem* Template(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

} // namespace

CStarGridTips::CStarGridTips() { Init(); }

CStarGridTips::~CStarGridTips() { Destroy(); }

// Runs from the destructor and when Init finds a window already loaded. The pointers are nulled
// with the close so that GetRow cannot hand out rows of a closed window.
void CStarGridTips::Destroy()
{
    m_window.Close();
    m_pContent = nullptr;
    for (CWidgetForm*& row : m_pRows)
        row = nullptr;
}

// Grids count from 1 and the array from 0. Null also stands for a row InitStoneItem refused to
// make.
CWidgetForm* CStarGridTips::GetRow(int grid) const { return grid >= 1 && grid <= kRows ? m_pRows[grid - 1] : nullptr; }

// The constructor calls this. It may be called again to rebuild: the loaded window is destroyed
// first, so rows are not doubled and show the current state.
bool CStarGridTips::Init()
{
    if (m_window.GetWindow())
        Destroy();
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        LegendReport("star_gridtips.ui Init Failed!");
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!close) {
        LegendReport("控件获取失败:%s", "currency_btn_close_u21");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CStarGridTips::OnCloseBtnClicked));
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    // The caption drops the last digit of the id by integer division: 23 gives 2. Without the
    // logic the id is 0 and the caption gets 0.
    const int arrayId = logic ? logic->GetStarArrayInfo().stInfo.nArrayID : 0;
    SetWrappedText(form, "static_txt1", FormatUIText(UIText(110520055), {static_cast<long long>(arrayId / 10)}));
    SetWrappedText(form, "static_txt2", UIText(110510019));
    m_pContent = CWidgetForm::Node("ui/itemsbar.ui");
    if (!m_pContent) {
        LegendReport("itemsbar.ui Init Failed!");
        return false;
    }
    const float rowHeight = PixelToPhysical(kRowHeight);
    for (int grid = 1; grid <= kRows; ++grid) {
        CWidgetForm* row = InitStoneItem(grid);
        if (!row)
            continue;
        // The y axis points up, so grid 1 gets the highest place: (6 - 1) rows up, with grid 6 at
        // 0. The place depends on the grid number alone, so a row that could not be made leaves a
        // gap and the others stay put.
        row->setPosition(0.f, (kRows - grid) * rowHeight);
        m_pContent->addChild(row);
        m_pRows[grid - 1] = row;
    }
    CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area1");
    if (!area) {
        LegendReport("控件获取失败:%s", "flip_area1");
        // The content goes with the pool, its rows with it: none may be handed out.
        m_pContent = nullptr;
        for (CWidgetForm*& row : m_pRows)
            row = nullptr;
        return false;
    }
    const float height = rowHeight * kRows;
    m_pContent->setContentSize(engine::Size(PixelToPhysical(kContentWidth), height));
    area->SetContainer(m_pContent);
    // The column is taller than its view, so the offset is negative to show the top first: a view
    // of 400 and a column of 720 give -320.
    area->SetContainerOffset(engine::Vec2(0.f, area->getContentSize().height - height), false);
    area->SetDirection(1);
    area->SetCanFreeMove(true);
    return true;
}

// The payload is one int, the grid. A null payload is read as length 0 whatever length came with
// it. The answer is false just for a missing scroll area; foreign ids and short payloads count as
// handled.
bool CStarGridTips::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kStarGridTipOpen)
        return true;
    CDataParse in(payload, payload ? length : 0);
    const int grid = in.ReadINT();
    // Grids 1 to 3 leave the scroll position as it is.
    if (in.Failed() || grid < 4)
        return true;
    CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area1");
    if (!area) {
        LegendReport("控件获取失败:%s", "flip_area1");
        return false;
    }
    // Init's top position is the same formula with six rows. Grid 4 uses 9 - 4 = 5 and so shows
    // the column one row further down, grid 5 two rows and grid 6 three.
    area->SetContainerOffset(
        engine::Vec2(0.f, area->getContentSize().height - PixelToPhysical(kRowHeight) * (9 - grid)), false);
    return true;
}

// Fills the row in stages and stops at the first one that applies: no active array, grid not open,
// no stone, stone at top level, stone that can be raised. A stop like that still returns the row
// with what it has so far; null means the layout or a widget it needs is missing. The row returned
// has no parent yet, so the caller has to add it to one.
CWidgetForm* CStarGridTips::InitStoneItem(int grid)
{
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row) {
        LegendReport("star_gridtips_flip.ui Init Failed");
        return nullptr;
    }
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    // Without the logic a default state stands in. Its id has to be 0, because logic is
    // dereferenced further down without another test.
    const SStarArrayInfo state = logic ? logic->GetStarArrayInfo().stInfo : SStarArrayInfo();
    if (state.nArrayID == 0) {
        LegendReport("星阵未激活");
        return row;
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const SStarArray* record = data ? data->GetArrayData(state.nArrayID) : nullptr;
    if (!record) {
        LegendReport("GetArrayData == NULL:%d", state.nArrayID);
        return row;
    }
    Put(row, "static_txt1", FormatUIText(UIText(110520002), {static_cast<long long>(grid)}));
    CButton* levelUp = dynamic_cast<CButton*>(row->GetChild("currency_btn801"));
    if (!levelUp) {
        LegendReport("控件获取失败:%s", "currency_btn801");
        return nullptr;
    }
    // Hidden first, so that the early returns below leave no button showing.
    levelUp->setVisible(false);
    const std::string gridName = UIText(kGridNameBase + grid);
    // d_open_grid is the highest open grid: with 3, grids 1 to 3 go on and grids 4 to 6 show two
    // red lines instead.
    if (record->d_open_grid < grid) {
        Put(row, "static_txt3", FormatUIText(UIText(110520006), {static_cast<long long>(grid + 1)}), true);
        Put(row, "static_txt4", FormatUIText(UIText(110520007), {gridName}, kRowBuffer), true);
        return row;
    }
    const SStarArrayStone* stone = logic->GetStoneInfo(grid);
    if (!stone) {
        Put(row, "static_txt3", UIText(110520016), true);
        Put(row, "static_txt4", FormatUIText(UIText(110520005), {gridName}, kRowBuffer), true);
        return row;
    }
    // Attribute 6 first, then 1 to 5; only those above 0 take a line.
    const struct {
        // The index counts from 0 in d_attr, so attribute 6 is d_attr[5].
        int index, text;
    } kAttrs[] = {{5, 110520009}, {0, 110520010}, {1, 110520012}, {2, 110520013}, {3, 110520014}, {4, 110520015}};
    // Labels 1 and 2 hold the grid title and the stone name. Shown attributes close up from label
    // 3: if just attributes 6 and 2 are above 0, they take static_txt3 and static_txt4.
    int line = 3;
    for (const auto& a : kAttrs) {
        const int v = stone->d_attr[a.index];
        if (v <= 0)
            continue;
        const std::string name = "static_txt" + std::to_string(line++);
        CStaticText* label = Label(row, name);
        if (!label) {
            LegendReport("控件获取失败:%s", name.c_str());
            return nullptr;
        }
        std::string text = FormatUIText(UIText(a.text), {static_cast<long long>(v)});
        // Attribute 6 shows its value twice: 12 gives the formatted text followed by "+12".
        if (a.index == 5)
            text += "+" + std::to_string(v);
        SetWrappedText(label, text);
    }
    CItem* item = Template(stone->d_id);
    if (!item) {
        LegendReport("pItemCur == NULL:%d", stone->d_id);
        return row;
    }
    Put(row, "static_txt2", item->GetItemName());
    CStaticImage* place = dynamic_cast<CStaticImage*>(row->GetChild("currency_grid_min2"));
    if (!place) {
        LegendReport("控件获取失败:%s", "currency_grid_min2");
        return nullptr;
    }
    // The layout's grid image only marks the place. The icon box is centred on it: an image at x
    // 10 with width 60 puts the box at x 40.
    place->setVisible(false);
    const engine::Size& size = place->getContentSize();
    if (CItemIconBox* box = CItemIconBox::Node(row, false, place->getPositionX() + size.width / 2,
                                               place->getPositionY() + size.height / 2)) {
        box->Binding(item);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStarGridTips::OnStoneClicked));
        row->addChild(box);
    }
    levelUp->SetText(UIText(110520004));
    // The tag carries the stone id to OnLevelUpBtnClicked, which learns nothing else about the
    // row.
    levelUp->setTag(stone->d_id);
    if (stone->d_level >= kTopLevel)
        return row;
    levelUp->setVisible(true);
    // The table's largest id has no stone after it.
    const int nextId = NextStone(stone->d_id);
    CItem* next = nextId ? Template(nextId) : nullptr;
    if (!next) {
        LegendReport("pItemNext == NULL:%lld", static_cast<long long>(stone->d_id) + 1);
        return row;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    // Counts leave out expired pieces, so an expired stone cannot light the button.
    const int have = bag ? bag->GetItemNumNotExpired(stone->d_id) : 0;
    const int haveNext = bag ? bag->GetItemNumNotExpired(nextId) : 0;
    const std::string combine = FormatUIValues(
        UIText(110520023), {item->GetItemName(), stone->d_combine_num, next->GetItemName()}, kRowBuffer);
    Put(row, "static_txt5", combine);
    CStaticText* label = Label(row, "static_txt5");
    // The button is off when both ways up are closed. With 3 pieces needed, 2 held and no next
    // stone it is off and the line is red; 2 held and one next stone in the bag is enough for
    // green.
    if (have < stone->d_combine_num && haveNext < 1) {
        levelUp->SetIsEnable(false);
        if (label)
            label->SetColor(255, 0, 0);
    } else {
        levelUp->SetEventListener(this, static_cast<WidgetCallBack>(&CStarGridTips::OnLevelUpBtnClicked));
        if (label)
            label->SetColor(0, 201, 87);
    }
    return row;
}

// Prefers a finished next stone from the bag over combining. The bag is asked again here because
// the row may be older than the bag's present content.
void CStarGridTips::OnLevelUpBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button) {
        LegendReport("dynamic_cast<CButton*>(pObj) == NULL");
        return;
    }
    const int id = button->getTag();
    const int next = NextStone(id);
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag || !next || bag->GetItemNumNotExpired(next) < 1) {
        ReqStarArrayStoneCombine(id, 0).send();
    } else {
        // Both lookups ask for the same template and differ in the flag alone; an instance found
        // with true goes first.
        unsigned long long instance = bag->GetItemInstId(next, true);
        if (!instance)
            instance = bag->GetItemInstId(next, false);
        if (instance) {
            ReqStarArrayStoneSet(instance).send();
        } else {
            LegendReport("没有这个东西：%d", id);
            ReqStarArrayStoneCombine(id, 0).send();
        }
    }
    // Closes the tip whichever request went out, without waiting for the answer. Keep it last: the
    // owner deletes the tip on this message.
    SendMsg(MsgId::kStarGridTipClose, nullptr, 0);
}

void CStarGridTips::OnStoneClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (box && tips && box->GetBindingItem())
        tips->ShowTips(box->GetBindingItem(), kTipFromList, 0);
}

void CStarGridTips::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kStarGridTipClose, nullptr, 0); }

} // namespace Dax
