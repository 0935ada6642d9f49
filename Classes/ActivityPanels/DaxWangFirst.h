#pragma once
// The first-king tab of the open-server hub: the four rewards of activity 5000 with their
// counts (a tap shows an item's tip), eight captions and one get button that claims it.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CButton;
class CIcon;
class CItem;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CDaxWangFirst : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/newevent_kingworld.ui"
    enum { kActivity = 5000, kSlots = 4 };

    CDaxWangFirst();
    ~CDaxWangFirst() override;

    static bool IsCanOpen();
    // Builds the tab into the hub's content form; a second call while open changes nothing.
    void OpenUI(CWidgetForm* parent);
    void CloseUI();
    void InitItemInfo();
    void UpDateUIData();
    void OnBtnClicked(CWidget* widget);
    void OnIconClicked(CWidget* icon);

    CWidgetForm* GetForm() const { return m_pForm; }
    CItem* GetSlotItem(int slot) const { return slot >= 0 && slot < kSlots ? m_slots[slot].item : nullptr; }

private:
    CDaxWangFirst(const CDaxWangFirst&) = delete;
    CDaxWangFirst& operator=(const CDaxWangFirst&) = delete;

    struct Slot {
        CIcon* icon = nullptr;
        CStaticImage* marker = nullptr;
        CStaticImage* lock = nullptr;
        CStaticText* count = nullptr;
        CItem* item = nullptr;
    };
    void Forget();

    CWidgetForm* m_pForm = nullptr;
    CButton* m_pGet = nullptr;
    Slot m_slots[kSlots];
};

} // namespace Dax
