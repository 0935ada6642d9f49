/*
 * Drives one button of the battle grid: its picture, cool-down mask, selection mark and presses.
 * Init ties it to a slot and to the hero's events, which then call UpdateSkillGrid and _StartMask.
 * The mask is made once in the constructor and moved on and off the icon, while the icon,
 * background and warning frame belong to the current window and are replaced by Init. Before Init
 * there is no icon or window, so update returns at once and UpdateSkillGrid answers false.
 * m_nSkillId decides what taps, masks and selection act on, with 0 for an empty button.
 */
#include "Logic/Skill/SkillGridUI.h"

#include <cmath>

#include "Activity/RoleFightActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/ProgressFromTo.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Skill/SkillChangeUI.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CSkillGridUI.log";
const char* const kMaskFrame = "currency_grid_mask.png";
const char* const kWarningFrame = "currency_warning.png";
const char* const kSelectEffectKey = "ui/5";
const char* const kSelectEffectFolder = "animation/effect/ui/5/";
const unsigned char kMaskOpacity = 200;
// kMaskZ orders children of the icon; the other two order children of the window, where the
// warning frame at 996 lies over the selection effect at 100.
const int kMaskZ = 64;
const int kSelectEffectZ = 100;
const int kWarningZ = 996;
const float kSlideTime = 0.2f;
const float kSlideUp = 66.f;
// Below this a remaining cool-down shows no mask.
const float kLeastMask = 0.1f;
// The tutorial watches taps on the first button.
const int kFirstButtonOperation = 4;
// Couple skills: the direction code the jump request carries, and the notices.
const int kJumpDirection = 8;
const int kTextNotReady = 109410128;
const int kTextMateOffline = 109620066;
const int kTextMateInZone = 109620074;
const int kTextInFight = 111101000;
const int kTextMateAway = 109620075;

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Without a language table the event still goes out, with its text unset. The void result lets
// _CastCoupleSkill leave with a return of this call.
void Notice(int textId)
{
    CReportMessageEvent event;
    if (CLanguageWords* words = CLanguageWords::GetInstance())
        event.strText = words->GetLanguageData(textId);
    event.nType = 1;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

const SkillData_add* SkillRecord(int skillId)
{
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    return table ? table->GetSkillData(skillId) : nullptr;
}

}  // namespace

CSkillGridUI::CSkillGridUI()
{
    PanelJournal("CSkillGridUI::CSkillGridUI");
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kMaskFrame);
    if (sprite)
        sprite->setOpacity(kMaskOpacity);
    m_pMask = sprite ? engine::ProgressTimer::create(sprite) : nullptr;
    // A missing mask is not fatal: the button works without it, and later uses of m_pMask test it
    // first.
    if (!m_pMask) {
        Sarnik::CLog::Log(kLog, "no cool-down mask: frame %s missing", kMaskFrame);
        return;
    }
    m_pMask->setType(engine::ProgressTimer::kRadial);
    m_pMask->setReverseProgress(true);
    m_pMask->setPercentage(100.f);
    m_pMask->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The extra reference keeps the mask alive while it has no parent, which is the case whenever
    // no cool-down is shown. The destructor gives it back.
    m_pMask->retain();
}

CSkillGridUI::~CSkillGridUI()
{
    // Events stop first, since a late CSkillCD could otherwise put the mask back on the icon
    // during teardown.
    m_listeners.Clear();
    _RemoveSelectEffect();
    // The mask leaves the icon before the window goes, so it never points at a freed parent.
    if (m_pMask) {
        m_pMask->removeFromParentAndCleanup(true);
        m_pMask->release();
        m_pMask = nullptr;
    }
    m_pWarning = nullptr;
    m_pBackground = nullptr;
    m_pIcon = nullptr;
    m_window.Close();
}

