/*
 * Builds an item box and redraws its sprites from whatever item is bound. Both Node factories end
 * in _Finish, which sizes the box and lets Init make the grid, so position and layers have to be
 * set before it runs. Binding and BindingHeld store the item, ask _Watch whether the bag holds it,
 * and then call FlashUI, which rebuilds image, marks and count. For a bag item, bag events lead
 * back through SBagWatch to UnBinding once the item is gone. While the box is frozen, FlashUI does
 * nothing and the icon slot holds the lock.
 */
#include "Logic/Package/CItemIconBox.h"

#include <cstdio>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BagHero.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kAssertSource = "Classes/Logic/Package/ItemIconBox";
const char* const kGridFrame = "currency_grid_min.png";
const char* const kLockFrame = "currency_icon_lock2.png";
const char* const kBindFrame = "currency_item_lock.png";
const char* const kUnusableFrame = "currency_item_wron.png";
const char* const kMaxStrengthenFrame = "currency_item_yellow.png";
const char* const kFullAppendFrame = "currency_item_blue.png";
const char* const kPlusFrame = "currency_icon_plus.png";
const char* const kMinusFrame = "currency_icon_minus.png";
const char* const kTenThousandFrame = "currency_num_wan.png";
// The prefix "currency_num_" is 13 characters long, so the digit sits at index 13; renaming the
// frames means changing kDigitAt too.
const char* const kDigitFrame = "currency_num_0.png";
// The "0" of kDigitFrame, replaced by each digit.
const size_t kDigitAt = 13;
const float kBoxPixels = 60.f;
const int kEquipItemType = 1;

// The quality colour of equipment by its append level.
unsigned int ColourOfAppend(int level) {
    if (level <= 1) return 0;
    if (level <= 3) return 1;
    if (level <= 6) return static_cast<unsigned int>(level - 2);
    return 5;
}

// A null sprite counts as zero width, so layout sums need no check of their own.
float Width(const engine::Sprite* sprite) { return sprite ? sprite->getContentSize().width : 0.f; }

}  // namespace

SItemIconBoxParam::SItemIconBoxParam(engine::SpriteBatch* bottom, engine::SpriteBatch* middle,
                                     engine::SpriteBatch* top, float x, float y)
    : pBottom(bottom), pMiddle(middle), pTop(top) {
    // Set in the body because position belongs to the base IconParam and cannot appear in this
    // initialiser list.
    position = engine::Vec2(x, y);
}

CItemIconBox::CItemIconBox()
    : m_pItem(nullptr),
      m_pBottom(nullptr),
      m_pMiddle(nullptr),
      m_pTop(nullptr),
      m_pGrid(nullptr),
      m_pMask(nullptr),
      m_pIcon(nullptr),
      m_pBind(nullptr),
      m_pUnusable(nullptr),
      m_pMaxStrengthen(nullptr),
      m_pFullAppend(nullptr),
      m_pCompare(nullptr),
      m_bFreeze(false),
      m_bBagItem(false),
      m_llBagInstance(0) {
    // The watcher is a separate object that receives the bag events and needs this pointer to
    // reach the box.
    m_watch.pBox = this;
}

// Listeners go first, so no bag event can reach a box that is half taken apart. The sprites hang
// in the layers and carry a reference of the box's own, so destroying the box would not remove
// them by itself.
CItemIconBox::~CItemIconBox() {
    m_listeners.Clear();
    engine::Sprite** held[] = {&m_pGrid, &m_pMask, &m_pIcon, &m_pBind, &m_pUnusable,
                               &m_pMaxStrengthen, &m_pFullAppend, &m_pCompare};
    // Empty slots are skipped because _RemoveSprite asserts on null.
    for (engine::Sprite** sprite : held)
        if (*sprite) _RemoveSprite(this, *sprite);
    for (engine::Sprite*& digit : m_vecDigits) _RemoveSprite(this, digit);
    m_vecDigits.clear();
}

