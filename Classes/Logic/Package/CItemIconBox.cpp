#include "Logic/Package/CItemIconBox.h"

#include "Config/CItem.h"

namespace Dax {

namespace {
const float kBoxSide = 74.f;
}

SItemIconBoxParam::SItemIconBoxParam(engine::SpriteBatch* first, engine::SpriteBatch* second,
                                     engine::SpriteBatch* third, float x, float y) {
    pBatches[0] = first;
    pBatches[1] = second;
    pBatches[2] = third;
    position = engine::Vec2(x, y);
    size = engine::Size(kBoxSide, kBoxSide);
}

CItemIconBox* CItemIconBox::Node(SItemIconBoxParam* param) {
    return InitWidgetNode(new CItemIconBox(), [param](CItemIconBox* box) { return box->_InitBox(param); });
}

CItemIconBox::CItemIconBox() : m_pItem(nullptr), m_bDraggable(false) {
    m_pBatches[0] = m_pBatches[1] = m_pBatches[2] = nullptr;
}

CItemIconBox::~CItemIconBox() {}

bool CItemIconBox::_InitBox(SItemIconBoxParam* param) {
    if (!param || !_Init(param)) return false;
    for (int i = 0; i < 3; ++i) m_pBatches[i] = param->pBatches[i];
    return true;
}

bool CItemIconBox::Init(bool draggable) {
    m_bDraggable = draggable;
    UnBinding();
    return true;
}

void CItemIconBox::Binding(CItem* item) {
    if (!item) {
        UnBinding();
        return;
    }
    m_pItem = item;
    // A picture missing from the sheet leaves the box without a face, still bound.
    SetForeImage(item->GetItemImageName());
    SetForeImageVisible(true);
}

void CItemIconBox::UnBinding() {
    m_pItem = nullptr;
    SetForeImageVisible(false);
}

}  // namespace Dax
