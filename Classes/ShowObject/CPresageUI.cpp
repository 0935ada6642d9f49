/*
 * Shows the reminder entries as rows of a scrolling list, under one tab for everything and four
 * for single types. Each tab callback stores its tab in m_nTab and rebuilds the list, and
 * OnDataChange rebuilds whichever view is stored there. Only the view of everything records its
 * rows by sub type and highlights one of them. A click on a row finds its template and then claims
 * a reward, opens a panel or dispatches a click event. The row pointers are plain ones, so each
 * rebuild or close has to drop them together with the forms.
 */
#include "ShowObject/CPresageUI.h"

#include <utility>
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CPresageUI::kLayout = "ui/bianqiang_main_list.ui";
const char* const CPresageUI::kRowLayout = "ui/bianqiang_list_btn1.ui";
const char* const CPresageUI::kContainer = "ui/itemsbar.ui";
const char* const CPresageUI::kList = "flip_area1";
const char* const CPresageUI::kHighlightKey = "ui/lk";
const char* const CPresageUI::kHighlightFolder = "animation/effect/ui/lk/";

namespace {

const float kEffectSpeed = 0.2f;
const int kEffectZ = 2;
const int kScrollVertical = 1;
const size_t kFewEntries = 5;

std::function<void()>& ZoneRewardClaimed()
{
    // Created on first use, so the hook can be set at any time, whatever the order in which static
    // objects are built.
    static std::function<void()> hook;
    return hook;
}

struct STab {
    const char* name;
    int textId;
    void (CPresageUI::*handler)(CWidget*);
};

// The order is that of the buttons, not of PresageMainType: the second tab shows type 1 and the
// third type 0. Init wires every row in one loop, so a new tab needs a row here, a handler and a
// case in OnDataChange.
const STab kTabs[] = {
    {"currency_btn311", 110310001, &CPresageUI::OnAllInfo},
    {"currency_btn312", 110310002, &CPresageUI::OnTaskInfo},
    {"currency_btn313", 110310003, &CPresageUI::OnBianQiangInfo},
    {"currency_btn314", 110310004, &CPresageUI::OnHuoDongInfo},
    {"currency_btn315", 110310005, &CPresageUI::OnBeiWangInfo},
};

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void PostInt(unsigned int id, int value)
{
    CDataBuff buff;
    buff.PushInt(value);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// Closes, reopens and turns the character panel to a tab.
void CharacterTab(short tab)
{
    // The page message goes last, as it is meant for the panel that the two messages before it
    // have closed and opened again.
    Post(MsgId::kCharacterPanelClose);
    Post(MsgId::kRowCharacterTap);
    CDataBuff buff;
    buff.PushShort(tab);
    ::SendMsg(MsgId::kCharacterPanelPage, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

void Request(unsigned int id, const int* value)
{
    CDataBuff request;
    // A request begins with its own id as an int. The value comes by pointer so that null can mean
    // no value, while 0 can still be sent.
    request.PushInt(static_cast<int>(id));
    if (value)
        request.PushInt(*value);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    // Null for a missing child and also for a child of another widget type, so callers test the
    // result before use.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

}  // namespace

void CPresageUI::SetZoneRewardClaimed(std::function<void()> hook) { ZoneRewardClaimed() = std::move(hook); }

CPresageUI::CPresageUI() : m_window(m_pForm) {}

CPresageUI::~CPresageUI()
{
    // The effect and the row pointers belong to forms inside the window, so they are dropped
    // before it closes.
    m_pHighlight = nullptr;
    m_rows.clear();
    m_window.Close();
}

void CPresageUI::Init(int subType)
{
    PanelJournal("CPresageUI::Init");
    // While a form is up a second call changes nothing, its subType included.
    if (m_pForm || !m_window.Load(kLayout))
        return;
    for (const STab& tab : kTabs) {
        CCheckbox* box = m_window.Find<CCheckbox>(tab.name);
        // A tab missing from the layout is skipped and the others still work.
        if (!box)
            continue;
        box->SetText(UIText(tab.textId));
        box->SetColor(255, 255, 255);
        box->SetEventListener(this, static_cast<WidgetCallBack>(tab.handler));
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CPresageUI::OnClose));
    if (!m_window.Place())
        return;
    m_pForm->setVisible(true);
    DAX_ASSERT(subType != kPresageNone);
    m_nHighlight = subType;
    UpdateAll(true);
}

void CPresageUI::Destroy()
{
    PanelJournal("CPresageUI::Destroy");
    m_pHighlight = nullptr;
    m_rows.clear();
    m_window.Close();
}

void CPresageUI::ReSetOffsetPoint()
{
    PanelJournal("CPresageUI::ReSetOffsetPoint");
    m_offset = engine::Vec2(0, 1);
}

CWidgetForm* CPresageUI::GetRow(int subType) const
{
    // Uses find, because operator[] would insert a null row for an unknown sub type. On the
    // single-type tabs the map is empty and the answer is null.
    std::map<int, CWidgetForm*>::const_iterator found = m_rows.find(subType);
    return found == m_rows.end() ? nullptr : found->second;
}

// Null while no form is loaded, which turns every update on a closed panel into a no-op.
CScrollWidget* CPresageUI::_List() const { return m_pForm ? m_window.Find<CScrollWidget>(kList) : nullptr; }

// takeNewest matters only for the view of everything; the other tabs have no highlight.
void CPresageUI::OnDataChange(bool takeNewest)
{
    PanelJournal("CPresageUI::OnDataChange");
    switch (m_nTab) {
    case kAllTab:
        UpdateAll(takeNewest);
        break;
    case PMT_STRENGTHEN:
        UpdateBianQiang();
        break;
    case PMT_TASK:
        UpdateTask();
        break;
    case PMT_ACTIVITY:
        UpdateHuoDong();
        break;
    case PMT_MEMO:
        UpdateBeiWang();
        break;
    default:
        break;
    }
}

void CPresageUI::_Highlight(CWidgetForm* row)
{
    // Without the effect manager the record keeps its default values, and those are used below.
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kHighlightKey, record);
    engine::RefPtr<COneAnimationShow> effect = COneAnimationShow::CreateWithFile(kHighlightFolder);
    if (!effect)
        return;
    effect->SetAnimation(record.ActionID, 0, -1, 0, kEffectSpeed);
    effect->setVisible(true);
    effect->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size& rowSize = row->getContentSize();
    effect->setPosition(rowSize.width / 2, rowSize.height / 2);
    const engine::Size size = effect->GetObjectSize();
    // An effect without frames has no size to stretch.
    if (size.width > 0 && size.height > 0) {
        // Each axis is scaled on its own to cover the row: a 200 x 100 effect on a 400 x 80 row
        // gets 2 and 0.8.
        effect->setScaleX(rowSize.width / size.width);
        effect->setScaleY(rowSize.height / size.height);
    }
    row->addChild(effect.get(), kEffectZ);
    // Kept so that OnItemClick can compare the effect's parent with the clicked row.
    m_pHighlight = effect;
}

void CPresageUI::UpdateAll(bool takeNewest)
{
    CScrollWidget* list = _List();
    if (!list)
        return;
    list->removeAllChildrenWithCleanup(true);
    m_pHighlight = nullptr;
    // These pointers refer to rows that were just removed with the list's children, so they have
    // to go before anything looks one up.
    m_rows.clear();
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container)
        return;
    CPresageLogic* logic = CPresageLogic::GetInstance();
    // True takes the sub type added last, or none after a click has reset it; false keeps the
    // highlight chosen earlier.
    if (takeNewest)
        m_nHighlight = logic ? logic->GetAddSubType() : kPresageNone;
    const std::vector<presageData> empty;
    // Refers to the live list without copying it, so nothing in the loop below may add or remove
    // entries.
    const std::vector<presageData>& entries = logic ? logic->GetAllUserData() : empty;
    const float visible = list->GetViewSize().height;
    engine::Size size(0, 0);
    bool highlighted = false;
    float offsetY = 0;
    // Entries come sorted by rising priority numbers and rows stack upward, so the largest number
    // ends up at the top.
    for (const presageData& entry : entries) {
        CWidgetForm* row = CreateItem(entry);
        if (!row)
            continue;  // a row that cannot be made leaves no gap
        m_rows[entry.SubType] = row;
        const engine::Size& rowSize = row->getContentSize();
        // Rows stack upward from the container's bottom: the last entry is the top row.
        row->setPosition(0, size.height);
        // The height is a running sum: three rows of 80 sit at 0, 80 and 160, and the container
        // becomes 240 high. The width is that of the last row made.
        size = engine::Size(rowSize.width, size.height + rowSize.height);
        if (entry.SubType == m_nHighlight) {
            _Highlight(row);
            highlighted = true;
            // size.height is now the top edge of this row. In a view of 300 with rows of 80, the
            // sixth row ends at 480, and an offset of -180 brings that edge to the top of the
            // view. A row that fits from the bottom needs no shift in a long list. With up to five
            // entries the whole stack is aligned to the top instead: three rows give 300 - 240 =
            // 60, which takes all rows to be equally high.
            if (size.height > visible)
                offsetY = visible - size.height;
            else if (entries.size() > kFewEntries)
                offsetY = 0;
            else
                offsetY = visible - rowSize.height * static_cast<float>(entries.size());
        }
        container->addChild(row);
    }
    container->setContentSize(size);
    list->SetContainer(container);
    list->SetContainerSize(size);
    // With nothing highlighted the top of the stack meets the top of the view: 240 in a view of
    // 300 gives 60, and 800 gives -500.
    if (!highlighted)
        offsetY = visible - size.height;
    m_offset = engine::Vec2(0, offsetY);
    list->SetContainerOffset(m_offset, false);
    list->SetDirection(kScrollVertical);
    list->SetCanFreeMove(true);
    // OnScorllEnd then keeps m_offset in step with where the player leaves the list.
    list->SetScrollEndCallBack(this, static_cast<ScrollEndHandler>(&CPresageUI::OnScorllEnd));
}

// Builds one type's rows the way UpdateAll does, but records none in m_rows and highlights none,
// so GetRow finds nothing on these tabs.
void CPresageUI::_UpdateTab(int mainType)
{
    CScrollWidget* list = _List();
    if (!list)
        return;
    list->removeAllChildrenWithCleanup(true);
    // The rows of the "all" view went with the list's children.
    m_pHighlight = nullptr;
    m_rows.clear();
    // Has to start empty, because GetAllUserDataByType appends. It receives copies, so these rows
    // do not depend on the live list.
    std::vector<presageData> entries;
    if (CPresageLogic* logic = CPresageLogic::GetInstance())
        logic->GetAllUserDataByType(mainType, entries);
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container)
        return;
    engine::Size size(0, 0);
    for (const presageData& entry : entries) {
        CWidgetForm* row = CreateItem(entry);
        if (!row)
            continue;
        const engine::Size& rowSize = row->getContentSize();
        row->setPosition(0, size.height);
        size = engine::Size(rowSize.width, size.height + rowSize.height);
        container->addChild(row);
    }
    container->setContentSize(size);
    list->SetContainer(container);
    list->SetContainerSize(size);
    // Starts at the top row on every rebuild, whatever the earlier scroll position.
    m_offset = engine::Vec2(0, list->GetViewSize().height - size.height);
    list->SetContainerOffset(m_offset, false);
    list->SetDirection(kScrollVertical);
    list->SetCanFreeMove(true);
}

