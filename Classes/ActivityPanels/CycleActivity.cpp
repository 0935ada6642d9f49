/*
 * Shows the cycle activities as tabs, a column of labels for the chosen tab and a page for the
 * chosen label. Init requests the data; when CActivityChanged arrives, UpdateLoopUI fills the tabs
 * and calls OnMainActivity, which builds the labels and passes one to OnLableClicked, which has
 * OnUpdateInfo build the page. The current main type, group and scroll offset stay in members, so
 * a refresh returns to the same place. Page buttons carry an activity id as key, which
 * OnInfoButton turns into a claim, a message or the batch convert dialog.
 */
#include "ActivityPanels/CycleActivity.h"

#include <algorithm>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CycleActivity.log";
// CreateLabels writes its row errors to this second log, while the rest of the panel uses kLog.
const char* const kLabelLog = "CycleActivety.log";
const char* const kSheets[] = {"ui/loop.plist", "ui/loop2.plist", "ui/firstrecharge.plist"};
const char* const kTextures[] = {"ui/loop.pvr", "ui/loop2.pvr", "ui/firstrecharge.pvr"};
const int kTitleText = 108500001;
const int kEmptyText = 108510012;
const int kResidTimeText = 102820031;
const int kNoTimeText = 102810082;
const int kPageTitleText = 108510014;
const int kAmountText = 108500002;
const int kGetAwardCaption = 108500003;
const int kConvertCaption = 108500004;
const int kRemainText = 108500008;
const int kBuyCaption = 108500009;
const int kInfoAmountText = 108500010;
const int kBatchNameText = 108500012;
const int kBatchConfirmCaption = 100910012;
// Held frame times add up with rounding; a step is due when the interval is reached within this.
const float kHoldSlack = 0.001f;
// Belongs to the file: the next panel's first tick comes on its first frame.
float s_fSecondAcc = 0.0f;

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    // A null form, an unknown name and a widget of another type all give null, so callers need a
    // single test before they use the result.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The label button of a row.
CButton* RowButton(engine::Node* row)
{
    return Child<CButton>(dynamic_cast<CWidgetForm*>(row), "currency_btn411");
}

void Post(unsigned int id, std::initializer_list<int> fields = {})
{
    // The fields are packed in order into a local buffer that is gone when this returns. With no
    // fields the message is sent with a null pointer instead of an empty buffer.
    CDataBuff payload;
    for (int f : fields)
        payload.PushInt(f);
    ::SendMsg(id, fields.size() ? payload.GetData() : nullptr, static_cast<unsigned int>(payload.GetLength()));
}

void Claim(int id, int second)
{
    // Four numbers in fixed order: message id, activity id, second, 0. OnInfoButton puts the
    // activity's type in the third place, while OnConfirmBtn builds the same message itself with
    // the exchange count there.
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(id);
    request.PushInt(second);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Any id: the table keys its rows by the id's 32 bits, so copper (-1) and gold (-2) are items too.
CItem* Template(int itemId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(itemId)))
                     : nullptr;
}

// A text wrapped at its own width.
void Wrap(CStaticText* text)
{
    if (text)
        text->SetReturnWidth(text->getContentSize().width);
}

void SetText(CWidgetForm* form, const char* name, const std::string& value)
{
    if (CStaticText* text = Child<CStaticText>(form, name))
        text->SetText(value);
}

void Show(CWidgetForm* form, const char* name, bool shown)
{
    if (CWidget* widget = Child<CWidget>(form, name))
        widget->setVisible(shown);
}

// The claim state on a limited-buy or material-benefit page: claimed (mark, disabled),
// claimable, or not yet.
void ShowBuyState(CWidgetForm* page, CButton* button, int state)
{
    // A state other than 0, 1 or 2 leaves the button as it was. The mark is shown for 0 and never
    // hidden here, so a caller that reuses one page for several activities has to hide it first.
    if (state == 0) {
        if (CStaticImage* mark = Child<CStaticImage>(page, "loop_yidacheng1")) {
            mark->SetImage("loop_yilingqu.png");
            mark->setVisible(true);
        }
        button->SetIsEnable(false);
    } else if (state == 1) {
        button->SetIsEnable(true);
    } else if (state == 2) {
        button->SetIsEnable(false);
    }
}

// A page from its layout with the shared title; null, with the log line, when the layout
// cannot be read.
CWidgetForm* TitledPage(const char* layout, const char* failure)
{
    CWidgetForm* page = CWidgetForm::Node(layout);
    if (!page) {
        Sarnik::CLog::Log(kLog, "%s", failure);
        return nullptr;
    }
    if (CStaticText* title = Child<CStaticText>(page, "static_txt2")) {
        Wrap(title);
        title->SetText(UIText(kPageTitleText));
    }
    return page;
}

} // namespace

const char* const CCycleActivity::kLayout = "ui/loop.ui";
const char* const CCycleActivity::kLabelLayout = "ui/loop_btn.ui";
const char* const CCycleActivity::kColumnLayout = "ui/itemsbar.ui";
const char* const CCycleActivity::kBuyLayout = "ui/loop_form2_goumai.ui";
const char* const CCycleActivity::kConvertLayout = "ui/loop_form3_duihuan.ui";
const char* const CCycleActivity::kGetAwardLayout = "ui/loop_form1_lingjiang.ui";
const char* const CCycleActivity::kMaterialLayout = "ui/loop_form2_tehuixiangou.ui";
const char* const CCycleActivity::kGetAwardRowLayout = "ui/loop_form1_btn.ui";
const char* const CCycleActivity::kConvertRowLayout = "ui/loop_form3_btn.ui";
const char* const CCycleActivity::kRewardCellLayout = "ui/zone_pass_grid.ui";
const char* const CCycleActivity::kBagCellLayout = "ui/baggrid.ui";
const char* const CCycleActivity::kBatchLayout = "ui/loop_pay2.ui";

