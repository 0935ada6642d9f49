#pragma once
// The auto-sell confirmation ("ui/bag_zidongchushou.ui"): when the player switches
// auto-sell on it shows every bag item the sell filter would sell now and offers to
// sell them all (105207) before automatic selling starts; with nothing to sell,
// automatic selling starts at once. The UI hub keeps one from its start (237 opens,
// 238 closes).

#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"

class CCBackPackItemUpdate;

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CItemIconBox;
class CWidget;
class CWidgetForm;

class CAutoSellBag : public CObjectBase {
public:
    static const char* const kLayout;     // "ui/bag_zidongchushou.ui"
    static const char* const kContainer;  // "ui/itemsbar.ui"
    static const int kBoxCount = 140;
    static const int kColumns = 7;
    static const int kBoxSide = 74;

    CAutoSellBag();
    ~CAutoSellBag() override;

    void OpenUI();
    void CloseUI();

    void _OnItemUpdate(CCBackPackItemUpdate& event);
    void _OnClickSellBtn(CWidget* widget);
    void _OnClickCancelBtn(CWidget* widget);
    void _OnClickCloseBtn(CWidget* widget);

    const std::vector<unsigned long long>& GetSellableIds() const { return m_ids; }
    CWidgetForm* GetForm() const { return m_pForm; }
    const std::vector<CItemIconBox*>& GetItemBoxes() const { return m_boxes; }

private:
    CAutoSellBag(const CAutoSellBag&) = delete;
    CAutoSellBag& operator=(const CAutoSellBag&) = delete;

    void _GenItems();
    bool _CreateUI();
    bool _CreateItemBox();
    void _BindingItem();
    void _DestroyUI();
    void _DestoryItemBox();

    std::vector<unsigned long long> m_ids;
    CWidgetForm* m_pForm = nullptr;
    CWidgetForm* m_pContainer = nullptr;
    std::vector<CItemIconBox*> m_boxes;
    engine::SpriteBatch* m_pBatches[3] = {nullptr, nullptr, nullptr};
    CListenerSet m_listeners;
};

}  // namespace Dax
