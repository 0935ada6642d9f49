// The hidden-weapon tab of the legend-weapon window: without a hidden weapon one form
// leading to the mall; with one, the browsed stage's weapon, texts and skills, its name
// plate, fight power and attributes, and the next stage with its costs.

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Eneity/TempletMgr.h"
#include "Logic/HiddenWeapon/HideWeaponStartBreakUI.h"
#include "Logic/HiddenWeapon/HiddenWeaponMgr.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/StarArray/LegendPageParts.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// The last stage: it has no next one, so the third form repeats this stage's picture and drops the
// costs.
const int kTopStage = 7;
// Unexpired items of this id in the bag are deducted from the material need shown, once the weapon
// has reached kSubstituteStage.
const int kSubstitute = 20516;
const int kSubstituteStage = 4;
// Time for one leg of the weapon's float; up and back down takes two of these.
const float kFloatSeconds = 1.0f;

// Returns a copy, so a caller's state stays the same while it fills a form. Without the logic
// object it is a default HiddenWeaponInfo.
HiddenWeaponInfo State()
{
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    return logic ? logic->GetHiddenWeaponInfo() : HiddenWeaponInfo();
}

} // namespace

// The weapon's layer picks the page: above 0 the three stage forms, otherwise the single form
// without a weapon. The results of the three form set-ups are not combined, so one that fails
// leaves the others to be filled and the page still counts as built.
bool CLegendWeaponUI::InitHideWpPage()
{
    CWidgetForm** const forms[3] = {&m_pHideWpForm1, &m_pHideWpForm2, &m_pHideWpForm3};
    switch (_BuildPage("hiddenweapon_form", State().layer > 0, "pHideWeapon.ui创建失败", "m_pHideWpForm.ui创建失败",
                       forms)) {
        case kPageNone:
            return InitHideWpFormNone();
        case kPageForms:
            InitHideWpForm1();
            InitHideWpForm2();
            InitHideWpForm3();
            return true;
        default:
            return false;
    }
}

bool CLegendWeaponUI::InitHideWpFormNone()
{
    const std::string name = UIText(110510030);
    // The text takes the weapon's name in two places, hence the same argument twice.
    return _InitNoneForm(FormatUIText(UIText(110720037), {name, name}, 1024));
}

// Adds the floating weapon form to the container under the given tag. This must run once before
// _WeaponPicture, which finds the form again by that tag and fails without it.
bool CLegendWeaponUI::_InitWeapon(CWidgetForm* form, const char* container, int tag)
{
    CWidgetForm* holder = LegendNeed<CWidgetForm>(form, container);
    if (!holder)
        return false;
    CWidgetForm* weapon = CWidgetForm::Node("ui/star_weapon.ui");
    if (!weapon) {
        LegendReport("star_weapon.ui Init Failed!");
        return false;
    }
    holder->addChild(weapon, 1, tag);
    // The resting place is read before the movement starts. Both moves go to absolute points
    // derived from it, so the weapon returns to the same spot on each round and does not drift.
    const engine::Vec2 at = weapon->getPosition();
    weapon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveTo::create(kFloatSeconds, engine::Vec2(at.x, at.y + PixelToPhysical(10.f))),
        engine::MoveTo::create(kFloatSeconds, at))));
    return true;
}

// Puts the picture of a stage on the weapon added by _InitWeapon; stage 3 uses the frame
// "anqi_3.png". False means a widget is missing and makes the caller stop filling its form,
// whereas a missing sheet or frame counts as success.
bool CLegendWeaponUI::_WeaponPicture(CWidgetForm* form, const char* container, int tag, int stage)
{
    CWidgetForm* holder = LegendNeed<CWidgetForm>(form, container);
    if (!holder)
        return false;
    CWidgetForm* weapon = dynamic_cast<CWidgetForm*>(holder->getChildByTag(tag));
    if (!weapon) {
        LegendReport(tag == STARFORM_ONE_TAG ? "STARFORM_ONE_TAG == NULL" : "STARFORM_THREE_TAG == NULL");
        return false;
    }
    CIcon* icon = LegendNeed<CIcon>(weapon, "weapon_icon");
    if (!icon)
        return false;
    const std::string frame = "anqi_" + std::to_string(stage) + ".png";
    engine::Files* files = engine::Files::getInstance();
    if (!files || !IsFileExsit(files->fullPathForFilename("ui/anqi.pvr.ccz"))) {
        // A missing sheet leaves the old picture; the rest of the page still fills.
        LegendReport("file not exist:%s", frame.c_str());
        return true;
    }
    if (engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame))
        icon->SetForeImage(sprite);
    return true;
}

