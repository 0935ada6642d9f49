/*
 * Turns the activity records a subclass selects into a scrolling list of reward rows and handles
 * the taps on them. OpenUI creates the window, binds its widgets through FindWidgets and fills it
 * through ShowHeader and ShowActivityAward; UpDateUIData later builds the rows again, and Update
 * runs the countdown. Claim buttons and icons carry their record index in the widget name, and
 * GetAward and IconClick select the records afresh to look it up, so Select must keep its order
 * between drawing and tapping. The widget pointers hold only while the form is open; CloseUI
 * releases the form and clears them.
 */
#include "ActivityPanels/RewardListTab.h"

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "OpenServer.log";
const char* const kContainer = "ui/itemsbar.ui";
const int kResidTimeText = 102820031;
const int kClaimsLeftText = 102820033;
const int kHintText = 102810016;
const int kRechargeCaption = 102810013;
const int kSlots = 4;
// Sizes the container, while the rows are placed by their own content height, so this has to agree
// with the height in the row layouts.
const float kRowHeight = 75.f;

// Gives null for a null form, a missing child and a child of another type alike, so one null check
// at the caller covers all three.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The widget name has the control character 0x1F in its middle; a lookup without it would ask for
// a different name.
std::string Description() { return std::string("static_txt") + '\x1F' + "_zhong_nrts"; }

// The claim button by the record's state: 3 and unknown states keep the layout's.
void ShowClaimState(CButton* button, int state)
{
    // State 1 is also the one GetAward requires before it sends a claim.
    if (state == 1)
        button->SetIsEnable(true);
    else if (state == 0 || state == 2 || state == 4)
        button->SetIsEnable(false);
}

// A non-negative decimal index, or -1 for a text that is none.
int Index(const std::string& text)
{
    // Nine digits at most keep the value within an int: 999999999 is below 2147483647. A sign, a
    // space or a letter is refused as well.
    if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return StringToInt(text.c_str());
}

} // namespace

// Only a reference is kept, so the style must outlive the tab.
CRewardListTab::CRewardListTab(const Style& style) : m_style(style) {}

// The tips are closed here because m_pTipItem is destroyed after this body has run, and an open
// tip may still use that item.
CRewardListTab::~CRewardListTab()
{
    CloseUI();
    if (m_pTipItem)
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->CloseAllTips();
}

// Closes an open window first, even when parent is null, so a call with null acts as a close. On
// failure the tab ends up closed, with its widget pointers cleared.
void CRewardListTab::OpenUI(CWidgetForm* parent)
{
    if (m_pForm || !parent)
        CloseUI();
    if (!parent)
        return;
    CWidgetForm* form = CWidgetForm::Node(m_style.window);
    if (!form) {
        Sarnik::CLog::Log(kLog, "%s", m_style.windowMissing);
        return;
    }
    // FindWidgets may have set some pointers before failing. The form is not retained yet, so
    // clearing them is enough and nothing has to be released.
    if (!FindWidgets(form)) {
        Forget();
        return;
    }
    COpenServerMain* list = COpenServerMain::GetInstance();
    std::vector<ActivityInfo*> records;
    if (list)
        Select(records);
    // The two variants treat an empty selection differently: the recharge tab still opens, without
    // rows, while the other one stays closed.
    if (m_style.recharge) {
        if (!list) {
            Forget();
            return;
        }
        // Set before the rows are built, because ShowActivityAward reaches ShowHeader, which
        // returns at once while m_pForm is null.
        m_pForm = form;
        if (!records.empty()) {
            ShowActivityAward(records);
            if (records.front()) {
                // Trimmed as a copy, so the stored record keeps its full text for the next
                // opening.
                std::string desc = records.front()->desc;
                COpenServerMain::CutDownStringPre(desc);
                m_pDescription->SetText(desc);
            }
        }
    } else {
        // A first record with id 0 counts as no activity.
        if (records.empty() || !records.front() || records.front()->id == 0) {
            Forget();
            return;
        }
        m_pForm = form;
        ShowHeader(*records.front());
    }
    // This reference belongs to the tab and is given back by the release in CloseUI.
    m_pForm->retain();
    parent->addChild(m_pForm);
    m_bOpened = true;
    if (!m_style.recharge)
        ShowActivityAward(records);
}

