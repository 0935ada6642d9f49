/*
 * Opens two popups about a skill taught by a beast, from a beast key and a skill id. Both ShowTips
 * first call Gather, which turns the two strings into records, then close the old window, load a
 * layout, look up its children, fill them and call Place last. The first popup writes into fixed
 * widgets. The second appends lines with CreateText to m_list, the container that the scroll area
 * m_pFlip shows, so the order of those calls is the order on screen.
 */
#include "Logic/Tips/SiLingFuTiTips.h"

#include "Config/CommonAttributeDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/FourBeasts/FourBeastsDataMgr.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// A child this show cannot do without, looked up for the call only: the holder clears
// bound pointers when the window closes, which must not reach a finished call's locals.
template <class T>
void Need(const CWindowHolder& window, const char* name, T*& slot, bool& found) {
    // The slot is written even when an earlier lookup missed, and `found` never turns true again,
    // so a caller starts it at true and tests it once after the last lookup.
    slot = window.Find<T>(name);
    found = found && slot;
}

// Inside CSiLingFuTiTips2 the names kGreen and kRed mean the class's own enum, an index for
// CreateText; these colour values serve the first tip only.
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);
// Both the width of the list and, through PixelToPhysical, the wrap width of each line in it.
const int kListWidth = 407;

std::string Text(int id, const char* fallback) { return skilltip::TextOr(id, fallback); }

// The skill type line: 1 and 2 have a text; another type keeps the layout's.
void SetSkillType(CStaticText* widget, const SkillData_add& skill) {
    if (skill.cKind == 1)
        widget->SetText(UIText(101120002));
    else if (skill.cKind == 2)
        widget->SetText(UIText(111900011));
}

// A bonus of 0 shows a word instead of a number; 120 shows as the label followed by 120.
std::string AttackLine(const SkillData& levelOne) {
    return Text(111900035, "技能加成攻击:") +
           (levelOne.nKept48 == 0 ? Text(111900049, "无加成") : std::to_string(levelOne.nKept48));
}

void SetReachedMark(CStaticText* mark, bool reached) {
    // The mark is for an unreached stage only, so when it is hidden its text is left as it was.
    mark->setVisible(!reached);
    if (!reached) mark->SetText(Text(111900009, "【尚未领悟】"));
}

}  // namespace

namespace silingtip {

// Reaching the stage exactly is enough: level 3 meets stage 3. Without a beast record nothing is
// reached.
bool SInputs::Reached() const { return beast && beast->level >= stage; }

void SplitParam(const std::string& key, int& beastType, int& stage) {
    if (key.empty()) return;
    const std::string::size_type cut = key.find('_');
    // "3_5" gives type 3 and stage 5, while a bare "4" gives 4 for both.
    if (cut == std::string::npos) {
        beastType = StringToInt(key.c_str());
        stage = beastType;
        return;
    }
    beastType = StringToInt(key.substr(0, cut).c_str());
    stage = StringToInt(key.substr(cut + 1).c_str());
}

// Fills `in` step by step, so after a false it may hold some records and lack others; callers pass
// a fresh one and drop it on failure.
bool Gather(const std::string& key, const std::string& skillId, SInputs& in) {
    if (key.empty() || skillId.empty()) return false;
    CFourBeastsLogic* beasts = CFourBeastsLogic::GetInstance();
    if (!CLanguageWords::GetInstance() || !beasts) return false;
    SplitParam(key, in.beastType, in.stage);
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    // The argument type picks the lookup: for skill id "205" the number 205 finds the skill
    // record, and the string "205_1" finds its level-one record, which holds the bonuses shown.
    in.skill = skills ? skills->GetSkillData(StringToInt(skillId.c_str())) : nullptr;
    in.levelOne = skills ? skills->GetSkillData(skillId + "_1") : nullptr;
    in.beast = beasts->GetBeastInfoByType(in.beastType);
    return in.skill && in.levelOne && in.beast;
}

std::string StageLine(int beastType, int stage, bool reached) {
    static const struct {
        int met;
        const char* metText;
        int unmet;
        const char* unmetText;
    } kLines[] = {{111900032, "需要青龙纹达到%d阶(已达成)", 111900033, "需要青龙纹达到%d阶(未达成)"},
                  {111900030, "需要白虎纹达到%d阶(已达成)", 111900031, "需要白虎纹达到%d阶(未达成)"},
                  {111900028, "需要朱雀纹达到%d阶(已达成)", 111900029, "需要朱雀纹达到%d阶(未达成)"},
                  {111900026, "需要玄武纹达到%d阶(已达成)", 111900027, "需要玄武纹达到%d阶(未达成)"}};
    // Must come before the row is taken, since types 1 to 4 map to rows 0 to 3. The empty result
    // makes CreateText add no line.
    if (beastType < 1 || beastType > 4) return std::string();
    const auto& line = kLines[beastType - 1];
    // The table's text is a template for the stage number, never a printf format.
    return FormatUIText(reached ? Text(line.met, line.metText) : Text(line.unmet, line.unmetText), {stage});
}

std::string DescriptionTail(const std::string& describe) {
    const std::string::size_type bar = describe.find('|');
    // Keeps substr within the text. In "ab|xcd" the bar is at 2 and the tail starts at 4, giving
    // "cd"; "ab|x" has size 4, so 4 >= 4 gives an empty tail.
    if (bar == std::string::npos || bar + 2 >= describe.size()) return std::string();
    return describe.substr(bar + 2);
}

}  // namespace silingtip

