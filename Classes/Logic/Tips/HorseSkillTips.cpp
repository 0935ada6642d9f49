/*
 * Shows the state of one mount skill in a frame window with a scroll list. ShowTips resets m_info,
 * lets DataHandler fill it from the hero's mount and the tables, and uses the resulting type as
 * the index into kVariants for the body's layout, the state words and their colour. One of four
 * Show methods then fills that body, with _FillHead doing the rows they share. The bound frame
 * widgets, the picture and the body must all exist, otherwise the window is closed again.
 */
#include "Logic/Tips/HorseSkillTips.h"

#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

struct SVariant {
    const char* layout;
    int stateText;
    unsigned char r, g, b;
};

// Indexed by m_info.type, so the order of the rows must match both the type numbers of
// TIPS_SKILL_INFO and the switch in ShowTips.
const SVariant kVariants[4] = {
    {"ui/player_mounts_tips_ymj.ui", 100420025, 255, 255, 0},
    {"ui/player_mounts_tips_yzsxfd.ui", 100420026, 255, 0, 0},
    {"ui/player_mounts_tips_kjxsj.ui", 100420027, 0, 255, 0},
    {"ui/player_mounts_tips_swjh.ui", 100420028, 255, 0, 0},
};

CStaticText* Text(CWidgetForm* form, const char* name) {
    return form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
}

void SetWrapped220(CStaticText* widget, const std::string& text) {
    widget->SetReturnWidth(PixelToPhysical(220));
    widget->SetText(text);
}

}  // namespace

CHorseSkillTips::CHorseSkillTips() {}

CHorseSkillTips::~CHorseSkillTips() { CloseTips(); }

// Fills as much of m_info as the data allows. The early returns keep the starting values, so an
// unknown skill or a hero without a mount stays at type 3.
void CHorseSkillTips::DataHandler(int skillId) {
    CRole* hero = CRole::GetInstance();
    SPlayHorseInfo* horse = hero ? hero->GetHorseInfo() : nullptr;
    CHorseDataMgr* tables = CHorseDataMgr::GetInstance();
    SHorseSkill* row = tables ? tables->GetHorseSkill(skillId) : nullptr;
    if (!horse || !row) return;
    SHorseBasic* basic = tables->GetHorseBasic(static_cast<char>(horse->nHorseGrade));
    if (!basic) return;
    // A skill missing from the mount's list keeps level 0 and experience 0; with duplicates the
    // last entry counts.
    for (const SHorseSkillInfo& entry : horse->vSkillList) {
        if (entry.nSkill != skillId) continue;
        m_info.level = entry.nSkillLevel;
        m_info.experience = entry.nExp;
    }
    // Level 10 is tested before the grade's cap. With open grade 3, mount grade 5 and cap 6, level
    // 4 gives type 2, level 6 type 1 and level 10 type 0; a mount of grade 2 gives type 3 whatever
    // the level.
    if (row->cOpenGrade <= horse->nHorseGrade) {
        if (m_info.level == 10) m_info.type = 0;
        else if (m_info.level < basic->cSkillLevelCap) m_info.type = 2;
        else m_info.type = 1;
    } else {
        m_info.type = 3;
    }
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    SkillData_add* skill = skills ? skills->GetSkillData(skillId) : nullptr;
    if (!skill) return;
    // One record serves both the head and the second block, so the two show the same words.
    m_info.name = m_info.secondName = skill->strName;
    m_info.description = m_info.secondDescription = skill->strDescribe;
    // The key joins skill id and level, as in "5_3" for skill 5 at level 3. Without such a row
    // neededExperience stays 0, which ShowGoOnLevelUp has to expect.
    SHorseSkillExp* exp =
        tables->GetHorseSkillExp(std::to_string(skillId) + "_" + std::to_string(m_info.level));
    if (exp) m_info.neededExperience = exp->nExp;
}

bool CHorseSkillTips::_FillHead(CWidgetForm* form) {
    CStaticText* power = Text(form, "neili_txt");
    if (!power) return false;
    skilltip::SetText(power, 100420029);
    CStaticText* description = Text(form, "static_txt_nr");
    if (!description) return false;
    SetWrapped220(description, m_info.description);
    return true;
}

void CHorseSkillTips::ShowFullLevel(CWidgetForm* form) {
    if (!form || !_FillHead(form)) return;
    if (CStaticText* hint = Text(form, "static_txt_ts")) skilltip::SetText(hint, 100420030);
}

void CHorseSkillTips::ShowTmpFullLevel(CWidgetForm* form) {
    if (!form || !_FillHead(form)) return;
    CStaticText* next = Text(form, "static_txt_nr2");
    if (!next) return;
    skilltip::SetText(next, 100420031);
    CStaticText* name = Text(form, "static_txt_mc");
    if (!name) return;
    name->SetText(m_info.secondName);
    CStaticText* description = Text(form, "static_txt_ms");
    if (!description) return;
    SetWrapped220(description, m_info.secondDescription);
    if (CStaticText* hint = Text(form, "static_txt_ts")) skilltip::SetText(hint, 100420032);
}

