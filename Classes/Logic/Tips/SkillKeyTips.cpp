#include "Logic/Tips/SkillKeyTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace skilltip {

void SetText(CStaticText* widget, int textId) {
    if (!widget) return;
    const std::string text = UIText(textId);
    if (text.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", textId);
        return;
    }
    widget->SetText(text);
}

std::string TextOr(int textId, const char* fallback) {
    const std::string text = UIText(textId);
    return text.empty() ? std::string(fallback ? fallback : "") : text;
}

bool SetFixedTexts(const CWindowHolder& window, const SFixedText* texts, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        CStaticText* text = window.Find<CStaticText>(texts[i].widget);
        if (!text) return false;
        text->SetText(TextOr(texts[i].id, texts[i].fallback));
    }
    return true;
}

void PostCloseAll() { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

bool IsRegistered(const CWidgetForm* window) {
    CWidgetMgr* widgets = window ? CWidgetMgr::GetInstance() : nullptr;
    if (!widgets) return false;
    for (const engine::Node* child : widgets->getChildren())
        if (child == window) return true;
    return false;
}

CWidgetForm* OpenAt(const char* layout, const engine::Vec2& point) {
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* form = widgets ? CWidgetForm::Node(layout) : nullptr;
    if (!form) return nullptr;
    form->setPosition(point);
    widgets->addChild(form);
    return form->getParent() == widgets ? form : nullptr;
}

}  // namespace skilltip

namespace {

const int kAlignWrapped = 20;

// The skill's level record and skill record of a key, or false.
bool FindSkill(const std::string& key, SkillData*& level, SkillData_add*& skill) {
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    level = table ? table->GetSkillData(key) : nullptr;
    skill = level ? table->GetSkillData(static_cast<int>(level->nSkillId)) : nullptr;
    return skill != nullptr;
}

// Skill name, one blank, the level and the level word.
std::string NameLine(const SkillData& level, const SkillData_add& skill) {
    return skill.strName + " " + std::to_string(level.nLevel) + UIText(101120001);
}

void SetWrapped(CStaticText* widget, const std::string& text) {
    widget->SetReturnWidth(PixelToPhysical(270));
    widget->SetAlign(kAlignWrapped);
    widget->SetText(text);
}

template <class T>
T* ChildOf(CWidgetForm* form, const char* name) {
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

}  // namespace

// ---- CActiveSkillTipsNoUI ----

CActiveSkillTipsNoUI::CActiveSkillTipsNoUI() {}

CActiveSkillTipsNoUI::~CActiveSkillTipsNoUI() { Clear(); }

bool CActiveSkillTipsNoUI::Init(std::string key) { return InitActiveSkillTipsUI(key); }

bool CActiveSkillTipsNoUI::_Fail(const char* line) {
    CLoging::Inst().Log("CActiveSkillTipsNoUI.log", "%s", line);
    // Nothing half-built is kept: the next show starts afresh.
    m_window.Close();
    m_container.reset();
    return false;
}

bool CActiveSkillTipsNoUI::InitActiveSkillTipsUI(std::string key) {
    if (m_window.GetWindow()) {
        CLoging::Inst().Log("CActiveSkillTipsNoUI.log", "%s",
                            "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!");
        return false;
    }
    if (!m_window.Load("ui/horseweapon_skilltip.ui"))
        return _Fail("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!");
    if (m_container) return _Fail("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI m_pScrollContainer is not NULL!");
    m_container = CWidgetForm::Node("ui/activesskilltipsflip.ui");
    if (!m_container) return _Fail("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI Node m_pScrollContainer failed!");

    // Bound into members: the holder clears its bound pointers when the window closes.
    CScrollWidget*& list = m_pList;
    CIcon*& icon = m_pIcon;
    CButton*& close = m_pClose;
    CStaticText*& nameLevel = m_pNameLevel;
    CStaticText*& skillType = m_pSkillType;
    m_window.Bind("flip_area", list);
    m_window.Bind("icon", icon);
    m_window.Bind("currency_btn_close_u1", close);
    m_window.Bind("namelevel_txt", nameLevel);
    m_window.Bind("skilltype_txt", skillType);
    static const char* const kBody[] = {"neili_txt",       "neilinum_txt",     "colddown_txt",
                                        "colddownnum_txt", "addattack_txt",    "addattacknum_txt",
                                        "superattack_txt", "superattacknum_txt", "intro_txt"};
    CStaticText* body[9] = {};
    bool bodyFound = true;
    for (int i = 0; i < 9; ++i) {
        body[i] = ChildOf<CStaticText>(m_container.get(), kBody[i]);
        bodyFound = bodyFound && body[i];
    }
    if (!m_window.AllBound() || !bodyFound)
        return _Fail("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get child failed!");
    CStaticText* intro = body[8];
    intro->SetReturnWidth(PixelToPhysical(225));

    list->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_up1"),
                           m_window.Find<CStaticImage>("currency_icon_d1"));
    list->SetContainer(m_container.get());
    list->SetContainerOffset(
        engine::Vec2(0.f, list->getContentSize().height - m_container->getContentSize().height), false);
    list->SetDirection(1);
    list->SetMinDistance(engine::Size(0.f, 1.0f));

