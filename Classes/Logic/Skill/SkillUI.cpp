// The skill book's frame: the window and its label row, the sword-method and
// dragon-origin skill lists, the listeners that keep them current, the messages the
// hub routes here, closing and the per-frame update.
#include "Logic/Skill/SkillUI.h"

#include <cstdint>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Skill/SkillButtonUI.h"
#include "Logic/Skill/StartBreakRealm.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

// What differs between the two skill list pages, so that _InitListPage can build both. Apart from
// the layout path, the strings are names of children looked up in that layout; category selects
// which of the hero's skills the page lists.
struct CSkillUI::SListPage {
    const char* layout;
    const char* intro;
    const char* zhenQi;
    const char* money;
    const char* area;
    const char* markUp;
    const char* markDown;
    int category;
};

namespace {

const char* const kLog = "CSkillUI.log";
const char* const kLayout = "ui/skill.ui";
// The empty container form that both list pages fill with their entries.
const char* const kListLayout = "ui/itemsbar.ui";

// These names do double duty: Init finds the labels by them, and _ClickLable tells by them which
// page was chosen.
const char* const kMoZiLabel = "skill_btn_jineng_u1";
const char* const kXinFaLabel = "skill_btn_jineng_u2";
const char* const kLYSkillLabel = "skill_btn_jineng_u3";
const char* const kRealmLabel = "skill_btn_jingjie_u1";
const char* const kMoZiArea = "mozi_flip_area";
const char* const kLYSkillArea = "xinfaskill_flip_area";

// Declared ahead because the page initialisers call them before their definitions further down.
const CSkillUI::SListPage* MoZiPage();
const CSkillUI::SListPage* LYSkillPage();


// Functions of the unlock gate.
const int kXinFaFunction = 502;
// Used by Init to show or hide the label and by _OpenFunCallBack to reveal it later. These ids are
// separate from the operation numbers in _ClickLable, where 504 belongs to the other label.
const int kRealmFunction = 504;

// The hero's attributes that the texts follow.
const int kAttrLevel = 1;
const int kAttrZhenQi = 3;

// Compared with the skill record's cCategory; a skill of any other category appears on neither
// list page.
const int kSwordCategory = 1;
const int kDragonCategory = 2;

// Language ids of the help texts; _SetHelp stores one of them as the help button's tag.
const int kHelpXinFa = 103220053;
const int kHelpRealm = 103220058;

// An activation whose answer has not come for longer than this is forgotten.
const int64_t kHeartActingSeconds = 3;

// Paths without an extension, as UnloadSheet appends .plist and .pvr itself.
const char* const kStarMapSheets[] = {"ui/skill_qiuniu", "ui/skill_yazi", "ui/skill_chaofeng",
                                      "ui/skill_pulao",  "ui/skill_suanni", "ui/skill_baxia",
                                      "ui/skill_bian",   "ui/skill_fuxi",  "ui/skill_chiwen"};

void ClearAutoBuy()
{
    if (CSystemSetting* setting = CSystemSetting::GetInstance())
        setting->ClearAutoBuy();
}

// Drops both halves of a sheet, the named frames and the texture they are cut from; removing only
// the frames would leave the texture in the cache.
void UnloadSheet(const std::string& name)
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(name + ".plist");
    engine::TextureCache::getInstance()->removeTextureForKey(name + ".pvr");
}

// Without a guide object every function counts as closed, so the labels that depend on it stay
// hidden.
bool FunctionOpen(int id)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

// Accepts a null text on purpose: the listeners write to the texts of all pages, and those of a
// page not yet laid out are null.
void ShowNumber(CStaticText* text, long long value)
{
    if (text)
        text->SetText(std::to_string(value));
}

// Gives null for a null form, for a missing child and for a child of another widget type, so one
// null test by the caller covers all three.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void Post(unsigned int id)
{
    ::SendMsg(id, nullptr, 0);
}

} // namespace

