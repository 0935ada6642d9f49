#pragma once
// What the star and cloak stone merge panels share: a stone shown in an icon box, and the
// stone picker "ui/crystalball_list.ui":
// every mergeable stone of the bag (the feature's list, ascending), four to a row in a
// scrolling column filled from the top, each with the bag's count. A tap posts the
// feature's choice with the stone and then its close message; the close button the close
// message. The feature's merge panel owns it.

#include <list>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CItemIconBox;
class CScrollWidget;
class CWidget;

// Binds a new item of the stone to box; a box not made yet is made at the window's
// placeholder icon "icon<pos>". Without the stone's template nothing changes.
void ShowStoneInBox(CWindowHolder& window, int stoneId, CItemIconBox*& box, int pos, const char* log);
// The stone a merge makes of stoneId: the next id; none (0) past the largest id.
inline int NextStone(int stoneId) { return stoneId < 0x7fffffff ? stoneId + 1 : 0; }
// Unbinds and deletes the box's item.
void DropStoneItem(CItemIconBox* box);

class CLegendStoneListBase : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/crystalball_list.ui"
    enum { kPerRow = 4 };

    ~CLegendStoneListBase() override;

    bool Init();
    void CreateItemIconBox(const std::list<int>& stoneIds);
    void UpdateIconPos();
    void OnIconClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetContainer() const { return m_pContainer.get(); }
    CScrollWidget* GetScroll() const { return m_pScroll; }
    const std::list<CItemIconBox*>& GetBoxes() const { return m_listIconBox; }

protected:
    CLegendStoneListBase(unsigned int selectId, unsigned int closeId);

    // The feature's log file, the stones it lists.
    virtual const char* LogFile() const = 0;
    virtual void StoneIds(std::list<int>& out) const = 0;

    // The list built for T, or null (a list that fails to build is deleted).
    template <class T>
    static T* Made(T* list)
    {
        if (!list->Init()) {
            delete list;
            return nullptr;
        }
        return list;
    }

private:
    CLegendStoneListBase(const CLegendStoneListBase&) = delete;
    CLegendStoneListBase& operator=(const CLegendStoneListBase&) = delete;

    CWindowHolder m_window;  // m_pListForm
    engine::RefPtr<CWidgetForm> m_pContainer;
    CButton* m_pCloseBtn = nullptr;
    CScrollWidget* m_pScroll = nullptr;
    std::list<CItemIconBox*> m_listIconBox;
    unsigned int m_nSelectId;
    unsigned int m_nCloseId;
};

} // namespace Dax
