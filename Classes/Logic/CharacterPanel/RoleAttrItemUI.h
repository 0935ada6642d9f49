#pragma once
// The attribute-item list beside the attributes tab: the five items whose uses add to one
// attribute of the hero for good, each with its name, picture and uses out of its limit;
// the chosen one's description and what its uses added; at the top what each of the five
// added. It only shows: built on 129 with the counts of that moment, gone on 130.

#include <map>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CItem;
class CWidget;
class CWidgetForm;

class CRoleAttrItemUI : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/player_shuxingdan.ui"
    static const char* const kCellLayout;  // "ui/player_shuxingdan_btn.ui"
    static const char* const kRowLayout;   // "ui/itemsbar.ui"
    // The five items, in the order of their total lines.
    static const int kItems[5];

    CRoleAttrItemUI();
    ~CRoleAttrItemUI() override;

    // False, with its report line, at the first failure; the hub then deletes the panel.
    bool Init();
    void InitTotalTxt();
    // One row of one or two cells (second 0: none); null when a cell cannot be built.
    CWidgetForm* InitItemRow(int firstItem, int secondItem);
    CWidgetForm* InitPerItem(int itemId);
    // The attribute an item's uses raise (11 attack, 12 defence, 14 crit, 13 dodge, 8
    // maximum HP) and what one use adds; attack and 0, with a report line, when the item
    // gives none of them.
    static int GetItemAddAttr(CItem* item, int& amount);
    void UpdatePerItem(int itemId);
    void OnItemClicked(CWidget* cell);
    void OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetCell(int itemId) const;
    engine::Sprite* GetSelectionFrame() const { return m_pSelect; }

private:
    CRoleAttrItemUI(const CRoleAttrItemUI&) = delete;
    CRoleAttrItemUI& operator=(const CRoleAttrItemUI&) = delete;

    CWindowHolder m_window;
    std::map<int, CWidgetForm*> m_cells;
    engine::Sprite* m_pSelect;
};

} // namespace Dax
