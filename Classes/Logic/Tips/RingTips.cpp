/*
 * Builds a ring's tip in two layers: a frame with name, level, description and picture, and a
 * scrolled content form with attributes, skill line and marriage record. ShowTips loads and places
 * the frame, fills it, lets InitScroll build the content and sets the position last. Single
 * widgets are optional here: a missing one only costs its own part of the tip. m_content holds a
 * reference to the content form until CloseTips releases it, along with the sprite sheet and its
 * texture.
 */
#include "Logic/Tips/RingTips.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <sstream>

#include <json/json.h>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/SkillKeyTips.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kSheet = "ui/tips.plist";
const char* const kTexture = "ui/tips.pvr";
// The couple skill's level is the ring's place after this template id.
const int kFirstRing = 18165;

// The cast gives null for a missing child and for one of another class. Set, SetValue and
// WrapToOwnWidth accept that null, so their callers need no test.
CStaticText* TextOf(CWidgetForm* form, const char* name) {
    return form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
}

void Set(CStaticText* text, const std::string& value) {
    if (text) text->SetText(value);
}

void WrapToOwnWidth(CStaticText* text) {
    if (text) text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10));
}

// A labelled value only when it is not 0; the layout's text stays otherwise.
void SetValue(CStaticText* text, int label, const char* fallback, int value) {
    // With the fallback label and a value of 120 the attack line reads "攻击+120"; the label brings
    // its own plus sign.
    if (text && value != 0) text->SetText(skilltip::TextOr(label, fallback) + std::to_string(value));
}

// Seconds since 1970 only when the whole text is a positive decimal number.
bool PositiveTime(const std::string& text, std::time_t& out) {
    if (text.empty()) return false;
    // strtoll alone would take leading spaces, a sign and trailing letters. This loop refuses "
    // 5", "-5" and "5x".
    for (char c : text)
        if (c < '0' || c > '9') return false;
    // strtoll does not reset errno, so an old ERANGE would make a good number look too large.
    // Twenty nines overflow and are refused; "0" passes the digit loop but fails the test for a
    // positive value.
    errno = 0;
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE || value <= 0) return false;
    out = static_cast<std::time_t>(value);
    // Where time_t has 32 bits, 4294967297 would be cut to 1. The comparison notices such a loss
    // and refuses the text.
    return static_cast<long long>(out) == value;
}

}  // namespace

SRingMarriage ParseRingMarriage(const std::string& parameters) {
    SRingMarriage marriage;
    Json::Value root;
    // The size counts members whatever their names, so record can be true while the time and both
    // players stay empty.
    if (!ParseJsonText(parameters, root) || !root.isObject() || root.size() <= 2)
        return marriage;
    marriage.record = true;
    // These lookups have to follow the size test: on a non-const Json::Value, operator[] adds a
    // null member for a name it does not find, which would raise the count.
    const Json::Value& time = root["time"];
    const Json::Value& a = root["player_a"];
    const Json::Value& b = root["player_b"];
    if (time.isString()) marriage.time = time.asString();
    if (a.isString()) marriage.playerA = a.asString();
    if (b.isString()) marriage.playerB = b.asString();
    return marriage;
}

CRingTips::CRingTips() = default;
CRingTips::~CRingTips() { CloseTips(); }

bool CRingTips::ShowTips(CItem* item, const engine::Vec2& point, int from) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (m_window.GetWindow() || !item) return true;
    if (!m_window.Load("ui/ringtips.ui") || !m_window.Place()) return false;
    CWidgetForm* window = m_window.GetWindow();

    Set(m_window.Find<CStaticText>("itemname_txt"), item->GetItemName());
    Set(m_window.Find<CStaticText>("use_txt"), skilltip::TextOr(109620067, "佩戴部位: 特殊"));
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CRingTips::OnCloseBtnClicked));
    // The level text may name the level twice.
    Set(m_window.Find<CStaticText>("static_txt12"),
        FormatUIText(skilltip::TextOr(109620068, "限制等级:%d"), {item->GetLowestLevel(), item->GetLowestLevel()}));
    if (CStaticText* describe = m_window.Find<CStaticText>("static_txt13")) {
        describe->SetReturnWidth(PixelToPhysical(300));
        describe->SetText(item->GetstrDescribe());
    }
    if (CIcon* icon = m_window.Find<CIcon>("icon1")) icon->SetForeImage(item->GetItemImageName());
    if (CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area")) InitScroll(item, scroll, from);

    CSystemSetting* setting = CSystemSetting::GetInstance();
    // A missing setting or a scale that is not positive counts as 1, which also keeps the division
    // below away from zero.
    const float scale = setting && setting->GetScale() > 0 ? setting->GetScale() : 1.f;
    const float screen = setting ? PixelToPhysical(setting->getResolutionSize().width / scale) : 0.f;
    const float width = window->getContentSize().width;
    float x = point.x;
    // With a screen of 960 and a window of 400, a touch at 700 would reach 1100, so x becomes 560
    // less the margin. A touch at 500 ends at 900 and stays. Only x follows the touch; y is fixed.
    if (setting && point.x + width > screen) x = screen - width - PixelToPhysical(20);
    window->setPosition(engine::Vec2(x, PixelToPhysical(40)));
    return true;
}