CItemIconBox* CItemIconBox::_Finish(CItemIconBox* box, bool frozen) {
    box->setContentSize(engine::Size(PixelToPhysical(kBoxPixels), PixelToPhysical(kBoxPixels)));
    box->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Until autorelease is called the box belongs to this function alone, so a failed Init is
    // answered with a plain delete. Afterwards the autorelease pool holds the reference, and a
    // caller that wants to keep the box must add it to a parent or retain it.
    if (!box->Init(frozen)) {
        ReportNoFileInfo("%s", "CItemIconBox::Init失败");
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

CItemIconBox* CItemIconBox::Node(SItemIconBoxParam* param) {
    if (!param) {
        AssertError(kAssertSource, "Node", __LINE__);
        return nullptr;
    }
    // Callers make their layers first; a box without one still works, it only draws
    // nothing into the missing layer.
    if (!param->pBottom || !param->pMiddle || !param->pTop) AssertError(kAssertSource, "Node", __LINE__);
    CItemIconBox* box = new (std::nothrow) CItemIconBox();
    if (!box) {
        ReportNoFileInfo("%s", "分配内存失败");
        return nullptr;
    }
    if (!box->_Init(param)) {
        ReportNoFileInfo("%s", "CIon::_Init失败");
        delete box;
        return nullptr;
    }
    box->m_pBottom = param->pBottom;
    box->m_pMiddle = param->pMiddle;
    box->m_pTop = param->pTop;
    return _Finish(box, false);
}

CItemIconBox* CItemIconBox::Node(CWidgetForm* form, bool frozen, float x, float y) {
    CItemIconBox* box = new (std::nothrow) CItemIconBox();
    if (!box) {
        ReportNoFileInfo("%s", "分配内存失败");
        return nullptr;
    }
    IconParam param;
    if (!box->_Init(&param)) {
        delete box;
        return nullptr;
    }
    // One form serves as all three layers, so sprites added later go into the same parent as the
    // grid.
    box->m_pBottom = box->m_pMiddle = box->m_pTop = form;
    // The default parameters carry no position from the caller. It is set here, before _Finish,
    // because Init places the grid at getPosition().
    box->setPosition(engine::Vec2(x, y));
    return _Finish(box, frozen);
}

engine::Sprite* CItemIconBox::_MakeSprite(const std::string& frame, float anchorX, float anchorY, float x, float y,
                                          engine::Node* layer) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Vec2(anchorX, anchorY));
    sprite->setPosition(engine::Vec2(x, y));
    // This extra reference keeps the stored pointer valid even if the layer drops its children;
    // _RemoveSprite gives it back.
    sprite->retain();
    if (layer) layer->addChild(sprite);
    return sprite;
}

// Takes the slot by reference and nulls it, so a member can never keep pointing at a released
// sprite. The sprite leaves its parent before the release, while the box's reference still keeps
// it alive.
void CItemIconBox::_RemoveSprite(engine::Node* node, engine::Sprite*& sprite) {
    (void)node;
    if (!sprite) {
        AssertError(kAssertSource, "_RemoveSprite", __LINE__);
        return;
    }
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
    sprite = nullptr;
}

bool CItemIconBox::Init(bool frozen) {
    // The sprites are not children of the box and do not follow it. Its position is copied to
    // them, so after moving the box call Init or FlashUI to bring the grid along.
    const engine::Vec2 at = getPosition();
    if (m_pGrid) {
        m_pGrid->setPosition(at);
    } else {
        m_pGrid = _MakeSprite(kGridFrame, 0.5f, 0.5f, at.x, at.y, m_pBottom);
        if (!m_pGrid) {
            ReportNoFileInfo("根据[%s]创建控件失败", kGridFrame);
            return false;
        }
    }
    Freeze(frozen);
    return true;
}

// The lock uses the same slot as the item image, m_pIcon, which is why that slot must be empty
// before freezing. Asking for the current state does nothing.
void CItemIconBox::Freeze(bool frozen) {
    if (frozen == m_bFreeze) return;
    if (frozen) {
        // Owners unbind before freezing: an item still shown is a slip of theirs.
        if (m_pIcon) {
            AssertError(kAssertSource, "Freeze", __LINE__);
            _RemoveSprite(this, m_pIcon);
        }
        const engine::Vec2 at = getPosition();
        m_pIcon = _MakeSprite(kLockFrame, 0.5f, 0.5f, at.x, at.y, m_pTop);
        // The flag changes only once the lock exists, so a missing frame leaves the box thawed and
        // still able to take items.
        if (!m_pIcon) return;
    } else if (m_pIcon) {
        _RemoveSprite(this, m_pIcon);
    } else {
        AssertError(kAssertSource, "Freeze", __LINE__);
    }
    m_bFreeze = frozen;
}