// ---- first form ----

CSiLingFuTiTips1::CSiLingFuTiTips1() = default;
CSiLingFuTiTips1::~CSiLingFuTiTips1() { CloseTips(); }

bool CSiLingFuTiTips1::ShowTips(const std::string& key, const std::string& skillId) {
    silingtip::SInputs in;
    if (!silingtip::Gather(key, skillId, in)) return false;
    // Closing waits until the records are found, so a bad key leaves the open tip alone; a layout
    // that fails to load after this leaves the tip closed.
    CloseTips();
    if (!m_window.Load("ui/silingfuti_tips1.ui")) return false;
    CIcon* icon = nullptr;
    CButton* close = nullptr;
    CStaticText* t[11] = {};  // static_txt2 to static_txt10 at 2 to 10
    bool found = true;
    Need(m_window, "icon1", icon, found);
    Need(m_window, "currency_btn_close_u21", close, found);
    for (int i = 2; i <= 10; ++i) Need(m_window, ("static_txt" + std::to_string(i)).c_str(), t[i], found);
    // The lines below use the pointers without testing them, so one missing child ends the show.
    if (!found) {
        m_window.Close();
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CSiLingFuTiTips1::OnCloseBtnClicked));
    t[3]->SetText(in.skill->strName);
    SetSkillType(t[9], *in.skill);
    CSkillIconSet::SetSkillIcon(in.skill->nSkillId, icon);

    const bool reached = in.Reached();
    SetReachedMark(t[2], reached);
    t[4]->SetText(Text(111900035, "技能加成攻击:"));
    // Only the attack bonus swaps 0 for a word; the damage value in t[8] is printed as a number
    // even at 0.
    t[6]->SetText(in.levelOne->nKept48 == 0 ? Text(111900049, "无加成") : std::to_string(in.levelOne->nKept48));
    t[7]->SetText(Text(111900036, "无视防御伤害:"));
    t[8]->SetText(std::to_string(in.levelOne->nKept49));
    t[5]->SetText(silingtip::StageLine(in.beastType, in.stage, reached));
    t[5]->SetColor(reached ? kGreen : kRed);
    t[10]->SetReturnWidth(PixelToPhysical(407));
    t[10]->SetText(silingtip::DescriptionTail(in.skill->strDescribe));
    return m_window.Place(100);
}

void CSiLingFuTiTips1::CloseTips() { m_window.Close(); }

// A click without a sender, or while the window is not placed, is ignored.
void CSiLingFuTiTips1::OnCloseBtnClicked(CWidget* button) {
    if (button && IsOpen()) skilltip::PostCloseAll();
}

bool CSiLingFuTiTips1::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// ---- second form ----

CSiLingFuTiTips2::CSiLingFuTiTips2() = default;
CSiLingFuTiTips2::~CSiLingFuTiTips2() { CloseTips(); }