CSkillUI::CSkillUI()
{
    PanelJournal("CSkillUI::CSkillUI");
}

// Listeners and window go first through Destroy, then the two list pages with the references they
// hold, then the entries and the single retained widgets.
CSkillUI::~CSkillUI()
{
    for (const char* sheet : kStarMapSheets)
        UnloadSheet(sheet);
    Destroy();
    DestroyMoZiForm();
    DestroyXinFaSkill();
    // The book owns the entries, including those that no page shows; a page holds only their
    // forms, so destroying the pages does not free them.
    for (CSkillButtonUI* entry : m_SkillBtnList)
        delete entry;
    m_SkillBtnList.clear();
    if (m_pLYActivateEffect) {
        m_pLYActivateEffect->removeFromParentAndCleanup(true);
        m_pLYActivateEffect->release();
        m_pLYActivateEffect = nullptr;
    }
    // Iterates by reference so that setting null reaches the member itself and not a copy.
    for (CStaticText*& text : m_pLYAttrTxt) {
        if (text)
            text->release();
        text = nullptr;
    }
    // The list holds the addresses of the two members, which lets one loop both release the images
    // and clear the pointers.
    for (CStaticImage** image : {&m_pLeftImage, &m_pRightImage}) {
        if (*image)
            (*image)->release();
        *image = nullptr;
    }
    _DeleteBreakRealm();
    UnloadSheet("ui/wushustate");
    // Counterpart of the event with value 1 that Init raises once the window is up.
    RaiseOperatorEvent(1002, 2);
    ClearAutoBuy();
}

// Loads the window, subscribes, binds the widgets, places the window and only then fills in texts
// and builds the first page. The other pages wait for their labels to be clicked. Returns false
// when a window exists already.
bool CSkillUI::Init()
{
    PanelJournal("CSkillUI::Init");
    if (m_SkMainForm || m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s cannot be loaded", kLayout);
        return false;
    }

    // A missing hero, bag or dispatcher only costs its own listeners; the book still opens.
    if (CRole* hero = CRole::GetInstance()) {
        m_listeners.Listen(hero, this, &CSkillUI::_SkillLevelUpListen);
        m_listeners.Listen(hero, this, &CSkillUI::_SkillAddListen);
        m_listeners.Listen(hero, this, &CSkillUI::_UpdateLongYuanPanel);
        m_listeners.Listen(hero, this, &CSkillUI::_UpdateZhenQi);
        m_listeners.Listen(hero, this, &CSkillUI::OnSkillInfoChange);
    }
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CSkillUI::_UpdateMoney);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        m_listeners.Listen(bus, this, &CSkillUI::UpdateBreakRealmPanel);
        m_listeners.Listen(bus, this, &CSkillUI::UpdateStrongRealmPanel);
        m_listeners.Listen(bus, this, &CSkillUI::_OpenFunCallBack);
    }

    CButton* close = nullptr;
    CStaticText* title = nullptr;
    CStaticText* moZiLabel = nullptr;
    // Locals are looked up, members bound: a bound slot is cleared when the window goes.
    close = m_window.Find<CButton>("currency_btn_close_u1");
    m_window.Bind("currency_btn_bangzhu_d2", m_pHelpBtn);
    title = m_window.Find<CStaticText>("static_txt");
    moZiLabel = m_window.Find<CStaticText>(kMoZiLabel);
    m_window.Bind("loading", m_pLoadingTxt);
    m_window.Bind(kXinFaLabel, m_pXinFaLabel);
    m_window.Bind(kLYSkillLabel, m_pLYSkillLabel);
    m_window.Bind(kRealmLabel, m_pRealmCheck);
    m_window.Bind("lable", m_pLabelTab);
    m_window.Bind("mozi_form", m_pMoZiParent);
    m_window.Bind("xinfa_form", m_pXinFaParent);
    m_window.Bind("xinfaskill_form", m_pLYSkillParent);
    m_window.Bind("wuxuejingjie", m_pRealmForm);
    if (!close || !title || !moZiLabel) {
        Sarnik::CLog::Log(kLog, "%s lacks its close button, title or first label", kLayout);
        m_window.Close();
        return false;
    }
    if (!m_window.Place())
        return false;

    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::_CloseUI));
    m_pHelpBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::_ShowHelp));
    // The book opens on the sword-method page, which has no help text; _SetHelp shows the button
    // for the pages that do.
    m_pHelpBtn->setVisible(false);
    title->SetText(UIText(101110031));
    moZiLabel->SetText(UIText(101120017));
    m_pLoadingTxt->SetText(UIText(103220077));
    m_pXinFaLabel->SetText(UIText(101120018));
    m_pLYSkillLabel->SetText(UIText(101120019));
    m_pRealmCheck->SetText(UIText(101120040));
    m_pLabelTab->SetEventListener(this, &CSkillUI::_ClickLable);

    // The labels start out according to what is unlocked now. Later unlocks reach them through
    // _OpenFunCallBack, and the dragon-origin label through _SkillAddListen.
    m_pRealmCheck->setVisible(FunctionOpen(kRealmFunction));
    m_pXinFaLabel->setVisible(FunctionOpen(kXinFaFunction));
    m_pLYSkillLabel->setVisible(IsMasteryOfLYWuXue());

    RaiseOperatorEvent(1002, 1);
    LoadMoZiForm();

    // Clears a leftover activation mark when the book opens. Started at second 100, it is kept at
    // 103, as 3 is not more than the limit, and forgotten at 104. A start of 0 or one in the
    // future counts as stale too, since no sensible age can be worked out from it.
    if (CGlobalInstanceMsg* global = CGlobalInstanceMsg::GetInstance()) {
        if (global->GetIsHeartActing()) {
            const int64_t now = os::WallMillis() / 1000;
            const unsigned long long started = global->GetActServerTime();
            const bool stale = started == 0 || static_cast<int64_t>(started) > now ||
                               now - static_cast<int64_t>(started) > kHeartActingSeconds;
            if (stale) {
                global->SetIsHeartActing(false);
                global->SetActServerTime(0);
            }
        }
    }
    return true;
}