void CItemIconBox::Binding(CItem* item) {
    if (m_bFreeze || !item) {
        AssertError(kAssertSource, "Binding", __LINE__);
        return;
    }
    // Binding the same object again does not redraw; call FlashUI when the item's own data has
    // changed.
    if (item == m_pItem) return;
    m_pItem = item;
    // An earlier copy is freed only after m_pItem has moved to the new item, so the member never
    // points at a deleted one.
    m_owned.reset();
    _Watch();
    FlashUI();
}

void CItemIconBox::BindingHeld(CItem* item) {
    if (m_bFreeze || !item) {
        AssertError(kAssertSource, "BindingHeld", __LINE__);
        return;
    }
    if (item == m_pItem) return;
    m_pItem = item;
    // _Watch has to run while m_pItem is still the caller's object, because it looks for that very
    // pointer in the bag; a copy would never be found there.
    _Watch();
    if (m_bBagItem) {
        m_owned.reset();
    } else {
        // The caller's object is not referenced after this. Since m_pItem becomes the copy,
        // passing the same source again does not match the check above and makes a fresh copy.
        m_owned = item->Clone();
        m_pItem = m_owned.get();
    }
    FlashUI();
}

// Works on an empty box as well: the redraw with no item removes image, marks and digits and sets
// colour 0, while the grid stays.
void CItemIconBox::UnBinding() {
    m_pItem = nullptr;
    m_owned.reset();
    m_bBagItem = false;
    m_listeners.Clear();
    FlashUI();
}

// Clears the old subscriptions first, so rebinding never leaves two sets. Cells are numbered from
// 1 up to and including the package size. An item found in no cell gets no listeners, and its
// lifetime is then up to the caller or m_owned.
void CItemIconBox::_Watch() {
    m_bBagItem = false;
    m_listeners.Clear();
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag) return;
    const CPackage& cells = bag->GetPackage();
    for (int cell = 1; cell <= cells.GetPackageSize(); ++cell) {
        if (cells.GetItem(cell) == m_pItem) {
            m_bBagItem = true;
            // Kept apart from the item so that _CheckBagItem can later tell this item from another
            // at the same address.
            m_llBagInstance = m_pItem->GetItemInstanceID();
            break;
        }
    }
    if (!m_bBagItem) return;
    CEventDispatcher* events = &bag->GetEventDispatcher();
    m_listeners.Listen(events, &m_watch, &SBagWatch::OnItemUpdate);
    m_listeners.Listen(events, &m_watch, &SBagWatch::OnSpace);
    m_listeners.Listen(events, &m_watch, &SBagWatch::OnClearUp);
}

void CItemIconBox::SBagWatch::OnItemUpdate(CCBackPackItemUpdate& event) {
    if (event.nUpdate == EItemUpdate_Remove) {
        // Compared by address, so the removal of other items leaves the box alone.
        if (event.pItem && event.pItem == pBox->m_pItem) pBox->UnBinding();
    } else if (event.nUpdate == EItemUpdate_Add) {
        // A reloaded list announces its items as added; a change may come halfway
        // through a move, while the moved item stands in no cell, so it is not checked.
        pBox->_CheckBagItem();
    }
}

void CItemIconBox::SBagWatch::OnSpace(CCBackPackSpaceUpdate&) { pBox->_CheckBagItem(); }

void CItemIconBox::SBagWatch::OnClearUp(CCBackPackClearUp&) { pBox->_CheckBagItem(); }

