#pragma once
// One row of the ring shop: the ring's icon, name, price, skill and buff icons and its
// select button, built from "ui/ringshop_flip.ui".

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItemIconBox;
class CWidget;
class CWidgetForm;

class CMarryRingItem : public CObjectBase {
public:
    static const char* const kLayout;

    // A built row for the ring, or null (nothing left behind).
    static CMarryRingItem* CreateRingItem(int ringId);

    CMarryRingItem();
    virtual ~CMarryRingItem();

    bool InitRingItem(int ringId);
    CWidgetForm* GetForm() const { return m_row.GetWindow(); }
    CItemIconBox* GetIconBox() const { return m_pIconBox; }
    int GetRingId() const { return m_nRingId; }

    void OnIconBoxClicked(CWidget*);
    void OnSkillIconClicked(CWidget* icon);
    void OnBuffIconClicked(CWidget*);
    void OnSelectBtnClicked(CWidget*);

private:
    CMarryRingItem(const CMarryRingItem&) = delete;
    CMarryRingItem& operator=(const CMarryRingItem&) = delete;

    CWindowHolder m_row;
    CItemIconBox* m_pIconBox = nullptr;
    int m_nRingId = -1;
};

// The tips a ring's skill icon and a buff icon show, shared by the shop and the proposals.
void ShowRingSkillTip(int skillId, int ringId);
void ShowWeddingBuffTip();

}  // namespace Dax