// Sets up what stays the same while browsing, that is the floating weapon, the buttons and the
// skill icons, then leaves the stage-dependent part to UpdateHideWpForm1. The weapon has to come
// first, since the update looks it up.
bool CLegendWeaponUI::InitHideWpForm1()
{
    if (!m_pHideWpForm1) {
        LegendReport("m_pHideWpForm1 == NULL");
        return false;
    }
    if (!_InitWeapon(m_pHideWpForm1, "star_turn_form", STARFORM_ONE_TAG))
        return false;
    const struct {
        const char* name;
        void (CLegendWeaponUI::*handler)(CWidget*);
    } kButtons[] = {{"currency_btn_left_u1", &CLegendWeaponUI::OnLeftBtnClicked},
                    {"currency_btn_right_u1", &CLegendWeaponUI::OnRightBtnClicked},
                    {"currency_btn_warning_u1", &CLegendWeaponUI::OnWarningBtnClicked}};
    for (const auto& b : kButtons) {
        CButton* button = LegendNeed<CButton>(m_pHideWpForm1, b.name);
        if (!button)
            return false;
        button->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
    }
    const HiddenWeaponInfo state = State();
    // Each skill goes to the icon numbered by its cIndex, not by its place in the list; a skill
    // whose icon is not in the layout is skipped.
    for (const HiddenWeaponSkillInfo& skill : state.skills) {
        CIcon* icon = dynamic_cast<CIcon*>(m_pHideWpForm1->GetChild(LegendName("icon%d", skill.cIndex)));
        if (!icon)
            continue;
        CSkillIconSet::SetSkillIcon(skill.nSkill, icon);
        // Key and tag carry the skill id and its index to OnSkillIconClicked, which has only the
        // tapped widget to go by.
        icon->setKey(skill.nSkill);
        icon->setTag(skill.cIndex);
        if (engine::Sprite* fore = icon->GetForeImage()) {
            const engine::Size& own = icon->getContentSize();
            const engine::Size& picture = fore->getContentSize();
            // Guards the divisions below. An icon 60 wide with a picture 120 wide gets a scale of
            // 0.5.
            if (picture.width > 0 && picture.height > 0) {
                icon->setScaleX(own.width / picture.width);
                icon->setScaleY(own.height / picture.height);
            }
        }
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnSkillIconClicked));
    }
    return UpdateHideWpForm1(state.layer);
}

// Two stages are at work: `stage` is the one being browsed and sets the picture and the arrows,
// while `s` is the one the weapon has reached and sets the texts, the warning button and the
// locks.
bool CLegendWeaponUI::UpdateHideWpForm1(int stage)
{
    m_nHideWpShowStage = stage;
    if (!m_pHideWpForm1) {
        LegendReport("m_pHideWpForm1 == NULL");
        return false;
    }
    const HiddenWeaponInfo state = State();
    const int s = state.layer;
    if (!_WeaponPicture(m_pHideWpForm1, "star_turn_form", STARFORM_ONE_TAG, stage))
        return false;
    CButton* warning = LegendNeed<CButton>(m_pHideWpForm1, "currency_btn_warning_u1");
    if (!warning)
        return false;
    // The button is only hidden here, never shown again; at stage 1 it keeps the state it had.
    if (s != 1)
        warning->setVisible(false);
    std::string texts[3];
    if (s == 1) {
        // Whole days, rounded down: 200000 seconds give 2, and anything under a day gives 0.
        const long long days = static_cast<long long>(state.remainTime) / 86400;
        texts[0] = FormatUIValues(UIText(110720030), {UIText(110510030), days}, 1024);
        texts[1] = UIText(110510002);
        texts[2] = UIText(110510003);
    } else if (s != kTopStage) {
        texts[1] = FormatUIText(UIText(110610018), {static_cast<long long>(s + 1), static_cast<long long>(s)});
    }
    // Unused texts are written as empty strings, so lines from an earlier state do not linger. At
    // the top stage all three are empty.
    for (int i = 0; i < 3; ++i)
        SetWrappedText(m_pHideWpForm1, LegendName("static_txt%d", i + 1).c_str(), texts[i]);
    // All six lines are cleared before one is written, so that after a stage-up only the current
    // one has text. Stage 1 writes static_txt4 and stage 6 static_txt9; the top stage writes none.
    for (int i = 4; i <= 9; ++i)
        SetWrappedText(m_pHideWpForm1, LegendName("static_txt%d", i).c_str(), std::string());
    if (s >= 1 && s <= 6)
        SetWrappedText(m_pHideWpForm1, LegendName("static_txt%d", s + 3).c_str(), UIText(108220005));
    CButton* left = LegendNeed<CButton>(m_pHideWpForm1, "currency_btn_left_u1");
    if (!left)
        return false;
    // The arrows' visibility keeps browsing between stage 1 and the stage reached, as the click
    // handlers check no limits themselves.
    left->setVisible(stage > 1);
    CButton* right = LegendNeed<CButton>(m_pHideWpForm1, "currency_btn_right_u1");
    if (!right)
        return false;
    right->setVisible(s > stage);
    // A stage past the top asks for a lock the layout does not have, and stops there.
    for (int i = 2; i <= s; ++i) {
        CStaticImage* lock = LegendNeed<CStaticImage>(m_pHideWpForm1, LegendName("star_icon_lock%d", i - 1));
        if (!lock)
            return false;
        lock->setVisible(false);
    }
    return true;
}