// m_batch works on m_pBatchForm, which nothing else here assigns; the dialog's handlers test that
// pointer to learn whether the dialog is open.
CCycleActivity::CCycleActivity() : m_batch(m_pBatchForm)
{
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

CCycleActivity::~CCycleActivity()
{
    // The listeners go first, so that no data or VIP event can start a rebuild on a panel that is
    // being taken apart. The map holds plain pointers to activities, and clearing it deletes none
    // of them.
    m_listeners.Clear();
    m_mCycleActivity.clear();
    m_window.Close();
    if (m_pSelectEffect) {
        // SetSelectEffect took its own reference to this button, so taking it off its label is not
        // enough; the release gives that reference back.
        m_pSelectEffect->removeFromParentAndCleanup(true);
        m_pSelectEffect->release();
        m_pSelectEffect = nullptr;
    }
    ReleaseTime();
    CloseBatchConvert();
    DropTipItem();
    // The sprite frames and their textures go last, after the window and the dialog that may still
    // show them have been closed.
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    for (const char* texture : kTextures)
        engine::TextureCache::getInstance()->removeTextureForKey(texture);
}

CCycleActivity* CCycleActivity::Create()
{
    CCycleActivity* panel = new CCycleActivity();
    // Init can fail halfway, and the delete then runs the full destructor. The destructor
    // therefore has to cope with members that were never filled, such as a null select effect or
    // time text.
    if (!panel->Init()) {
        delete panel;
        return nullptr;
    }
    return panel;
}

bool CCycleActivity::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::Init 打开循环活动面板失败");
        return false;
    }
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1")) {
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnExit));
        close->setVisible(true);
    }
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt1"))
        title->SetText(UIText(kTitleText));
    if (!m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::Init 打开循环活动面板失败");
        return false;
    }
    m_window.GetWindow()->setVisible(true);
    // The window starts without activity data. The tabs, labels and page are first built when the
    // answer raises CActivityChanged and UpdateLoopUI runs. A VIP change of the hero sends the
    // same request again, so the claim states are refreshed along the same path.
    COpenServerMain::RequestActivityInfo();
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CCycleActivity::OnOpenServerDataChange);
    if (CRole* hero = CRole::GetInstance())
        m_listeners.Listen(hero, this, &CCycleActivity::OnRequestOpenServerData);
    return true;
}

int CCycleActivity::MessageProc(unsigned int id, const void*, unsigned int)
{
    // Both the confirm and the close button of the batch dialog post this id instead of closing
    // the dialog themselves. Every message, handled or not, returns 1.
    if (id == MsgId::kCycleBatchClose)
        CloseBatchConvert();
    return 1;
}

void CCycleActivity::OnUpdate(float dt)
{
    UpdateActivityTime(dt);
    CheckLongTouch(dt);
}

void CCycleActivity::OnExit(CWidget*) { ::SendMsg(MsgId::kCyclePanelClose, nullptr, 0); }

void CCycleActivity::OnOpenServerDataChange(CActivityChanged&) { UpdateLoopUI(); }

void CCycleActivity::OnRequestOpenServerData(CVipChangeEvt&) { COpenServerMain::RequestActivityInfo(); }

// CreateGetAward registers this handler and reads the offset back when it rebuilds its list, so a
// claim that refreshes the data does not throw the player back to the top. A y of exactly 1 is no
// real position but the mark for starting at the top.
void CCycleActivity::OnScorllEnd(float x, float y) { m_tScrollOffset = engine::Vec2(x, y); }

CRadioGroup* CCycleActivity::Radio() const { return m_window.Find<CRadioGroup>("radiogroup"); }

void CCycleActivity::UpdateLoopUI()
{
    CWidgetForm* window = m_window.GetWindow();
    if (!window)
        return;
    // Emptied before it is filled again, so no pointer from the previous list stays in the map.
    // The labels and pages read their activities through this map.
    m_mCycleActivity.clear();
    if (COpenServerMain* list = COpenServerMain::GetInstance())
        list->GetCycleActiveData(m_mCycleActivity);
    CStaticText* notice = m_window.Find<CStaticText>("static_txt2");
    if (m_mCycleActivity.empty()) {
        if (notice) {
            notice->SetText(UIText(kEmptyText));
            notice->setVisible(true);
        }
        return;
    }
    if (notice)
        notice->setVisible(false);
    CCheckbox* tabs[kTabs] = {};
    for (int i = 0; i < kTabs; ++i) {
        // The widget names count from 1, so index 0 is currency_btn501. Each tab is hidden and its
        // key set to 0 first, because a new list may have fewer main types than the last one; 0 is
        // also the value of m_nCurMainType that means nothing is chosen yet.
        const std::string name = "currency_btn50" + std::to_string(i + 1);
        tabs[i] = m_window.Find<CCheckbox>(name.c_str());
        if (tabs[i]) {
            tabs[i]->setVisible(false);
            tabs[i]->SetText("");
            tabs[i]->setKey(0);
        }
    }
    int n = 0;
    for (auto& main : m_mCycleActivity) {
        if (n >= kTabs)
            break;
        // The slot is used up even when its widget is missing, so the main types after it keep
        // their own positions. Types beyond kTabs are not shown.
        CCheckbox* tab = tabs[n++];
        if (!tab)
            continue;
        tab->setVisible(true);
        const Groups& groups = main.second;
        // The tab's title comes from the config text of the first activity in the first group,
        // under the key "title:". If there is no such activity the text stays blank, as set above.
        if (!groups.empty() && !groups.begin()->second.empty()) {
            std::string title;
            GetString(groups.begin()->second.front()->config, title, "title:");
            tab->SetText(title);
        }
        tab->setKey(main.first);
        tab->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnMainActivity));
    }
    // The scroll area and the radio group are kept in members here because OnMainActivity and
    // OnLableClicked depend on them. Both must be found before either handler is called below.
    m_pLabelScroll = m_window.Find<CScrollWidget>("flip_area1");
    if (!m_pLabelScroll) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::UpdateLoopUI 标签滑动区不存在");
        return;
    }
    m_pTypeRadio = Radio();
    if (!m_pTypeRadio) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::UpdateLoopUI 主类型单选组不存在");
        return;
    }
    // On the first fill nothing has been chosen, so the tab that the radio group has selected
    // decides. On a later refresh the tab with the remembered main type is opened again, which
    // keeps the player on the same tab although all keys were just reassigned.
    if (m_nCurMainType == 0 || m_nCurGroup == 0) {
        OnMainActivity(dynamic_cast<CWidget*>(m_pTypeRadio->getChildByTag(m_pTypeRadio->GetSelectedButtonTag())));
        return;
    }
    for (CCheckbox* tab : tabs)
        if (tab && tab->getKey() == m_nCurMainType) {
            OnMainActivity(tab);
            return;
        }
}

