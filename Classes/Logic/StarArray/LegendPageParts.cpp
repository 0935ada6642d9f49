/*
 * Builds and fills the parts that the legend window's pages have in common. _BuildPage empties the
 * page's holder, puts in the main layout and then either the form for a feature not yet owned or
 * the three stage forms. Its result tells the caller which of these now exist, and so whether
 * _InitNoneForm or _InitStageForm applies. The free functions set pictures, power digits, cost
 * lines and star marks by widget name, and those returning bool give false when a widget is
 * missing.
 */
#include "Logic/StarArray/LegendPageParts.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

std::string LegendName(const char* pattern, long long n)
{
    // Only the first %d is replaced, and a pattern without one comes back unchanged: "star_form%d"
    // with 2 gives "star_form2".
    std::string s(pattern);
    const size_t at = s.find("%d");
    return at == std::string::npos ? s : s.replace(at, 2, std::to_string(n));
}

bool LegendPicture(CWidgetForm* form, const std::string& name, const std::string& frame)
{
    CStaticImage* image = LegendNeed<CStaticImage>(form, name);
    if (!image)
        return false;
    image->SetImage(frame);
    return true;
}

bool LegendFightDigits(CWidgetForm* form, int power)
{
    // Image 6 is the units place, so the number is right-aligned and leading places are hidden.
    // 1234 puts 4, 3, 2 and 1 into images 6, 5, 4 and 3 and hides 2 and 1. A power of 0 hides all
    // six; six places hold up to 999999.
    for (int d = 6; d >= 1; --d) {
        CStaticImage* digit = LegendNeed<CStaticImage>(form, LegendName("currency_no_1_0%d", d));
        if (!digit)
            return false;
        if (power < 1) {
            digit->setVisible(false);
            continue;
        }
        // Shown again explicitly, because an earlier, smaller power may have hidden this place.
        digit->setVisible(true);
        digit->SetImage(LegendName("currency_no_1_%d.png", power % 10));
        power /= 10;
    }
    return true;
}

void LegendCostLine(CWidgetForm* form, const char* name, const std::string& text, bool met)
{
    // The label is looked up and coloured only after its text was set: green when the cost is met,
    // red when not.
    if (!SetWrappedText(form, name, text))
        return;
    CStaticText* label = dynamic_cast<CStaticText*>(form->GetChild(name));
    if (met)
        label->SetColor(0, 201, 87);
    else
        label->SetColor(255, 0, 0);
}

bool LegendHideStarMarks(CWidgetForm* form)
{
    for (int i = 1; i <= 3; ++i) {
        CStaticImage* mark = LegendNeed<CStaticImage>(form, LegendName("currency_icon_emptystar%d", i));
        if (!mark)
            return false;
        mark->setVisible(false);
    }
    return true;
}

CLegendWeaponUI::EPageBuilt CLegendWeaponUI::_BuildPage(const char* page, bool owned, const char* mainFailure,
                                                        const char* formFailure, CWidgetForm** const forms[3])
{
    // Sheet and holder are checked before anything is removed, so a failure in either leaves the
    // earlier page in place.
    if (!_SheetReady("ui/star.plist", "cloak_print_1.png"))
        return kPageFailed;
    CWidgetForm* holder = LegendNeed<CWidgetForm>(m_window.GetWindow(), page);
    if (!holder)
        return kPageFailed;
    // Keeps repeated builds from stacking up. Pointers to widgets of the earlier page must not be
    // used after this.
    holder->removeAllChildrenWithCleanup(true);
    CWidgetForm* main = CWidgetForm::Node("ui/star_main.ui");
    if (!main) {
        LegendReport("%s", mainFailure);
        return kPageFailed;
    }
    holder->addChild(main);
    if (!owned) {
        CWidgetForm* none = CWidgetForm::Node("ui/star_form2_none.ui");
        if (!none) {
            LegendReport("%s", formFailure);
            return kPageFailed;
        }
        CWidgetForm* slot = LegendNeed<CWidgetForm>(main, "star_form2");
        if (!slot)
            return kPageFailed;
        slot->addChild(none);
        // Kept for _InitNoneForm, which fills this form; the caller's form pointers are not
        // written on this path.
        m_pFormNone = none;
        return kPageNone;
    }
    // The three forms are made before one is attached, so a layout that fails to load leaves no
    // partly filled page of stage forms.
    CWidgetForm* made[3] = {CWidgetForm::Node("ui/star_form1.ui"), CWidgetForm::Node("ui/star_form2.ui"),
                            CWidgetForm::Node("ui/star_form3.ui")};
    if (!made[0] || !made[1] || !made[2]) {
        LegendReport("%s", formFailure);
        return kPageFailed;
    }
    // Form and slot share their number: made[0] goes into star_form1. The caller's pointers are
    // written one by one, so they are complete only when kPageForms is returned.
    for (int i = 0; i < 3; ++i) {
        CWidgetForm* slot = LegendNeed<CWidgetForm>(main, LegendName("star_form%d", i + 1));
        if (!slot)
            return kPageFailed;
        slot->addChild(made[i]);
        *forms[i] = made[i];
    }
    return kPageForms;
}

bool CLegendWeaponUI::_InitNoneForm(const std::string& text)
{
    if (!m_pFormNone) {
        LegendReport("m_pFormNone == NULL");
        return false;
    }
    // The result is not checked: a missing text leaves the form usable, while a missing shop
    // button fails it.
    SetWrappedText(m_pFormNone, "static_txt1", text);
    CButton* shop = LegendNeed<CButton>(m_pFormNone, "currency_btn_banner4_d1");
    if (!shop)
        return false;
    shop->SetText(UIText(108500009));
    shop->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnGoShopBtnClicked));
    return true;
}

bool CLegendWeaponUI::_InitStageForm(CWidgetForm* form, const char* formName)
{
    if (!form) {
        LegendReport("%s == NULL", formName);
        return false;
    }
    SetWrappedText(form, "title_txt1", UIText(109610021));
    SetWrappedText(form, "static_txt", UIText(109610001));
    SetWrappedText(form, "title_txt2", UIText(109610014));
    CButton* stageUp = LegendNeed<CButton>(form, "currency_btn_banner4_u1");
    if (!stageUp)
        return false;
    stageUp->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnStageUpBtnClicked));
    stageUp->SetText(UIText(109610030));
    return true;
}

bool CLegendWeaponUI::_HideStageUp(CWidgetForm* form)
{
    // This is the button that _InitStageForm wires up; it is only hidden and keeps its listener
    // and caption.
    CButton* stageUp = LegendNeed<CButton>(form, "currency_btn_banner4_u1");
    if (!stageUp)
        return false;
    stageUp->setVisible(false);
    return true;
}

} // namespace Dax
