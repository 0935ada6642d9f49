#pragma once
// The realm map: the country panel's second tab page, fifteen territories with the guild
// that holds each, the selected one's guild, banner level, bonus and banner value, a travel
// button during the flag-planting period and a rules window. It shows what the guild manager
// holds when it opens or a territory is tapped, and handles no message itself.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CWidget;
class CWidgetForm;

class CCountryTianxia : public CObjectBase
{
public:
    static const char* const kLayout;
    static const char* const kRulesLayout;
    static const char* const kSheet;
    static constexpr int kTerritories = 15;
    static constexpr int kRoyalCity = 20016;
    static constexpr int kRoyalRow = 11;

    struct STerritory {
        const char* button;
        int mapId;
        const char* travel;  // "column,row"
    };
    static const STerritory kTable[kTerritories];

    CCountryTianxia();
    ~CCountryTianxia() override;

    void OpenUI(CWidgetForm* page);
    void CloseUI();
    void CloseGuiZe();
    void RequestMapZhangMess();
    void QueryMess();
    void ShowMapIDMess(int mapId);
    void ShowButtonMoveTO(bool show);

    void OnClickMapShow(CWidget* sender);
    void OnShowRole(CWidget* sender);
    void OnCloseRole(CWidget* sender);
    void OnMoveToPoint(CWidget* sender);

    CWidgetForm* GetForm() const { return m_form.GetWindow(); }
    CWidgetForm* GetRules() const { return m_rules.GetWindow(); }
    engine::Sprite* GetHighlight() const { return m_pHighlight; }
    int GetSelected() const { return m_nSelected; }

private:
    CCountryTianxia(const CCountryTianxia&) = delete;
    CCountryTianxia& operator=(const CCountryTianxia&) = delete;

    void _SetStatus(int row);
    void _DropHighlight();

    CWindowHolder m_form;
    CWidgetForm* m_pPage = nullptr;
    engine::Sprite* m_pHighlight = nullptr;
    int m_nSelected = -1;
    CWindowHolder m_rules;
};

} // namespace Dax