void CCycleActivity::OnMainActivity(CWidget* widget)
{
    if (!m_pLabelScroll) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OnMainActivity 标签滑动区还未取得");
        return;
    }
    CCheckbox* tab = dynamic_cast<CCheckbox*>(widget);
    if (!tab) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OnMainActivity 控件类型有误");
        return;
    }
    // The tab's key is the main type, set in UpdateLoopUI. Looking it up again means that a key of
    // 0, or one that is no longer in the list, ends here with a log line instead of building an
    // empty column.
    auto main = m_mCycleActivity.find(tab->getKey());
    if (main == m_mCycleActivity.end()) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OnMainActivity 查找活动列表失败");
        return;
    }
    CWidgetForm* column = CreateLabels(main->second);
    if (!column) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OnMainActivity 创建活动列表失败");
        return;
    }
    m_pLabelScroll->SetContainer(column);
    // This offset puts the top of the column at the top of the area, since y grows upwards: an
    // area 400 high with a column of 600 gives -200.
    m_pLabelScroll->SetContainerOffset(
        engine::Vec2(0.f, m_pLabelScroll->getContentSize().height - column->getContentSize().height), false);
    m_pLabelScroll->SetCanFreeMove(true);
    m_pLabelScroll->SetDirection(1);
    m_pLabelScroll->SetStandEdge(1);
    const std::vector<engine::Node*>& rows = column->getChildren();
    if (rows.empty())
        return;
    // After a refresh or a tab change the label with the remembered group is chosen again. If no
    // label has that group, the saved scroll position belongs to another list, so it is replaced
    // by the mark for the top before the default label is opened.
    if (m_nCurMainType != 0 && m_nCurGroup != 0) {
        for (engine::Node* row : rows) {
            CButton* button = RowButton(row);
            if (button && button->getKey() == m_nCurGroup) {
                OnLableClicked(button);
                return;
            }
        }
        m_tScrollOffset = engine::Vec2(0.f, 1.f);
    }
    // CreateLabels adds the rows from the last group to the first, so the last child is the first
    // group, the one on top.
    OnLableClicked(RowButton(rows.back()));
}

CWidgetForm* CCycleActivity::CreateLabels(Groups& groups)
{
    // Autoreleased: a column given up midway goes with the frame's pool.
    CWidgetForm* column = CWidgetForm::Node(kColumnLayout);
    if (!column) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::CreateLables 标签容器创建失败");
        return nullptr;
    }
    float width = 0.f;
    float height = 0.f;
    // Rows are stacked upwards from y 0, so going through the groups backwards leaves the first
    // one on top. With three rows of 60, the last group lies at 0, the first at 120, and the
    // column is 180 high. Any row that cannot be completed gives up the whole column.
    for (auto it = groups.rbegin(); it != groups.rend(); ++it) {
        CWidgetForm* row = CWidgetForm::Node(kLabelLayout);
        if (!row) {
            Sarnik::CLog::Log(kLabelLog, "CCycleActivity::CreateLables 活动标签创建失败");
            return nullptr;
        }
        CButton* button = Child<CButton>(row, "currency_btn411");
        CStaticImage* recommend = Child<CStaticImage>(row, "loop_tuijian1");
        CStaticImage* reach = Child<CStaticImage>(row, "loop_yidacheng1");
        if (!button || !recommend || !reach) {
            Sarnik::CLog::Log(kLabelLog,
                              "CCycleActivity::CreateLables 活动标签子控件键获取失败:pBtn:%p pRecom:%p pReach:%p",
                              static_cast<const void*>(button), static_cast<const void*>(recommend),
                              static_cast<const void*>(reach));
            return nullptr;
        }
        const Activities& activities = it->second;
        if (activities.empty()) {
            Sarnik::CLog::Log(kLabelLog, "CCycleActivity::CreateLables 活动列表为空!");
            return nullptr;
        }
        // The group number is the key by which OnMainActivity finds this label again and which
        // OnLableClicked stores as the current group.
        button->setKey(activities.front()->group);
        std::string caption;
        GetString(activities.front()->config, caption, "cell:");
        button->SetText(caption);
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnLableClicked));
        int recommended = 0;
        size_t claimed = 0;
        size_t claimable = 0;
        for (const ActivityInfo* a : activities) {
            recommended |= a->recommend;
            if (a->state == 0)
                ++claimed;
            else if (a->state == 1)
                ++claimable;
            else if (a->state != 2 && a->state != 3)
                Sarnik::CLog::Log(kLabelLog, "CCycleActivity::CreateLables 活动达成状态有误:%d", a->state);
        }
        recommend->setVisible(recommended != 0);
        // The claimed mark needs every activity of the group to be claimed; otherwise one
        // claimable activity is enough for the reached mark. States 0, 0, 1 show reached, and 0, 2
        // show nothing. The empty test above matters here, since 0 of 0 would count as all
        // claimed.
        if (claimed == activities.size()) {
            reach->SetImage("loop_yilingqu.png");
            reach->setVisible(true);
        } else if (claimable > 0) {
            reach->SetImage("loop_yidacheng.png");
            reach->setVisible(true);
        } else {
            reach->setVisible(false);
        }
        row->setPosition(0.f, height);
        width = row->getContentSize().width;
        height += row->getContentSize().height;
        column->addChild(row);
    }
    column->setContentSize(engine::Size(width, height));
    return column;
}

void CCycleActivity::OnLableClicked(CWidget* widget)
{
    // A click on the label that already carries the effect does nothing, so the page is not
    // rebuilt. After a refresh the labels are new widgets, so the same group passes this test and
    // its page is drawn with the new data.
    if (m_pSelectEffect && widget && m_pSelectEffect->getParent() == widget)
        return;
    SetSelectEffect(widget);
    CRadioGroup* group = m_pTypeRadio;
    CCheckbox* tab = group ? dynamic_cast<CCheckbox*>(group->getChildByTag(group->GetSelectedButtonTag())) : nullptr;
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!tab || !button)
        return;
    // Another group on the same tab starts its list at the top. If the group is unchanged, as
    // after a refresh, the offset stays. This has to come before the two members are overwritten,
    // because it compares the old choice with the new one.
    if (m_nCurMainType == tab->getKey() && m_nCurGroup != button->getKey())
        m_tScrollOffset = engine::Vec2(0.f, 1.f);
    m_nCurMainType = tab->getKey();
    m_nCurGroup = button->getKey();
    OnUpdateInfo(m_nCurMainType, m_nCurGroup);
}

