/*
 * Builds the task window, switches between its three tabs and tears it down again. Init registers
 * the event listeners, loads the root form into m_pTaskRootUI, wires the tab boxes and then runs
 * the builders of the main, conquer and daily pages. Control goes two ways between tab and page: a
 * tap runs a page handler that records the page and reports it, while SelectPage records the page
 * and then selects the box itself. Widgets are looked up by name through _Root, which gives null
 * for a missing form or child, so lookups are tested before use. The selected conquer task lives
 * in CRoleTask, outside the window, and is reset when the window is made and again when it is
 * closed.
 */
#include "Activity/TaskUI/TaskUI.h"

#include <cstdio>

#include "Activity/Task/RoleTask.h"
#include "Config/EffectInfoMgr.h"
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
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CTaskUI::kRootLayout = "ui/task.ui";
const char* const CTaskUI::kMainDetailLayout = "ui/task_renwu_lflip.ui";
const char* const CTaskUI::kListLayout = "ui/itemsbar.ui";
const char* const CTaskUI::kMainRowLayout = "ui/task_huadong_btn.ui";
const char* const CTaskUI::kConquerRowLayout = "ui/task_taofa_huadong_btn.ui";
const char* const CTaskUI::kConquerDetailLayout = "ui/task_taofa_lflip.ui";
const char* const CTaskUI::kConquerBadgeLayout = "ui/task_tishi2.ui";
const char* const CTaskUI::kDailyDetailLayout = "ui/task_richang_lflip.ui";
const char* const CTaskUI::kDailyBadgeLayout = "ui/task_tishi1.ui";
const char* const CTaskUI::kGridLayout = "ui/zone_pass_grid.ui";
const char* const CTaskUI::kSheets[3] = {"ui/task.plist", "ui/task_juqing.plist", "ui/task_taofa.plist"};
const char* const CTaskUI::kTextures[3] = {"ui/task.pvr", "ui/task_juqing.pvr", "ui/task_taofa.pvr"};
const char* const CTaskUI::kGuideEffectKey = "ui/lk";

namespace {

const char* const kLog = "TaskUI.log";
const char* const kTab = "lable";
const char* const kMainBox = "checkbox_juqing_u1";
const char* const kConquerBox = "checkbox_taofa_u1";
const char* const kDailyBox = "checkbox_richang_u1";
const engine::Color3B kCaption(245, 222, 179);

} // namespace

// m_window is handed m_pTaskRootUI, and no code here assigns that pointer directly: it relies on
// the holder to fill it on Load. The pointer is declared before the holder, so it is already null
// when the holder is built.
CTaskUI::CTaskUI()
    : m_nPage(-1),
      m_pTaskRootUI(nullptr),
      m_pTempletObj(nullptr),
      m_nMainTaskID(0),
      m_byMainTaskState(0),
      m_nSelectMainTaskID(0),
      m_nChapter(0),
      m_pMainTaskInfo(nullptr),
      m_pTaoFaForm(nullptr),
      m_pRiChangForm(nullptr),
      m_pAutoTaskEffect(nullptr),
      m_pTaoFaTaskEffect(nullptr),
      m_pRiChangGoEffect(nullptr),
      m_window(m_pTaskRootUI)
{
    PanelJournal("CTaskUI::CTaskUI");
    // Nothing is selected while the conquer page is built.
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->SetSelectTaFaID(0);
}

CTaskUI::~CTaskUI()
{
    // The row entries go first, then the shared sheets that Init added, then the listeners, and
    // the window last.
    ClearMainTaskList();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (frames) {
        for (const char* sheet : kSheets)
            frames->removeSpriteFramesFromFile(sheet);
        if (engine::TextureCache* textures = engine::TextureCache::getInstance())
            for (const char* texture : kTextures)
                textures->removeTextureForKey(texture);
    }
    // Dropping the listeners before the forms go keeps a task event from reaching a handler whose
    // widgets are being destroyed.
    m_listeners.Clear();
    if (m_pTaskRootUI) {
        if (CWidgetForm* conquer = _Root<CWidgetForm>("form_tishi2"))
            conquer->removeChildByTag(kConquerBadgeTag, true);
        if (CWidgetForm* daily = _Root<CWidgetForm>("form_tishi1"))
            daily->removeChildByTag(kDailyBadgeTag, true);
    }
    // The effects are children of their buttons and go with the window.
    m_pAutoTaskEffect = m_pTaoFaTaskEffect = m_pRiChangGoEffect = nullptr;
    m_window.Close();
    _Report(kReportWindow, 2);
}

