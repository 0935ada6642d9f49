/*
 * Toggles a small reputation window that belongs to the widget registry. Init builds the form,
 * fills its texts and hands it over; Destroy takes it out again. Since the registry may drop the
 * window by itself, the methods that use m_pForm first run _Check, which looks for the pointer
 * among the registry's children and clears it when it is not there.
 */
#include "Logic/Tips/RenownTips.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

namespace {

const int kZOrder = 100;

}  // namespace

CRenownTips::CRenownTips() {}

CRenownTips::~CRenownTips() { Destroy(); }

void CRenownTips::_Check() const
{
    if (!m_pForm)
        return;
    // Compared as an address only: a window the registry let go may be freed.
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (widgets)
        for (engine::Node* child : widgets->getChildren())
            if (child == m_pForm)
                return;
    // Reached when no child matches, and also when there is no registry. m_pForm is mutable so
    // that the const queries can clear it.
    m_pForm = nullptr;
}

bool CRenownTips::IsOpen() const
{
    _Check();
    return m_pForm != nullptr;
}

CWidgetForm* CRenownTips::GetWindow() const
{
    _Check();
    return m_pForm;
}

bool CRenownTips::Init()
{
    if (IsOpen()) {
        Destroy();
        return false;
    }
    CWidgetForm* form = CWidgetForm::Node("ui/shengwang_tips.ui");
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return false;
    CBackPackage* bag = CBackPackage::GetInstance();
    // Without a bag the tip still opens and shows a reputation of 0.
    const int reputation = bag ? bag->GetReputation() : 0;
    const struct {
        const char* name;
        int id;
        bool withReputation;
    } rows[] = {{"static_txt3", 111400001, true}, {"static_txt2", 111400002, false}, {"static_txt1", 111400003, false}};
    for (const auto& row : rows) {
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild(row.name));
        // A missing line is skipped and the others are still filled.
        if (!text)
            continue;
        const std::string words = UIText(row.id);
        // A text the table lacks leaves the layout's words.
        if (words.empty()) {
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", row.id);
            continue;
        }
        text->SetReturnWidth(text->getContentSize().width);
        text->SetText(row.withReputation ? FormatUIText(words, {reputation}) : words);
    }
    form->setVisible(true);
    widgets->addChild(form, kZOrder);
    // The parent tells whether the registry took the form. m_pForm is set only after this test, so
    // IsOpen cannot report a window that was not added.
    if (form->getParent() != widgets)
        return false;
    m_pForm = form;
    return true;
}

void CRenownTips::Destroy()
{
    _Check();
    if (!m_pForm)
        return;
    CWidgetForm* form = m_pForm;
    // Cleared before the removal, so anything that asks IsOpen while removeChild runs already
    // finds the tip closed.
    m_pForm = nullptr;
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(form, true);
}

bool CRenownTips::IsContainsPoint(const engine::Vec2& point)
{
    _Check();
    return m_pForm && m_pForm->IsContainsPoint(point);
}

}  // namespace Dax