void CRingTips::InitScroll(CItem* item, CScrollWidget* scroll, int from) {
    (void)from;  // every where-from shows the same
    if (!item || !scroll) return;
    m_content = CWidgetForm::Node("ui/ringtips_flip.ui");
    CWidgetForm* content = m_content.get();
    // Without the content layout the frame still opens, with nothing in its list.
    if (!content) return;
    scroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_up1"),
                             m_window.Find<CStaticImage>("currency_icon_d1"));
    scroll->SetContainer(content);
    // A view 300 high over content 500 high gives an offset of -200, so the content's upper end,
    // -200 + 500, meets the view's at 300 and the list starts at its first line.
    scroll->SetContainerOffset(
        engine::Vec2(0.f, scroll->getContentSize().height - content->getContentSize().height), false);
    scroll->SetDirection(1);
    scroll->SetMinDistance(engine::Size(0.f, 1.f));

    Set(TextOf(content, "static_txt1"), skilltip::TextOr(109620069, "基础属性"));
    SetValue(TextOf(content, "static_txt2"), 105920137, "攻击+", item->GetBasicAttack());
    SetValue(TextOf(content, "static_txt3"), 105920138, "防御+", item->GetBasicDefence());
    SetValue(TextOf(content, "static_txt4"), 105920134, "生命+", item->GetBasicMaxHP());
    Set(TextOf(content, "static_txt5"), skilltip::TextOr(109620070, "特殊能力"));
    if (CStaticText* share = TextOf(content, "static_txt7")) {
        share->SetText(skilltip::TextOr(109410110, "并蒂连枝:对方使用药品时自己可以获得一定百分比分享(在同一条线时生效)"));
        WrapToOwnWidth(share);
    }

    CStaticText* teleport = TextOf(content, "static_txt6");
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    if (teleport && skills) {
        // The id is the table's signed column; its offset is taken in 64 bits, where the
        // lowest ids still fit.
        const long long place = static_cast<long long>(static_cast<int>(item->GetTempleteId())) - kFirstRing;
        // Template 18167 has place 2; with study skill 500 the key is "500_2".
        const std::string key = std::to_string(item->GetStudySkill()) + "_" + std::to_string(place);
        // Two lookups: the key finds the level row, and that row's nSkillId finds the record with
        // the name and cool-down. A miss in either leaves the layout's text in the teleport line.
        SkillData* level = skills->GetSkillData(key);
        SkillData_add* skill = level ? skills->GetSkillData(static_cast<int>(level->nSkillId)) : nullptr;
        if (skill) {
            const float millis = static_cast<float>(static_cast<unsigned int>(skill->nCoolTime));
            // Each level divides the cool-down by three: 90000 milliseconds are 90 seconds at
            // level 1, 30 at level 2 and 10 at level 3.
            const float seconds =
                static_cast<float>(millis / 1000.f / std::pow(3.0, static_cast<double>(level->nLevel) - 1.0));
            // The skill name is a word of the line, never read as a format.
            teleport->SetText(FormatUIValues(
                skilltip::TextOr(109420038, "%s:该技能能够立即传送到对方身边,冷却时间:%.2f秒"),
                {skill->strName, static_cast<double>(seconds)}));
            WrapToOwnWidth(teleport);
        }
    }

    const std::string& parameters = item->GetParameters();
    // A ring without parameters keeps the layout's words in texts 8 to 11. Other text goes through
    // the parser; if it is no record, both name lines become empty and the date line is left
    // alone.
    if (parameters.empty()) return;
    const SRingMarriage marriage = ParseRingMarriage(parameters);
    Set(TextOf(content, "static_txt8"), skilltip::TextOr(109410109, "神仙眷侣："));
    Set(TextOf(content, "static_txt9"), marriage.playerA);
    Set(TextOf(content, "static_txt10"), marriage.playerB);
    std::time_t when = 0;
    // localtime_r fills this local and not a shared buffer. tm_year counts from 1900 and tm_mon
    // from 0, so 100 and 0 are shown as year 2000, month 1.
    std::tm local = {};
    CStaticText* date = TextOf(content, "static_txt11");
    // The year count of a far time fills the whole int: the year is taken in 64 bits.
    if (date && PositiveTime(marriage.time, when) && localtime_r(&when, &local))
        date->SetText(FormatUIText(skilltip::TextOr(109620071, "定情日期:%d年%d月%d日 %d时%d秒"),
                                   {static_cast<long long>(local.tm_year) + 1900, local.tm_mon + 1, local.tm_mday,
                                    local.tm_hour, local.tm_min}));
}

void CRingTips::CloseTips() {
    // A second close, such as the destructor's after CloseTips, ends here and does not touch the
    // shared caches again.
    if (!m_window.GetWindow()) return;
    // The window and its content are let go first, and the sheet's frames and texture leave the
    // caches after them.
    m_window.Close();
    m_content.reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

void CRingTips::OnCloseBtnClicked(CWidget*) { skilltip::PostCloseAll(); }

bool CRingTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