void CCycleActivity::SetSelectEffect(CWidget* widget)
{
    if (!widget) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::SetSelectEffect 参数有误");
        return;
    }
    // One spare label button serves as the highlight for all labels. It is made on first use from
    // the label layout and then moved from label to label.
    if (!m_pSelectEffect) {
        CWidgetForm* row = CWidgetForm::Node(kLabelLayout);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CCycleActivity::SetSelectEffect 创建效果失败");
            return;
        }
        CButton* button = Child<CButton>(row, "currency_btn411");
        if (!button) {
            Sarnik::CLog::Log(kLog, "CCycleActivity::SetSelectEffect 获取效果失败");
            return;
        }
        // The row it comes from is autoreleased and will go, so the button needs a reference of
        // its own before it is taken out of the row. The destructor releases it.
        button->retain();
        button->SetDisableImage("");
        button->SetIsTouched(true);
        button->SetIsEnable(false);
        button->removeFromParentAndCleanup(false);
        button->setPosition(0.f, 0.f);
        m_pSelectEffect = button;
    }
    // A node has one parent at a time, so the effect leaves the old label before it joins the new
    // one. It is moved without cleanup because it will be used again.
    if (m_pSelectEffect->getParent())
        m_pSelectEffect->removeFromParentAndCleanup(false);
    widget->addChild(m_pSelectEffect);
}

void CCycleActivity::OnUpdateInfo(int mainType, int group)
{
    CWidgetForm* page = m_window.Find<CWidgetForm>("form1");
    if (!page)
        return;
    // The old page is removed even when no new one can be built, which leaves the area blank. The
    // old page's time text outlives it through the reference held in m_pTimeText, so the countdown
    // may still write to it until InitActivityTime changes over.
    page->removeAllChildrenWithCleanup(true);
    if (CWidgetForm* info = CreateInfo(m_mCycleActivity[mainType][group]))
        page->addChild(info);
}

CWidgetForm* CCycleActivity::CreateInfo(Activities& activities)
{
    if (activities.empty()) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::CreateInfo 筛选数据为空...");
        return nullptr;
    }
    // The last four digits of the type choose the page, and the first activity decides for the
    // whole group. A type of 20013 gives 13, the buy page; 10116 gives 116, whose last two digits
    // 16 lead to MaterialBenefit. OnInfoButton splits the type in the same way, so a new kind has
    // to be added in both places.
    const int kind = activities.front()->type % 10000;
    if (kind == 13)
        return CreateBuy(activities);
    if (kind == 15)
        return CreateConvert(activities);
    if (kind == 9)
        return CreateGetAward(activities);
    if (kind % 100 == 16)
        return MaterialBenefit(activities);
    Sarnik::CLog::Log(kLog, "CCycleActivity::CreateInfo 其他未定义面板类型%d", kind);
    return nullptr;
}

void CCycleActivity::GetString(const std::string& src, std::string& out, const std::string& key)
{
    COpenServerMain::ConfigValue(src, out, key);
}

void CCycleActivity::ReleaseTime()
{
    // Gives back the reference taken in InitActivityTime. The pointer is cleared with it, so
    // calling this again does nothing, and UpdateActivityTime stops writing.
    if (m_pTimeText) {
        m_pTimeText->release();
        m_pTimeText = nullptr;
    }
}

void CCycleActivity::InitActivityTime(CStaticText* text, unsigned int seconds)
{
    // The text of the previous page is let go before the new one is taken, so one countdown runs
    // at a time. A page without a time text thus ends the countdown altogether.
    ReleaseTime();
    if (!text)
        return;
    m_pTimeText = text;
    m_pTimeText->retain();
    // Widened before multiplying, because milliseconds outgrow 32 bits soon: 5000000 seconds,
    // about 58 days, are already 5000000000.
    m_llRemainTime = static_cast<long long>(seconds) * 1000;
    if (seconds == 0) {
        // With no time left, the label part of the format up to its first colon is kept and the
        // no-time text follows it. The text is then released, so the ticking does not overwrite
        // this message.
        const std::string format = UIText(kResidTimeText);
        text->SetText(format.substr(0, format.find(':')) + ":" + UIText(kNoTimeText));
        ReleaseTime();
        return;
    }
    ShowTime();
}

void CCycleActivity::ShowTime()
{
    std::string format = UIText(kResidTimeText);
    // The format is cut at its last percent sign, so one with four placeholders keeps the three
    // that are filled below with days, hours and minutes. For 90061000 ms they are 1, 1 and 1, and
    // the remaining second is not shown. Both callers make sure that m_pTimeText is set.
    const size_t last = format.rfind('%');
    if (last != std::string::npos)
        format.erase(last);
    const long long ms = m_llRemainTime;
    m_pTimeText->SetText(FormatUIText(format, {ms / 86400000, ms / 3600000 % 24, ms % 3600000 / 60000}));
}

void CCycleActivity::UpdateActivityTime(float dt)
{
    s_fSecondAcc += dt;
    // The time keeps adding up while there is no text, so a new countdown may tick at once. A tick
    // takes off one second, and since the remaining time starts as a multiple of 1000 it ends
    // exactly at 0, where the text is no longer rewritten.
    if (!m_pTimeText || s_fSecondAcc <= 1.0f)
        return;
    if (m_llRemainTime > 0) {
        m_llRemainTime -= 1000;
        ShowTime();
    }
    s_fSecondAcc = 0.0f;
}

// ---- pages ----

void CCycleActivity::AddRewardRow(const ActivityInfo& activity, CWidgetForm* target)
{
    if (!target)
        return;
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(activity.reward, rewards);
    // The same reward text is also split into its raw entries, matched to the parsed rewards by
    // index. Each icon gets its raw entry as its name, because OnIconClick passes that name on to
    // the tip.
    const std::vector<std::string> raw = StrSplit(activity.reward, ";");
    const CRole* hero = CRole::GetInstance();
    for (size_t k = 0; k < rewards.size(); ++k) {
        CWidgetForm* cell = CWidgetForm::Node(kRewardCellLayout);
        CItem* item = cell ? Template(rewards[k].itemId) : nullptr;
        if (!item)
            continue;
        if (rewards[k].count > 0)
            SetText(cell, "static_txt_11", IntToString(rewards[k].count));
        Show(cell, "currency_item_wron1", true);
        Show(cell, "currency_item_lock1", true);
        CIcon* icon = Child<CIcon>(cell, "icon_tb");
        if (!icon)
            continue;
        icon->SetName(k < raw.size() ? raw[k] : std::string());
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCycleActivity::OnIconClick));
        const CEquipment* equipment = item->ClassType() == ECT_EQUIPMENT ? dynamic_cast<CEquipment*>(item) : nullptr;
        // Equipment for the other sex is left out of the row; sex 0 fits everyone. Without a hero,
        // equipment with a sex is left out too. A cell that is not added here has no parent and
        // goes with the frame's pool.
        if (!equipment || equipment->GetSex() == 0 || (hero && equipment->GetSex() == hero->GetSex())) {
            icon->SetForeImage(item->GetItemImageName());
            // The position follows the reward's index and not the number of cells shown, so a
            // reward that was skipped leaves a gap. With cells 80 wide, index 2 is at x 160 in any
            // case.
            cell->setPosition(static_cast<float>(k) * cell->getContentSize().width, 0.f);
            target->addChild(cell);
        }
        SetItemColorEff(icon, item->GetDefaultColor());
    }
}

