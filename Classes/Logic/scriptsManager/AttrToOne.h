#pragma once
// The window of the attribute-to-one item (panel "RenFJWuPanel"): the hero's ten body
// pieces as icons, the picked one large with its name and level, texts from the panel's
// description. Picks and the action button are reported as 514, the close button as 513.

#include <string>

#include "Logic/scriptsManager/ScriptsManager.h"
#include "SDK/core/CObjectBase.h"

namespace engine {
class Node;
}

namespace Dax {

class CIcon;
class CStaticText;
class CWidget;
class CWidgetForm;

class CAttrToOne : public CObjectBase {
public:
    CAttrToOne();
    ~CAttrToOne() override;

    // The window, filled from the panel; null without a hero or a layout.
    CWidgetForm* CreateForm(const std::string& name, const Script_PanelInfo_STRU& panel);
    void updateForm(Script_PanelStatusInfo_STRU& status);
    // 1 when the piece worn at the position of that button name is the picked one.
    unsigned long long GetItemID(const std::string& buttonName);
    std::string getEquipImage(int index, bool select);
    void addOtherText();
    void DealElement(const void* element);

    void OnClose(CWidget* widget);
    void OnIconClicked(CWidget* widget);
    void OnButtonClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    unsigned long long GetSelectedID() const { return m_nSelectedID; }

private:
    CAttrToOne(const CAttrToOne&) = delete;
    CAttrToOne& operator=(const CAttrToOne&) = delete;

    void _Fill();
    void _SetText(const std::string& widget, const std::string& text);
    void _PostPick(CWidget* widget, const std::string& button);

    CIcon* m_pBigIcon;
    CWidgetForm* m_pForm;
    engine::Node* m_pSelection;
    unsigned long long m_nSelectedID;
    CStaticText* m_pNameLabel;
    // A copy: the network handler deletes a replaced description before the window refreshes.
    Script_PanelInfo_STRU m_panel;
    bool m_bHasPanel;
};

}  // namespace Dax