void CItemIconBox::_CheckBagItem() {
    if (!m_pItem || !m_bBagItem) return;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag) {
        const CPackage& cells = bag->GetPackage();
        for (int cell = 1; cell <= cells.GetPackageSize(); ++cell) {
            // The bag holds this object, so reading it is safe; a new item that took the
            // freed one's address has another instance id.
            if (cells.GetItem(cell) == m_pItem && m_pItem->GetItemInstanceID() == m_llBagInstance) return;
        }
    }
    UnBinding();
}

// The hero's level may equal the item's lowest level. Sex matters for equipment only, and a piece
// with sex 0 suits every hero.
bool CItemIconBox::_CanUsed(CItem* item) {
    if (!item) return false;
    int level = 0;
    int sex = 0;
    // Without a hero there is nobody to judge for.
    if (!CBagHero::GetLevelSex(level, sex)) return true;
    if (item->GetLowestLevel() > level) return false;
    if (item->ClassType() != ECT_EQUIPMENT) return true;
    CEquipment* piece = dynamic_cast<CEquipment*>(item);
    return !piece || piece->GetSex() == 0 || piece->GetSex() == sex;
}

void CItemIconBox::FlashUI() {
    if (m_bFreeze) return;
    const engine::Vec2 at = getPosition();
    // Half of the 60 pixel box, 30, converted to engine units; marks and digits are placed this
    // far from the centre.
    const float h = PixelToPhysical(kBoxPixels / 2);
    if (m_pGrid) m_pGrid->setPosition(at);

    unsigned int colour = 0;
    if (m_pItem) {
        if (m_pItem->ClassType() == ECT_EQUIPMENT) {
            CEquipment* piece = dynamic_cast<CEquipment*>(m_pItem);
            colour = piece ? ColourOfAppend(piece->GetAppendLevel()) : 0;
        } else {
            // A negative colour becomes a very large unsigned number, which SetItemColorEff
            // ignores as being above 5.
            colour = static_cast<unsigned int>(m_pItem->GetDefaultColor());
        }
        // The mask is made once and stays for the box's life.
        if (!m_strDefaultColor.empty() && !m_pMask)
            m_pMask = _MakeSprite(m_strDefaultColor, 0.5f, 0.5f, at.x, at.y, m_pBottom);
    }
    // Called for an empty box too, with colour 0.
    SetItemColorEff(colour);

    // The old image goes even when no new one follows, so an item without an image name shows just
    // the grid, marks and count.
    if (m_pIcon) _RemoveSprite(this, m_pIcon);
    if (m_pItem) {
        const std::string image = m_pItem->GetItemImageName();
        if (!image.empty()) {
            m_pIcon = _MakeSprite(image, 0.5f, 0.5f, at.x, at.y, m_pMiddle);
            if (!m_pIcon) AssertError(kAssertSource, "FlashUI", __LINE__);
        }
    }
    _DrawMarks(at.x, at.y, h);
    _DrawCount(at.x, at.y, h);
}