// Binds the widgets and sets the fixed texts. On false some members may already point into the
// form, so the caller has to call Forget.
bool CRewardListTab::FindWidgets(CWidgetForm* form)
{
    m_pOpenTimeText = Child<CStaticText>(form, "static_txt_shang_ny");
    m_pResidTimeText = Child<CStaticText>(form, "static_txt_shang_sysj");
    m_pScroll = Child<CScrollWidget>(form, "flip_area_xia_hd");
    // Stays null for the tab without a recharge button, which is why the check below asks for the
    // button only when the style has one.
    CButton* recharge = m_style.recharge ? Child<CButton>(form, "currency_btn411") : nullptr;
    if (!m_pOpenTimeText || !m_pResidTimeText || !m_pScroll || (m_style.recharge && !recharge)) {
        Sarnik::CLog::Log(kLog, "%s", m_style.widgetsMissing);
        return false;
    }
    const char* names[] = {"static_txt_xia_wcqk", "static_txt_xia_hdjl", "static_txt_xia_hdyq",
                           "static_txt_zhong_nr", "static_txt_shang_sj", "static_txt_shang_by"};
    CStaticText* captions[6];
    for (int i = 0; i < 6; ++i)
        captions[i] = Child<CStaticText>(form, names[i]);
    m_pDescription = Child<CStaticText>(form, Description());
    for (CStaticText* c : captions)
        if (!c || !m_pDescription) {
            // The recharge-gift tab checks all its widgets at once; the other closes quietly.
            if (m_style.recharge)
                Sarnik::CLog::Log(kLog, "%s", m_style.widgetsMissing);
            return false;
        }
    for (int i = 0; i < 6; ++i)
        captions[i]->SetText(UIText(m_style.captions[i]));
    // With 0 the layout's text stays until OpenUI writes the first record's desc over it.
    if (m_style.captions[6] != 0)
        m_pDescription->SetText(UIText(m_style.captions[6]));
    m_pDescription->SetReturnWidth(PixelToPhysical(800.f));
    if (recharge) {
        recharge->SetText(UIText(kRechargeCaption));
        recharge->SetEventListener(this, static_cast<WidgetCallBack>(&CRewardListTab::GoRechargeClick));
    }
    // The mount tab keeps its period as a local of the opening.
    if (!m_style.recharge)
        m_pOpenTimeText = nullptr;
    // Comes last because it uses m_pScroll, which the checks above have shown to be there.
    PrepareScroll(form);
    return true;
}

// The edge marks belong to the window, wherever in it the list stands.
void CRewardListTab::PrepareScroll(CWidgetForm* form)
{
    m_pScroll->SetContainerMark(Child<CStaticImage>(form, "currency_icon_up1"), Child<CStaticImage>(form, "currency_icon_d1"));
    m_pScroll->SetDirection(1);
    m_pScroll->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
    m_pScroll->SetCanFreeMove(true);
    m_pScroll->SetCanMoveWhenContSmall(false);
}

// Fills the period and the remaining time and restarts the countdown from the record. FindWidgets
// must have succeeded before, since m_pResidTimeText is used without a check.
void CRewardListTab::ShowHeader(const ActivityInfo& first)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!list || !m_pForm)
        return;
    // The member is null in the tab without a recharge button, so there the text is looked up in
    // the form again.
    CStaticText* period = m_pOpenTimeText ? m_pOpenTimeText : Child<CStaticText>(m_pForm, "static_txt_shang_ny");
    if (period)
        period->SetText(list->GetOpenTimeString(first.id));
    m_pResidTimeText->SetText(list->GetResidTimeString(first.id));
    // Widened before multiplying: 30 days are 2592000 s, and 2592000000 ms would exceed the 32-bit
    // limit of 2147483647.
    m_llCountdownMs = static_cast<long long>(first.countdown) * 1000;
}

// Clears the pointers without releasing the form, so a retained form must be released first.
// Update stops as well, since it returns while m_pResidTimeText is null; the countdown value and
// the tip item are kept.
void CRewardListTab::Forget()
{
    m_pForm = nullptr;
    m_pResidTimeText = nullptr;
    m_pOpenTimeText = nullptr;
    m_pDescription = nullptr;
    m_pScroll = nullptr;
    m_bOpened = false;
}