bool CSiLingFuTiTips2::ShowTips(const std::string& key, const std::string& skillId) {
    silingtip::SInputs in;
    if (!silingtip::Gather(key, skillId, in)) return false;
    CloseTips();
    if (!m_window.Load("ui/silingfuti_tips2.ui")) return false;
    CIcon* icon = nullptr;
    CButton* close = nullptr;
    CStaticText* mark = nullptr;
    CStaticText* name = nullptr;
    CStaticText* type = nullptr;
    CStaticImage* down = nullptr;
    CStaticImage* up = nullptr;
    bool found = true;
    Need(m_window, "icon1", icon, found);
    Need(m_window, "static_txt2", mark, found);
    Need(m_window, "static_txt3", name, found);
    Need(m_window, "static_txt4", type, found);
    Need(m_window, "currency_btn_close_u21", close, found);
    // A member, unlike the other lookups, because CreateText and UpdatePos need it after this
    // call's locals are set; hence a failure below goes through CloseTips, which also clears it
    // and drops the list.
    Need(m_window, "flip_area1", m_pFlip, found);
    Need(m_window, "currency_icon_d1", down, found);
    Need(m_window, "currency_icon_up1", up, found);
    m_list = CWidgetForm::Node("ui/itemsbar.ui");
    if (!found || !m_list) {
        CloseTips();
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CSiLingFuTiTips2::OnCloseBtnClicked));
    name->SetText(in.skill->strName);
    SetSkillType(type, *in.skill);
    CSkillIconSet::SetSkillIcon(in.skill->nSkillId, icon);

    // The height starts at 0 because UpdatePos adds each line's height to it. Both this and
    // SetContainer come before the first CreateText, as UpdatePos reads the size from the list but
    // sets it through the scroll area.
    m_list->setContentSize(engine::Size(static_cast<float>(kListWidth), 0.f));
    m_pFlip->SetContainer(m_list.get());
    m_pFlip->SetDirection(1);
    m_pFlip->SetCanFreeMove(true);
    m_pFlip->SetStandEdge(1);
    m_pFlip->SetContainerMark(down, up);

    const bool reached = in.Reached();
    CreateText(AttackLine(*in.levelOne), kBlue);
    InsertSiLingSysData(key);
    SetReachedMark(mark, reached);
    CreateText(silingtip::StageLine(in.beastType, in.stage, reached), reached ? kGreen : kRed);
    InsertAttrData(skillId);
    // Shows the top of the list first. With an area 300 high and a list of 500 the offset is -200.
    // It has to follow the last CreateText, when the list's height is final.
    m_pFlip->SetContainerOffset(
        engine::Vec2(0.f, m_pFlip->getContentSize().height - m_list->getContentSize().height), false);
    if (!m_window.Place(100)) {
        m_list.reset();
        return false;
    }
    return true;
}

void CSiLingFuTiTips2::CreateText(const std::string& text, int colourKind) {
    if (!m_window.GetWindow() || !m_pFlip || !m_list || text.empty()) return;
    StaticTextParam param;
    param.align = 16;
    param.returnWidth = PixelToPhysical(static_cast<float>(kListWidth));
    CStaticText* line = CStaticText::Node(&param);
    if (!line) return;
    // Indexed by the class's colour kinds, so the order must stay blue, red, green, silver. A kind
    // outside 0 to 3 keeps the widget's own colour.
    static const engine::Color3B kColours[] = {engine::Color3B(30, 144, 255), engine::Color3B(255, 0, 0),
                                               engine::Color3B(0, 255, 0), engine::Color3B(192, 192, 192)};
    if (colourKind >= 0 && colourKind <= 3) line->SetColor(kColours[colourKind]);
    line->SetText(text);
    // UpdatePos reads the line's height from its content size, so the measured size must be set
    // first. The line joins the list only after UpdatePos, or it would be shifted up with the
    // older ones.
    line->setContentSize(line->GetTextSize());
    UpdatePos(line);
    line->setPosition(engine::Vec2(0.f, 0.f));
    m_list->addChild(line);
}

void CSiLingFuTiTips2::UpdatePos(CWidget* line) {
    if (!line || !m_pFlip || !m_list) return;
    // Lines stack upward from y 0, the newest at the bottom. After a line of 20, adding one of 24
    // makes the list 44 high and moves the first to y 24. The same whole number h goes into size
    // and shift, which keeps them in step.
    const int h = static_cast<int>(line->getContentSize().height);
    const engine::Size size = m_list->getContentSize();
    m_pFlip->SetContainerSize(engine::Size(size.width, size.height + static_cast<float>(h)));
    for (engine::Node* child : m_list->getChildren())
        child->setPosition(engine::Vec2(0.f, child->getPosition().y + static_cast<float>(h)));
}

