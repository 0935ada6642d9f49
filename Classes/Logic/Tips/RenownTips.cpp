#include "Logic/Tips/RenownTips.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Package/BackPackage.h"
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
    const int reputation = bag ? bag->GetReputation() : 0;
    const struct {
        const char* name;
        std::string text;
    } rows[] = {{"static_txt3", FormatUIText(UIText(111400001), {reputation})},
                {"static_txt2", UIText(111400002)},
                {"static_txt1", UIText(111400003)}};
    for (const auto& row : rows) {
        CStaticText* text = dynamic_cast<CStaticText*>(form->GetChild(row.name));
        if (!text)
            continue;
        text->SetReturnWidth(text->getContentSize().width);
        text->SetText(row.text);
    }
    form->setVisible(true);
    widgets->addChild(form, kZOrder);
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