std::string CTaskUI::_Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// Used with two kinds of report: window reports carry phase 1 once Init has finished and phase 2
// from the destructor, while tab taps and confirmations carry 0.
void CTaskUI::_Report(int operation, int phase)
{
    COperatorEvent report;
    report.nOperateId = operation;
    report.nValue = phase;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(report);
}

// The button becomes the parent of the effect and the caller gets a pointer it does not own, so
// the pointer must be dropped when the button goes.
COneAnimationShow* CTaskUI::_GuideEffect(CButton* button)
{
    if (!button)
        return nullptr;
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* level = globals ? globals->GetGlobalData(kGuideLevelConstant) : nullptr;
    CRole* hero = CRole::GetInstance();
    // The limit is exclusive: with a constant of 30, a hero of level 29 gets the effect and one of
    // level 30 does not. A missing constant or hero also means no effect.
    if (!level || !hero || hero->GetLevel() >= level->value)
        return nullptr;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kGuideEffectKey, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kGuideEffectKey + "/");
    if (!show)
        return nullptr;
    show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
    show->setVisible(true);
    const engine::Size& size = button->getContentSize();
    show->setPosition(size.width / 2, size.height / 2);
    // The effect is stretched to cover the button, each axis on its own: a button 120 wide with an
    // effect 60 wide gives a scale of 2. An object without a size keeps its scale, which avoids a
    // division by zero.
    const engine::Size object = show->GetObjectSize();
    if (object.width > 0 && object.height > 0) {
        show->setScaleX(size.width / object.width);
        show->setScaleY(size.height / object.height);
    }
    button->addChild(show, 2);
    return show;
}

// Picks the pictures by the hero's VIP state at the time of the call, so it has to run again after
// that state changes. Without a hero the ordinary look is used.
void CTaskUI::_SetGoLook(CButton* button)
{
    if (!button)
        return;
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsVip()) {
        button->SetImage("currency_btn_vipchuansong_d.png");
        button->SetTouchImage("currency_btn_vipchuansong_u.png");
    } else {
        button->SetImage("task_btn_xunlu_u.png");
        button->SetTouchImage("task_btn_xunlu_d.png");
    }
}

void CTaskUI::Init()
{
    PanelJournal("CTaskUI::Init");
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (!frames)
        return;
    // The sheets are loaded before the layout, so that pictures named by frame can be found when
    // the widgets are built and when _SetGoLook changes them. The destructor removes the same
    // three sheets and their textures.
    for (const char* sheet : kSheets)
        frames->addSpriteFramesWithFile(sheet);

    // The listeners are registered before the window loads and stay registered if loading fails,
    // so a handler has to cope with a null m_pTaskRootUI, as _Root does.
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CTaskUI::MainTaskChanged);
    m_listeners.Listen(bus, this, &CTaskUI::TaoFaTaskChanged);
    m_listeners.Listen(bus, this, &CTaskUI::TaoFaTaskFinish);
    m_listeners.Listen(bus, this, &CTaskUI::TaoRiChangskChanged);
    m_listeners.Listen(bus, this, &CTaskUI::RiChangTaskFinish);
    m_listeners.Listen(bus, this, &CTaskUI::OnTaskMess);
    m_listeners.Listen(bus, this, &CTaskUI::Oncombine_Ok);
    m_listeners.Listen(bus, this, &CTaskUI::TaoFaTaskCombine);
    m_listeners.Listen(bus, this, &CTaskUI::OnShow);

    if (!m_window.Load(kRootLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "m_pTaskRootUI创建失败...");
        return;
    }
    m_pTaskRootUI->setVisible(true);

    if (CButton* close = _Root<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnClose));
    // Ties a tab box to its caption and tap handler. The casts store CTaskUI methods as the
    // general callback type, so the listener passed along with them must be a CTaskUI.
    struct STab {
        const char* box;
        int caption;
        WidgetCallBack handler;
    };
    const STab tabs[] = {
        {kMainBox, 101410002, static_cast<WidgetCallBack>(&CTaskUI::OnMainTaskPage)},
        {kConquerBox, 101410003, static_cast<WidgetCallBack>(&CTaskUI::OnTaoFaPage)},
        {kDailyBox, 101410004, static_cast<WidgetCallBack>(&CTaskUI::OnRiChangPage)},
    };
    for (const STab& t : tabs) {
        // A box missing from the layout is skipped and the other tabs are still set up.
        CCheckbox* box = _Root<CCheckbox>(t.box);
        if (!box)
            continue;
        box->SetText(_Word(t.caption));
        box->SetColor(kCaption);
        box->SetEventListener(this, t.handler);
    }

    m_pMainTaskInfoUI = CWidgetForm::Node(kMainDetailLayout);
    MainTaskInit();
    TaoFaTaskInit();
    ChangeTaoFaButton();
    DailyTaskInit();
    ChangeDailyButton();

    if (CScrollWidget* list = _Root<CScrollWidget>("flip_area1"))
        list->SetContainerMark(_Root<CStaticImage>("currency_icon_up1"), _Root<CStaticImage>("currency_icon_d1"));
    // Reported last, so whoever reacts to the opening finds the tabs wired and the pages built.
    // The early returns above skip it.
    _Report(kReportWindow, 1);
}