void CPresageUI::UpdateTask() { _UpdateTab(PMT_TASK); }
void CPresageUI::UpdateBianQiang() { _UpdateTab(PMT_STRENGTHEN); }
void CPresageUI::UpdateHuoDong() { _UpdateTab(PMT_ACTIVITY); }
void CPresageUI::UpdateBeiWang() { _UpdateTab(PMT_MEMO); }

void CPresageUI::OnAllInfo(CWidget*)
{
    // The tab is stored before the rebuild, so a later data change redraws this same view.
    m_nTab = kAllTab;
    UpdateAll(true);
}

void CPresageUI::OnTaskInfo(CWidget*)
{
    m_nTab = PMT_TASK;
    UpdateTask();
}

void CPresageUI::OnBianQiangInfo(CWidget*)
{
    m_nTab = PMT_STRENGTHEN;
    UpdateBianQiang();
}

void CPresageUI::OnHuoDongInfo(CWidget*)
{
    m_nTab = PMT_ACTIVITY;
    UpdateHuoDong();
}

void CPresageUI::OnBeiWangInfo(CWidget*)
{
    m_nTab = PMT_MEMO;
    UpdateBeiWang();
}

// Only posts the request; the form itself is taken down in Destroy.
void CPresageUI::OnClose(CWidget*) { Post(MsgId::kPresagePanelClose); }

