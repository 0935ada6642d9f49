/*
 * Builds three tips of a single skill level and holds the text, lookup and cool-down helpers that
 * skill tips share. Each tip loads its layout, binds and checks the widgets, finds the two records
 * of its key, fills the texts and calls Place last. A failure between loading and placing logs a
 * line and drops the window. The mount-weapon tips run these steps in _Build and supply only their
 * own binding and filling, while the active-skill tip has its own sequence because it also owns a
 * scroll content that must be released with the window.
 */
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

// A null widget is passed over silently, but an empty text is reported; TextOr, by contrast, fills
// the gap without a report.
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
    // A null fallback becomes an empty string, since a std::string must not be built from a null
    // pointer.
    return text.empty() ? std::string(fallback ? fallback : "") : text;
}

bool SetFixedTexts(const CWindowHolder& window, const SFixedText* texts, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        CStaticText* text = window.Find<CStaticText>(texts[i].widget);
        // Widgets earlier in the table have already been written by now, so after a false the
        // window is partly filled.
        if (!text) return false;
        text->SetText(TextOr(texts[i].id, texts[i].fallback));
    }
    return true;
}

void PostCloseAll() { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

bool IsRegistered(const CWidgetForm* window) {
    CWidgetMgr* widgets = window ? CWidgetMgr::GetInstance() : nullptr;
    if (!widgets) return false;
    // Only direct children of the registry count; a form nested inside another window is not
    // found.
    for (const engine::Node* child : widgets->getChildren())
        if (child == window) return true;
    return false;
}

CWidgetForm* OpenAt(const char* layout, const engine::Vec2& point) {
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* form = widgets ? CWidgetForm::Node(layout) : nullptr;
    if (!form) return nullptr;
    // Positioned before it is registered, so the form is never in the registry at its layout's
    // place.
    form->setPosition(point);
    widgets->addChild(form);
    // The parent link tells whether the registry took the form. The caller gets a borrowed
    // pointer, not a reference of its own.
    return form->getParent() == widgets ? form : nullptr;
}

// Two steps: the key, such as "205_3", finds the level record, and that record's nSkillId finds
// the skill record. `level` can be set even when the result is false, so callers must go by the
// return value.
bool FindSkill(const std::string& key, SkillData*& level, SkillData_add*& skill) {
    CSkillDataMgr* table = CSkillDataMgr::GetInstance();
    level = table ? table->GetSkillData(key) : nullptr;
    skill = level ? table->GetSkillData(static_cast<int>(level->nSkillId)) : nullptr;
    return skill != nullptr;
}

std::string NameLine(const SkillData& level, const SkillData_add& skill) {
    return skill.strName + " " + std::to_string(level.nLevel) + UIText(101120001);
}

float SpeedCoolDownSeconds(double millis) {
    CRole* hero = CRole::GetInstance();
    const double speed = hero ? hero->GetAttackSpeed() : 0;
    // Speed counts in thousandths on top of 1: 10000 ms at speed 250 is 10000 / 1.25 / 1000 = 8
    // seconds. Without a hero the speed is 0 and the time stays 10 seconds. 1000 ms at speed 1000
    // gives 0.5, which is raised to 0.6.
    const float seconds = static_cast<float>(millis / (speed / 1000.0 + 1.0) / 1000.0);
    return seconds < 0.6f ? 0.6f : seconds;
}

// 8 seconds reads "8.00" followed directly by the unit word.
std::string SecondsText(double seconds) { return FormatUIValues("%.2f", {seconds}) + UIText(101120005); }

// ---- CActiveSkillBody ----

void CActiveSkillBody::BindHead(CWindowHolder& window) {
    // Nothing is tested here; a missing head widget shows up when the caller asks the window for
    // AllBound.
    window.Bind("flip_area", list);
    window.Bind("icon", icon);
    window.Bind("currency_btn_close_u1", close);
    window.Bind("namelevel_txt", nameLevel);
    window.Bind("skilltype_txt", skillType);
}

bool CActiveSkillBody::LoadContent() {
    m_content = CWidgetForm::Node("ui/activesskilltipsflip.ui");
    return m_content != nullptr;
}

bool CActiveSkillBody::FindTexts() {
    // The order is fixed by use: Fill addresses the texts by index, and GetIntro takes the last
    // one as the description.
    static const char* const kNames[kTexts] = {"neili_txt",       "neilinum_txt",       "colddown_txt",
                                               "colddownnum_txt", "addattack_txt",      "addattacknum_txt",
                                               "superattack_txt", "superattacknum_txt", "intro_txt"};
    bool found = true;
    for (int i = 0; i < kTexts; ++i) {
        // Each slot is rewritten even after a miss, so no pointer from an earlier content
        // survives. A child of the right name but another widget type counts as missing.
        m_texts[i] = m_content ? dynamic_cast<CStaticText*>(m_content->GetChild(kNames[i])) : nullptr;
        found = found && m_texts[i];
    }
    return found;
}

void CActiveSkillBody::ScrollFromTop() {
    list->SetContainer(m_content.get());
    // An area 200 high with a content of 350 gets the offset -150, which brings the content's top
    // to the area's top. Both pointers are used untested, so the head must be bound and the
    // content loaded before.
    list->SetContainerOffset(
        engine::Vec2(0.f, list->getContentSize().height - m_content->getContentSize().height), false);
    list->SetDirection(1);
    list->SetMinDistance(engine::Size(0.f, 1.0f));
}

// Call only after the head is bound and FindTexts has succeeded, as no pointer is tested. Even
// indexes 0 to 6 are labels set through `setText`, the odd ones after them their values, and 8 is
// the description.
void CActiveSkillBody::Fill(const SkillData& level, const SkillData_add& skill, double seconds, TextSetter setText) {
    nameLevel->SetText(NameLine(level, skill));
    setText(skillType, 101120002);
    setText(m_texts[0], 101120003);
    m_texts[1]->SetText(std::to_string(level.nMPCost));
    setText(m_texts[2], 101120004);
    m_texts[3]->SetText(SecondsText(seconds));
    setText(m_texts[4], 101120006);
    m_texts[5]->SetText(std::to_string(level.nKept48));  // added attack
    setText(m_texts[6], 101120007);
    m_texts[7]->SetText(std::to_string(level.nKept49));  // super attack
    m_texts[8]->SetText(skill.strDescribe);
}

// The texts are children of the content, so their pointers must go with it. The head's pointers
// are left to the window holder, which clears them on closing.
void CActiveSkillBody::Release() {
    m_content.reset();
    for (CStaticText*& text : m_texts)
        text = nullptr;
}

}  // namespace skilltip