// The listeners are cleared before the early return, so that no event reaches the book even if the
// window has already gone. The pointers set to null below belong to widgets of that window and
// must not outlive it. The list pages have their own references and their own Destroy methods.
void CSkillUI::Destroy()
{
    m_listeners.Clear();
    if (!m_SkMainForm && !m_window.GetWindow())
        return;
    m_window.Close();
    m_SkMainForm = nullptr;
    m_pXinFaLabel = nullptr;
    m_pLYSkillLabel = nullptr;
    m_pRealmCheck = nullptr;
    m_pLabelTab = nullptr;
    m_pLoadingTxt = nullptr;
    m_pHelpBtn = nullptr;
    m_pMoZiParent = m_pXinFaParent = m_pLYSkillParent = m_pRealmForm = nullptr;
}

// ---- labels and pages ----

void CSkillUI::_ClickLable(CWidget* label)
{
    const std::string name = label ? label->GetName() : std::string();
    if (name == kMoZiLabel || name == kXinFaLabel || name == kLYSkillLabel) {
        // Operation numbers raised per label: 503 for the sword methods, 504 for the second label,
        // 505 for the dragon-origin skills. The realm label raises none here.
        int operation = 503;
        if (name == kMoZiLabel) {
            LoadMoZiForm();
        } else if (name == kXinFaLabel) {
            LoadXinFaForm();
            operation = 504;
        } else {
            LoadLYWXForm();
            operation = 505;
        }
        RaiseOperatorEvent(operation, 0);
        // The break-realm panel goes when one of these three pages is chosen; clicking the realm
        // label leaves it open.
        _DeleteBreakRealm();
        if (name == kXinFaLabel)
            _SetHelp(true, kHelpXinFa);
        else
            _SetHelp(false, 0);
    } else if (name == kRealmLabel) {
        LoadJinJieForm();
        _SetHelp(true, kHelpRealm);
    }
    // Runs for every click, whichever label it was.
    ClearAutoBuy();
}

