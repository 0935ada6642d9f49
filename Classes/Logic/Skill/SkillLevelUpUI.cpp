/*
 * Fills one reusable window from a level record and keeps it in step with the server. ShowTips
 * loads ui/levelup.ui once, wires the buttons, writes the values and then subscribes to the hero's
 * level-up results. A click only sends a request; the answer arrives in OnLevUpSkill, which
 * refills the values through the same _FillValues and starts an effect. OnUpdate has to run each
 * frame, since it is what removes a finished effect. m_nSkillId ties the three together:
 * _FillValues sets it, the request carries it and the result is matched against it.
 */
#include "Logic/Skill/SkillLevelUpUI.h"

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLogFile = "CSkillLevelUpUI.log";
// Each folder serves twice in _PlayResult: as the path the animation is created from and as the
// key of its record in the effect table.
const char* const kSuccessEffect = "animation/effect/ui/265/";
const char* const kFailureEffect = "animation/effect/ui/284/";
const int kAlignCentre = 3;
// Sent with value 1 when the tip is shown or refilled and with 2 when it closes.
const int kOperationTip = 1015;
const int kOperationSend = 25;

void Operator(int operation, int kind) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    bus->DispatchEvent(event);
}

void Red(CStaticText* text) { text->SetColor(255, 0, 0); }

}  // namespace

CSkillLevelUpUI::CSkillLevelUpUI() {}

CSkillLevelUpUI::~CSkillLevelUpUI() {
    _DestroyEffect();
    m_window.Close();
    m_listeners.Clear();
}

bool CSkillLevelUpUI::ShowTips(const SkillData& level) {
    if (!m_window.GetWindow()) {
        if (!m_window.Load("ui/levelup.ui") || !m_window.Place()) {
            CLoging::Inst().Log(kLogFile, "%s", "ShowTips: ui/levelup.ui could not be shown");
            CloseTips();
            return false;
        }
    }
    // Dropped before the new subscription below, so refilling an open tip does not leave
    // OnLevUpSkill registered twice.
    m_listeners.Clear();
    CButton* levelUp = m_window.Find<CButton>("levelup_btn");
    CButton* cancel = m_window.Find<CButton>("cancel_btn");
    if (!levelUp || !cancel) {
        CLoging::Inst().Log(kLogFile, "%s", "ShowTips: a button is missing");
        CloseTips();
        return false;
    }
    levelUp->SetColor(245, 222, 179);
    levelUp->SetAlign(kAlignCentre);
    levelUp->SetText(UIText(101120033));
    levelUp->SetEventListener(this, static_cast<WidgetCallBack>(&CSkillLevelUpUI::OnLevelUpClicked));
    cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CSkillLevelUpUI::OnCancelClicked));
    if (!_FillValues(&level)) {
        CloseTips();
        return false;
    }
    _FillCaptions();
    // Subscribed only after every check has passed, so a failed ShowTips leaves no result listener
    // behind.
    m_listeners.Listen(CRole::GetInstance(), this, &CSkillLevelUpUI::OnLevUpSkill);
    Operator(kOperationTip, 1);
    return true;
}

// Takes a pointer because OnLevUpSkill passes the table's answer straight in, and null there means
// no further level. All checks come before the first SetText, so a refused record leaves the shown
// values and m_nSkillId as they were.
bool CSkillLevelUpUI::_FillValues(const SkillData* level) {
    CStaticText* name = m_window.Find<CStaticText>("levelupto_txt");
    CStaticText* next = m_window.Find<CStaticText>("nextlevel_txt");
    CStaticText* needLevel = m_window.Find<CStaticText>("levelrequiednum_txt");
    CStaticText* zhenQi = m_window.Find<CStaticText>("zhenqirequirednum_txt");
    CStaticText* money = m_window.Find<CStaticText>("tongbirequirednum_txt");
    CStaticText* chance = m_window.Find<CStaticText>("probabilitynum_txt");
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    SkillData_add* skill = level && table ? table->GetSkillData(static_cast<int>(level->nSkillId)) : nullptr;
    if (!level || !name || !next || !needLevel || !zhenQi || !money || !chance || !skill) {
        CLoging::Inst().Log(kLogFile, "%s", "_FillValues: a record or value text is missing");
        return false;
    }
    // The record describes the level to be reached. With a maximum of 10, target 10 passes (9 >=
    // 10 is false) and target 11 is refused.
    if (level->nLevel - 1 >= skill->cMaxLevel) {
        CLoging::Inst().Log(kLogFile, "_FillValues: skill %d has no level %d", level->nSkillId, level->nLevel);
        return false;
    }
    m_nSkillId = level->nSkillId;
    name->SetText(skill->strName);
    next->SetText(std::to_string(level->nLevel));

    // An unmet requirement turns red; a met one keeps the colour it has.
    CRole* hero = CRole::GetInstance();
    needLevel->SetText(std::to_string(level->cNeedLevel));
    if (hero && level->cNeedLevel > hero->GetLevel()) Red(needLevel);
    zhenQi->SetText(std::to_string(level->nZhenQi));
    // The hero's true qi is the server's unsigned 32-bit figure.
    if (hero && level->nZhenQi > static_cast<unsigned int>(hero->GetZhenQi())) Red(zhenQi);
    money->SetText(std::to_string(level->nMoney));
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag && level->nMoney > bag->GetMoney()) Red(money);

    // The division drops the fraction while the colour is judged on the full figure: 6999 reads
    // 69% in yellow, 7000 reads 70% in green, and 3999 reads 39% in red.
    const int percent = level->nKept45;  // success chance in hundredths of a percent
    chance->SetText(std::to_string(percent / 100) + "%");
    if (percent >= 7000) chance->SetColor(0, 201, 87);
    else if (percent >= 4000) chance->SetColor(255, 255, 0);
    else chance->SetColor(255, 0, 0);
    return true;
}