CWidgetForm* CCycleActivity::MaterialBenefit(Activities& activities)
{
    CWidgetForm* page = CWidgetForm::Node(kMaterialLayout);
    if (!page) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::MaterialBenefit 创建特惠限购子面板失败...");
        return nullptr;
    }
    const ActivityInfo* first = activities.empty() ? nullptr : activities.front();
    if (CStaticText* desc = Child<CStaticText>(page, "static_txt2")) {
        Wrap(desc);
        desc->SetText(first ? first->desc : std::string());
    }
    if (!first)
        return page;
    // The countdown, the button and the claim state all come from the first activity, while the
    // loop below draws the rewards of all of them into the same form. A click therefore acts on
    // the first activity's id.
    InitActivityTime(Child<CStaticText>(page, "static_txt1"), first->countdown);
    if (CButton* button = Child<CButton>(page, "currency_btn411")) {
        button->SetText(UIText(kBuyCaption));
        button->setKey(first->id);
        button->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnInfoButton));
        ShowBuyState(page, button, first->state);
    }
    // Every row starts at the left, so the first activity's cells end on top.
    if (CWidgetForm* place = Child<CWidgetForm>(page, "form1"))
        for (auto it = activities.rbegin(); it != activities.rend(); ++it)
            AddRewardRow(**it, place);
    return page;
}

CWidgetForm* CCycleActivity::CreateGetAward(Activities& activities)
{
    CWidgetForm* page = TitledPage(kGetAwardLayout, "CCycleActivity::CreateGetAward 创建领取子面板失败...");
    if (!page)
        return nullptr;
    if (!activities.empty())
        InitActivityTime(Child<CStaticText>(page, "static_txt1"), activities.front()->countdown);
    CWidgetForm* column = CWidgetForm::Node(kColumnLayout);
    if (!column) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::CreateGetAward 创建滑动子控件失败...");
        return nullptr;
    }
    const size_t n = activities.size();
    float width = 0.f;
    float height = 0.f;
    // Counts down with an unsigned index: the test comes before the decrement, so the body sees n
    // - 1 down to 0 and does not run at all for n 0.
    for (size_t i = n; i-- > 0;) {
        const ActivityInfo& a = *activities[i];
        CWidgetForm* row = CWidgetForm::Node(kGetAwardRowLayout);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CCycleActivity::CreateGetAward 创建领奖滑动区条目...");
            return nullptr;
        }
        row->SetIsEnable(true);
        row->SetIsPassMsg(false);
        if (CStaticText* text = Child<CStaticText>(row, "static_txt1")) {
            Wrap(text);
            // CutDownString changes the text it is given, so it works on a copy and the shared
            // activity keeps its whole description.
            std::string desc = a.desc;
            COpenServerMain::CutDownString(desc);
            text->SetText(desc);
        }
        AddRewardRow(a, Child<CWidgetForm>(row, "form1"));
        CButton* button = Child<CButton>(row, "currency_btn211");
        if (button) {
            button->SetText(UIText(kGetAwardCaption));
            button->setKey(a.id);
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnInfoButton));
        }
        CStaticImage* mark = Child<CStaticImage>(row, "loop_yidacheng1");
        CStaticText* amount = Child<CStaticText>(row, "static_txt2");
        // Both are hidden first, so a state without a branch of its own shows neither the mark nor
        // the amount, whatever the layout has set.
        if (mark)
            mark->setVisible(false);
        if (amount)
            amount->setVisible(false);
        if (a.state == 0) {
            if (mark) {
                mark->SetImage("loop_yilingqu.png");
                mark->setVisible(true);
            }
            if (button)
                button->SetIsEnable(false);
        } else if (a.state == 1) {
            if (amount) {
                amount->setVisible(true);
                // An activity with option 1 has its own amount text; its button opens the info
                // panel in OnInfoButton instead of claiming directly.
                amount->SetText(FormatUIText(UIText(a.option == 1 ? kInfoAmountText : kAmountText), {a.amount}));
            }
            if (button)
                button->SetIsEnable(true);
        } else if (a.state == 2 && button) {
            button->SetIsEnable(false);
        }
        const float rowHeight = row->getContentSize().height;
        // Activity 0 ends on top: with three rows of 100, index 2 is at 0, index 1 at 100 and
        // index 0 at 200, in a column of 300. The formula counts on all rows having the same
        // height.
        row->setPosition(0.f, static_cast<float>(n - 1 - i) * rowHeight);
        column->addChild(row);
        width = row->getContentSize().width;
        height += rowHeight;
    }
    column->setContentSize(engine::Size(width, height));
    CScrollWidget* area = Child<CScrollWidget>(page, "flip_area1");
    if (!area) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::CreateGetAward 获取领奖滑动区失败");
        return nullptr;
    }
    area->SetContainer(column);
    // A y of 1 is the mark set by OnLableClicked or OnMainActivity for a newly chosen list, which
    // then opens at its top. Any other value is where the player last stopped scrolling, recorded
    // by OnScorllEnd, and is restored as it is.
    if (m_tScrollOffset.y == 1.0f)
        area->SetContainerOffset(engine::Vec2(0.f, area->getContentSize().height - height), false);
    else
        area->SetContainerOffset(m_tScrollOffset, false);
    area->SetCanFreeMove(true);
    area->SetDirection(1);
    area->SetStandEdge(1);
    area->SetScrollEndCallBack(this, static_cast<ScrollEndHandler>(&CCycleActivity::OnScorllEnd));
    return page;
}