// The text id travels as the button's tag, because _ShowHelp hands over nothing but the button.
// Hiding leaves the old tag in place, and the next showing overwrites it.
void CSkillUI::_SetHelp(bool shown, int textId)
{
    if (!m_pHelpBtn)
        return;
    m_pHelpBtn->setVisible(shown);
    if (shown)
        m_pHelpBtn->setTag(textId);
}

void CSkillUI::_ShowHelp(CWidget* button)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowHelpTips(button);
}

// Builds the page on the first call and returns at once on later ones, so clicking the label again
// keeps the list and its scroll position.
void CSkillUI::LoadMoZiForm()
{
    if (m_pMoZiForm || !m_pMoZiParent)
        return;
    // A failed build may leave a form that is retained but incomplete. Destroying it releases that
    // reference and sets the pointer back to null, so the next click on the label tries again.
    if (!InitMoZiForm()) {
        DestroyMoZiForm();
        return;
    }
    m_pMoZiParent->addChild(m_pMoZiForm);
}

bool CSkillUI::InitMoZiForm()
{
    return _InitListPage(*MoZiPage(), m_pMoZiForm, m_pMoZiZhenQiTxt, m_pMoZiMoneyTxt, m_pMoZiList);
}

void CSkillUI::DestroyMoZiForm()
{
    _DestroyListPage(m_pMoZiForm, m_pMoZiZhenQiTxt, m_pMoZiMoneyTxt, m_pMoZiList);
}

// Same pattern as LoadMoZiForm: built once, and torn down after a failure so that it can be
// retried.
void CSkillUI::LoadLYWXForm()
{
    if (m_pLYSkillForm || !m_pLYSkillParent)
        return;
    if (!InitXinFaSkill()) {
        DestroyXinFaSkill();
        return;
    }
    m_pLYSkillParent->addChild(m_pLYSkillForm);
}

bool CSkillUI::InitXinFaSkill()
{
    return _InitListPage(*LYSkillPage(), m_pLYSkillForm, m_pLYSkillZhenQiTxt, m_pLYSkillMoneyTxt, m_pLYSkillList);
}

void CSkillUI::DestroyXinFaSkill()
{
    _DestroyListPage(m_pLYSkillForm, m_pLYSkillZhenQiTxt, m_pLYSkillMoneyTxt, m_pLYSkillList);
}

// The realm form is part of ui/skill.ui, so there is no pointer to test; having no children is
// what marks it as not yet filled.
void CSkillUI::LoadJinJieForm()
{
    if (m_pRealmForm && m_pRealmForm->getChildren().empty())
        InitRealmForm();
}

namespace {

// Made on the first call and shared afterwards. The area name is the constant that _SkillAddListen
// also uses to find the scroll area.
const CSkillUI::SListPage* MoZiPage()
{
    static const CSkillUI::SListPage page = {"ui/mozi_form.ui",   "moziskillintro_txt", "zhenqi_txt1",
                                             "money_txt1",        kMoZiArea,            "currency_icon_up1",
                                             "currency_icon_d1",  kSwordCategory};
    return &page;
}

const CSkillUI::SListPage* LYSkillPage()
{
    static const CSkillUI::SListPage page = {"ui/xinfaskill_form.ui", "longyuanskillintro_txt", "zhenqi_txt3",
                                             "money_txt3",            kLYSkillArea,             "currency_icon_up1",
                                             "currency_icon_d2",      kDragonCategory};
    return &page;
}

// The list shows its first entry at the top; the step snaps by the mean entry height.
void ScrollToTop(CScrollWidget* area, CWidgetForm* list, size_t entries)
{
    // The offset lines up the top edges, with y counted upwards. For an area 300 high, a list of
    // 480 gets -180 and a short list of 120 gets +180. With eight entries in the 480, the step is
    // 60.
    const float listHeight = list->getContentSize().height;
    area->SetContainerOffset(engine::Vec2(0.f, area->getContentSize().height - listHeight), false);
    // No entries, no step: a zero step would snap to nothing.
    if (entries > 0)
        area->SetMinDistance(engine::Size(0.f, listHeight / static_cast<float>(entries)));
    area->SetStandEdge(1);
}

// Counts the same kind of child that _UpdatePostion stacks; children of other types are ignored by
// both.
size_t CountForms(CWidgetForm* list)
{
    size_t n = 0;
    for (engine::Node* child : list->getChildren())
        n += dynamic_cast<CWidgetForm*>(child) ? 1 : 0;
    return n;
}

} // namespace