void CSiLingFuTiTips2::InsertSiLingSysData(const std::string& key) {
    CFourBeastsDataMgr* table = CFourBeastsDataMgr::GetInstance();
    const SFourBeasts* record = table ? table->GetDataByID(key) : nullptr;
    // The whole key, not its split parts, names the record; without one the tip simply has no
    // system lines.
    if (!record) return;
    static const struct {
        int met;
        const char* metText;
        int unmet;
        const char* unmetText;
    } kLines[] = {{111900012, "需要坐骑系统升到%d阶(已达成)", 111900013, "需要坐骑系统升到%d阶(未达成)"},
                  {111900014, "需要骑兵系统升到%d阶(已达成)", 111900015, "需要骑兵系统升到%d阶(未达成)"},
                  {111900016, "需要境界统升到%d阶(已达成)", 111900017, "需要境界系统升到%d阶(未达成)"},
                  {111900018, "需要暗器系统升到%d阶(已达成)", 111900019, "需要暗器系统升到%d阶(未达成)"},
                  {111900020, "需要护符系统升到%d阶(已达成)", 111900021, "需要护符系统升到%d阶(未达成)"},
                  {111900022, "需要披风系统升到%d阶(已达成)", 111900023, "需要披风系统升到%d阶(未达成)"},
                  {111900024, "需要星阵系统升到%d阶(已达成)", 111900025, "需要星阵系统升到%d阶(未达成)"}};
    std::vector<SSysCmd> conditions;
    CFourBeastsDataMgr::ParseNeedSys(record->need_sys, conditions);
    for (const SSysCmd& c : conditions) {
        // Keeps the row index within the seven entries; a condition of another kind gets no line.
        if (c.kind < 1 || c.kind > 7) continue;
        // Kind 2 with need_value 4 takes row 1 and shows stage 4; kind 6 with 35 takes row 5 and
        // shows 3, the division dropping the remainder.
        const auto& line = kLines[c.kind - 1];
        // The amulet, cloak and star-array values count in tenths of a stage.
        const int value = c.kind >= 5 ? c.need_value / 10 : c.need_value;
        const std::string text =
            FormatUIText(c.is_met ? Text(line.met, line.metText) : Text(line.unmet, line.unmetText), {value});
        CreateText(text, c.is_met ? kGreen : kRed);
    }
}

void CSiLingFuTiTips2::InsertAttrData(const std::string& skillId) {
    if (skillId.empty()) return;
    CCommonAttributeDataMgr* table = CCommonAttributeDataMgr::GetInstance();
    if (!table || !CLanguageWords::GetInstance()) return;
    const SCommonAttr* a = table->GetCommAttrByID(StringToInt(skillId.c_str()));
    if (!a) return;
    // Not static, unlike the tables above, because the values come from this skill's record and
    // must be built on each call.
    const struct {
        int text;
        const char* fallback;
        std::string value;
    } lines[] = {{101120028, "生命+", std::to_string(a->nMaxHP)},
                 {101120029, "内力+", std::to_string(a->nValue8)},
                 {101120024, "攻击+", std::to_string(a->nAttack)},
                 {101120025, "防御+", std::to_string(a->nDefence)},
                 {101120026, "闪避+", std::to_string(a->nValue7)},
                 {101120027, "暴击+", std::to_string(a->nValue6)},
                 {101120030, "体力+", std::to_string(a->nKept9)},
                 {103520039, "攻击速度+", " +" + std::to_string(a->nKept10)}};
    for (const auto& line : lines) CreateText(Text(line.text, line.fallback) + line.value, kSilver);
}

// Also runs with nothing open, before each load and from the destructor. m_pFlip was looked up,
// not bound, so the holder does not clear it and it is reset by hand.
void CSiLingFuTiTips2::CloseTips() {
    m_window.Close();
    m_pFlip = nullptr;
    m_list.reset();
}

void CSiLingFuTiTips2::OnCloseBtnClicked(CWidget* button) {
    if (button && IsOpen()) skilltip::PostCloseAll();
}

bool CSiLingFuTiTips2::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
