/*
 * Scrolls one content node across a clipped view for a set number of passes, then calls the end
 * listener. Start leads to Begin, which fixes the end point and schedules update; update moves the
 * content and, when a pass is over, calls StoppedAnimatedMarquee, which starts the next pass or
 * finishes. m_bPassing gates the movement, and m_pContent is a plain pointer, cleared when the
 * content is removed through this node.
 */
#include "SDK/gui/CMarquee.h"

#include <algorithm>

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/ScissorClip.h"

namespace Dax {

CMarquee::CMarquee()
    : m_pContent(nullptr), m_nDirection(kMarqueeLeft), m_bEnded(false), m_bPlaying(false), m_fPassTime(15.f),
      m_nPasses(1), m_bPassing(false), m_fPassElapsed(0.f)
{
}

CMarquee::~CMarquee()
{
    // The content's pass holds a call back into this marquee.
    removeAllChildrenWithCleanup(true);
    m_pContent = nullptr;
}

CMarquee* CMarquee::Node(const MarqueeParam* param)
{
    return InitWidgetNode(new CMarquee(), [param](CMarquee* marquee) { return marquee->_init(param); });
}

bool CMarquee::_init(const MarqueeParam* param)
{
    if (!param)
        return false;
    m_fPassTime = param->passTime;
    m_viewSize = param->viewSize;
    m_pContent = nullptr;
    setMarqueeVector(param->direction);
    return true;
}

void CMarquee::setMarqueeVector(int direction)
{
    // Values outside 1 to 4 are ignored and the former direction stays.
    if (direction >= kMarqueeRight && direction <= kMarqueeUp)
        m_nDirection = direction;
}

void CMarquee::SetContainer(engine::Node* content)
{
    // Removes a back form as well, so SetBackForm has to follow this call.
    removeAllChildrenWithCleanup(true);
    m_pContent = nullptr;
    m_bPassing = false;
    if (!content)
        return;
    m_pContent = content;
    content->setAnchorPoint(engine::Vec2(0, 0));
    content->ignoreAnchorPointForPosition(false);
    addChild(content, 1);
}

void CMarquee::SetBackForm(CWidgetForm* form)
{
    if (!form)
        return;
    form->setAnchorPoint(engine::Vec2(0, 0));
    form->ignoreAnchorPointForPosition(false);
    addChild(form, -1);
}

void CMarquee::Begin(float)
{
    if (!m_pContent)
        return;
    m_pContent->stopAllActions();
    m_pContent->setPosition(m_startPoint);
    const engine::Size& c = m_pContent->getContentSize();
    // The end is a position, not a distance from m_startPoint: a view 400 wide and content 100
    // wide give dx 420, so a leftward pass ends at x -420 wherever it began.
    float dx = 0.8f * m_viewSize.width + c.width;
    float dy = 0.8f * m_viewSize.height + c.height;
    switch (m_nDirection) {
    case kMarqueeRight: m_passEnd = engine::Vec2(dx, 0); break;
    case kMarqueeDown: m_passEnd = engine::Vec2(0, -dy); break;
    case kMarqueeUp: m_passEnd = engine::Vec2(0, dy); break;
    default: m_passEnd = engine::Vec2(-dx, 0); break;
    }
    // The pass moves in this node's own update, scheduled once: a marquee that loops for hours
    // builds no action per pass.
    m_fPassElapsed = 0.f;
    m_bPassing = true;
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler->hasUpdate(this))
        scheduleUpdate();
}

void CMarquee::update(float dt)
{
    if (!m_bPassing || !m_pContent)
        return;
    m_fPassElapsed += dt;
    // With 6 of 15 seconds gone t is 0.4, so a pass from x 400 to -420 stands at 72. A pass time
    // of zero or less ends the pass on the first update.
    const float t = m_fPassTime > 0.f ? std::min(1.f, std::max(0.f, m_fPassElapsed / m_fPassTime)) : 1.f;
    if (t < 1.f) {
        m_pContent->setPosition(m_startPoint + (m_passEnd - m_startPoint) * t);
        return;
    }
    m_pContent->setPosition(m_passEnd);
    // Cleared before the call, because the next pass sets it again through Begin; clearing it
    // afterwards would halt that pass.
    m_bPassing = false;
    StoppedAnimatedMarquee(m_pContent);
}

void CMarquee::Start()
{
    setVisible(true);
    if (!m_pContent)
        return;
    m_pContent->setVisible(true);
    m_bPlaying = true;
    Begin(5);
}

void CMarquee::Stop()
{
    if (m_pContent)
        m_pContent->stopAllActions();
    // Ends the pass without calling the listener and leaves the count of passes as it is.
    m_bPassing = false;
    m_bPlaying = false;
    m_bEnded = false;
    setVisible(false);
}

void CMarquee::ReUpdate()
{
    if (m_pContent)
        Begin(5);
}

void CMarquee::StoppedAnimatedMarquee(engine::Node*)
{
    // SetTimes(3) counts 2, 1, 0 and so gives three passes. The count is then used up: a later
    // Start runs a single pass unless SetTimes is called again.
    --m_nPasses;
    if (m_nPasses > 0) {
        Start();
        return;
    }
    m_bEnded = true;
    // Forgotten before the call: the listener may set the next one and start again.
    Listener<CObjectBase, MarqueeEndHandler> listener = m_endListener;
    m_endListener = Listener<CObjectBase, MarqueeEndHandler>();
    listener.Call(static_cast<engine::Node*>(this));
}

void CMarquee::removeChild(engine::Node* child, bool cleanup)
{
    if (child && child == m_pContent) {
        m_pContent = nullptr;
        m_bPassing = false;
    }
    engine::Node::removeChild(child, cleanup);
}

void CMarquee::removeAllChildrenWithCleanup(bool cleanup)
{
    m_pContent = nullptr;
    m_bPassing = false;
    engine::Node::removeAllChildrenWithCleanup(cleanup);
}

void CMarquee::visit()
{
    if (!isVisible())
        return;
    engine::Vec2 origin = convertToWorldSpace(engine::Vec2(0, 0));
    // The clip object has to live until the children are drawn, so it is a local that lasts to the
    // end of the function.
    ScissorClip clip(engine::Rect(origin.x, origin.y, m_viewSize.width, m_viewSize.height));
    engine::Node::visit();
}

} // namespace Dax