// Builds one list page into the members passed by reference. Every failing return comes before the
// entry loop, so a page that fails leaves no entries in m_SkillBtnList, only a form for the caller
// to destroy.
bool CSkillUI::_InitListPage(const SListPage& page, CWidgetForm*& form, CStaticText*& zhenQi, CStaticText*& money,
                             CWidgetForm*& list)
{
    if (form)
        return true;
    form = CWidgetForm::Node(page.layout);
    if (!form) {
        Sarnik::CLog::Log(kLog, "%s cannot be loaded", page.layout);
        return false;
    }
    // The member's own reference, given back in _DestroyListPage; being added to the parent later
    // does not replace it.
    form->retain();
    CStaticText* intro = ChildOf<CStaticText>(form, page.intro);
    zhenQi = ChildOf<CStaticText>(form, page.zhenQi);
    money = ChildOf<CStaticText>(form, page.money);
    CScrollWidget* area = ChildOf<CScrollWidget>(form, page.area);
    if (!intro || !zhenQi || !money || !area) {
        Sarnik::CLog::Log(kLog, "%s lacks its introduction, true qi, money or scroll area", page.layout);
        return false;
    }
    intro->SetText(UIText(101110001));
    money->SetColor(220, 220, 220);
    zhenQi->SetColor(220, 220, 220);
    CBackPackage* bag = CBackPackage::GetInstance();
    ShowNumber(money, bag ? bag->GetMoney() : 0);
    CRole* hero = CRole::GetInstance();
    // The cast reads the stored int as unsigned: a value of -2 is shown as 4294967294.
    ShowNumber(zhenQi, hero ? static_cast<unsigned int>(hero->GetZhenQi()) : 0u);

    list = CWidgetForm::Node(kListLayout);
    if (!list) {
        Sarnik::CLog::Log(kLog, "%s cannot be loaded", kListLayout);
        return false;
    }
    area->SetContainerMark(ChildOf<CStaticImage>(form, page.markUp), ChildOf<CStaticImage>(form, page.markDown));
    area->SetContainer(list);
    area->SetDirection(1);
    area->SetContainerSize(area->getContentSize());

    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    size_t entries = 0;
    if (hero && table) {
        for (const SSkillInfo& skill : hero->GetSkillList()) {
            // Skills without a record or of another category are passed over, so the same hero
            // list feeds both pages.
            const SkillData_add* record = table->GetSkillData(skill.nSkillId);
            if (!record || record->cCategory != page.category)
                continue;
            // The key joins id and level: skill 12 at level 3 is "12_3".
            const std::string key = std::to_string(skill.nSkillId) + "_" + std::to_string(skill.nLevel);
            CSkillButtonUI* entry = CSkillButtonUI::Create(key, true);
            if (!entry)
                continue;
            m_SkillBtnList.push_back(entry);
            list->addChild(entry->GetShowForm());
            // Counts only entries that were really created, because ScrollToTop divides the list
            // height by this number.
            ++entries;
        }
    }
    _UpdatePostion(list);
    ScrollToTop(area, list, entries);
    return true;
}

