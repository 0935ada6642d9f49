/*
 * Shows the head panel of the clicked entity and keeps it in step with that entity. A click stores
 * the target id, builds the form if needed, fills it, and registers for the map events that can
 * end or change the view. Those events are matched against the stored target, which is looked up
 * by id each time and not held as a pointer. Closing takes two steps: a handler sends a message,
 * and DestroyHeadUIShow later drops target, form and registrations. The widget pointers are
 * borrowed from the form and are cleared together with it.
 */
#include "Logic/OthersHead/OthersHeadUILogic.h"

#include <cstdio>

#include "Eneity/CPlayer.h"
#include "Eneity/Deffender.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Logic/OthersHead/OthersHeadMenu.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const COthersHeadUILogic::kLayout = "ui/main_npchead.ui";

namespace {

const char* const kEngineTag = "COthersHeadUILogic";
const char* const kMissing = "他人头像界面COthersHeadUILogic有指针异常!";
// Stands in when the target's own head image yields no sprite.
const char* const kDefaultHead = "head/monster/monsterhead_0.png.bt";
// High enough to draw the mark over the head sprite, which _SetUiData adds to the same form at
// order 0.
const int kOutMarkZ = 99;
const int kMenuEntry = 2;  // the interaction menu's entry for this portrait
const float kMenuDrop = 80.f;

// A ten-thousands figure: (n / 1000) / 10, written like "%g".
std::string TenThousands(int n)
{
    // The integer division comes first and cuts off what is below a thousand: 123456 gives 123 and
    // then "12.3". "%g" drops a useless decimal, so 250000 becomes "25" and not "25.0".
    char text[32];
    std::snprintf(text, sizeof(text), "%g", static_cast<double>(static_cast<float>(n / 1000) / 10.f));
    return text;
}

// Null when the manager is missing, the id is unknown or the entity is no defender. Callers look
// the target up for each use, so an entity that has left is noticed as a null and not through a
// stale pointer.
CDeffender* DefenderOf(unsigned long long id)
{
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    // By the class, not Isa: an NPC does not say it is a defender.
    return dynamic_cast<CDeffender*>(entity);
}

// Null for a missing child and also for a child of another class, so one null test on the result
// covers both layout errors.
template <class T>
T* ChildOf(CWidgetForm* form, const char* name)
{
    return dynamic_cast<T*>(form->GetChild(name));
}

}  // namespace

COthersHeadUILogic::COthersHeadUILogic()
{
    // This registration lasts as long as the object. _RemovePublicListeners leaves it in place, so
    // a click can open the portrait again after it was destroyed.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CEntityClicked::EventName, this, &COthersHeadUILogic::EntityClick);
}

COthersHeadUILogic::~COthersHeadUILogic()
{
    // The target's listener too: the hub may go while the portrait is open.
    m_listeners.Clear();
    _ReleaseForm();
}

bool COthersHeadUILogic::Init() { return _InitOthersHeadUI(); }

// The out-of-view mark and the type labels are not part of this test; _InitOthersHeadUI checks
// them separately while it builds the form.
bool COthersHeadUILogic::_CoreWidgetsPresent() const
{
    return m_pHpBar && m_pHpText && m_pMpBar && m_pMpText && m_pSpBar && m_pSpText && m_pLevelText &&
           m_pNameText && m_pHeadIcon && m_pCloseBtn;
}

// Can be called with no form loaded. The reference in m_pForm keeps the form alive through both
// removals, and it is dropped before the borrowed pointers are cleared.
void COthersHeadUILogic::_ReleaseForm()
{
    if (m_pForm) {
        if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
            windows->removeChild(m_pForm.get(), true);
        // Covers a form that still hangs under a parent after the window manager was asked to
        // remove it, or when there is no manager.
        if (m_pForm->getParent())
            m_pForm->removeFromParentAndCleanup(true);
    }
    m_pForm.reset();
    m_pHpBar = m_pMpBar = m_pSpBar = nullptr;
    m_pHpText = m_pMpText = m_pSpText = m_pLevelText = m_pNameText = nullptr;
    m_pHeadIcon = nullptr;
    m_pCloseBtn = nullptr;
    m_pHeadSprite = nullptr;
    for (CStaticText*& text : m_pTypeText)
        text = nullptr;
    m_pOutMark = nullptr;
}