// The stage form must be set up before it is filled; if that fails, the update is not tried.
bool CLegendWeaponUI::InitHideWpForm2()
{
    return _InitStageForm(m_pHideWpForm2, "m_pHideWpForm2") && UpdateHideWpForm2(State().layer);
}

bool CLegendWeaponUI::UpdateHideWpForm2(int stage)
{
    if (!m_pHideWpForm2) {
        LegendReport("m_pHideWpForm2 == NULL");
        return false;
    }
    if (!LegendHideStarMarks(m_pHideWpForm2))
        return false;
    // Level pictures count from 0: stage 3 shows anqi_name_3.png with currency_level_2.png.
    if (!LegendPicture(m_pHideWpForm2, "star_print_11", LegendName("anqi_name_%d.png", stage)) ||
        !LegendPicture(m_pHideWpForm2, "currency_level_01", LegendName("currency_level_%d.png", stage - 1)))
        return false;
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    // Tests the stage reached, not the one browsed, so looking back at stage 3 with a weapon at
    // stage 7 still goes through _HideStageUp.
    if (State().layer == kTopStage && !_HideStageUp(m_pHideWpForm2))
        return false;
    if (!LegendFightDigits(m_pHideWpForm2, logic ? logic->GetFightPower(stage) : 0))
        return false;
    const CHiddenWeapon_Attr* attr = logic ? logic->GetWeaponAttr(stage) : nullptr;
    const CHiddenWeapon* row = logic ? logic->GetWeaponInfo(stage) : nullptr;
    // Both are null without the logic object, so past this check `logic` can be used without
    // another test.
    if (!attr || !row) {
        LegendReport("pAttr == NULL || pWeapon == NULL:%d,%d", attr ? 1 : 0, row ? 1 : 0);
        return false;
    }
    const int values[7] = {attr->get_d_hp(),       attr->get_d_mp(),   attr->get_d_attack(), attr->get_d_defence(),
                           attr->get_d_critical(), attr->get_d_doge(), row->get_d_throw_times()};
    const std::string throws = "+" + std::to_string(row->get_d_throw_times());
    // An expired weapon has its values written into the left-hand texts, and every right-hand text
    // gets one common wording in place of a number.
    if (logic->IsHideWeaponExpired()) {
        const int texts[6] = {110520010, 110520011, 110520012, 110520013, 110520014, 110520015};
        for (int i = 0; i < 6; ++i)
            SetWrappedText(m_pHideWpForm2, LegendName("static_txt%d", 7 - i).c_str(),
                           FormatUIText(UIText(texts[i]), {static_cast<long long>(values[i])}));
        SetWrappedText(m_pHideWpForm2, "static_txt1", UIText(110610009) + throws);
        for (int i = 7; i >= 1; --i)
            SetWrappedText(m_pHideWpForm2, LegendName("addstatic_txt%d", i).c_str(), UIText(110610043));
        return true;
    }
    // Otherwise the left column holds plain labels and the right column the values, for example
    // "+120" for 120.
    const int labels[7] = {101120045, 101120047, 101120049, 101120051, 108310060, 108310070, 110610009};
    for (int i = 0; i < 7; ++i) {
        SetWrappedText(m_pHideWpForm2, LegendName("static_txt%d", 7 - i).c_str(), UIText(labels[i]));
        SetWrappedText(m_pHideWpForm2, LegendName("addstatic_txt%d", 7 - i).c_str(), "+" + std::to_string(values[i]));
    }
    return true;
}

bool CLegendWeaponUI::InitHideWpForm3()
{
    if (!m_pHideWpForm3) {
        LegendReport("m_pHideWpForm3 == NULL");
        return false;
    }
    if (!_InitWeapon(m_pHideWpForm3, "star_turn_form2", STARFORM_THREE_TAG))
        return false;
    return UpdateHideWpForm3(State().layer);
}