// Only the form is released. The two texts and the list were never retained separately, so their
// pointers are merely cleared.
void CSkillUI::_DestroyListPage(CWidgetForm*& form, CStaticText*& zhenQi, CStaticText*& money, CWidgetForm*& list)
{
    if (form) {
        form->removeFromParentAndCleanup(true);
        form->release();
    }
    form = nullptr;
    zhenQi = nullptr;
    money = nullptr;
    list = nullptr;
}

// Stacks the entry forms from the bottom up and makes the form as high as their sum. Walking the
// children backwards puts the first one on top: three entries of 60 land at 120, 60 and 0, in a
// form 180 high.
void CSkillUI::_UpdatePostion(CWidgetForm* form)
{
    if (!form)
        return;
    const float width = form->getContentSize().width;
    float height = 0.f;
    const std::vector<engine::Node*>& children = form->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        CWidgetForm* child = dynamic_cast<CWidgetForm*>(*it);
        if (!child)
            continue;
        const engine::Size& size = child->getContentSize();
        child->setPosition(engine::Vec2((width - size.width) / 2.f, height));
        height += size.height;
    }
    form->setContentSize(engine::Size(width, height));
    // The scroll area must learn the new height as well; a form that does not sit directly in one
    // is just resized.
    if (CScrollWidget* area = dynamic_cast<CScrollWidget*>(form->getParent()))
        area->SetContainerSize(form->getContentSize());
}

// ---- listeners ----

void CSkillUI::_SkillLevelUpListen(CLevUpSkill& event)
{
    // Every entry of the skill: a page built later may hold one of its own.
    for (CSkillButtonUI* entry : m_SkillBtnList)
        if (entry && entry->GetSkillId() == event.nSkillId)
            entry->SetLevel(event.nSkillId, event.nLevel);
}

void CSkillUI::OnSkillInfoChange(CSkillInfoChangeEvent& event)
{
    for (CSkillButtonUI* entry : m_SkillBtnList)
        if (entry && entry->GetSkillId() == event.nSkillId)
            entry->SetLevel(event.nSkillId, event.nLevel);
}

// A new skill enters the book at level 1. It goes to the page of its category if that page is
// built; otherwise the page picks it up when it is laid out.
void CSkillUI::_SkillAddListen(CAddSkill& event)
{
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    const SkillData_add* record = table ? table->GetSkillData(event.nSkillId) : nullptr;
    if (!record)
        return;
    const std::string key = std::to_string(event.nSkillId) + "_1";
    const bool dragon = record->cCategory == kDragonCategory;
    CWidgetForm* list = nullptr;
    const char* areaName = nullptr;
    if (record->cCategory == kSwordCategory) {
        list = m_pMoZiList;
        areaName = kMoZiArea;
    } else if (dragon) {
        list = m_pLYSkillList;
        areaName = kLYSkillArea;
    } else {
        // No page lists the category: the book holds the entry, shown nowhere.
        if (CSkillButtonUI* entry = CSkillButtonUI::Create(key, true))
            m_SkillBtnList.push_back(entry);
        return;
    }
    // A page that has not been laid out takes the skill from the hero's list when it is.
    if (!list) {
        // The first dragon-origin skill may arrive while the label is still hidden, so the label
        // is revealed even though there is no list to extend.
        if (dragon && m_pLYSkillLabel)
            m_pLYSkillLabel->setVisible(true);
        return;
    }
    CSkillButtonUI* entry = CSkillButtonUI::Create(key, true);
    if (!entry)
        return;
    m_SkillBtnList.push_back(entry);
    if (dragon && m_pLYSkillLabel)
        m_pLYSkillLabel->setVisible(true);
    // Must be counted before the new form is added, or an empty list could not be told from a
    // filled one.
    const size_t before = CountForms(list);
    CWidgetForm* shown = entry->GetShowForm();
    list->addChild(shown);
    _UpdatePostion(list);
    // _UpdatePostion has just raised the older entries by the new one's height. Moving the list
    // down by as much cancels that out: with an entry of 60, each older one goes up 60 and comes
    // down 60.
    if (before > 0) {
        // The new entry stands at the bottom; the ones in view keep their place.
        list->setPosition(list->getPosition() - engine::Vec2(0.f, shown->getContentSize().height));
        return;
    }
    CScrollWidget* area = ChildOf<CScrollWidget>(m_SkMainForm, areaName);
    if (!area)
        return;
    area->SetContainerSize(list->getContentSize());
    // Only reached when the list was empty, so it holds one entry and the scroll step is that
    // entry's height.
    ScrollToTop(area, list, 1);
}