bool COthersHeadUILogic::_InitOthersHeadUI()
{
    // A form that is already loaded is reused for the next target, so retargeting neither loads
    // the layout nor registers the button callbacks again.
    if (m_pForm) {
        if (_CoreWidgetsPresent())
            return true;
        engine::Log::print(kEngineTag, "%s", kMissing);
        _ReleaseForm();
        return false;
    }
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form)
        return false;
    // Held before the widgets are looked up, so that _ReleaseForm has something to drop on the
    // failure paths that call it.
    m_pForm.reset(form);
    m_pHpBar = ChildOf<CProgressUI>(form, "mainUI_jindutiao_xueliang1");
    m_pHpText = ChildOf<CStaticText>(form, "xueliang_txt");
    m_pMpBar = ChildOf<CProgressUI>(form, "mainUI_jindutiao_neili1");
    m_pMpText = ChildOf<CStaticText>(form, "neili_txt");
    m_pSpBar = ChildOf<CProgressUI>(form, "mainUI_jindutiao_tili1");
    m_pSpText = ChildOf<CStaticText>(form, "tili_txt");
    m_pHeadIcon = ChildOf<CIcon>(form, "icon");
    m_pLevelText = ChildOf<CStaticText>(form, "level_txt");
    m_pNameText = ChildOf<CStaticText>(form, "name_txt");
    m_pCloseBtn = ChildOf<CButton>(form, "close_btn");
    m_pOutMark = ChildOf<CStaticImage>(form, "mainUI_icon_yuanli1");
    static const char* const kTypeNames[3] = {"static_txt_leixing1", "static_txt_leixing2", "static_txt_leixing3"};
    for (int i = 0; i < 3; ++i)
        m_pTypeText[i] = ChildOf<CStaticText>(form, kTypeNames[i]);
    if (!_CoreWidgetsPresent() || !m_pOutMark) {
        engine::Log::print(kEngineTag, "%s", kMissing);
        _ReleaseForm();
        return false;
    }
    // A missing type label fails the build but keeps the window loaded, unregistered.
    if (!m_pTypeText[0] || !m_pTypeText[1] || !m_pTypeText[2])
        return false;
    form->reorderChild(m_pOutMark, kOutMarkZ);
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!windows) {
        _ReleaseForm();
        return false;
    }
    windows->addChild(form);
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&COthersHeadUILogic::_OnCloseCallBack));
    m_pHeadIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&COthersHeadUILogic::OnIconClick));
    // Stays hidden until _SetUiData has filled it, otherwise the layout's placeholder content
    // would show.
    form->setVisible(false);
    return true;
}

// The value alone picks the form for both numbers: 9999 of 250000 prints "9999/250000", while
// 10000 of 250000 prints "1W/25W".
std::string COthersHeadUILogic::CombineNumsToStr(int value, int maximum)
{
    if (value <= 9999)
        return IntToString(value) + "/" + IntToString(maximum);
    return TenThousands(value) + "W/" + TenThousands(maximum) + "W";
}

float COthersHeadUILogic::GaugePercent(int value, int maximum)
{
    // A maximum the server has not sent yet (0) must not fill the bar with a NaN.
    if (maximum <= 0)
        return 0.f;
    // The value is turned into a float before the multiplication, since value * 100 in int would
    // overflow from about 21.5 million on. 5000 of 20000 gives 25; a value above the maximum gives
    // more than 100, as nothing is clamped here.
    return static_cast<float>(value) * 100.f / static_cast<float>(maximum);
}

void COthersHeadUILogic::_ShowGauge(CProgressUI* bar, CStaticText* text, int value, int maximum)
{
    if (text)
        text->SetText(CombineNumsToStr(value, maximum));
    if (bar)
        bar->SetPercentage(GaugePercent(value, maximum));
}

// Null and entities that are no defenders are passed over. PlayerChange calls this again when a
// target comes back, because the object found then may not be the one that was registered before.
void COthersHeadUILogic::_ListenTarget(CEntity* entity)
{
    CDeffender* defender = dynamic_cast<CDeffender*>(entity);
    if (!defender)
        return;
    // Once per target, however often it comes back into view.
    defender->RemoveEventListener(CDeffenderAttrChanged::EventName, this);
    m_listeners.Listen(defender, CDeffenderAttrChanged::EventName, this, &COthersHeadUILogic::MonsEventCallBack);
}

// Has to run before m_llTargetId is overwritten, since the id is the only way back to the old
// target. It leaves the id itself unchanged.
void COthersHeadUILogic::_ForgetTarget()
{
    if (m_llTargetId == kNoTarget)
        return;
    if (CDeffender* target = DefenderOf(m_llTargetId))
        target->RemoveEventListener(CDeffenderAttrChanged::EventName, this);
}