// Shows the stage after `stage` and what it costs. The material and money come from the logic
// object, whose calls are not given the stage.
bool CLegendWeaponUI::UpdateHideWpForm3(int stage)
{
    if (!m_pHideWpForm3) {
        LegendReport("m_pHideWpForm3 == NULL");
        return false;
    }
    // Stage 3 shows stage 4; from stage 7 on it stays at 7, so no picture past the top is asked
    // for.
    const int next = stage > 6 ? kTopStage : stage + 1;
    if (!_WeaponPicture(m_pHideWpForm3, "star_turn_form2", STARFORM_THREE_TAG, next))
        return false;
    if (!LegendHideStarMarks(m_pHideWpForm3))
        return false;
    SetWrappedText(m_pHideWpForm3, "static_txt1", UIText(stage == kTopStage ? 110610044 : 109610023));
    CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
    // These keep their zeros when there is no logic object; the costs then count as not met.
    int item = 0, count = 0, money = 0;
    const bool met = logic && logic->IsItemMeetingCondition(item, count);
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* material = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(item)))
                                : nullptr;
    std::string text;
    if (material) {
        long long shown = count;
        // With a need of 10 and 4 substitutes in the bag, the line shows 6. When the substitutes
        // cover the whole need, the full count of 10 stays.
        if (State().layer >= kSubstituteStage) {
            CBackPackage* bag = CBackPackage::GetInstance();
            // The need is a table cell: the difference is taken in 64 bits.
            const long long left = static_cast<long long>(count) - (bag ? bag->GetItemNumNotExpired(kSubstitute) : 0);
            if (left > 0)
                shown = left;
        }
        text = FormatUIValues(UIText(109610012), {shown, material->GetItemName()}, 1024);
    }
    LegendCostLine(m_pHideWpForm3, "static_txt2", text, met);
    // Must follow the cost line, because it writes over the same text once there is no further
    // stage to pay for.
    if (stage == kTopStage)
        SetWrappedText(m_pHideWpForm3, "static_txt2", FormatUIText(UIText(110720028), {UIText(110510030)}, 1024));
    const bool rich = logic && logic->IsMoneyMettinCondition(money);
    LegendCostLine(m_pHideWpForm3, "static_txt3", FormatUIText(UIText(109610013), {static_cast<long long>(money)}), rich);
    // Clears the money line just written, for the same reason.
    if (stage == kTopStage)
        SetWrappedText(m_pHideWpForm3, "static_txt3", std::string());
    return LegendPicture(m_pHideWpForm3, "star_print_11", LegendName("anqi_name_%d.png", next)) &&
           LegendPicture(m_pHideWpForm3, "currency_level_01", LegendName("currency_level_%d.png", next - 1));
}

// Only moves the browsed stage and raises the refresh flag; no form is redrawn inside the tap. The
// new stage is not checked, since UpdateHideWpForm1 hides this arrow at stage 1.
void CLegendWeaponUI::OnLeftBtnClicked(CWidget*)
{
    --m_nHideWpShowStage;
    m_bHideWpRefresh = true;
}

// The counterpart of the left arrow, which UpdateHideWpForm1 hides once the browsed stage is the
// one reached.
void CLegendWeaponUI::OnRightBtnClicked(CWidget*)
{
    ++m_nHideWpShowStage;
    m_bHideWpRefresh = true;
}

void CLegendWeaponUI::OnSkillIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!icon || !tips)
        return;
    // An icon's position is relative to its parent, so it is converted to world coordinates before
    // the tips are placed. The shift by the icon's width then moves the point to the right.
    engine::Vec2 point = icon->getPosition();
    if (engine::Node* parent = icon->getParent())
        point = parent->convertToWorldSpace(point);
    point.x += icon->getContentSize().width;
    tips->ShowHideWeaponTips(icon->getKey(), icon->getTag(), point);
}

// The window is owned through this pointer. Resetting it lets the function be called again, or
// with no window open, without effect.
void CLegendWeaponUI::CloseHWStarBreakUI()
{
    delete m_pHWBreakUI;
    m_pHWBreakUI = nullptr;
}

// Resets the tab so that InitHideWpPage can build it afresh. The form pointers are cleared along
// with the page's children, as they would otherwise point at removed widgets. Without a main
// window only the state is reset.
void CLegendWeaponUI::ClearHideWpUI()
{
    CloseHWStarBreakUI();
    m_pHideWpForm1 = m_pHideWpForm2 = m_pHideWpForm3 = nullptr;
    m_pFormNone = nullptr;
    m_nHideWpShowStage = 0;
    m_bHideWpRefresh = false;
    if (CWidgetForm* main = m_window.GetWindow())
        if (CWidgetForm* page = dynamic_cast<CWidgetForm*>(main->GetChild("hiddenweapon_form")))
            page->removeAllChildrenWithCleanup(true);
}

} // namespace Dax