// Does no harm when nothing is open. The tab's own reference keeps the form alive while it is
// taken off its parent, so release has to come last.
void CRewardListTab::CloseUI()
{
    if (m_pForm) {
        m_pForm->removeAllChildrenWithCleanup(true);
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
    }
    Forget();
}

// Builds the whole list anew from the records. The new container is attached at the very end, so a
// row that cannot be made ends the build with the scroll area left empty.
void CRewardListTab::ShowActivityAward(std::vector<ActivityInfo*>& records)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!m_pScroll || !list || (m_style.recharge && (!m_pOpenTimeText || !m_pResidTimeText)))
        return;
    // Takes the old rows away together with their buttons, whose names hold indexes into the
    // earlier selection.
    m_pScroll->removeAllChildrenWithCleanup(true);
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        Sarnik::CLog::Log(kLog, "获取滑动区容器失败");
        return;
    }
    // In the recharge tab each build also refreshes the period and sets the countdown back to the
    // record's value. The other tab does this only when it opens.
    if (m_style.recharge && !records.empty() && records.front() && records.front()->id != 0) {
        ShowHeader(*records.front());
    }
    const int n = static_cast<int>(records.size());
    int built = 0;
    for (int i = n - 1; i >= 0; --i) {
        ActivityInfo* a = records[static_cast<size_t>(i)];
        // Skips empty entries and ids the hub no longer finds. The index i still counts them, so
        // the names given below keep matching the selection.
        if (!a || !list->GetActivityInfo(a->id))
            continue;
        CWidgetForm* row = CWidgetForm::Node(m_style.row);
        if (!row)
            return;
        CStaticText* condition = Child<CStaticText>(row, "static_txt_czshl_list_01");
        CButton* claim = Child<CButton>(row, "currency_btn411");
        CStaticText* hint = m_style.recharge ? Child<CStaticText>(row, "static_txt_ts") : nullptr;
        if (!condition || !claim || (m_style.recharge && !hint)) {
            Sarnik::CLog::Log(kLog, "%s", m_style.rowMissing);
            return;
        }
        // The caption comes from the style, while the hint text below is shared and needs a row
        // that has the hint widget.
        claim->SetText(UIText(m_style.claimCaption));
        if (hint)
            hint->SetText(UIText(kHintText));
        if (m_style.recharge)
            condition->SetReturnWidth(condition->getContentSize().width);
        // Shortened as a copy, so the record keeps its text for later builds.
        std::string desc = a->desc;
        COpenServerMain::CutDownString(desc);
        condition->SetText(desc);
        InitListData(i, a->reward, row);
        // The name is the record index, such as "2" for the third record; GetAward reads it back
        // from the tapped button.
        claim->SetName(std::to_string(i));
        claim->SetEventListener(this, static_cast<WidgetCallBack>(&CRewardListTab::GetAward));
        // Must run before the hint is filled, which asks whether the button is enabled. In the
        // states that change nothing, the layout's setting decides.
        ShowClaimState(claim, a->state);
        if (hint) {
            // Option 1 makes the hint visible. The number of claims left replaces its general text
            // only for a positive amount on an enabled button.
            hint->setVisible(a->option == 1);
            if (a->amount > 0 && claim->GetIsEnable())
                hint->SetText(FormatUIText(UIText(kClaimsLeftText), {static_cast<long long>(a->amount)}));
        }
        // Heights are counted from the bottom: with three records index 2 stands at 0 and index 0
        // at two row heights, so the first record is on top.
        row->setPosition(0.f, static_cast<float>(n - 1 - i) * row->getContentSize().height);
        container->addChild(row);
        ++built;
    }
    const float height = PixelToPhysical(kRowHeight) * static_cast<float>(built);
    container->setContentSize(engine::Size(m_pScroll->getContentSize().width, height));
    // Lines up the top edges: in a scroll area 300 high, rows of 450 in total put the container at
    // -150, so the first rows are seen and the rest lie below.
    container->setPositionY(m_pScroll->getContentSize().height - height);
    m_pScroll->SetContainer(container);
}

