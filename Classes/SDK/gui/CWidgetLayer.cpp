/*
 * Routes touches, messages and frame updates from a layer to the widgets that are its direct
 * children. A touch begins with the topmost live widget that accepts it, while moves, ends and
 * cancels go to whatever live widgets lie under the point at that moment. The walks run over a
 * retained ChildSnapshot, so handlers may change the child list. m_pTouchedWidget is a plain
 * pointer and is cleared before its widget can leave through the removal methods here.
 */
#include "SDK/gui/CWidgetLayer.h"

#include <vector>

#include "Engine/Director.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

namespace {

engine::Vec2 WorldPoint(engine::Touch* touch)
{
    if (!touch)
        return engine::Vec2();
    return engine::Director::getInstance()->convertToGL(touch->getLocationInView());
}

// A snapshot of the children, retained: a widget's handler may remove widgets.
struct ChildSnapshot {
    explicit ChildSnapshot(engine::Node* node)
    {
        node->sortAllChildren();
        // The list is copied, so adding or removing children during a walk does not disturb the
        // iteration.
        nodes = node->getChildren();
        for (engine::Node* n : nodes)
            n->retain();
    }
    ~ChildSnapshot()
    {
        for (engine::Node* n : nodes)
            n->release();
    }
    std::vector<engine::Node*> nodes;
};

bool IsLive(CWidget* widget) { return widget->GetIsEnable() && widget->isVisible(); }

} // namespace

CWidgetLayer* CWidgetLayer::create()
{
    CWidgetLayer* layer = new CWidgetLayer();
    layer->autorelease();
    return layer;
}

CWidgetLayer::CWidgetLayer() : m_pTouchedWidget(nullptr), m_bRegistered(false) {}

CWidgetLayer::~CWidgetLayer()
{
    // Covers a layer destroyed while still registered; onExit clears the flag, so the delegate is
    // not removed twice.
    if (m_bRegistered)
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
}

void CWidgetLayer::onEnter()
{
    engine::Layer::onEnter();
    if (!m_bRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
        m_bRegistered = true;
    }
    scheduleUpdate();
}

void CWidgetLayer::onExit()
{
    unscheduleUpdate();
    if (m_bRegistered) {
        engine::Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        m_bRegistered = false;
    }
    m_pTouchedWidget = nullptr;
    engine::Layer::onExit();
}

void CWidgetLayer::update(float dt)
{
    ChildSnapshot children(this);
    for (engine::Node* node : children.nodes)
        if (CWidget* widget = dynamic_cast<CWidget*>(node))
            widget->update(dt);
}

bool CWidgetLayer::MessageProc(unsigned long msgId, const void* payload, unsigned int length)
{
    // Forms are asked in sorted order, bottom one first, the reverse of ccTouchBegan; the first to
    // return true ends the walk.
    ChildSnapshot children(this);
    for (engine::Node* node : children.nodes) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(node);
        if (form && form->MessageProc(msgId, payload, length))
            return true;
    }
    return false;
}

bool CWidgetLayer::_BoundsContain(CWidget* widget, const engine::Vec2& worldPoint) const
{
    const engine::Size& size = widget->getContentSize();
    const engine::Vec2& anchor = widget->getAnchorPoint();
    // Position (100, 50), anchor (0.5, 0.5) and size 40 x 20 give a rectangle from (80, 40) to
    // (120, 60). Position is in the layer's space, hence the conversion of the world point before
    // the test.
    engine::Rect bounds(widget->getPositionX() - anchor.x * size.width,
                        widget->getPositionY() - anchor.y * size.height, size.width, size.height);
    return bounds.containsPoint(convertToNodeSpace(worldPoint));
}

bool CWidgetLayer::ccTouchBegan(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 point = WorldPoint(touch);
    ChildSnapshot children(this);
    for (auto it = children.nodes.rbegin(); it != children.nodes.rend(); ++it) {
        CWidget* widget = dynamic_cast<CWidget*>(*it);
        // The snapshot keeps a removed widget's memory valid but not its place in the layer; the
        // parent test skips one that an earlier handler took out.
        if (!widget || widget->getParent() != this || !IsLive(widget) || !_BoundsContain(widget, point))
            continue;
        if (widget->OnTouchBegan(point)) {
            m_pTouchedWidget = widget;
            return true;
        }
    }
    return false;
}

// The receiver is chosen by position alone: a touch begun on one widget and released over another
// sends the end to the second. Overlapping widgets are all told, unlike in ccTouchBegan.
void CWidgetLayer::_PassToContaining(const engine::Vec2& point, EPhase phase)
{
    ChildSnapshot children(this);
    for (engine::Node* node : children.nodes) {
        CWidget* widget = dynamic_cast<CWidget*>(node);
        if (!widget || widget->getParent() != this || !IsLive(widget) || !_BoundsContain(widget, point))
            continue;
        switch (phase) {
        case EPhase::kMoved: widget->OnTouchMoved(point); break;
        case EPhase::kEnded: widget->OnTouchEnded(point); break;
        case EPhase::kCancelled: widget->OnTouchCancelled(point); break;
        }
    }
}

void CWidgetLayer::ccTouchMoved(engine::Touch* touch, engine::Event*)
{
    const engine::Vec2 point = WorldPoint(touch);
    // Once the finger leaves the widget it stops being the touched one, and returning to it does
    // not restore that.
    if (m_pTouchedWidget && !_BoundsContain(m_pTouchedWidget, point)) {
        CWidget* left = m_pTouchedWidget;
        m_pTouchedWidget = nullptr;
        left->SetIsTouched(false);
    }
    _PassToContaining(point, EPhase::kMoved);
}

void CWidgetLayer::ccTouchEnded(engine::Touch* touch, engine::Event*)
{
    // Cleared before the handlers run, so GetTouchedWidget already returns null inside them.
    m_pTouchedWidget = nullptr;
    _PassToContaining(WorldPoint(touch), EPhase::kEnded);
}

void CWidgetLayer::ccTouchCancelled(engine::Touch* touch, engine::Event*)
{
    m_pTouchedWidget = nullptr;
    _PassToContaining(WorldPoint(touch), EPhase::kCancelled);
}

void CWidgetLayer::removeChild(engine::Node* child, bool cleanup)
{
    // The pointer holds no reference, so it must go before the base class may release the child.
    if (child && child == m_pTouchedWidget)
        m_pTouchedWidget = nullptr;
    engine::Layer::removeChild(child, cleanup);
}

void CWidgetLayer::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pTouchedWidget = nullptr;
    engine::Layer::removeAllChildrenWithCleanup(cleanup);
}

} // namespace Dax