void CPresageUI::OnScorllEnd(float x, float y) { m_offset = engine::Vec2(x, y); }

CWidgetForm* CPresageUI::CreateItem(const presageData& entry)
{
    CWidgetForm* row = CWidgetForm::Node(kRowLayout);
    if (!row)
        return nullptr;
    if (CStaticImage* icon = Child<CStaticImage>(row, "icon1"))
        icon->SetImage(entry.ItemImage);
    if (CStaticText* text = Child<CStaticText>(row, "static_txt1")) {
        // The width is read from the layout before the text is set, so the entry's text has no say
        // in it.
        text->SetReturnWidth(text->getContentSize().width);
        text->SetText(entry.text);
    }
    if (CStaticText* title = Child<CStaticText>(row, "static_txt2")) {
        title->SetReturnWidth(title->getContentSize().width);
        title->SetText(entry.Title);
    }
    if (CButton* button = Child<CButton>(row, "currency_frame_91")) {
        // The key carries the sub type to OnItemClick, which needs nothing else to know the entry.
        button->setKey(entry.SubType);
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CPresageUI::OnItemClick));
    }
    return row;
}

void CPresageUI::OnItemClick(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    const int sub = button->getKey();
    CPresageLogic* logic = CPresageLogic::GetInstance();
    if (m_nTab == kAllTab) {
        if (CWidgetForm* row = GetRow(sub)) {
            // The effect is removed only when it sits on the clicked row; on another row it stays
            // until the next rebuild.
            if (m_pHighlight && m_pHighlight->getParent() == row) {
                m_pHighlight->removeFromParentAndCleanup(true);
                m_pHighlight = nullptr;
            }
            // A click on any recorded row forgets the newest sub type, so the next UpdateAll(true)
            // highlights nothing unless an entry was added since.
            if (logic)
                logic->ResetAddSubType();
        }
    }
    // Decided by the template, not the live entry, so the click still works when the entry has
    // just left the list. A sub type without a template ends here.
    presageData record;
    if (!logic || !logic->GetTempeData(sub, record))
        return;
    // Tested before the switch, so a flagged sub type does not reach a case below even if it has
    // one.
    if (record.IsZoneAward) {
        const int claim = 1;
        Request(MsgId::kZoneRewardAsk, &claim);
        // Calling an empty std::function would throw, so an unset hook is skipped.
        if (ZoneRewardClaimed())
            ZoneRewardClaimed()();
        // Removal goes through the message, as for any feature, and not by a direct call to
        // ReMoveItem.
        PostInt(MsgId::kPresageDel, sub);
        return;
    }
    switch (sub) {
    case 7:
        CharacterTab(3);
        Request(MsgId::kMountStageAsk, nullptr);
        break;
    case 9:
        Post(MsgId::kPresageSevenWarrior);
        break;
    case 12:
        CharacterTab(5);
        break;
    case 13:
        CharacterTab(4);
        break;
    case 23:
        Post(MsgId::kMultiRechargeOpen);
        break;
    case 24:
        Post(MsgId::kFirstRechargeOpen);
        break;
    case 27:
        Post(MsgId::kPresageRaceIsland);
        break;
    // Every other sub type goes out as an event carrying its number, so a feature can react by
    // listening, without a new case here.
    default: {
        CPresageClick click;
        click.nId = sub;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(click);
        break;
    }
    }
}

} // namespace Dax