void CSkillLevelUpUI::_FillCaptions() {
    static const std::pair<const char*, int> kCaptions[] = {
        {"intro_txt", 101110010},          {"requird_txt", 101110015},        {"levelrequired_txt", 101110014},
        {"zhenqirequired_txt", 101110013}, {"tongbirequired_txt", 101110012}, {"probability_txt", 101110011}};
    // A missing caption is skipped and the tip still opens, unlike a missing value text, which
    // makes _FillValues fail.
    for (const auto& caption : kCaptions) {
        CStaticText* text = m_window.Find<CStaticText>(caption.first);
        if (!text) continue;
        // The caption takes the table's text even when empty; only the empty one is reported.
        const std::string words = UIText(caption.second);
        if (words.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", caption.second);
        text->SetText(words);
    }
}

// Changes nothing in the tip itself: levels and costs move on only when the server's result
// reaches OnLevUpSkill.
void CSkillLevelUpUI::OnLevelUpClicked(CWidget*) {
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kSkillLevelUpRequest));
    request.PushInt(m_nSkillId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    Operator(kOperationSend, 0);
}

void CSkillLevelUpUI::OnCancelClicked(CWidget*) { skilltip::PostCloseAll(); }

// The values are refilled only for a success of the skill on show, but the effect plays for any
// result while the window is open.
void CSkillLevelUpUI::OnLevUpSkill(CLevUpSkill& event) {
    if (m_window.GetWindow() && event.nSkillId == m_nSkillId && event.bSuccess) {
        CSkillDataMgr* table = CSkillDataMgr::GetInstance();
        // The level is the server's: the next one is counted past the int range.
        const std::string key =
            std::to_string(event.nSkillId) + "_" + std::to_string(static_cast<long long>(event.nLevel) + 1);
        // No further level: the tip has nothing left to offer.
        if (!_FillValues(table ? table->GetSkillData(key) : nullptr)) CloseTips();
    }
    // Asked again because CloseTips above may just have closed the window; no effect is then
    // started.
    if (m_window.GetWindow()) _PlayResult(event.bSuccess);
}

// One effect at a time: a result that comes while an earlier effect still plays replaces it.
void CSkillLevelUpUI::_PlayResult(bool success) {
    _DestroyEffect();
    CWidgetForm* form = m_window.GetWindow();
    const char* folder = success ? kSuccessEffect : kFailureEffect;
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(folder);
    if (!form || !show) {
        CLoging::Inst().Log(kLogFile, "_PlayResult: no animation in %s", folder);
        return;
    }
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(folder, info);
    // Centred across the form and at 65% of its height: on a 400 by 600 form the effect stands at
    // (200, 390).
    const engine::Size& size = form->getContentSize();
    show->setPosition(engine::Vec2(size.width / 2, size.height * 0.65f));
    form->addChild(show);
    show->setScale(info.Scale);
    show->SetAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
    m_effect = show;
}

void CSkillLevelUpUI::_DestroyEffect() {
    if (!m_effect) return;
    m_effect->removeFromParentAndCleanup(true);
    m_effect.reset();
}

void CSkillLevelUpUI::OnUpdate(float) {
    if (m_effect && m_effect->PlayEnd()) _DestroyEffect();
}

// Does nothing without a window, so a repeated call does not announce the closing again. The
// effect may go after the window because m_effect holds its own reference to it.
void CSkillLevelUpUI::CloseTips() {
    // The result listener stays: it does nothing visible while the tip is closed.
    if (!m_window.GetWindow()) return;
    m_window.Close();
    _DestroyEffect();
    Operator(kOperationTip, 2);
}

bool CSkillLevelUpUI::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