// Only kind 0 is shown in these texts. The requirement text is refreshed too, for the star after
// the current one.
void CSkillUI::_UpdateMoney(CCMoneyUpdate& event)
{
    if (event.nKind != 0)
        return;
    ShowNumber(m_pMoZiMoneyTxt, event.nValue);
    ShowNumber(m_pLYMoneyTxt, event.nValue);
    ShowNumber(m_pLYSkillMoneyTxt, event.nValue);
    _UpdateNeedText(static_cast<unsigned char>(m_nCurStarMap), static_cast<unsigned char>(m_nCurStarNum + 1));
}

// A change of true qi rewrites the four number texts and the requirement text; a change of level
// affects only the requirement text. Other attributes are ignored.
void CSkillUI::_UpdateZhenQi(CRoleAttrChanged& event)
{
    if (event.nAttr == kAttrZhenQi) {
        CRole* hero = CRole::GetInstance();
        // True qi is the server's unsigned 32-bit figure.
        const long long zhenQi = hero ? static_cast<unsigned int>(hero->GetZhenQi()) : 0u;
        for (CStaticText* text : {m_pMoZiZhenQiTxt, m_pLYZhenQiTxt, m_pLYSkillZhenQiTxt, m_pZhenQiTxt})
            ShowNumber(text, zhenQi);
    } else if (event.nAttr != kAttrLevel) {
        return;
    }
    _UpdateNeedText(static_cast<unsigned char>(m_nCurStarMap), static_cast<unsigned char>(m_nCurStarNum + 1));
}

// The arrival of this event ends the waiting state: the page becomes visible and the loading text
// disappears before the contents are refreshed.
void CSkillUI::_UpdateLongYuanPanel(CUpdateLongYuanPanel& event)
{
    if (m_pLYXinFaMainForm && m_pLoadingTxt) {
        m_pLYXinFaMainForm->setVisible(true);
        m_pLoadingTxt->setVisible(false);
    }
    _RefreshLongYuanPage(event);
}

// Besides revealing the label of the unlocked function, this selects it. Ids other than the two
// known here leave the book unchanged.
void CSkillUI::_OpenFunCallBack(COpenFunEvent& event)
{
    CCheckbox* label = nullptr;
    if (event.nFunId == kXinFaFunction)
        label = m_pXinFaLabel;
    else if (event.nFunId == kRealmFunction)
        label = m_pRealmCheck;
    if (!label || !m_pLabelTab)
        return;
    label->setVisible(true);
    m_pLabelTab->SetSelCheckBox(label);
}

// ---- messages ----

int CSkillUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CSkillUI::MessageProc");
    // Returns 1 for an id that belongs to the book, even if the message was dropped as malformed
    // or had nothing to act on, and 0 for any other id.
    switch (id) {
    case MsgId::kSelectSkillTab: {
        if (!m_SkMainForm || !m_pLabelTab)
            return 1;
        CDataParse in(payload, length);
        const short page = in.ReadINT16();
        // The read is checked before the page number is used, so a payload that is too short
        // selects nothing.
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "209 without its page (%u bytes) dropped", length);
            return 1;
        }
        if (page == 2) {
            m_pXinFaLabel = dynamic_cast<CCheckbox*>(m_pLabelTab->GetChild(kXinFaLabel));
            if (m_pXinFaLabel)
                m_pLabelTab->SetSelCheckBox(m_pXinFaLabel);
            _SetHelp(true, kHelpXinFa);
        } else if (page == 3) {
            if (m_pLYSkillLabel)
                m_pLabelTab->SetSelCheckBox(m_pLYSkillLabel);
            _SetHelp(false, 0);
        } else if (page == 4) {
            if (m_pRealmCheck)
                m_pLabelTab->SetSelCheckBox(m_pRealmCheck);
            _SetHelp(true, kHelpRealm);
        }
        return 1;
    }
    case MsgId::kBreakRealmOpen:
        // One panel at a time: a second open message is ignored while the first panel exists,
        // which keeps its pointer from being overwritten.
        if (m_pBreakRealmUI)
            return 1;
        // The payload must hold at least two floats, 8 bytes; anything shorter is logged and
        // dropped before the panel is created.
        if (length < 2 * sizeof(float) || !payload) {
            Sarnik::CLog::Log(kLog, "210 without its point (%u bytes) dropped", length);
            return 1;
        }
        m_pBreakRealmUI = CStartBreakRealm::CreateUI(payload, length);
        return 1;
    case MsgId::kBreakRealmClose:
        _DeleteBreakRealm();
        return 1;
    case MsgId::kStarMapTip:
        _OpenStarMapTipsUI(payload, length);
        return 1;
    default:
        return 0;
    }
}

// The member is cleared before the delete, so anything that runs during the panel's destruction
// already sees no panel. Calling this without a panel does nothing.
void CSkillUI::_DeleteBreakRealm()
{
    CStartBreakRealm* panel = m_pBreakRealmUI;
    m_pBreakRealmUI = nullptr;
    delete panel;
}

// Closes by posting messages and does not destroy the book itself. The reminder takes precedence
// only while the realm label is selected and the hero's bless value is not zero.
void CSkillUI::_CloseUI(CWidget*)
{
    CRole* hero = CRole::GetInstance();
    const bool bless = hero && hero->GetRealmInfo().nBless != 0;
    if (bless && m_pLabelTab && m_pLabelTab->GetSelectedButton() == kRealmLabel) {
        // The bless reminder opens instead; the book stays.
        CDataBuff source;
        source.PushInt(1);
        ::SendMsg(MsgId::kRealmBlessTipOpen, source.GetData(), static_cast<unsigned int>(source.GetLength()));
        return;
    }
    Post(MsgId::kCloseSkillPanel);
    Post(MsgId::kZhenQiPathClose);
}

// The request consists of the message id alone.
void CSkillUI::_ReqLongYuanOpen()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kLongYuanQuery));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// ---- per frame ----

void CSkillUI::Update(float dt)
{
    PanelJournal("CSkillUI::Update");
    // A false result ends the frame here, so neither the break-realm panel nor the bars are
    // advanced.
    if (!_UpdateXinFaFrame(dt))
        return;
    if (m_pBreakRealmUI)
        m_pBreakRealmUI->Update(dt);
    for (int i = 0; i < kRealmCount; ++i) {
        CProgressUI* bar = m_realmAttr[i].m_pProgress;
        // A gap of practically zero marks a bar with nothing to animate.
        if (static_cast<double>(m_barGap[i]) <= 1e-7 || !bar)
            continue;
        const float percent = bar->GetPercentage();
        // The gap is a speed in percent per second: with a gap of 30 and a frame of 0.1 seconds, a
        // bar at 80 drops to 77. Bars at or below their target are left alone.
        if (percent > m_barTarget[i])
            bar->SetPercentage(percent - m_barGap[i] * dt);
    }
}

} // namespace Dax