CWidgetForm* CCycleActivity::CreateBuy(Activities& activities)
{
    CWidgetForm* page = TitledPage(kBuyLayout, "CCycleActivity::CreateBuy 创建限购子面板失败...");
    if (!page)
        return nullptr;
    if (!activities.empty())
        InitActivityTime(Child<CStaticText>(page, "static_txt1"), activities.front()->countdown);
    // The widgets are shared: the first activity's values are the ones left on screen.
    for (auto it = activities.rbegin(); it != activities.rend(); ++it) {
        const ActivityInfo& a = **it;
        AddRewardRow(a, Child<CWidgetForm>(page, "form1"));
        // This is the widget into which TitledPage wrote the shared title, so the description
        // replaces it. The copy is needed because CutDownString changes its argument.
        if (CStaticText* desc = Child<CStaticText>(page, "static_txt2")) {
            desc->SetReturnWidth(PixelToPhysical(290.f));
            std::string text = a.desc;
            COpenServerMain::CutDownString(text);
            desc->SetText(text);
            desc->setVisible(true);
        }
        if (CStaticText* remain = Child<CStaticText>(page, "static_txt3")) {
            remain->setVisible(true);
            int left = 0;
            // The number is written when the first list entry holds a "remain" value. Without one
            // the text is still made visible but keeps what it had.
            if (!a.jsonList.empty() && COpenServerMain::JsonInt(a.jsonList[0], "remain", left))
                remain->SetText(FormatUIText(UIText(kRemainText), {left}));
        }
        // Hidden again in each round, since ShowBuyState shows the mark for state 0 and never
        // hides it. Otherwise a claimed activity handled earlier in the loop would leave its mark
        // on the first one.
        Show(page, "loop_yidacheng1", false);
        if (CButton* button = Child<CButton>(page, "currency_btn411")) {
            button->SetText(UIText(kBuyCaption));
            button->setKey(a.id);
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnInfoButton));
            ShowBuyState(page, button, a.state);
        }
    }
    return page;
}

CWidgetForm* CCycleActivity::CreateConvert(Activities& activities)
{
    CWidgetForm* page = TitledPage(kConvertLayout, "CCycleActivity::CreateConvert 创建兑换子面板失败...");
    if (!page)
        return nullptr;
    CScrollWidget* area = Child<CScrollWidget>(page, "flip_area1");
    if (!area) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::CreateConvert 兑换滑动区不存在");
        return nullptr;
    }
    CWidgetForm* column = CWidgetForm::Node(kColumnLayout);
    if (!column) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::CreateConvert 创建兑换列表失败...");
        return nullptr;
    }
    float width = 0.f;
    float height = 0.f;
    // Counts the rows that were really made. A row whose layout fails is skipped here, and the
    // others close up because each is placed at the height reached so far, so the step below must
    // not use the number of activities.
    int rows = 0;
    for (auto it = activities.rbegin(); it != activities.rend(); ++it) {
        const ActivityInfo& a = **it;
        CWidgetForm* row = CWidgetForm::Node(kConvertRowLayout);
        if (!row) {
            Sarnik::CLog::Log(kLog, "CCycleActivity::CreateConvert 创建兑换条目失败:%d", a.id);
            continue;
        }
        row->SetIsEnable(true);
        row->SetIsPassMsg(false);
        if (CStaticText* text = Child<CStaticText>(row, "static_txt1")) {
            Wrap(text);
            text->SetText(a.desc);
        }
        AddItemsBox(Child<CWidgetForm>(row, "form1"), a.reward);
        if (CButton* button = Child<CButton>(row, "currency_btn211")) {
            button->setKey(a.id);
            button->SetText(UIText(kConvertCaption));
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnInfoButton));
            // Only state 1 can be exchanged; every other value, known or not, disables the button.
            button->SetIsEnable(a.state == 1);
        }
        if (CStaticImage* mark = Child<CStaticImage>(row, "loop_yidacheng1")) {
            // The widget itself stays visible in all states, and its image alone is switched on or
            // off.
            mark->setVisible(true);
            if (a.state == 0 || a.state == 1) {
                mark->SetImage(a.state == 0 ? "loop_yilingqu.png" : "loop_yidacheng.png");
                mark->SetImageVisible(true);
            } else {
                mark->SetImageVisible(false);
            }
        }
        if (CStaticText* amount = Child<CStaticText>(row, "static_txt2")) {
            // The amount is shown only while an exchange is possible and the option is 0; in other
            // cases the text is hidden and left unset.
            const bool shown = a.state == 1 && a.option == 0;
            amount->setVisible(shown);
            if (shown)
                amount->SetText(FormatUIText(UIText(kAmountText), {a.amount}));
        }
        row->setPosition(0.f, height);
        column->addChild(row);
        width = row->getContentSize().width;
        height += row->getContentSize().height;
        ++rows;
    }
    column->setContentSize(engine::Size(width, height));
    area->SetContainer(column);
    // This list opens at its top each time; unlike the award page it neither reads nor records the
    // saved scroll offset.
    area->SetContainerOffset(engine::Vec2(0.f, area->getContentSize().height - height), false);
    area->SetDirection(1);
    area->SetStandEdge(1);
    // Stops at row boundaries; with no row there is no step to take.
    if (rows > 0)
        area->SetMinDistance(engine::Size(width, height / static_cast<float>(rows)));
    if (!activities.empty())
        InitActivityTime(Child<CStaticText>(page, "static_txt1"), activities.front()->countdown);
    return page;
}

void CCycleActivity::AddItemsBox(CWidgetForm* window, const std::string& reward)
{
    if (!window) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::AddItems pForm is NULL");
        return;
    }
    window->SetIsPassMsg(false);
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(reward, rewards);
    const std::vector<std::string> raw = StrSplit(reward, ";");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Fills the box much as AddRewardRow does, with other rules: equipment is not filtered by sex,
    // a count appears only from 2 upwards, and a bound item gets the lock picture. An unknown item
    // is skipped and leaves a gap, because the position goes by the index.
    for (size_t k = 0; k < rewards.size(); ++k) {
        CWidgetForm* cell = CWidgetForm::Node(kBagCellLayout);
        if (!cell) {
            Sarnik::CLog::Log(kLog, "CCycleActivity::AddItems 创建物品展示格子失败");
            continue;
        }
        CItem* item = Template(rewards[k].itemId);
        if (!item)
            continue;
        if (CIcon* icon = Child<CIcon>(cell, "icon")) {
            if (k < raw.size())
                icon->SetName(raw[k]);
            icon->SetIsPassMsg(false);
            icon->SetIsEnable(true);
            const float side = PixelToPhysical(60.f);
            icon->setContentSize(engine::Size(side, side));
            // Centres the icon in its cell: a cell 80 wide and an icon of 60 leave 10 on either
            // side.
            icon->setPosition((cell->getContentSize().width - side) / 2.f, (cell->getContentSize().height - side) / 2.f);
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCycleActivity::OnIconClick));
            SetItemColorEff(icon, item->GetDefaultColor());
            const std::string image = item->GetItemImageName();
            // The picture's name is passed on only when the sprite frame cache knows it, so the
            // icon is never asked for a frame that is not loaded.
            icon->SetForeImage(frames && frames->spriteFrameByName(image) ? image : std::string());
        }
        if (rewards[k].count >= 2)
            SetText(cell, "static_txt", IntToString(rewards[k].count));
        if (CStaticImage* bound = Child<CStaticImage>(cell, "currency_item_wron1"))
            bound->SetImage(rewards[k].isBind ? "currency_item_lock.png" : "");
        for (const char* mark : {"currency_item_blue1", "currency_item_yellow1", "currency_item_lock1",
                                 "currency_icon_minus1", "currency_icon_plus1"})
            Show(cell, mark, false);
        cell->setPosition(cell->getContentSize().width * static_cast<float>(k), 0.f);
        window->addChild(cell);
    }
}

