#pragma once
// Script panels served without the script: windows built from a panel's XML and kept by
// panel name. Taps on their close and action buttons come back as client messages 513 and
// 514 for the network handler.

#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace tinyxml2 {
class XMLElement;
}

namespace engine {
class Node;
}

namespace Dax {

class CAttrToOne;
class CButton;
class CIcon;
class CStaticText;
class CWidget;
class CWidgetForm;

enum WIDGETFORM_ITEM_ID {
    WFI_NONE = 0,
    WFI_BIANSHENG = 9146,
    WFI_FOURINONE = 9147,
    WFI_YUANEGG_MIN = 9149,
    WFI_YUANEGG_MID = 9150,
    WFI_YUANEGG_MAX = 9151,
    WFI_CHANGEATTR = 9157,
    WFI_HORSE_QH = 9168,
    WFI_WHITELOVER_MIN = 9220,
    WFI_WHITELOVER_MID = 9221,
    WFI_WHITELOVER_MAX = 9222,
    WFI_TUPO = 9323,
    WFI_UPLEVEL = 9466,
    WFI_ATTR_TO_ONE = 9498,
};

class CScriptsDealUI : public CObjectBase {
public:
    CScriptsDealUI();
    ~CScriptsDealUI() override;

    // The window of a panel (registered under its name), or null.
    CWidgetForm* CreateForm(Script_PanelInfo_STRU& panel);
    void CloseForm(const std::string& name);
    void updateFormMess(Script_PanelStatusInfo_STRU& status);
    unsigned long long getItemID(const std::string& formName, const std::string& text);
    int getScriptIDByFormName(const char* name) const;

    CWidgetForm* getCustomForm(tinyxml2::XMLElement* root, const std::vector<Script_PanelTxtInfo_STRU>& texts);
    void DealElement(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreatePanel(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateLabel(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateImage(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateButton(tinyxml2::XMLElement* element, CWidget* parent);
    // Element kinds the builder knows but does not build: each yields no widget.
    CWidget* CreateTextButton(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateStateButton(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateProgressBar(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateGrid(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateEdit(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateScrollPanel(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateListSel(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateTextStateButton(tinyxml2::XMLElement* element, CWidget* parent);
    CWidget* CreateGridGroup(tinyxml2::XMLElement* element, CWidget* parent);

    static int str_hextol(const char* text, unsigned length);
    static engine::Color3B str_hextoccc3(const char* text, unsigned length);
    static std::string& SwitchAtNumber(std::string& text, const std::string& pattern, const std::string& replacement);

    void OnCloseWidgetForm(CWidget* widget);
    void OnCloseWidgetFormButton(CWidget* widget);

    // The mount strengthening window: the four pieces the hero's mount wears, one picked
    // for the start button. It reports picks and the start as 514 and changes nothing itself.
    CWidgetForm* OpenHorseQH();
    void CloseHorseQH();
    void OnIconClicked1(CWidget* widget);
    void OnIconClicked2(CWidget* widget);
    void OnIconClicked3(CWidget* widget);
    void OnIconClicked4(CWidget* widget);
    void OnButtonClicked(CWidget* widget);
    void ShowHorseStrangClick(CWidget* icon);

    CWidgetForm* GetHorseQHForm() const { return m_horseWindow.GetWindow(); }
    unsigned long long GetHorseItemID() const { return m_nHorseItemID; }
    int GetHorseSlot() const { return m_nHorseSlot; }
    engine::Node* GetHorseMark() const { return m_pHorseMark; }

    // The window registered under a panel name (null for none or an empty entry).
    CWidgetForm* GetForm(const std::string& name) const;
    bool HasEntry(const std::string& name) const { return m_forms.count(name) != 0; }
    CAttrToOne* GetAttrToOne() const { return m_pAttrToOne; }

private:
    CScriptsDealUI(const CScriptsDealUI&) = delete;
    CScriptsDealUI& operator=(const CScriptsDealUI&) = delete;

    // The background of a panel or an image element; false when its image name is missing.
    bool _Background(tinyxml2::XMLElement* element, engine::Node* target, float width, float height, int z,
                     const engine::Vec2& at);

    void _PickHorseSlot(int slot, CWidget* icon);
    void _ShowHorsePiece(int slot);

    std::map<std::string, CWidgetForm*> m_forms;
    std::map<int, std::string> m_formIds;
    CWindowHolder m_horseWindow;
    CIcon* m_pHorseIcons[5];
    CStaticText* m_pHorseTexts[4];
    CButton* m_pHorseStart;
    CButton* m_pHorseClose;
    // The picked piece: instance id 0 and slot -1 for none; kept across closing.
    unsigned long long m_nHorseItemID;
    int m_nHorseSlot;
    engine::Node* m_pHorseMark;
    CAttrToOne* m_pAttrToOne;
};

}  // namespace Dax