// Rebuilds the corner marks from nothing on each redraw, so none can survive from the previous
// item. They go to the top layer with their anchor in the matching corner.
void CItemIconBox::_DrawMarks(float x, float y, float h) {
    engine::Sprite** marks[] = {&m_pUnusable, &m_pBind, &m_pMaxStrengthen, &m_pFullAppend, &m_pCompare};
    for (engine::Sprite** mark : marks)
        if (*mark) _RemoveSprite(this, *mark);
    if (!m_pItem) return;

    auto make = [this](const char* frame, float ax, float ay, float px, float py) {
        engine::Sprite* sprite = _MakeSprite(frame, ax, ay, px, py, m_pTop);
        // A missing frame leaves its slot null; the remaining marks are still drawn.
        if (!sprite) AssertError(kAssertSource, "FlashUI", __LINE__);
        return sprite;
    };
    if (!_CanUsed(m_pItem)) m_pUnusable = make(kUnusableFrame, 0, 0, x - h, y - h);
    if (m_pItem->GetIsBind()) {
        // The bind mark moves aside only when the unusable mark is there: if that one is 14 wide,
        // the bind mark starts 15 to the right of the corner, otherwise in the corner itself.
        const float w = m_pUnusable ? Width(m_pUnusable) + 1 : 0;
        m_pBind = make(kBindFrame, 0, 0, x - h + w, y - h);
    }
    if (m_pItem->GetItemType() != kEquipItemType) return;
    CEquipment* piece = dynamic_cast<CEquipment*>(m_pItem);
    if (!piece) {
        AssertError(kAssertSource, "FlashUI", __LINE__);
        return;
    }
    if (piece->GetIntensifyLV() >= piece->GetMaxStrengthen())
        m_pMaxStrengthen = make(kMaxStrengthenFrame, 0, 1, x - h, y + h);
    if (piece->GetIsFullAppend()) {
        // Same rule as for the bind mark, in the opposite corner on that side.
        const float w = m_pMaxStrengthen ? Width(m_pMaxStrengthen) + 1 : 0;
        m_pFullAppend = make(kFullAppendFrame, 0, 1, x - h + w, y + h);
    }
    int level = 0;
    int sex = 0;
    // Without a hero there is nothing worn to compare with, so no arrow is drawn.
    if (!CBagHero::GetLevelSex(level, sex)) return;
    const char* arrow = nullptr;
    // The arrow compares with the piece worn for the same kind: 120 against a worn 100 shows plus,
    // 80 shows minus, and equal power shows no arrow. With nothing worn, the piece counts as
    // better.
    if (CEquipment* worn = CBagHero::GetWorn(piece->GetKind())) {
        const int mine = piece->GetFightPower(-1, -1);
        const int theirs = worn->GetFightPower(-1, -1);
        if (theirs < mine) arrow = kPlusFrame;
        if (theirs > mine) arrow = kMinusFrame;
    } else {
        arrow = kPlusFrame;
    }
    if (arrow) m_pCompare = make(arrow, 1, 0, x + h, y - h);
}

void CItemIconBox::_DrawCount(float x, float y, float h) {
    // _RemoveSprite only nulls the entries, so the vector is cleared afterwards.
    for (engine::Sprite*& digit : m_vecDigits) _RemoveSprite(this, digit);
    m_vecDigits.clear();
    if (!m_pItem) return;
    const int count = m_pItem->GetItemCurrentNum();
    const int templateId = static_cast<int>(m_pItem->GetTempleteId());
    // A count of 1 is normally left out; template ids -1 and -2 show it all the same. Zero or less
    // never draws digits.
    if (!(count > 1 || (count == 1 && (templateId == -1 || templateId == -2)))) return;

    float px = x + h;
    const float py = y - h;
    auto place = [&](const std::string& frame) {
        engine::Sprite* sprite = _MakeSprite(frame, 1, 0, px, py, m_pTop);
        if (!sprite) return;
        m_vecDigits.push_back(sprite);
        // Each sprite is anchored at its right edge and the next starts half a width further left,
        // so neighbours overlap by design of the step.
        px -= Width(sprite) / 2;
    };
    int shown = count;
    if (count > 10000) {
        // The division drops the remainder: 25000 is drawn as 2 followed by the ten-thousand sign,
        // while 10000 itself still appears as five digits.
        shown = count / 10000;
        place(kTenThousandFrame);
    }
    const std::string digits = std::to_string(shown);
    // Placement runs from right to left, so the sign comes first and the digits follow from the
    // last to the first: 123 places 3, then 2, then 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        std::string frame = kDigitFrame;
        frame[kDigitAt] = *it;
        place(frame);
    }
}

// Hiding the node does not reach sprites that live in other parents, so each one is switched
// separately.
void CItemIconBox::SetVisible(bool visible) {
    setVisible(visible);
    engine::Sprite* held[] = {m_pGrid, m_pMask, m_pIcon, m_pBind, m_pUnusable, m_pMaxStrengthen, m_pFullAppend,
                              m_pCompare};
    for (engine::Sprite* sprite : held)
        if (sprite) sprite->setVisible(visible);
    for (engine::Sprite* digit : m_vecDigits) digit->setVisible(visible);
}

void CItemIconBox::SetItemColorEff(unsigned int colour) {
    // The one colour table of every item widget.
    if (colour > 5) return;
    ::Dax::SetItemColorEff(this, static_cast<int>(colour));
}

}  // namespace Dax
