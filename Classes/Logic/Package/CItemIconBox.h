#pragma once
// The one widget through which panels show an item: an icon that draws, around the
// item's image, the cell grid, a mask, the quality glow, corner marks and the stack
// count. The grid, image, marks and digits are not children of the box but sprites in
// three layers the panel supplies (bottom: grid and mask, middle: item images, top:
// lock, marks and digits), so that many boxes draw in three batches. The box keeps its
// own references to those sprites and takes them out again when it redraws or dies.

#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/WidgetParam.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
}  // namespace engine

class CCBackPackItemUpdate;
class CCBackPackSpaceUpdate;
class CCBackPackClearUp;

namespace Dax {

class CItem;
class CWidgetForm;

struct SItemIconBoxParam : IconParam {
    // The position is in design pixels.
    SItemIconBoxParam(engine::SpriteBatch* bottom, engine::SpriteBatch* middle, engine::SpriteBatch* top, float x,
                      float y);
    ~SItemIconBoxParam() override {}

    engine::SpriteBatch* pBottom;
    engine::SpriteBatch* pMiddle;
    engine::SpriteBatch* pTop;
};

class CItemIconBox : public CIcon {
public:
    // A box drawing into the parameters' three layers, not frozen; null on failure.
    static CItemIconBox* Node(SItemIconBoxParam* param);
    // A box whose three layers are the form; x and y are engine points.
    static CItemIconBox* Node(CWidgetForm* form, bool frozen, float x, float y);

    CItemIconBox();
    ~CItemIconBox() override;

    // Makes or re-centres the grid, then freezes or thaws.
    bool Init(bool frozen);
    // Binds the item (borrowed) and redraws; refused while frozen or for null.
    void Binding(CItem* item);
    // For a box that may outlive its caller's object: the bag's own item is bound as
    // Binding binds it (and let go when the bag frees it), any other item as a copy the
    // box owns, so a temporary the caller deletes leaves the box nothing freed to read.
    void BindingHeld(CItem* item);
    void UnBinding();
    CItem* GetBindingItem() const { return m_pItem; }
    bool GetIsFreeze() const { return m_bFreeze; }
    // Redraws everything from the bound item.
    void FlashUI();
    // A frozen box shows a closed cell (lock) and refuses items.
    void Freeze(bool frozen);
    void SetDefaultColor(std::string frame) { m_strDefaultColor = frame; }
    void SetVisible(bool visible);
    // Colour 0 to 5; above 5 leaves the glow as it is.
    void SetItemColorEff(unsigned int colour);

    // What the box shows, for the panels and tests that read it back.
    engine::Sprite* GetGridSprite() const { return m_pGrid; }
    engine::Sprite* GetMaskSprite() const { return m_pMask; }
    engine::Sprite* GetIconSprite() const { return m_pIcon; }
    engine::Sprite* GetBindMark() const { return m_pBind; }
    engine::Sprite* GetUnusableMark() const { return m_pUnusable; }
    engine::Sprite* GetMaxStrengthenMark() const { return m_pMaxStrengthen; }
    engine::Sprite* GetFullAppendMark() const { return m_pFullAppend; }
    engine::Sprite* GetCompareArrow() const { return m_pCompare; }
    const std::vector<engine::Sprite*>& GetCountDigits() const { return m_vecDigits; }

protected:
    bool _CanUsed(CItem* item);
    void _RemoveSprite(engine::Node* node, engine::Sprite*& sprite);

private:
    // Drops the bound item when the bag frees it, so no panel keeps a dead pointer.
    struct SBagWatch : CObjectBase {
        CItemIconBox* pBox = nullptr;
        void OnItemUpdate(CCBackPackItemUpdate& event);
        void OnSpace(CCBackPackSpaceUpdate& event);
        void OnClearUp(CCBackPackClearUp& event);
    };

    static CItemIconBox* _Finish(CItemIconBox* box, bool frozen);
    // A sprite of a frame, anchored and placed, retained and added to the layer; null
    // when the frame cannot be made.
    engine::Sprite* _MakeSprite(const std::string& frame, float anchorX, float anchorY, float x, float y,
                                engine::Node* layer);
    void _DrawMarks(float x, float y, float h);
    void _DrawCount(float x, float y, float h);
    void _Watch();
    // After the bag replaced or freed items: drops the bound one unless the bag still
    // holds that very item.
    void _CheckBagItem();

    CItem* m_pItem;
    std::unique_ptr<CItem> m_owned;  // what m_pItem points at after BindingHeld copied
    engine::Node* m_pBottom;
    engine::Node* m_pMiddle;
    engine::Node* m_pTop;
    engine::Sprite* m_pGrid;
    engine::Sprite* m_pMask;
    engine::Sprite* m_pIcon;
    engine::Sprite* m_pBind;
    engine::Sprite* m_pUnusable;
    engine::Sprite* m_pMaxStrengthen;
    engine::Sprite* m_pFullAppend;
    engine::Sprite* m_pCompare;
    std::vector<engine::Sprite*> m_vecDigits;
    bool m_bFreeze;
    std::string m_strDefaultColor;

    // Whether the bound item came from the bag, and its instance id then.
    bool m_bBagItem;
    unsigned long long m_llBagInstance;
    SBagWatch m_watch;
    CListenerSet m_listeners;
};

}  // namespace Dax