void COthersHeadUILogic::_RemovePublicListeners()
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    bus->RemoveEventListener(CCMonsChange::EventName, this);
    bus->RemoveEventListener(CCEntityChange::EventName, this);
    bus->RemoveEventListener(CNpcLeaveMap::EventName, this);
    bus->RemoveEventListener(CPetLeaveMap::EventName, this);
}

void COthersHeadUILogic::_HideMenu() { OthersHeadMenu::Hide(kMenuEntry); }

void COthersHeadUILogic::EntityClick(Event& event)
{
    CEntityClicked* clicked = dynamic_cast<CEntityClicked*>(&event);
    if (event.name != CEntityClicked::EventName || !clicked)
        return;
    _HideMenu();
    const unsigned long long id = clicked->llEntityId;
    // A second click on the same target does no more than close the menu. DestroyHeadUIShow resets
    // the id to kNoTarget, so after a close the same entity passes this test again.
    if (id == m_llTargetId)
        return;
    _ForgetTarget();
    m_llTargetId = id;
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    if (entity && Init())
        _SetUiData(entity);
    // PlayerChange may have shown the mark for the previous target, and the form is shared between
    // targets.
    if (m_pOutMark)
        m_pOutMark->setVisible(false);
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    // Registered anew on each retarget: remove first so each name holds one entry.
    _RemovePublicListeners();
    m_listeners.Listen(bus, CCMonsChange::EventName, this, &COthersHeadUILogic::MonsLeave);
    m_listeners.Listen(bus, CCEntityChange::EventName, this, &COthersHeadUILogic::PlayerChange);
    m_listeners.Listen(bus, CNpcLeaveMap::EventName, this, &COthersHeadUILogic::NpcLeave);
    m_listeners.Listen(bus, CPetLeaveMap::EventName, this, &COthersHeadUILogic::OnEvtPetLeaveMap);
}

void COthersHeadUILogic::_SetUiData(CEntity*& entity)
{
    CDeffender* defender = dynamic_cast<CDeffender*>(entity);
    if (!defender || !m_pForm)
        return;
    m_pNameText->SetText(defender->GetName());
    m_pLevelText->SetText(IntToString(defender->GetLevel()));

    // The sprite of the previous target must go first, or the heads would pile up in the reused
    // form.
    if (m_pHeadSprite) {
        m_pForm->removeChild(m_pHeadSprite, true);
        m_pHeadSprite = nullptr;
    }
    engine::Sprite* head = engine::Sprite::create(defender->GetHeadImage());
    if (!head)
        head = engine::Sprite::create(kDefaultHead);
    if (head) {
        head->setAnchorPoint(engine::Vec2(0.f, 0.f));
        head->setScale(1.0f);
        // The sprite becomes a child of the form and not of the icon, so the icon's position is
        // used as a point in the form's space.
        head->setPosition(m_pHeadIcon->getPosition());
        m_pForm->addChild(head, 0);
        m_pHeadSprite = head;
    }

    _ShowGauge(m_pHpBar, m_pHpText, defender->GetHP(), defender->GetMaxpHP());
    _ShowGauge(m_pMpBar, m_pMpText, defender->GetMP(), defender->GetMaxMP());
    _ShowGauge(m_pSpBar, m_pSpText, defender->GetSP(), defender->GetMaxSP());

    m_pForm->setVisible(true);
    // Emptied for each target, or the labels of a monster would remain under the player selected
    // after it.
    for (CStaticText* text : m_pTypeText)
        if (text)
            text->SetText("");
    const int type = static_cast<int>(entity->ClassType());
    // The class type makes the static_cast valid. A monster with two texts fills the first two
    // labels and leaves the third blank; texts beyond the third are not shown.
    if (type == ECT_MONSTER) {
        const CMonster::StringList& texts = static_cast<CMonster*>(entity)->GetTurnToInfo();
        for (size_t i = 0; i < texts.size() && i < 3; ++i)
            if (m_pTypeText[i])
                m_pTypeText[i]->SetText(texts[i]);
    }
    _ListenTarget(entity);
    m_llTargetId = entity->GetEntityID();
    // Type and name are kept for OnIconClick, which can then open the menu for a player who has
    // walked out of view and can no longer be looked up.
    m_nTargetType = type;
    m_strTargetName = entity->GetName();
}