namespace {

const int kAlignWrapped = 20;

void Wrap(CStaticText* widget) {
    widget->SetReturnWidth(PixelToPhysical(270));
    widget->SetAlign(kAlignWrapped);
}

void SetWrapped(CStaticText* widget, const std::string& text) {
    Wrap(widget);
    widget->SetText(text);
}

}  // namespace

// ---- CSkillKeyTipBase ----

CSkillKeyTipBase::CSkillKeyTipBase(const char* logFile, const SLogLines& lines) : m_lines(lines), m_logFile(logFile) {}

// The holder takes the window from the registry; the panels' bound pointers go with them.
CSkillKeyTipBase::~CSkillKeyTipBase() = default;

// The line is passed as an argument to "%s", so a percent sign in it is not read as a format.
void CSkillKeyTipBase::_Log(const char* line) const { CLoging::Inst().Log(m_logFile, "%s", line); }

bool CSkillKeyTipBase::_Load(const char* layout) {
    // An open tip is refused, not replaced: the caller has to clear it before the next show.
    // Callers return false directly on this path, because _Fail would close the window that is
    // still in use.
    if (m_window.GetWindow()) {
        _Log(m_lines.held);
        return false;
    }
    if (m_window.Load(layout))
        return true;
    _Log(m_lines.unbuilt);
    return false;
}

