/*
 * Shows the player's rank and a scrolling table of rewards by rank. Init loads the panel, and
 * _BuildTable stacks rows from the bottom up in one container: fourteen bands for ranks 800 to 31,
 * then single rows for ranks 30 to 1. The amounts come from CChallengeLogic while a row is filled.
 * A failed load or placement and the close button post the same message, and Destroy closes the
 * window.
 */
#include "Logic/Challenge/qxljzc.h"

#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// A filled text is held to what a 512-byte buffer holds.
const std::size_t kTextBytes = 511;

// Both ends belong to the band.
struct Band {
    int first, last;
};
// From the bottom row up: the bands of ranks 31 to 800.
const Band kBands[14] = {{701, 800}, {601, 700}, {501, 600}, {401, 500}, {301, 400}, {201, 300}, {101, 200},
                         {91, 100},  {81, 90},   {71, 80},   {61, 70},   {51, 60},   {41, 50},   {31, 40}};

std::string Filled(int text, std::initializer_list<long long> numbers)
{
    return CutUTF8(FormatUIText(UIText(text), numbers), kTextBytes);
}

// A null form or a missing label is passed over without a report.
void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* widget = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr)
        widget->SetText(text);
}

// One row's texts: the ranks, then the two amounts of its first rank.
void FillRow(CWidgetForm* row, const std::string& ranks, int rank)
{
    // Both start at 0, so a rank for which GetrewardInfo sets nothing shows 0.
    int first = 0, second = 0;
    CChallengeLogic::GetrewardInfo(rank, first, second);
    SetText(row, "StaticText1", ranks);
    SetText(row, "StaticText2", Filled(111100060, {first}));
    SetText(row, "StaticText3", Filled(111100061, {second}));
}

} // namespace

const char* const Cqxljzc::kLayout = "ui/QX_PMJL.ui";
const char* const Cqxljzc::kRowLayout = "ui/QX_JLNR.ui";

Cqxljzc::Cqxljzc() {}

Cqxljzc::~Cqxljzc() { Destroy(); }

void Cqxljzc::Init(int rank)
{
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("%s cannot be read", kLayout);
        // Nothing shown: the hub lets the panel go.
        ::SendMsg(MsgId::kArenaRewardClose, nullptr, 0);
        return;
    }
    if (CButton* close = m_window.Find<CButton>("Button2"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&Cqxljzc::OnColse));
    SetText(m_window.GetWindow(), "StaticText3", UIText(111100063));
    SetText(m_window.GetWindow(), "Text2",
            FormatUIText(UIText(111100065), std::vector<std::string>{std::to_string(rank)}, kTextBytes));
    // Without the scroll widget the panel still opens, with its texts and no table.
    if (CScrollWidget* scroll = m_window.Find<CScrollWidget>("Scroll")) _BuildTable(scroll);
    m_window.GetWindow()->setVisible(true);
    if (!m_window.Place()) ::SendMsg(MsgId::kArenaRewardClose, nullptr, 0);
}

void Cqxljzc::_BuildTable(CScrollWidget* scroll)
{
    CWidgetForm* container = CWidgetForm::Node("ui/itemsbar.ui");
    if (!container) {
        ReportNoFileInfo("%s", "ui/itemsbar.ui cannot be read");
        return;
    }
    m_pContainer = container;
    engine::Size rowSize(0.f, 0.f);
    // This form is built for its size and is not added to the table. If the row layout cannot be
    // read, the bands are skipped and rowSize stays 0.
    if (CWidgetForm* check = CWidgetForm::Node(kRowLayout)) {
        rowSize = check->getContentSize();
        // The bands keep their rows even when one of them cannot be built.
        for (int i = 0; i < 14; ++i) createItem(container, kBands[i].first, kBands[i].last, i);
    }
    // Slots 0 to 13 belong to the bands. Rank 30 starts at slot 14, and when all rows build, rank
    // 1 ends at slot 43.
    int next = 14;
    for (int rank = 30; rank >= 1; --rank) {
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        // A row that cannot be built takes no place: the ones above it move down.
        if (!row) continue;
        FillRow(row, Filled(111100059, {rank}), rank);
        row->setPosition(engine::Vec2(0.f, row->getContentSize().height * static_cast<float>(next++)));
        container->addChild(row);
    }
    scroll->SetContainerMark(m_window.Find<CStaticImage>("Static_dowm"), m_window.Find<CStaticImage>("Static_up"));
    scroll->SetContainer(container);
    // The height comes from kRows, not from the rows that were built. The offset below is view
    // height minus table height: a view of 400 and a table of 1760 give -1360, which brings the
    // table's top edge to the top of the view.
    const engine::Size size(rowSize.width, rowSize.height * kRows);
    container->setContentSize(size);
    scroll->SetContainerSize(size);
    // The top of the table, rank 1, shows first.
    scroll->SetContainerOffset(engine::Vec2(0.f, scroll->getContentSize().height - size.height), false);
    scroll->SetDirection(1);
    scroll->SetCanFreeMove(true);
}

// The amounts shown are those of the band's first rank, such as 701 for 701 to 800. The caller
// gives the slot, so a band that fails leaves its place empty.
void Cqxljzc::createItem(CWidgetForm* container, int first, int last, int row)
{
    if (!container) return;
    CWidgetForm* item = CWidgetForm::Node(kRowLayout);
    if (!item) return;
    FillRow(item, Filled(111100062, {first, last}), first);
    item->setPosition(engine::Vec2(0.f, item->getContentSize().height * static_cast<float>(row)));
    container->addChild(item);
}

void Cqxljzc::Destroy()
{
    // The container is not freed here; the pointer is dropped before the window closes.
    m_pContainer = nullptr;
    m_window.Close();
}

void Cqxljzc::OnColse(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kArenaRewardClose, nullptr, 0);
}

} // namespace Dax
