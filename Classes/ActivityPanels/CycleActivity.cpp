#include "ActivityPanels/CycleActivity.h"

#include "ActivityPanels/OpenServerMain.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CycleActivity.log";
const char* const kLabelLog = "CycleActivety.log";
const char* const kSheets[] = {"ui/loop.plist", "ui/loop2.plist", "ui/firstrecharge.plist"};
const char* const kTextures[] = {"ui/loop.pvr", "ui/loop2.pvr", "ui/firstrecharge.pvr"};
const int kTitleText = 108500001;
const int kEmptyText = 108510012;
const int kResidTimeText = 102820031;
const int kNoTimeText = 102810082;
// Belongs to the file: the next panel's first tick comes on its first frame.
float s_fSecondAcc = 0.0f;

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The label button of a row.
CButton* RowButton(engine::Node* row)
{
    return Child<CButton>(dynamic_cast<CWidgetForm*>(row), "currency_btn411");
}

} // namespace

const char* const CCycleActivity::kLayout = "ui/loop.ui";
const char* const CCycleActivity::kLabelLayout = "ui/loop_btn.ui";
const char* const CCycleActivity::kColumnLayout = "ui/itemsbar.ui";

CCycleActivity::CCycleActivity()
{
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
}

CCycleActivity::~CCycleActivity()
{
    m_listeners.Clear();
    m_mCycleActivity.clear();
    m_window.Close();
    if (m_pSelectEffect) {
        m_pSelectEffect->removeFromParentAndCleanup(true);
        m_pSelectEffect->release();
        m_pSelectEffect = nullptr;
    }
    ReleaseTime();
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    for (const char* texture : kTextures)
        engine::TextureCache::getInstance()->removeTextureForKey(texture);
}

CCycleActivity* CCycleActivity::Create()
{
    CCycleActivity* panel = new CCycleActivity();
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
    COpenServerMain::RequestActivityInfo();
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CCycleActivity::OnOpenServerDataChange);
    if (CRole* hero = CRole::GetInstance())
        m_listeners.Listen(hero, this, &CCycleActivity::OnRequestOpenServerData);
    return true;
}

int CCycleActivity::MessageProc(unsigned int id, const void*, unsigned int)
{
    // 10108 closes the batch convert dialog, which is still to come.
    if (id == MsgId::kCycleBatchClose)
        PanelJournal("CCycleActivity::MessageProc");
    return 1;
}

void CCycleActivity::OnUpdate(float dt) { UpdateActivityTime(dt); }

void CCycleActivity::OnExit(CWidget*) { ::SendMsg(MsgId::kCyclePanelClose, nullptr, 0); }

void CCycleActivity::OnOpenServerDataChange(CActivityChanged&) { UpdateLoopUI(); }

void CCycleActivity::OnRequestOpenServerData(CVipChangeEvt&) { COpenServerMain::RequestActivityInfo(); }

void CCycleActivity::OnScorllEnd(float x, float y) { m_tScrollOffset = engine::Vec2(x, y); }

CRadioGroup* CCycleActivity::Radio() const { return m_window.Find<CRadioGroup>("radiogroup"); }

void CCycleActivity::UpdateLoopUI()
{
    CWidgetForm* window = m_window.GetWindow();
    if (!window)
        return;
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
        CCheckbox* tab = tabs[n++];
        if (!tab)
            continue;
        tab->setVisible(true);
        const Groups& groups = main.second;
        if (!groups.empty() && !groups.begin()->second.empty()) {
            std::string title;
            GetString(groups.begin()->second.front()->config, title, "title:");
            tab->SetText(title);
        }
        tab->setKey(main.first);
        tab->SetEventListener(this, static_cast<WidgetCallBack>(&CCycleActivity::OnMainActivity));
    }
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
    m_pLabelScroll->SetContainerOffset(
        engine::Vec2(0.f, m_pLabelScroll->getContentSize().height - column->getContentSize().height), false);
    m_pLabelScroll->SetCanFreeMove(true);
    m_pLabelScroll->SetDirection(1);
    m_pLabelScroll->SetStandEdge(1);
    const std::vector<engine::Node*>& rows = column->getChildren();
    if (rows.empty())
        return;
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
    if (m_pSelectEffect && widget && m_pSelectEffect->getParent() == widget)
        return;
    SetSelectEffect(widget);
    CRadioGroup* group = m_pTypeRadio;
    CCheckbox* tab = group ? dynamic_cast<CCheckbox*>(group->getChildByTag(group->GetSelectedButtonTag())) : nullptr;
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!tab || !button)
        return;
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
        button->retain();
        button->SetDisableImage("");
        button->SetIsTouched(true);
        button->SetIsEnable(false);
        button->removeFromParentAndCleanup(false);
        button->setPosition(0.f, 0.f);
        m_pSelectEffect = button;
    }
    if (m_pSelectEffect->getParent())
        m_pSelectEffect->removeFromParentAndCleanup(false);
    widget->addChild(m_pSelectEffect);
}

void CCycleActivity::OnUpdateInfo(int mainType, int group)
{
    CWidgetForm* page = m_window.Find<CWidgetForm>("form1");
    if (!page)
        return;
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
    const int kind = activities.front()->type % 10000;
    if (kind == 13 || kind == 15 || kind == 9 || kind % 100 == 16) {
        // The buy, convert, get-award and material pages are still to come.
        PanelJournal("CCycleActivity::CreateInfo");
        return nullptr;
    }
    Sarnik::CLog::Log(kLog, "CCycleActivity::CreateInfo 其他未定义面板类型%d", kind);
    return nullptr;
}

void CCycleActivity::GetString(const std::string& src, std::string& out, const std::string& key)
{
    COpenServerMain::ConfigValue(src, out, key);
}

void CCycleActivity::ReleaseTime()
{
    if (m_pTimeText) {
        m_pTimeText->release();
        m_pTimeText = nullptr;
    }
}

void CCycleActivity::InitActivityTime(CStaticText* text, int seconds)
{
    ReleaseTime();
    if (!text)
        return;
    m_pTimeText = text;
    m_pTimeText->retain();
    m_llRemainTime = static_cast<long long>(seconds) * 1000;
    if (seconds == 0) {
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
    const size_t last = format.rfind('%');
    if (last != std::string::npos)
        format.erase(last);
    const long long ms = m_llRemainTime;
    m_pTimeText->SetText(FormatUIText(format, {ms / 86400000, ms / 3600000 % 24, ms % 3600000 / 60000}));
}

void CCycleActivity::UpdateActivityTime(float dt)
{
    s_fSecondAcc += dt;
    if (!m_pTimeText || s_fSecondAcc <= 1.0f)
        return;
    if (m_llRemainTime > 0) {
        m_llRemainTime -= 1000;
        ShowTime();
    }
    s_fSecondAcc = 0.0f;
}

} // namespace Dax