// The result is inverted: null means success, and otherwise it is the line to log. The table is
// tested separately so that the log tells a missing table from an unknown key.
const char* CSkillKeyTipBase::_FindRecords(const std::string& key, SkillData*& level, SkillData_add*& skill) const {
    if (!CSkillDataMgr::GetInstance())
        return m_lines.table;
    return skilltip::FindSkill(key, level, skill) ? nullptr : m_lines.records;
}

// Returns false in every case, so a build step can log, clean up and leave in one statement.
bool CSkillKeyTipBase::_Fail(const char* line) {
    _Log(line);
    m_window.Close();
    return false;
}

void CSkillKeyTipBase::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

// ---- CActiveSkillTipsNoUI ----

CActiveSkillTipsNoUI::CActiveSkillTipsNoUI()
    : CSkillKeyTip("CActiveSkillTipsNoUI.log",
                   {"CActiveSkillTipsNoUI::_InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!",
                    "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!",
                    "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get child failed!",
                    "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get p_instance failed!",
                    "CActiveSkillTipsNoUI::_InitActiveSkillTipsUI get skilldata failed!"}) {}

CActiveSkillTipsNoUI::~CActiveSkillTipsNoUI() { Clear(); }

bool CActiveSkillTipsNoUI::_FailWithBody(const char* line) {
    // _Fail knows only the window, so the scroll content has to be released here.
    m_body.Release();
    return _Fail(line);
}

bool CActiveSkillTipsNoUI::InitActiveSkillTipsUI(std::string key) {
    if (!_Load("ui/horseweapon_skilltip.ui"))
        return false;
    if (m_body.GetContent())
        return _FailWithBody("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI m_pScrollContainer is not NULL!");
    if (!m_body.LoadContent())
        return _FailWithBody("CActiveSkillTipsNoUI::_InitActiveSkillTipsUI Node m_pScrollContainer failed!");

    m_body.BindHead(m_window);
    const bool bodyFound = m_body.FindTexts();
    // The steps below use the head and the texts without null tests, so both checks must pass
    // first.
    if (!m_window.AllBound() || !bodyFound)
        return _FailWithBody(m_lines.child);
    m_body.GetIntro()->SetReturnWidth(PixelToPhysical(225));

    // The two arrows are looked up, not bound, so AllBound does not count them and a layout
    // without them still gets this far.
    m_body.list->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_up1"),
                                  m_window.Find<CStaticImage>("currency_icon_d1"));
    m_body.ScrollFromTop();

    m_body.close->SetEventListener(this, static_cast<WidgetCallBack>(&CActiveSkillTipsNoUI::OnCloseBtnClicked));

    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (const char* missing = _FindRecords(key, level, skill))
        return _FailWithBody(missing);

    // This tip reads the milliseconds as a float first, unlike the active-skill tip with slots.
    const float millis = static_cast<float>(static_cast<unsigned int>(skill->nCoolTime));
    // A cool time of 6000 at attack speed 500 gives 6000 / 1.5 / 1000 and shows as "4.00" with the
    // unit.
    m_body.Fill(*level, *skill, skilltip::SpeedCoolDownSeconds(millis), &skilltip::SetText);
    CSkillIconSet::SetSkillIcon(level->nSkillId, m_body.icon);

    if (!m_window.Place()) {
        // A content kept here would make the next show stop at the GetContent test above.
        m_body.Release();
        return false;
    }
    return true;
}

void CActiveSkillTipsNoUI::Clear() {
    // With no window there is nothing left to drop, since the failure paths after loading release
    // the body themselves.
    if (!m_window.GetWindow())
        return;
    m_window.Close();
    m_body.Release();
}

// ---- CMountSkillKeyTipBase ----

