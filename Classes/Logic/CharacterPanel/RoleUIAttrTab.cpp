// The attributes tab: label and value rows of the hero's attributes and the five parts
// of its fight power (written by the reels' _ShowFightPower).

#include <cstdio>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {

// One line of the tab: the caption widget, the number of its language text and the widget of its
// value. Captions have odd widget numbers and each value the even number after its caption.
struct SAttrRow {
    const char* label;
    int text;
    const char* value;
};

// The attribute rows, then the five fight-power rows.
const SAttrRow kRows[] = {
    {"static_txt3", 105820001, "static_txt4"},     {"static_txt5", 105820002, "static_txt6"},
    {"static_txt7", 105820003, "static_txt8"},     {"static_txt9", 105820004, "static_txt10"},
    {"static_txt11", 105820005, "static_txt12"},   {"static_txt13", 105820006, "static_txt14"},
    {"static_txt15", 105820007, "static_txt16"},   {"static_txt17", 105820008, "static_txt18"},
    {"static_txt19", 105820009, "static_txt20"},   {"static_txt21", 105820010, "static_txt22"},
    {"static_txt23", 105820011, "static_txt24"},   {"static_txt25", 105820012, "static_txt26"},
    {"static_txt27", 100210030, "static_txt28"},   {"static_txt29", 100210029, "static_txt30"},
    {"static_txt31", 100210028, "static_txt32"},   {"static_txt33", 100210027, "static_txt34"},
    {"static_txt35", 100210026, "static_txt36"},
};
// Where kRows divides: rows 0 to 11 are filled from ValueText, the five after them by
// _ShowFightPower. A new attribute row has to go in before the split and raise this number.
const size_t kAttrRows = 12;

// The value widget an attribute change rewrites, null for the others.
const char* ValueWidgetOf(int attribute)
{
    // Several attributes can share a widget: 5 and 8 both lead to "static_txt8", which shows the
    // maximum HP. The order is not even throughout: 13 leads to widget 22 and 14 to widget 20. An
    // attribute without a row gives null and is ignored by _ShowAttrValue.
    switch (attribute) {
        case 1: return "static_txt4";
        case 2: return "static_txt6";
        case 3: return "static_txt14";
        case 5:
        case 8: return "static_txt8";
        case 6:
        case 9: return "static_txt10";
        case 7:
        case 10: return "static_txt12";
        case 11: return "static_txt16";
        case 12: return "static_txt18";
        case 13: return "static_txt22";
        case 14: return "static_txt20";
        case 16: return "static_txt24";
        case 17: return "static_txt26";
        default: return nullptr;
    }
}

// Goes by the widget and not by the attribute, so the first fill and later changes write the same
// text. A name that is not listed gives an empty string.
std::string ValueText(const CRole& hero, const char* widget)
{
    const std::string w = widget;
    if (w == "static_txt4")
        return std::to_string(hero.GetLevel());
    if (w == "static_txt6") {
        // The cast matches "%lld" whatever type the getter returns; a 64-bit number needs at most
        // 20 characters and the closing zero.
        char text[64];
        std::snprintf(text, sizeof text, "%lld", static_cast<long long>(hero.GetExperience()));
        return text;
    }
    if (w == "static_txt8")
        return std::to_string(hero.GetMaxpHP());
    if (w == "static_txt10")
        return std::to_string(hero.GetMaxMP());
    if (w == "static_txt12")
        return std::to_string(hero.GetMaxSP());
    if (w == "static_txt14")
        return std::to_string(hero.GetZhenQi());
    if (w == "static_txt16")
        return std::to_string(hero.GetAttack());
    if (w == "static_txt18")
        return std::to_string(hero.GetDefence());
    if (w == "static_txt20")
        return std::to_string(hero.GetCrit());
    if (w == "static_txt22")
        return std::to_string(hero.GetDodge());
    if (w == "static_txt24")
        return std::to_string(hero.GetAttackSpeed());
    if (w == "static_txt26")
        return std::to_string(hero.GetMoveSpeed());
    return std::string();
}

} // namespace

bool CRoleUILogic::_InitAttrTab()
{
    CCheckbox* box = _Find<CCheckbox>("ability_btn_shuxing_u1");
    if (!box)
        return RoleUIMissing("ability_btn_shuxing_u1");
    box->SetColor(245, 222, 179);
    box->SetText(UIText(100210031));
    // May be null: captions and colours are then still set, and the attribute values keep the text
    // of the layout.
    CRole* hero = CRole::GetInstance();
    for (size_t i = 0; i < sizeof kRows / sizeof kRows[0]; ++i) {
        const SAttrRow& row = kRows[i];
        CStaticText* label = _Find<CStaticText>(row.label);
        // A missing widget ends the build at this row; the rows before it stay filled.
        if (!label)
            return RoleUIMissing(row.label);
        label->SetColor(218, 165, 105);
        label->SetText(UIText(row.text));
        CStaticText* value = _Find<CStaticText>(row.value);
        if (!value)
            return RoleUIMissing(row.value);
        if (i < kAttrRows && hero)
            value->SetText(ValueText(*hero, row.value));
        value->SetColor(240, 230, 140);
    }
    // The five fight-power values, read once.
    _ShowFightPower();
    return true;
}

// A missing widget is passed over without a report, so later updates can call this even if the tab
// was not fully built.
void CRoleUILogic::_SetValue(const char* widget, const std::string& value)
{
    if (CStaticText* text = _Find<CStaticText>(widget))
        text->SetText(value);
}

// Only the number of the attribute comes in; the value is read from the hero, which must already
// hold the new one. Attribute 14, for example, leads to "static_txt20" and so to GetCrit.
void CRoleUILogic::_ShowAttrValue(int attribute)
{
    CRole* hero = CRole::GetInstance();
    const char* widget = ValueWidgetOf(attribute);
    if (hero && widget)
        _SetValue(widget, ValueText(*hero, widget));
}

} // namespace Dax