// Fills the four reward slots of one row; row is the record index that goes into the icon names.
// An empty reward text leaves the slots as the layout has them.
void CRewardListTab::InitListData(int row, std::string& reward, CWidgetForm* rowForm)
{
    if (reward.empty() || !rowForm)
        return;
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(reward, rewards);
    if (rewards.empty()) {
        Sarnik::CLog::Log(kLog, "%s", m_style.rewardMissing);
        return;
    }
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (int s = 0; s < kSlots; ++s) {
        // Widget names count from 1: slot 0 uses "currency_grid_11" and "icon_01".
        const std::string k = std::to_string(s + 1);
        CStaticImage* frame = Child<CStaticImage>(rowForm, "currency_grid_1" + k);
        CIcon* icon = Child<CIcon>(rowForm, "icon_0" + k);
        CStaticImage* unusable = Child<CStaticImage>(rowForm, "currency_item_wron" + k);
        CStaticImage* bound = Child<CStaticImage>(rowForm, "currency_item_lock" + k);
        CStaticText* count = Child<CStaticText>(rowForm, "static_txt_0" + k);
        if (!frame || !icon || !unusable || !bound || !count) {
            Sarnik::CLog::Log(kLog, "%s", m_style.slotMissing);
            return;
        }
        CWidget* all[5] = {frame, icon, unusable, bound, count};
        // Slots without a reward are hidden: two rewards leave the third and fourth empty. Rewards
        // past the fourth are not shown.
        if (static_cast<size_t>(s) >= rewards.size()) {
            for (CWidget* w : all)
                w->setVisible(false);
            continue;
        }
        const SRewardItem& r = rewards[static_cast<size_t>(s)];
        // Copper (-1) and gold (-2) are templates too, kept under their 32-bit patterns.
        CItem* item = templates
                          ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(r.itemId)))
                          : nullptr;
        if (!item) {
            for (CWidget* w : all)
                w->setVisible(false);
            return;
        }
        icon->setVisible(true);
        icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        icon->SetForeImage(item->GetItemImageName());
        icon->SetForeImageVisible(true);
        // Record index and slot joined by an underscore, such as "2_0" for the first reward of the
        // third record. IconClick splits the name at that sign, so both places must change
        // together.
        icon->SetName(std::to_string(row) + "_" + std::to_string(s));
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRewardListTab::IconClick));
        // A single item goes without a number; 2 and more are written out.
        if (r.count < 2) {
            count->setVisible(false);
        } else {
            count->setVisible(true);
            count->SetText(std::to_string(r.count));
        }
        unusable->setVisible(false);
        // The recharge tab marks its rewards as bound and puts the mark where the hidden unusable
        // mark stands; the other tab shows neither.
        if (m_style.recharge) {
            bound->setVisible(true);
            bound->setPosition(unusable->getPosition());
        } else {
            bound->setVisible(false);
        }
    }
}

// Finds the tapped reward from the icon's name, makes an item of it and shows the tip. A malformed
// name or an index outside the current data ends the call without a tip.
void CRewardListTab::IconClick(CWidget* widget)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!widget || !list)
        return;
    const std::string name = widget->GetName();
    const std::string::size_type cut = name.find('_');
    if (cut == std::string::npos)
        return;
    const int row = Index(name.substr(0, cut));
    const int slot = Index(name.substr(cut + 1));
    if (row < 0 || slot < 0)
        return;
    // Selected again instead of being kept from the build, since the hub may have replaced its
    // records in the meantime; hence the range checks on row and slot.
    std::vector<ActivityInfo*> records;
    Select(records);
    if (static_cast<size_t>(row) >= records.size() || !records[static_cast<size_t>(row)])
        return;
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(records[static_cast<size_t>(row)]->reward, rewards);
    if (static_cast<size_t>(slot) >= rewards.size())
        return;
    const SRewardItem& r = rewards[static_cast<size_t>(slot)];
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // An itemId of -1 is looked up as 4294967295. Widened straight to a 64-bit unsigned long it
    // would be 18446744073709551615 instead.
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(r.itemId)) : nullptr;
    if (!templet)
        return;
    // The id goes as its 32-bit pattern: sign-extended, copper and gold would be no template id.
    std::unique_ptr<ITemplet> made(templates->CreateObjectBySpcTP(
        templet->ClassType(), static_cast<unsigned long>(static_cast<unsigned>(r.itemId)), ECT_ITEM, nullptr));
    // If the created object is no CItem, made still owns it and deletes it on return.
    CItem* item = dynamic_cast<CItem*>(made.get());
    if (!item)
        return;
    // Ownership passes to the raw pointer until m_pTipItem takes it below. A return placed in
    // between would leak the item.
    made.release();
    item->SetLostTime(static_cast<long long>(r.lostTime));
    if (item->ClassType() == ECT_EQUIPMENT)
        if (CEquipment* equipment = dynamic_cast<CEquipment*>(item))
            equipment->SetIntensifyLV(static_cast<unsigned char>(r.intensifyLevel & 0xFFFF));
    // The tip's icon keeps borrowing the item, so it lives until the next tip or the tab goes.
    CTipsMgr* tips = CTipsMgr::GetInstance();
    // The old tip has to close before the reset, which deletes the item it was showing.
    if (m_pTipItem && tips)
        tips->CloseAllTips();
    m_pTipItem.reset(item);
    if (tips)
        tips->ShowTips(item, 10, 0);
}