void COthersHeadUILogic::MonsEventCallBack(Event& event)
{
    CDeffenderAttrChanged* changed = dynamic_cast<CDeffenderAttrChanged*>(&event);
    if (!changed || !m_pForm || !DefenderOf(changed->llEntityId))
        return;
    // Kinds 1 to 3 carry a new value and maximum for the HP, MP and SP gauges, 4 carries the level
    // in nValue alone, and 5 closes the portrait. Other kinds are ignored.
    switch (changed->nKind) {
    case 1:
        _ShowGauge(m_pHpBar, m_pHpText, changed->nValue, changed->nMax);
        break;
    case 2:
        _ShowGauge(m_pMpBar, m_pMpText, changed->nValue, changed->nMax);
        break;
    case 3:
        _ShowGauge(m_pSpBar, m_pSpText, changed->nValue, changed->nMax);
        break;
    case 4:
        m_pLevelText->SetText(IntToString(changed->nValue));
        break;
    case 5:
        _SendLocalCloseMsg();
        break;
    default:
        break;
    }
}

void COthersHeadUILogic::MonsLeave(Event& event)
{
    CCMonsChange* change = dynamic_cast<CCMonsChange*>(&event);
    // Code 0 is the leaving case, as in PlayerChange, but here it closes the portrait where
    // PlayerChange keeps it and shows the mark.
    if (change && change->cCode == 0 && m_pForm && CRole::GetInstance() && change->llEntityId == m_llTargetId)
        _SendLocalCloseMsg();
}

void COthersHeadUILogic::PlayerChange(Event& event)
{
    CCEntityChange* change = dynamic_cast<CCEntityChange*>(&event);
    CRole* hero = CRole::GetInstance();
    if (!change || !hero || change->llEntityId != m_llTargetId || !m_pOutMark)
        return;
    if (change->cCode != 0) {
        CDeffender* back = DefenderOf(m_llTargetId);
        if (!back)
            return;
        m_pOutMark->setVisible(false);
        // The attribute listener has to be put on the returned object, or the gauges would stand
        // still from here on.
        _ListenTarget(back);
        hero->SetTargetID(m_llTargetId);
    } else {
        m_pOutMark->setVisible(true);
    }
}

void COthersHeadUILogic::NpcLeave(Event& event)
{
    CNpcLeaveMap* leave = dynamic_cast<CNpcLeaveMap*>(&event);
    CDeffender* target = DefenderOf(m_llTargetId);
    // The event names a template and not an entity, so the target is resolved first and its
    // template id compared.
    if (leave && target && target->GetTempleteId() == static_cast<unsigned int>(leave->nTempleteId))
        _SendLocalCloseMsg();
}

void COthersHeadUILogic::OnEvtPetLeaveMap(Event& event)
{
    CPetLeaveMap* leave = dynamic_cast<CPetLeaveMap*>(&event);
    if (leave && leave->llPetId == m_llTargetId)
        _SendLocalCloseMsg();
}

void COthersHeadUILogic::_OnCloseCallBack(CWidget* widget)
{
    (void)widget;
    if (!m_pForm)
        return;
    // The form is not released here, because this callback comes from one of its own buttons.
    _SendLocalCloseMsg();
    if (CRole* hero = CRole::GetInstance())
        hero->SetTargetID(0);
    _HideMenu();
}

void COthersHeadUILogic::OnIconClick(CWidget* widget)
{
    (void)widget;
    if (m_nTargetType != ECT_PLAYER || !m_pForm || !m_pHeadIcon)
        return;
    // The icon's position is relative to the form while the menu takes a screen point. The menu is
    // then placed 80 layout pixels lower, scaled to the device.
    const engine::Vec2 at = m_pForm->convertToWorldSpaceAR(m_pHeadIcon->getPosition());
    static const int kFunctions[] = {0, 5, 2, 6, 7, 1, 8, 9};  // View, Stall, Marry, Team, Guild, Trade, Talk, Friend
    OthersHeadMenu::Show(m_strTargetName, m_llTargetId, kMenuEntry, kFunctions,
                         sizeof(kFunctions) / sizeof(kFunctions[0]), at.x, at.y - PixelToPhysical(kMenuDrop));
}

void COthersHeadUILogic::_SendLocalCloseMsg() { SendMsg(MsgId::kOthersHeadClose, nullptr, 0); }

void COthersHeadUILogic::DestroyHeadUIShow()
{
    if (!m_pForm)
        return;
    // The order matters: _ForgetTarget needs the id that the next line resets.
    _ForgetTarget();
    m_llTargetId = kNoTarget;
    _ReleaseForm();
    _RemovePublicListeners();
}

}  // namespace Dax