void CCycleActivity::OnInfoButton(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    COpenServerMain* list = COpenServerMain::GetInstance();
    // The activity is looked up by id at the moment of the click, not kept as a pointer in the
    // button. If it has meanwhile left the list, the click does nothing.
    const ActivityInfo* a = button && list ? list->GetActivityInfo(button->getKey()) : nullptr;
    if (!a)
        return;
    const int kind = a->type % 10000;
    if (kind == 13 || kind % 100 == 16) {
        std::vector<SRewardItem> rewards;
        COpenServerMain::ParseItemData(a->reward, rewards);
        // Several rewards cannot go into the buy message, which carries one item id, so another
        // panel is asked for and this one is told to close. Nothing of the panel is used after
        // that message. With no reward nothing is sent.
        if (rewards.size() > 1) {
            Post(MsgId::kRowVipShopTap, {1, 0});
            Post(MsgId::kCyclePanelClose);
        } else if (rewards.size() == 1) {
            Post(MsgId::kCycleBuyOpen, {a->id, a->type, rewards.front().itemId});
        }
    } else if (kind == 15) {
        if (a->jsonList.empty())
            return;
        // A text that is no object, or lacks the number, counts as 0: one exchange.
        int showPanel = 0;
        COpenServerMain::JsonInt(a->jsonList[0], "showpanel", showPanel);
        if (showPanel != 0)
            OpenBatchConvert(a);
        else
            Claim(a->id, a->type);
    } else if (kind == 9) {
        // Option 1 goes through the info panel, which receives the id, type and amount; every
        // other option claims at once.
        if (a->option == 1)
            Post(MsgId::kCycleInfoOpen, {a->id, a->type, a->amount});
        else
            Claim(a->id, a->type);
    } else {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OnInfoButton 其他未定义面板按钮被点击(%d)", kind);
    }
}

void CCycleActivity::OnIconClick(CWidget* widget)
{
    if (widget)
        ShowTip(widget->GetName());
}

void CCycleActivity::DropTipItem() { COpenServerMain::DropRewardTip(m_pTipItem); }

void CCycleActivity::ShowTip(const std::string& name)
{
    COpenServerMain::ShowRewardTip(name, &CCycleActivity::GetTime, m_pTipItem);
}

long long CCycleActivity::GetTime(const std::string& text)
{
    // Starts at -1, so a text that LocalTime cannot turn into a time is noticed if it leaves the
    // value alone. Such a text is logged and counts as time 0.
    long long at = -1;
    COpenServerMain::LocalTime(text, at);
    if (at < 0) {
        Sarnik::CLog::Log(kLog, "循环活动时间奖励物品时间错误：%s", text.c_str());
        return 0;
    }
    return at;
}

// ---- the batch convert dialog ----

void CCycleActivity::OpenBatchConvert(const ActivityInfo* activity)
{
    // An open dialog is closed before the argument is looked at, so a null activity also just
    // closes it. This also clears the widget pointers before new ones are bound.
    CloseBatchConvert();
    if (!activity || !m_batch.Load(kBatchLayout))
        return;
    m_batch.Bind("static_txt_sz", m_pNumEdit);
    m_batch.Bind("batch_btn_reduce_u1", m_pReduceBtn);
    m_batch.Bind("batch_btn_add_u1", m_pAddBtn);
    // The number box and the two step buttons are required, as they are used below without a test.
    // The remaining widgets are optional and each is tested where it is set up.
    if (!m_batch.AllBound()) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OpenBatchConvert 批量兑换面板缺少控件");
        CloseBatchConvert();
        return;
    }
    // The id and the limit are copied and the activity pointer is not kept, so the dialog does not
    // depend on the list staying unchanged while it is open.
    m_nBatchActID = activity->id;
    m_nBatchMax = activity->amount;
    m_fHoldTime = 0.f;
    m_fRepeatDelay = 0.5f;
    if (CStaticImage* grid = m_batch.Find<CStaticImage>("currency_grid_11"))
        grid->setVisible(false);
    if (CStaticText* name = m_batch.Find<CStaticText>("static_txt_mc"))
        name->SetText(UIText(kBatchNameText));
    m_pNumEdit->SetIsHideContent(false);
    m_pNumEdit->SetMaxTextNum(10);
    // The starting number is set before the change listener is attached, so ConvertNumChange does
    // not run for it. The two buttons are therefore set by hand below to fit a count of 1: reduce
    // off, add on only if the limit is above 1.
    m_pNumEdit->SetText("1");
    m_pNumEdit->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CCycleActivity::ConvertNumChange));
    m_pNumEdit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CCycleActivity::OnNumEditAttach));
    m_pNumEdit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CCycleActivity::OnNumEditDetach));
    m_pReduceBtn->SetIsEnable(false);
    m_pReduceBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnReduceBtn));
    m_pAddBtn->SetIsEnable(m_nBatchMax > 1);
    m_pAddBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnAddBtn));
    if (CButton* use = m_batch.Find<CButton>("batch_btn_use_u1")) {
        use->SetText(UIText(kBatchConfirmCaption));
        use->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnConfirmBtn));
    }
    if (CButton* max = m_batch.Find<CButton>("currency_btn711"))
        max->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnMaxBtn));
    if (CButton* close = m_batch.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnCloseBtn));
    if (!m_batch.Place()) {
        Sarnik::CLog::Log(kLog, "CCycleActivity::OpenBatchConvert 批量兑换面板无法显示");
        CloseBatchConvert();
        return;
    }
    m_pBatchForm->setVisible(true);
}