bool CMountSkillKeyTipBase::_Build(const std::string& key, const char* layout, const char* iconName, int typeText,
                                   const std::function<void()>& bind,
                                   const std::function<void(const SkillData_add&)>& fill) {
    if (!_Load(layout))
        return false;
    m_window.Bind(iconName, m_pIcon);
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("namelevel_txt", m_pNameLevel);
    m_window.Bind("skilltype_txt", m_pSkillType);
    // `bind` has to run before AllBound so that the panel's own widgets are checked along with the
    // head; `fill`, called later, can then use them untested.
    bind();
    if (!m_window.AllBound())
        return _Fail(m_lines.child);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CMountSkillKeyTipBase::OnCloseBtnClicked));
    SkillData* level = nullptr;
    SkillData_add* skill = nullptr;
    if (const char* missing = _FindRecords(key, level, skill))
        return _Fail(missing);

    m_pNameLevel->SetText(skilltip::NameLine(*level, *skill));
    skilltip::SetText(m_pSkillType, typeText);
    fill(*skill);
    CSkillIconSet::SetSkillIcon(level->nSkillId, m_pIcon);
    // A refusal by Place is passed on without a log line.
    return m_window.Place();
}

// ---- CHorseWeaGroupSkillTipsUI ----

CHorseWeaGroupSkillTipsUI::CHorseWeaGroupSkillTipsUI()
    : CSkillKeyTip("CHorseWeaGroupSkillTipsUI.log",
                   {"CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!",
                    "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!",
                    "CHorseWeaGroupSkillTipsUI::_InitActiveSkillTipsUI get child failed!",
                    "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get p_instance failed!",
                    "CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI get skilldata failed!"}) {}

bool CHorseWeaGroupSkillTipsUI::InitActiveSkillTipsUI(std::string key) {
    // Both lambdas run inside _Build, before this call returns, so capturing `this` does not
    // outlast the panel.
    return _Build(
        key, "ui/horseweapon_activityskilltip.ui", "icon_tbmc", 108210033,
        [this] {
            m_window.Bind("static_txt6", m_pText6);
            m_window.Bind("static_txt7", m_pText7);
            m_window.Bind("static_txt10", m_pText10);
        },
        [this](const SkillData_add& skill) {
            const std::string lead = UIText(108220014);
            if (lead.empty()) {
                // The layout's words stay, laid out as the filled line would be.
                Wrap(m_pText6);
                ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", 108220014);
            } else {
                // The name is a word of the text, never read as a format.
                SetWrapped(m_pText6, FormatUIText(lead, std::vector<std::string>{skill.strName}, 511));
            }
            m_pText7->SetText(skill.strName);
            SetWrapped(m_pText10, skill.strDescribe);
        });
}

// ---- CHorseWeaPassSkillTips ----

CHorseWeaPassSkillTips::CHorseWeaPassSkillTips()
    : CSkillKeyTip("CHorseWeaPassSkillTips.log",
                   {"CHorseWeaPassSkillTips::InitActiveSkillTipsUI m_pFuncActSkillTipsForm is not NULL!",
                    "CHorseWeaPassSkillTips::InitActiveSkillTipsUI Node m_pFuncActSkillTipsForm failed!",
                    "CHorseWeaPassSkillTips::_InitActiveSkillTipsUI get child failed!",
                    "CHorseWeaPassSkillTips::InitActiveSkillTipsUI get p_instance failed!",
                    "CHorseWeaPassSkillTips::InitActiveSkillTipsUI get skilldata failed!"}) {}

// Adds one widget to the shared head, the wrapped description; the icon's name also differs from
// the group tip's.
bool CHorseWeaPassSkillTips::InitActiveSkillTipsUI(std::string key) {
    return _Build(
        key, "ui/horseweapon_passiveskilltip.ui", "icon", 108210039,
        [this] { m_window.Bind("intro_txt", m_pIntro); },
        [this](const SkillData_add& skill) { SetWrapped(m_pIntro, skill.strDescribe); });
}

}  // namespace Dax