// Works through the widgets in order and stops at the first one missing, so the rows after it keep
// the layout's content.
void CHorseSkillTips::ShowGoOnLevelUp(CWidgetForm* form) {
    if (!form || !_FillHead(form)) return;
    CStaticText* next = Text(form, "static_txt_nr2");
    if (!next) return;
    skilltip::SetText(next, 100420031);
    CStaticText* name = Text(form, "static_txt_mc");
    if (!name) return;
    name->SetText(m_info.secondName);
    CStaticText* description = Text(form, "static_txt_ms");
    if (!description) return;
    SetWrapped220(description, m_info.secondDescription);
    CStaticText* expTitle = Text(form, "static_txt_jnjy");
    if (!expTitle) return;
    skilltip::SetText(expTitle, 100420033);
    CProgressUI* bar = dynamic_cast<CProgressUI*>(form->GetChild("currency_frame_load1"));
    // Zero needed experience ends the fill here, ahead of the division; bar, figures and hint stay
    // as laid out.
    if (!bar || m_info.neededExperience == 0) return;
    // Widened before the multiplication, since experience times 100 passes the int range from
    // about 21.5 million on. 150 of 400 gives 15000 / 400 = 37, the fraction cut off, for bar and
    // label alike.
    const long long percent = static_cast<long long>(m_info.experience) * 100 / m_info.neededExperience;
    bar->SetPercentage(static_cast<float>(percent));
    CStaticText* figures = Text(form, "static_txt_sz");
    if (!figures) return;
    figures->SetText(std::to_string(m_info.experience) + "/" + std::to_string(m_info.neededExperience));
    CStaticText* share = Text(form, "static_txt_szbfb");
    if (!share) return;
    share->SetText(std::to_string(percent) + "%");
    if (CStaticText* hint = Text(form, "static_txt_ts")) skilltip::SetText(hint, 100420034);
}

void CHorseSkillTips::ShowNotActivate(CWidgetForm* form) {
    if (!form || !_FillHead(form)) return;
    CStaticText* next = Text(form, "static_txt_nr2");
    if (!next) return;
    skilltip::SetText(next, 100420035);
    if (CStaticText* hint = Text(form, "static_txt_ts")) skilltip::SetText(hint, 100420036);
}

bool CHorseSkillTips::ShowTips(int skillId) {
    // An existing window keeps its skill: showing another id needs CloseTips first.
    if (m_window.GetWindow()) return true;
    if (!m_window.Load("ui/player_mounts_tips.ui")) return false;
    m_info = TIPS_SKILL_INFO();
    DataHandler(skillId);

    // Bound into members: the holder clears its bound pointers when the window closes.
    CIcon*& icon = m_pIcon;
    CButton*& close = m_pClose;
    CStaticText*& skillType = m_pSkillType;
    CStaticText*& nameLevel = m_pNameLevel;
    CScrollWidget*& list = m_pList;
    // A missing widget is not checked for call by call; AllBound answers for all five binds below,
    // and none of the pointers may be used before that.
    m_window.Bind("icon_tbmc", icon);
    m_window.Bind("currency_btn_close_u1", close);
    m_window.Bind("skilltype_txt", skillType);
    m_window.Bind("namelevel_txt", nameLevel);
    m_window.Bind("flip_area", list);
    const std::string frame = "skill_60_" + std::to_string(skillId) + ".png";
    // The frame is looked up before a sprite is made from it. A skill without a picture ends as
    // null here and closes the tip below.
    engine::Sprite* picture = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame)
                                  ? engine::Sprite::createWithSpriteFrameName(frame)
                                  : nullptr;
    // Keeps the index inside the four rows of kVariants; a value outside reads as not activated.
    const int type = m_info.type >= 0 && m_info.type <= 3 ? m_info.type : 3;
    CWidgetForm* variant = m_window.AllBound() && picture ? CWidgetForm::Node(kVariants[type].layout) : nullptr;
    if (!variant) {
        // Nothing half-built stays: the tip is closed and a later show starts afresh.
        m_window.Close();
        return false;
    }

    picture->setAnchorPoint(engine::Vec2(0.f, 0.f));
    picture->setPosition(engine::Vec2(0.f, 0.f));
    icon->addChild(picture);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CHorseSkillTips::OnCloseBtnClicked));
    skillType->SetText(m_info.name);

    switch (type) {
    case 0: ShowFullLevel(variant); break;
    case 1: ShowTmpFullLevel(variant); break;
    case 2: ShowGoOnLevelUp(variant); break;
    default: ShowNotActivate(variant); break;
    }
    skilltip::SetText(nameLevel, kVariants[type].stateText);
    nameLevel->SetColor(kVariants[type].r, kVariants[type].g, kVariants[type].b);

    list->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_u11"),
                           m_window.Find<CStaticImage>("currency_icon_d11"));
    list->SetContainer(variant);
    m_pVariant = variant;
    list->SetDirection(1);
    // A 240 high list with a 400 high body gets -160, which puts the body's top at the list's top.
    list->SetContainerOffset(engine::Vec2(0.f, list->getContentSize().height - variant->getContentSize().height),
                             false);
    list->SetCanFreeMove(true);

    if (!m_window.Place(100)) {
        // The variant belongs to the window that failed to register, so the pointer to it must not
        // stay.
        m_pVariant = nullptr;
        return false;
    }
    return true;
}

void CHorseSkillTips::CloseTips() {
    m_window.Close();
    m_pVariant = nullptr;
}

void CHorseSkillTips::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CHorseSkillTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