bool CSkillGridUI::Init(const std::string& form, int index)
{
    PanelJournal("CSkillGridUI::Init");
    m_strForm = form;
    m_nIndex = index;
    // Init may run again on the same button. Old listeners are dropped so that no event arrives
    // twice, and the effect and mask are taken off before the old window closes.
    m_listeners.Clear();
    _RemoveSelectEffect();
    if (m_pMask)
        m_pMask->removeFromParentAndCleanup(true);
    // The frame is a child of the window closed next, so the pointer must not outlive it.
    m_pWarning = nullptr;
    m_window.Close();
    if (!m_window.Load(form.c_str())) {
        Sarnik::CLog::Log(kLog, "layout %s missing", form.c_str());
        return false;
    }
    m_window.Bind("currency_grid", m_pBackground);
    m_window.Bind("icon", m_pIcon);
    if (!m_window.AllBound()) {
        Sarnik::CLog::Log(kLog, "layout %s lacks currency_grid or icon", form.c_str());
        m_window.Close();
        return false;
    }
    // Index 0 to 9 becomes slot 1 to 10, the numbering that shortcut events and the swap panel
    // use.
    m_nSlot = index + 1;
    CWidgetForm* window = m_window.GetWindow();
    // Every button gets a name of its own: the slot's digit ends it (slot 10 gives ':').
    std::string name = window->GetName();
    const char last = static_cast<char>('0' + m_nSlot);
    // For index 2 a form named "grid0" becomes "grid3". The last character is replaced, not
    // appended, and an empty name is left as it is.
    if (!name.empty() && name.back() != last) {
        name.back() = last;
        window->SetName(name);
    }
    // Without a hero at this moment nothing is registered, and the button follows no events until
    // Init runs again.
    if (CRole* hero = CRole::GetInstance()) {
        m_listeners.Listen(hero, this, &CSkillGridUI::SkillShortCutListen);
        m_listeners.Listen(hero, this, &CSkillGridUI::SkillCoolDown);
    }
    m_pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSkillGridUI::SelectCallBack));
    if (!m_window.Place()) {
        // A button that could not be placed must not go on reacting to the hero.
        m_listeners.Clear();
        return false;
    }
    window->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    window->setPositionX(window->getPositionX() + window->getContentSize().width * 0.4f);
    // Taken after the shift by 0.4 of the width (40 for a window 100 wide), because both HUD
    // slides compute their target from this point.
    m_restPos = window->getPosition();

    engine::Sprite* warning = engine::Sprite::createWithSpriteFrameName(kWarningFrame);
    if (warning) {
        // The frame's own size is read before setContentSize overwrites it; the scale needs the
        // old value. A frame 50 wide on a window 100 wide gets a scale of 2, and a zero size skips
        // the division.
        const engine::Size own = warning->getContentSize();
        const engine::Size size = window->getContentSize();
        warning->setContentSize(size);
        if (own.width > 0.f && own.height > 0.f) {
            warning->setScaleX(size.width / own.width);
            warning->setScaleY(size.height / own.height);
        }
        warning->setAnchorPoint(engine::Vec2(0.f, 0.f));
        window->addChild(warning, kWarningZ);
        warning->setVisible(false);
        m_pWarning = warning;
    } else {
        // The warning frame is optional: Init still succeeds, and later uses test m_pWarning.
        Sarnik::CLog::Log(kLog, "frame %s missing", kWarningFrame);
    }
    return true;
}