void CCycleActivity::CloseBatchConvert()
{
    // The pointers belong to widgets of the dialog and must not outlive it, so they are cleared
    // along with it. The handlers and CheckLongTouch test them. This is also called when no dialog
    // is open.
    m_batch.Close();
    m_pAddBtn = nullptr;
    m_pReduceBtn = nullptr;
    m_pNumEdit = nullptr;
}

int CCycleActivity::BatchCount() const { return m_pNumEdit ? StringToInt(m_pNumEdit->GetText().c_str()) : 0; }

void CCycleActivity::SetBatchCount(int n)
{
    if (m_pNumEdit)
        m_pNumEdit->SetText(IntToString(n));
}

void CCycleActivity::OnReduceBtn(CWidget*)
{
    if (m_pAddBtn)
        m_pAddBtn->SetIsEnable(true);
    if (!m_pReduceBtn || !m_pNumEdit)
        return;
    int n = BatchCount();
    if (n > 0)
        --n;
    // The lowest count that can be reached with this button is 1: from 2 it goes to 1 and the
    // button turns off, and a 0 left by OnNumEditAttach also becomes 1.
    if (n < 2) {
        n = 1;
        m_pReduceBtn->SetIsEnable(false);
    }
    SetBatchCount(n);
}

void CCycleActivity::OnAddBtn(CWidget*)
{
    if (!m_pAddBtn || !m_pNumEdit)
        return;
    int n = BatchCount();
    if (n < m_nBatchMax)
        ++n;
    // Covers both reaching the limit and being above it. With a limit of 5, a count of 4 becomes 5
    // and the button turns off, and a count of 9 is brought back to 5.
    if (n >= m_nBatchMax) {
        n = m_nBatchMax;
        m_pAddBtn->SetIsEnable(false);
    }
    if (m_pReduceBtn)
        m_pReduceBtn->SetIsEnable(n > 1);
    SetBatchCount(n);
}

void CCycleActivity::OnMaxBtn(CWidget*)
{
    if (m_pAddBtn)
        m_pAddBtn->SetIsEnable(false);
    if (m_pReduceBtn)
        m_pReduceBtn->SetIsEnable(m_nBatchMax > 1);
    // Shows at least 1, even when the limit is 0.
    SetBatchCount(std::max(m_nBatchMax, 1));
}

void CCycleActivity::ConvertNumChange(const std::string& text)
{
    if (m_pAddBtn)
        m_pAddBtn->SetIsEnable(true);
    if (m_pReduceBtn)
        m_pReduceBtn->SetIsEnable(true);
    // Typed text is brought into the range 0 to the limit and written back. With a limit of 5,
    // "12" becomes 5 and turns add off, while "-3" becomes 0 and turns reduce off. Both buttons
    // are switched on first, so only the ends of the range turn one off.
    int n = std::max(StringToInt(text.c_str()), 0);
    if (n >= m_nBatchMax) {
        n = m_nBatchMax;
        if (m_pAddBtn)
            m_pAddBtn->SetIsEnable(false);
    }
    if (m_pReduceBtn)
        m_pReduceBtn->SetIsEnable(n > 1);
    SetBatchCount(n);
}

void CCycleActivity::OnNumEditAttach(CWidget*)
{
    if (!m_pBatchForm)
        return;
    // Up, so the keyboard does not cover the dialog.
    m_pBatchForm->stopAllActions();
    if (!m_pBatchForm->runAction(
            engine::MoveTo::create(0.15f, engine::Vec2(m_pBatchForm->getPositionX(), PixelToPhysical(100.f)))))
        return;
    // Typing starts from 0 instead of the last count. If the player confirms without entering a
    // number, OnConfirmBtn sees 0 and sends no request.
    SetBatchCount(0);
    if (m_pAddBtn)
        m_pAddBtn->SetIsEnable(true);
    if (m_pReduceBtn)
        m_pReduceBtn->SetIsEnable(false);
}

void CCycleActivity::OnNumEditDetach(CWidget*)
{
    if (!m_pBatchForm)
        return;
    // Stops a move up that may still be running, so the two moves do not pull the dialog in
    // different directions on its way back.
    m_pBatchForm->stopAllActions();
    m_pBatchForm->runAction(engine::MoveTo::create(0.15f, engine::Vec2(0.f, 0.f)));
}

void CCycleActivity::CheckLongTouch(float dt)
{
    if (!m_pBatchForm || !m_pAddBtn || !m_pReduceBtn)
        return;
    // If both buttons are held, add wins. As soon as neither is held, the timer and the delay go
    // back to their starting values, so the next hold begins slowly again.
    const bool add = m_pAddBtn->GetIsTouched();
    if (!add && !m_pReduceBtn->GetIsTouched()) {
        m_fHoldTime = 0.f;
        m_fRepeatDelay = 0.5f;
        return;
    }
    m_fHoldTime += dt;
    if (m_fHoldTime + kHoldSlack < m_fRepeatDelay)
        return;
    // A held button goes through the same handler as a click, so the limits and the switching off
    // of the buttons apply to repeats as well.
    if (add)
        OnAddBtn(m_pAddBtn);
    else
        OnReduceBtn(m_pReduceBtn);
    m_fHoldTime = 0.f;
    // Repeats get faster: the delays are 0.5, 0.4, 0.3, 0.2 and then 0.1 seconds, so steps come at
    // about 0.5, 0.9, 1.2, 1.4 and 1.5. The bound of 0.12 lies between the last two delays, so
    // rounding in the subtraction cannot push the delay down to 0.
    if (m_fRepeatDelay > 0.12f)
        m_fRepeatDelay -= 0.1f;
}

void CCycleActivity::OnConfirmBtn(CWidget*)
{
    if (!m_pNumEdit)
        return;
    const int n = BatchCount();
    // A count of 0 sends nothing, yet the dialog still closes through the message below. Otherwise
    // the count takes the third place of the request, where Claim is given the activity's type.
    if (n != 0) {
        CDataBuff request;
        request.PushInt(MsgId::kActivityRewardCollect);
        request.PushInt(m_nBatchActID);
        request.PushInt(n);
        request.PushInt(0);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
    Post(MsgId::kCycleBatchClose);
}

void CCycleActivity::OnCloseBtn(CWidget*) { Post(MsgId::kCycleBatchClose); }

} // namespace Dax
