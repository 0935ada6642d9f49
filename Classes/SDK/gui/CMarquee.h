#ifndef VALTO_SDK_GUI_CMARQUEE_H
#define VALTO_SDK_GUI_CMARQUEE_H

#include "Engine/Node.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/WidgetListener.h"
#include "SDK/gui/WidgetParam.h"

namespace Dax {

class CWidgetForm;

enum MarqueeType { kMarqueeRight = 1, kMarqueeLeft = 2, kMarqueeDown = 3, kMarqueeUp = 4 };

// Only the three marquee fields are used; layout readers fill the widget fields alone.
struct MarqueeParam : WidgetParam {
    MarqueeParam() : direction(kMarqueeLeft), passTime(15.f) {}
    engine::Size viewSize;
    int direction;
    float passTime;
};

typedef void (CObjectBase::*MarqueeEndHandler)(engine::Node*);

// A clipping strip in which one content node scrolls across the view, pass after pass,
// reporting the end of its last pass. Takes no touches.
class CMarquee : public engine::Node
{
public:
    static CMarquee* Node(const MarqueeParam* param);

    CMarquee();
    ~CMarquee() override;

    void SetContainer(engine::Node* content);
    void SetBackForm(CWidgetForm* form);
    void setViewSize(const engine::Size& size) { m_viewSize = size; }
    void setContainerPoint(const engine::Vec2& p) { m_startPoint = p; }
    void SetNeedTime(float seconds) { m_fPassTime = seconds; }
    void SetTimes(int passes) { m_nPasses = passes; }
    void setMarqueeVector(int direction);
    void SetEndEventListener(CObjectBase* target, MarqueeEndHandler member) { m_endListener.Set(target, member); }

    void Start();
    void Stop();
    void ReUpdate();
    void Begin(float unused);
    bool isEnd() const { return m_bEnded; }
    bool isPlaying() const { return m_bPlaying; }
    void StoppedAnimatedMarquee(engine::Node* content);

    engine::Node* GetContainer() const { return m_pContent; }
    int GetDirection() const { return m_nDirection; }
    const engine::Size& getViewSize() const { return m_viewSize; }

    void visit() override;
    void update(float dt) override;
    // The content is only held as a child: whichever path removes it, the marquee forgets it.
    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

private:
    bool _init(const MarqueeParam* param);

    engine::Node* m_pContent;
    engine::Size m_viewSize;
    int m_nDirection;
    bool m_bEnded;
    bool m_bPlaying;
    float m_fPassTime;
    engine::Vec2 m_startPoint;
    Listener<CObjectBase, MarqueeEndHandler> m_endListener;
    int m_nPasses;
    bool m_bPassing;
    float m_fPassElapsed;
    engine::Vec2 m_passEnd;
};

} // namespace Dax

#endif