// Sends the claim for the row whose index is the button's name. The record is read afresh, so a
// button drawn from older data cannot claim what is no longer claimable by the current record.
void CRewardListTab::GetAward(CWidget* widget)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!widget || !list || widget->GetName().empty())
        return;
    const int row = Index(widget->GetName());
    std::vector<ActivityInfo*> records;
    Select(records);
    if (row < 0 || static_cast<size_t>(row) >= records.size())
        return;
    const ActivityInfo* a = records[static_cast<size_t>(row)];
    if (!a) {
        Sarnik::CLog::Log(kLog, "点击领奖按钮时，获得的领奖活动ID为0");
        return;
    }
    // Only an amount of exactly 0 blocks the claim; a negative one passes, though the row hint
    // shows no number for it.
    if (a->state == 1 && a->amount != 0) {
        // Four integers in fixed order: message id, activity id, activity type and a 0.
        CDataBuff request;
        request.PushInt(MsgId::kActivityRewardCollect);
        request.PushInt(a->id);
        request.PushInt(a->type);
        request.PushInt(0);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        return;
    }
    // The button was still enabled although the record allows no claim, so it is brought in line
    // here.
    widget->SetIsEnable(false);
    Sarnik::CLog::Log(kLog, "点击领奖按钮时，该奖励已不可领或者领奖次数已经为0");
}

// Expects dt in seconds. While the tab is closed it returns before adding anything, so the shared
// accumulator stands still.
void CRewardListTab::Update(float dt)
{
    if (!m_pResidTimeText)
        return;
    float& tick = *m_style.tick;
    tick += dt;
    // The sum must exceed one second: steps of 0.4 reach 1.2 on the third call, and only that one
    // goes on.
    if (tick <= 1.0f)
        return;
    if (m_llCountdownMs >= 1) {
        // Takes off a full second and stops at zero. At zero the text is no longer rewritten.
        m_llCountdownMs -= 1000;
        if (m_llCountdownMs < 0)
            m_llCountdownMs = 0;
        // For example, 93784000 ms gives 1 day, 26 % 24 = 2 hours, 184000 / 60000 = 3 minutes and
        // 4 seconds.
        const long long ms = m_llCountdownMs;
        m_pResidTimeText->SetText(FormatUIText(
            UIText(kResidTimeText), {ms / 86400000, ms / 3600000 % 24, ms % 3600000 / 60000, ms % 60000 / 1000}));
    }
    // The part above one second is dropped.
    tick = 0.0f;
}

void CRewardListTab::UpDateUIData()
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!list)
        return;
    std::vector<ActivityInfo*> records;
    Select(records);
    // With an empty selection the old rows stay. A closed recharge tab is stopped here, a closed
    // tab of the other kind by the null m_pScroll in ShowActivityAward.
    if (records.empty() || (m_style.recharge && !m_bOpened))
        return;
    ShowActivityAward(records);
}

} // namespace Dax