// A page outside 0 to 2 changes nothing. A valid one is recorded before the widgets are looked up,
// so GetPage answers with it even if the tab or its box is missing: SelectPage(2) stores 2 and
// then looks for the daily box.
void CTaskUI::SelectPage(int page)
{
    PanelJournal("CTaskUI::SelectPage");
    static const char* const boxes[] = {kMainBox, kConquerBox, kDailyBox};
    if (page < 0 || page > 2)
        return;
    m_nPage = page;
    CTab* tab = _Root<CTab>(kTab);
    if (!tab)
        return;
    if (CCheckbox* box = _Root<CCheckbox>(boxes[page]))
        tab->SetSelCheckBox(box);
}

// Only asks for the window to be closed; the object is not deleted here. The selection moves back
// to the first conquer task, since other code reads it from the book after the window is gone.
// With no conquer task it stays as it was.
void CTaskUI::OnClose(CWidget*)
{
    CRoleTask* book = CRoleTask::GetInstance();
    if (book && !book->GetConquerTask().empty())
        book->SetSelectTaFaID(book->GetConquerTask().front()->instanceId);
    SendMsg(MsgId::kTaskWindowClose, nullptr, 0);
}

// The three tab handlers record the page as well, so m_nPage follows taps and not just calls to
// SelectPage.
void CTaskUI::OnMainTaskPage(CWidget*)
{
    m_nPage = 0;
    _Report(kReportMainTab, 0);
    UITotalByFlurry("queststory");
}

void CTaskUI::OnTaoFaPage(CWidget*)
{
    m_nPage = 1;
    _Report(kReportConquerTab, 0);
    UITotalByFlurry("questtobal");
}

void CTaskUI::OnRiChangPage(CWidget*)
{
    m_nPage = 2;
    _Report(kReportDailyTab, 0);
    UITotalByFlurry("questday");
}

// Reveals a tab whose function has just opened while the window exists; other function ids are
// ignored.
void CTaskUI::OnShow(COpenFunEvent& event)
{
    if (event.nFunId == kConquerFunction) {
        CCheckbox* daily = _Root<CCheckbox>(kDailyBox);
        CCheckbox* conquer = _Root<CCheckbox>(kConquerBox);
        // Both boxes are needed before anything changes, because showing the conquer box goes
        // together with moving the daily one; doing half of it would leave the tabs misplaced.
        if (!daily || !conquer)
            return;
        conquer->SetIsEnable(true);
        conquer->setVisible(true);
        daily->setPositionY(PixelToPhysical(379));
    } else if (event.nFunId == kDailyFunction) {
        CCheckbox* daily = _Root<CCheckbox>(kDailyBox);
        if (!daily)
            return;
        daily->SetIsEnable(true);
        daily->setVisible(true);
        // The daily page is built again before it is selected, so the player lands on fresh
        // content. Opening the conquer function, by contrast, leaves the current page alone.
        DailyTaskInit();
        SelectPage(2);
    }
}

void CTaskUI::ClearMainTaskList() { m_vecMainTaskList.clear(); }

} // namespace Dax
