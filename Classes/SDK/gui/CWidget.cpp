#include "SDK/gui/CWidget.h"
#include "SDK/gui/CHintEffect.h"

#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "SDK/core/Assert.h"
#include "SDK/gui/ToolkitHooks.h"
#include "Utility/Utility.h"

namespace Dax {

unsigned int CWidget::s_dwUsedID = 0;
float CWidget::s_fScale = 1.0f;

CWidget::CWidget()
    : m_bIsEnable(false), m_bIsPassMsg(false), m_bIsTouched(false), m_cMinClickW(0), m_cMinClickH(0),
      m_pHintEffect(nullptr), m_bRemoveHintOnTouchEnd(true)
{
}

CWidget::~CWidget() {}

CWidget* CWidget::Node(const WidgetParam* param)
{
    return InitWidgetNode(new CWidget(), [param](CWidget* widget) { return widget->_Init(param); });
}

unsigned int CWidget::_GetCanUseID()
{
    return ++s_dwUsedID;
}

bool CWidget::_Init(const WidgetParam* param)
{
    if (!param) {
        DAX_ASSERT(false);
        return false;
    }
    SetName(param->name);
    setPosition(engine::Vec2(PixelToPhysical(param->position.x), PixelToPhysical(param->position.y)));
    setContentSize(engine::Size(PixelToPhysical(param->size.width), PixelToPhysical(param->size.height)));
    SetIsEnable(param->isEnable);
    SetIsPassMsg(param->isPassMsg);
    setVisible(param->isVisible);
    setTag(static_cast<int>(_GetCanUseID()));
    return true;
}

void CWidget::update(float dt)
{
    engine::Node::update(dt);
}

// One axis of the touch area: [origin, origin + length] from the anchor.
// A minimum click size replaces the length (it may shrink as well as grow);
// without one, a length below m grows to m. The area stays centred on the
// widget whatever its anchor point.
static void TouchSpan(float length, float anchor, unsigned char minClick, float m, float& origin, float& span)
{
    float wanted = minClick != 0 ? static_cast<float>(minClick) : (length < m ? m : length);
    origin = -anchor * length + (length - wanted) / 2;
    span = wanted;
}

bool CWidget::IsContainsPoint(engine::Vec2 point)
{
    const engine::Size& size = getContentSize();
    const engine::Vec2& anchor = getAnchorPoint();
    const float m = static_cast<float>(static_cast<int>(PixelToPhysical(60)));
    engine::Rect rect;
    TouchSpan(size.width, anchor.x, m_cMinClickW, m, rect.origin.x, rect.size.width);
    TouchSpan(size.height, anchor.y, m_cMinClickH, m, rect.origin.y, rect.size.height);
    return rect.containsPoint(convertToNodeSpaceAR(point));
}

bool CWidget::_IsValidTouch(const engine::Vec2& point)
{
    return m_bIsTouched && IsContainsPoint(point);
}

bool CWidget::OnTouchBegan(const engine::Vec2& point)
{
    if (isVisible() && m_bIsEnable && IsContainsPoint(point)) {
        SetIsTouched(true);
        return true;
    }
    return false;
}

void CWidget::OnTouchMoved(const engine::Vec2&) {}

void CWidget::OnTouchEnded(const engine::Vec2&)
{
    SetIsTouched(false);
    if (m_bRemoveHintOnTouchEnd)
        RemoveHintEffect();
}

void CWidget::OnTouchCancelled(const engine::Vec2&)
{
    SetIsTouched(false);
}

static float CurrentScale()
{
    float s = 1.0f;
    engine::Size resolution;
    if (!ToolkitScreen(s, resolution))
        s = 1.0f;
    return s != 0 ? s : 1.0f;
}

void CWidget::CenterPosition()
{
    CenterPositionX();
    CenterPositionY();
}

void CWidget::CenterPositionX()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size& size = getContentSize();
    float x = ((win.width - size.width) / 2 + getAnchorPoint().x * size.width) / CurrentScale();
    setPosition(engine::Vec2(x, getPositionY()));
}

void CWidget::CenterPositionY()
{
    engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Size& size = getContentSize();
    float y = ((win.height - size.height) / 2 + getAnchorPoint().y * size.height) / CurrentScale();
    setPosition(engine::Vec2(getPositionX(), y));
}

void CWidget::_ScaleSprite(engine::Sprite* sprite)
{
    if (!sprite)
        return;
    const engine::Size& mine = getContentSize();
    const engine::Size& its = sprite->getContentSize();
    if (its.width != 0)
        sprite->setScaleX(mine.width / its.width);
    if (its.height != 0)
        sprite->setScaleY(mine.height / its.height);
}

void CWidget::_TellParent()
{
    if (CWidget* parent = dynamic_cast<CWidget*>(getParent()))
        parent->OnDataChanged();
}

void CWidget::SortChildrenByTag()
{
    std::vector<engine::Node*>& list = m_children;
    for (size_t i = 1; i < list.size(); ++i) {
        engine::Node* item = list[i];
        size_t j = i;
        while (j > 0 && list[j - 1]->getTag() > item->getTag()) {
            list[j] = list[j - 1];
            --j;
        }
        list[j] = item;
    }
}

void CWidget::SetHintEffectNode(engine::Node* effect, bool removeOnTouchEnd)
{
    RemoveHintEffect();
    m_bRemoveHintOnTouchEnd = removeOnTouchEnd;
    if (!effect)
        return;
    m_pHintEffect = effect;
    addChild(effect);
}

void CWidget::removeChild(engine::Node* child, bool cleanup)
{
    if (child && child == m_pHintEffect)
        m_pHintEffect = nullptr;
    engine::Node::removeChild(child, cleanup);
}

void CWidget::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pHintEffect = nullptr;
    engine::Node::removeAllChildrenWithCleanup(cleanup);
}

void CWidget::RemoveHintEffect()
{
    if (!m_pHintEffect)
        return;
    engine::Node* effect = m_pHintEffect;
    m_pHintEffect = nullptr;
    removeChild(effect, true);
}

void CWidget::AddHintEffect(E_HINT_EFFECT_TYPE type, bool removeOnTouchEnd)
{
    Dax::AddHintEffect(this, type, removeOnTouchEnd);
}

} // namespace Dax
