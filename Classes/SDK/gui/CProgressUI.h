#ifndef VALTO_SDK_GUI_CPROGRESSUI_H
#define VALTO_SDK_GUI_CPROGRESSUI_H

#include "Engine/RefPtr.h"
#include "SDK/gui/CWidget.h"

namespace engine {
class ProgressTimer;
class Sprite;
}

namespace Dax {

// A background image with a bar image over it, filled from one edge by a percentage.
class CProgressUI : public CWidget
{
public:
    static CProgressUI* Node(const ProgressParam* param);

    CProgressUI();
    ~CProgressUI() override;

    virtual bool _Init(const ProgressParam* param);

    // 0 left to right, 1 right to left, 2 and 3 bottom to top; others change nothing.
    void SetProcessType(int type);
    void SetPercentage(float percentage);
    float GetPercentage() const;

    engine::ProgressTimer* GetBar() const { return m_pBar; }
    engine::Sprite* GetBackground() const { return m_pBackground; }

private:
    engine::RefPtr<engine::ProgressTimer> m_pBar;
    engine::RefPtr<engine::Sprite> m_pBackground;
};

// An invisible named position in a window: the tutorial finds it by name and points there.
class CGuidePoint : public CWidget
{
public:
    static CGuidePoint* Node(const GuidePointParam* param);

    void draw() override {}
    void visit() override {}

    const engine::Vec2& GetPoint() const { return m_point; }

protected:
    bool _Init(const GuidePointParam* param);

private:
    engine::Vec2 m_point;
};

} // namespace Dax

#endif
