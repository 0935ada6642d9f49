#pragma once
// The shared item icon widget: an icon that shows the item bound to it. The three
// sprite batches of its parameters are the sheets its pictures come from; the box
// only borrows them.

#include "SDK/gui/CIcon.h"
#include "SDK/gui/WidgetParam.h"

namespace engine {
class SpriteBatch;
}

namespace Dax {

class CItem;

struct SItemIconBoxParam : IconParam {
    SItemIconBoxParam(engine::SpriteBatch* first, engine::SpriteBatch* second, engine::SpriteBatch* third, float x,
                      float y);

    engine::SpriteBatch* pBatches[3];
};

class CItemIconBox : public CIcon {
public:
    // Null without parameters or when the icon cannot be built.
    static CItemIconBox* Node(SItemIconBoxParam* param);

    CItemIconBox();
    ~CItemIconBox() override;

    // Ready for binding; the flag asks for the drag listeners, which bag cells use.
    bool Init(bool draggable);
    // Shows the item (not owned; the bag keeps it); null unbinds.
    void Binding(CItem* item);
    void UnBinding();
    CItem* GetBindingItem() const { return m_pItem; }
    bool IsDraggable() const { return m_bDraggable; }

private:
    bool _InitBox(SItemIconBoxParam* param);

    CItem* m_pItem;
    bool m_bDraggable;
    engine::SpriteBatch* m_pBatches[3];
};

}  // namespace Dax
