#pragma once
// The batch-use dialog: uses several pieces of one stacked bag item at once. It shows
// the item in an icon box with its name, a count editor (add, reduce, maximum, a text
// field, held buttons repeating faster and faster) and a use button. The UI hub makes
// it on the first 10048 or 10049 and keeps it; 10048 opens it on an item, 10049 closes
// it. It closes itself after a use, on its close button and when the item leaves the bag.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;
class CCBackPackClearUp;

namespace Dax {

class CButton;
class CEditbox;
class CStaticImage;
class CStaticText;
class CItem;
class CItemIconBox;
class CWidget;
class CWidgetForm;

class CBatchUseItem : public CObjectBase
{
public:
    static const char* const kLayout;

    CBatchUseItem();
    ~CBatchUseItem() override;

    // 10048 {64-bit instance id, float x, float y} opens (x and y both above 0 place the
    // form there, anything else centres it), 10049 closes; other ids are ignored.
    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    // The held add or reduce button repeats (frame time in seconds).
    void Update(float dt);

    void _OnBtnAddClicked(CWidget* widget);
    void _OnBtnReduceClicked(CWidget* widget);
    void OnBtnMaxClicked(CWidget* widget);
    void _OnBtnConfirmClicked(CWidget* widget);
    void _OnCloseBtnClicked(CWidget* widget);
    void _OnBuyNumChange(const std::string& text);
    void _OnBuyNumInput(CWidget* widget);
    void _OnBuyNumLeave(CWidget* widget);
    void OnItemClicked(CWidget* widget);
    void _OnEvtItemChanged(CCBackPackItemUpdate& event);
    void _OnEvtClearUp(CCBackPackClearUp& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CButton* GetAddButton() const { return m_pAdd; }
    CButton* GetReduceButton() const { return m_pReduce; }
    CEditbox* GetCountBox() const { return m_pCount; }
    CItemIconBox* GetIconBox() const;
    unsigned long long GetItemId() const { return m_llItemId; }
    int GetMaxNum() const { return m_nMaxNum; }
    float GetRestX() const { return m_fRestX; }
    float GetRestY() const { return m_fRestY; }

private:
    CBatchUseItem(const CBatchUseItem&) = delete;
    CBatchUseItem& operator=(const CBatchUseItem&) = delete;

    void _OnOpenUI(const void* payload, unsigned int length);
    void _OnCloseUI();
    // False (and 10049 posted) when the item has left the bag.
    bool _ComputeItemMaxNum();
    // The item by the stored instance id: an item in a cell from 1 to the bag's size.
    CItem* _FindItem() const;
    int _Count() const;
    void _ShowCount(int count);
    // Binds the icon box to the bag's current object of the item, or unbinds it.
    void _RebindIcon();

    CWindowHolder m_window;
    CButton* m_pAdd = nullptr;
    CButton* m_pReduce = nullptr;
    CEditbox* m_pCount = nullptr;
    // The other widgets the dialog needs; the holder clears them when it closes.
    CButton* m_pUse = nullptr;
    CButton* m_pClose = nullptr;
    CButton* m_pMax = nullptr;
    CStaticImage* m_pGrid = nullptr;
    CStaticText* m_pName = nullptr;
    unsigned long long m_llItemId = 0;
    int m_nMaxNum = 0;
    float m_fRestX = 0.f;
    float m_fRestY = 0.f;
    float m_fHeldTime = 0.f;
    float m_fInterval = 0.5f;
    CListenerSet m_listeners;
};

} // namespace Dax