    close->SetEventListener(this, static_cast<WidgetCallBack>(&CActiveSkillTipsNoUI::OnCloseBtnClicked));

    if (!CSkillDataMgr::GetInstance())
        return _Fail("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get p_instance failed!");
    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (!FindSkill(key, level, skill))
        return _Fail("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get skilldata failed!");

    // The cool-down shortens with the hero's attack speed, never below 0.6 s.
    CRole* hero = CRole::GetInstance();
    const double speed = hero ? hero->GetAttackSpeed() : 0;
    const double millis = static_cast<float>(static_cast<unsigned int>(skill->nCoolTime));
    float seconds = static_cast<float>(millis / (speed / 1000.0 + 1.0) / 1000.0);
    if (seconds < 0.6f) seconds = 0.6f;

    nameLevel->SetText(NameLine(*level, *skill));
    skilltip::SetText(skillType, 101120002);
    skilltip::SetText(body[0], 101120003);
    body[1]->SetText(std::to_string(level->nMPCost));
    skilltip::SetText(body[2], 101120004);
    body[3]->SetText(FormatUIValues("%.2f", {static_cast<double>(seconds)}) + UIText(101120005));
    skilltip::SetText(body[4], 101120006);
    body[5]->SetText(std::to_string(level->nKept48));  // added attack
    skilltip::SetText(body[6], 101120007);
    body[7]->SetText(std::to_string(level->nKept49));  // super attack
    intro->SetText(skill->strDescribe);

    CSkillIconSet::SetSkillIcon(level->nSkillId, icon);

    if (!m_window.Place()) {
        m_container.reset();
        return false;
    }
    return true;
}

void CActiveSkillTipsNoUI::Clear() {
    if (!m_window.GetWindow()) return;
    m_window.Close();
    m_container.reset();
}

void CActiveSkillTipsNoUI::CloseTips() { Clear(); }

void CActiveSkillTipsNoUI::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CActiveSkillTipsNoUI::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// ---- CHorseWeaGroupSkillTipsUI ----

CHorseWeaGroupSkillTipsUI::CHorseWeaGroupSkillTipsUI() {}

CHorseWeaGroupSkillTipsUI::~CHorseWeaGroupSkillTipsUI() { Clear(); }

bool CHorseWeaGroupSkillTipsUI::Init(std::string key) { return InitActiveSkillTipsUI(key); }

bool CHorseWeaGroupSkillTipsUI::_Fail(const char* line) {
    CLoging::Inst().Log("CHorseWeaGroupSkillTipsUI.log", "%s", line);
    m_window.Close();
    return false;
}