void CSkillGridUI::update(float dt)
{
    PanelJournal("CSkillGridUI::update");
    if (!m_pIcon)
        return;
    // Releasing the icon sets the time back to 0, also from the far negative value below, so the
    // next press can ask again. With frames of 0.4 s the times run 0.4, 0.8, 1.2, and the third
    // one passes kHoldToSwap.
    if (m_pIcon->GetIsTouched())
        m_fHoldTime += dt;
    else
        m_fHoldTime = 0.f;
    if (m_fHoldTime > kHoldToSwap && !CSkillChangeUI::IsOpen()) {
        // Far below zero: one press asks once, however long it lasts.
        m_fHoldTime = -3600.f;
        // Slot first, then skill: CSkillChangeUI::MessageProc reads them in this order.
        CDataBuff payload;
        payload.PushInt(m_nSlot);
        payload.PushInt(m_nSkillId);
        ::SendMsg(MsgId::kSkillSwapOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        if (m_pWarning)
            m_pWarning->setVisible(true);
    }
}

bool CSkillGridUI::UpdateSkillGrid(int skillId)
{
    if (!m_window.GetWindow())
        return false;
    // Stored before RefreshCoolTime, which looks up the cool-down by m_nSkillId and clears the
    // previous skill's mask.
    m_nSkillId = skillId;
    CSkillIconSet::SetSkillIcon(skillId, m_pIcon);
    RefreshCoolTime();
    // An empty button cannot stay marked as selected.
    if (skillId == 0)
        CancelSelect();
    return true;
}

void CSkillGridUI::SkillShortCutListen(CShortCut& event)
{
    if (event.nSlot != m_nSlot)
        return;
    // A removal is shown as skill 0, which empties the button.
    UpdateSkillGrid(event.bAdd ? event.nObjectId : 0);
}

void CSkillGridUI::SkillCoolDown(CSkillCD& event)
{
    // The event names a cool-down group, so one cast can start masks on several buttons;
    // _StartMask decides whether this one belongs to it.
    _StartMask(event.nCoolGroup, event.fInterval);
}

void CSkillGridUI::_StartMask(int group, float seconds)
{
    if (m_nSkillId == 0)
        return;
    const SkillData_add* record = SkillRecord(m_nSkillId);
    // Buttons whose skills share the group start together; other groups leave the mask.
    if (!record || record->nCoolGroup != group)
        return;
    if (!m_pMask || !m_pIcon)
        return;
    // The sweep starts from a full mask whatever the time. With 4 seconds left of a 10 second
    // cool-down it still runs from 100 to 0, in 4 seconds.
    engine::ProgressFromTo* sweep = engine::ProgressFromTo::create(seconds, 100.f, 0.f);
    // Taking it off with cleanup stops a mask that still runs.
    m_pMask->removeFromParentAndCleanup(true);
    m_pIcon->addChild(m_pMask, kMaskZ);
    m_pMask->runAction(sweep);
}

void CSkillGridUI::RefreshCoolTime()
{
    // Taken off before any check, so an early return leaves the button without the mask of the
    // skill it showed before.
    if (m_pMask)
        m_pMask->removeFromParentAndCleanup(true);
    CRole* hero = CRole::GetInstance();
    const SSkillInfo* skill = hero && m_nSkillId != 0 ? hero->GetSkill(m_nSkillId) : nullptr;
    const SkillData_add* record = m_nSkillId != 0 ? SkillRecord(m_nSkillId) : nullptr;
    // 0.05 seconds left shows nothing, while 4 seconds starts a sweep of that length.
    if (!skill || !record || skill->fCoolDown < kLeastMask)
        return;
    _StartMask(record->nCoolGroup, skill->fCoolDown);
}

void CSkillGridUI::SelectCallBack(CWidget*)
{
    // Taps count only on a filled button and while the swap panel is closed.
    if (CSkillChangeUI::IsOpen() || m_nSkillId == 0)
        return;
    // The tap is only announced with its slot; this method does not call SelectGrid itself.
    CDataBuff payload;
    payload.PushInt(m_nSlot);
    ::SendMsg(MsgId::kExhibitSkillGrid, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    if (m_nSlot == 1) {
        COperatorEvent tap;
        tap.nOperateId = kFirstButtonOperation;
        tap.nValue = 0;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(tap);
    }
    if (m_nSkillId == kCoupleRescue || m_nSkillId == kCoupleJump)
        _CastCoupleSkill();
}

// Every failed check returns before the cool-down code at the end, so a refused cast costs no
// cool-down. The request is sent first and the cool-down then starts locally, without waiting for
// an answer.
void CSkillGridUI::_CastCoupleSkill()
{
    CRole* hero = CRole::GetInstance();
    SSkillInfo* skill = hero ? hero->GetSkill(m_nSkillId) : nullptr;
    if (!skill || skill->fCoolDown > 0.f) {
        Notice(kTextNotReady);
        return;
    }
    if (m_nSkillId == kCoupleRescue) {
        CMarriageLogic* marriage = CMarriageLogic::GetInstance();
        if (!marriage)
            return;
        if (!marriage->IsMateOnline())
            return Notice(kTextMateOffline);
        if (marriage->IsMateInZone())
            return Notice(kTextMateInZone);
        if (hero->GetFightState() != 0)
            return Notice(kTextInFight);
        CDataBuff request;
        request.PushInt(MsgId::kCoupleRescue);
        Send(request);
    } else {
        // The jump needs the mate's entity to be present in the entity manager; an id of 0 counts
        // as no mate and gives the same notice.
        const unsigned long long mate = hero->GetMarryInfo().llId;
        CEntityManager* entities = CEntityManager::GetInstance();
        if (!entities || mate == 0 || !entities->GetEntity(mate))
            return Notice(kTextMateAway);
        CDataBuff request;
        request.PushInt(MsgId::kAttackPlayer);
        request.PushInt(kCoupleJump);
        request.PushInt(kJumpDirection);
        request.PushUInt64(mate);
        Send(request);
    }
    // nCoolTime is in milliseconds. A value of 90000 gives 90 seconds at level 1, 30 at level 2
    // and 90 / 9 = 10 at level 3.
    const SkillData_add* record = SkillRecord(m_nSkillId);
    if (!record)
        return;
    // Each level past the first cools three times faster. The level is the server's 32-bit
    // number: the exponent is taken in double, so the lowest level cannot overflow it.
    const float seconds = static_cast<float>(static_cast<unsigned int>(record->nCoolTime) / 1000.0 /
                                             std::pow(3.0, static_cast<double>(skill->nLevel) - 1.0));
    CSkillCD cooldown;
    cooldown.nSkillId = m_nSkillId;
    cooldown.nCoolGroup = record->nCoolGroup;
    cooldown.fInterval = seconds;
    // The event comes back through SkillCoolDown to the buttons listening to this hero, this one
    // included, so no mask is started directly here.
    hero->DispatchEvent(cooldown);
    hero->SkillCDReSet(seconds, record->nCoolGroup);
}

void CSkillGridUI::SelectGrid()
{
    PanelJournal("CSkillGridUI::SelectGrid");
    CRole* hero = CRole::GetInstance();
    if (m_nSkillId == 0 || !hero)
        return;
    // A skill the hero does not own never becomes its default skill: a bar naming one would
    // otherwise send it to the server and mark it.
    if (!hero->GetSkill(m_nSkillId)) {
        Sarnik::CLog::Log(kLog, "slot %d shows skill %d that the hero does not own", m_nSlot, m_nSkillId);
        return;
    }
    // The default skill is set locally as well as sent, and the fight code at the end reads it
    // back from the hero.
    hero->SetDefaultSkillID(static_cast<unsigned long long>(m_nSkillId));
    CDataBuff request;
    request.PushInt(MsgId::kSkillSetDefault);
    request.PushInt(m_nSkillId);
    Send(request);
    // Marks this button only; a mark on another button is not cancelled here.
    m_bSelect = true;

    // Selecting a marked button again replaces its effect instead of stacking a second one.
    _RemoveSelectEffect();
    CWidgetForm* window = m_window.GetWindow();
    if (window && m_pBackground) {
        SEffectInfo record;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(kSelectEffectKey, record);
        engine::RefPtr<COneAnimationShow> effect = COneAnimationShow::CreateWithFile(kSelectEffectFolder);
        if (effect) {
            effect->setScale(record.Scale);
            effect->SetAnimation(record.ActionID, 0, -1, 0, 0.1f);
            effect->setVisible(true);
            // The background's position is taken as its lower-left corner: at (10, 10) with a size
            // of 80 by 80 the effect lands on (50, 50).
            const engine::Size& size = m_pBackground->getContentSize();
            const engine::Vec2 at = m_pBackground->getPosition();
            effect->setPosition(at.x + size.width / 2, at.y + size.height / 2);
            window->addChild(effect.get(), kSelectEffectZ);
            m_pSelectEffect = effect;
        }
    }
    // An attack under way goes on with the new skill.
    if (CRoleFightActivity* fight = dynamic_cast<CRoleFightActivity*>(hero->GetCurActivity()))
        fight->SetFightParam(static_cast<int>(hero->GetDefaultSkillID()), hero->GetDirection(), hero->GetTargetID());
}

// Clears the mark on the button only; the hero's default skill stays as it was.
void CSkillGridUI::CancelSelect()
{
    PanelJournal("CSkillGridUI::CancelSelect");
    _RemoveSelectEffect();
    m_bSelect = false;
    if (CWidgetForm* window = m_window.GetWindow())
        window->setScale(1.0f);
}

void CSkillGridUI::_RemoveSelectEffect()
{
    if (m_pSelectEffect)
        m_pSelectEffect->removeFromParentAndCleanup(true);
    m_pSelectEffect = nullptr;
}

void CSkillGridUI::_Slide(const engine::Vec2& to)
{
    CWidgetForm* window = m_window.GetWindow();
    if (!window)
        return;
    // A slide still running is stopped first, otherwise a quick raise and lower would pull the
    // window two ways.
    window->stopAllActions();
    window->runAction(engine::MoveTo::create(kSlideTime, to));
}

int CSkillGridUI::MessageProc(unsigned int id, const void*, unsigned int)
{
    PanelJournal("CSkillGridUI::MessageProc");
    switch (id) {
    case MsgId::kHudRaise:
        // The target is computed from the rest position, not the current one, so a repeated raise
        // does not climb further.
        _Slide(engine::Vec2(m_restPos.x, m_restPos.y + PixelToPhysical(kSlideUp)));
        return 1;
    case MsgId::kHudLower:
        _Slide(m_restPos);
        return 1;
    case MsgId::kSkillSwapClose:
        if (m_pWarning)
            m_pWarning->setVisible(false);
        // Answers 0 although the frame was hidden, unlike the two slides.
        return 0;
    default:
        return 0;
    }
}

void CSkillGridUI::SetIsEnable(bool enable)
{
    PanelJournal("CSkillGridUI::SetIsEnable");
    m_bEnable = enable;
    // Only visibility changes. The listeners stay, so a hidden button keeps following its slot and
    // is up to date when shown again.
    if (CWidgetForm* window = m_window.GetWindow())
        window->setVisible(enable);
}

} // namespace Dax