bool CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI(std::string key) {
    if (m_window.GetWindow()) {
        CLoging::Inst().Log("CHorseWeaGroupSkillTipsUI.log", "%s",
                            "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!");
        return false;
    }
    if (!m_window.Load("ui/horseweapon_activityskilltip.ui"))
        return _Fail("CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!");
    m_window.Bind("icon_tbmc", m_pIcon);
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("namelevel_txt", m_pNameLevel);
    m_window.Bind("skilltype_txt", m_pSkillType);
    m_window.Bind("static_txt6", m_pText6);
    m_window.Bind("static_txt7", m_pText7);
    m_window.Bind("static_txt10", m_pText10);
    if (!m_window.AllBound()) return _Fail("CHorseWeaGroupSkillTipsUI::_InitActiveSkillTipsUI get child failed!");
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CHorseWeaGroupSkillTipsUI::OnCloseBtnClicked));
    if (!CSkillDataMgr::GetInstance())
        return _Fail("CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get p_instance failed!");
    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (!FindSkill(key, level, skill))
        return _Fail("CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get skilldata failed!");

    m_pNameLevel->SetText(NameLine(*level, *skill));
    skilltip::SetText(m_pSkillType, 108210033);
    const std::string lead = UIText(108220014);
    if (lead.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", 108220014);
    } else {
        // The name is a word of the text, never read as a format.
        SetWrapped(m_pText6, FormatUIText(lead, std::vector<std::string>{skill->strName}, 511));
    }
    m_pText7->SetText(skill->strName);
    SetWrapped(m_pText10, skill->strDescribe);
    CSkillIconSet::SetSkillIcon(level->nSkillId, m_pIcon);
    return m_window.Place();
}

void CHorseWeaGroupSkillTipsUI::Clear() {
    if (!m_window.GetWindow()) return;
    // Closing clears every bound widget pointer with the window.
    m_window.Close();
}

void CHorseWeaGroupSkillTipsUI::CloseTips() { Clear(); }

void CHorseWeaGroupSkillTipsUI::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CHorseWeaGroupSkillTipsUI::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// ---- CHorseWeaPassSkillTips ----

CHorseWeaPassSkillTips::CHorseWeaPassSkillTips() {}

CHorseWeaPassSkillTips::~CHorseWeaPassSkillTips() { Clear(); }

bool CHorseWeaPassSkillTips::Init(std::string key) { return InitActiveSkillTipsUI(key); }

bool CHorseWeaPassSkillTips::_Fail(const char* line) {
    CLoging::Inst().Log("CHorseWeaPassSkillTips.log", "%s", line);
    m_window.Close();
    return false;
}

bool CHorseWeaPassSkillTips::InitActiveSkillTipsUI(std::string key) {
    if (m_window.GetWindow()) {
        CLoging::Inst().Log("CHorseWeaPassSkillTips.log", "%s",
                            "CHorseWeaPassSkillTips::InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!");
        return false;
    }
    if (!m_window.Load("ui/horseweapon_passiveskilltip.ui"))
        return _Fail("CHorseWeaPassSkillTips::InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!");
    m_window.Bind("icon", m_pIcon);
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("namelevel_txt", m_pNameLevel);
    m_window.Bind("skilltype_txt", m_pSkillType);
    m_window.Bind("intro_txt", m_pIntro);
    if (!m_window.AllBound()) return _Fail("CHorseWeaPassSkillTips::_InitActiveSkillTipsUI get child failed!");
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CHorseWeaPassSkillTips::OnCloseBtnClicked));
    if (!CSkillDataMgr::GetInstance())
        return _Fail("CHorseWeaPassSkillTips::InitActiveSkillTipsUI get p_instance failed!");
    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (!FindSkill(key, level, skill))
        return _Fail("CHorseWeaPassSkillTips::InitActiveSkillTipsUI get skilldata failed!");

    m_pNameLevel->SetText(NameLine(*level, *skill));
    skilltip::SetText(m_pSkillType, 108210039);
    SetWrapped(m_pIntro, skill->strDescribe);
    CSkillIconSet::SetSkillIcon(level->nSkillId, m_pIcon);
    return m_window.Place();
}

void CHorseWeaPassSkillTips::Clear() {
    if (!m_window.GetWindow()) return;
    m_window.Close();
}

void CHorseWeaPassSkillTips::CloseTips() { Clear(); }

void CHorseWeaPassSkillTips::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CHorseWeaPassSkillTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
