/*
 * Builds a percentage bar from two sprite frames, and a hidden marker widget that carries a point.
 * Node creates the bar widget and hands it to _Init, which adds the optional background at order 0
 * and the bar above it at order 1. Percentage and fill direction are kept in the progress timer
 * itself, so the setters and the getter work on m_pBar directly.
 */
#include "SDK/gui/CProgressUI.h"

#include <cmath>

#include "Engine/Log.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "SDK/core/Assert.h"

namespace Dax {

CProgressUI::CProgressUI() : m_pBar(nullptr), m_pBackground(nullptr) {}

CProgressUI::~CProgressUI() {}

CProgressUI* CProgressUI::Node(const ProgressParam* param)
{
    return InitWidgetNode(new CProgressUI(), [param](CProgressUI* bar) { return bar->_Init(param); });
}

bool CProgressUI::_Init(const ProgressParam* param)
{
    if (!param || !CWidget::_Init(param))
        return false;
    if (!param->backImage.empty()) {
        if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(param->backImage)) {
            back->setAnchorPoint(engine::Vec2(0, 0));
            back->setPosition(engine::Vec2(0, 0));
            back->setScale(s_fScale);
            m_pBackground = back;
            addChild(back, 0);
        }
    }
    // The front image is required, unlike the background: without it there is nothing to fill and
    // initialisation fails.
    if (param->foreImage.empty()) {
        DAX_ASSERT(false);
        return false;
    }
    engine::ProgressTimer* bar =
        engine::ProgressTimer::create(engine::Sprite::createWithSpriteFrameName(param->foreImage));
    if (!bar) {
        engine::Log::print("CProgressUI", "%s 图片不存在", param->foreImage.c_str());
        DAX_ASSERT(false);
        return false;
    }
    m_pBar = bar;
    bar->setType(engine::ProgressTimer::kBar);
    // Runs after m_pBar is assigned, because SetProcessType returns early without a bar.
    SetProcessType(param->progressType);
    bar->setAnchorPoint(engine::Vec2(0, 0));
    bar->setPosition(engine::Vec2(0, 0));
    bar->setScale(s_fScale);
    addChild(bar, 1);
    return true;
}

void CProgressUI::SetProcessType(int type)
{
    if (!m_pBar)
        return;
    struct Fill {
        engine::Vec2 midpoint;
        engine::Vec2 rate;
    };
    // The midpoint is the edge the fill starts from and the rate picks the axis that grows. Type 1
    // has midpoint x 1 and rate (1, 0), so it grows leftward from the right edge.
    static const Fill kFills[] = {
        {engine::Vec2(0, 0), engine::Vec2(1, 0)},
        {engine::Vec2(1, 0), engine::Vec2(1, 0)},
        {engine::Vec2(0, 0), engine::Vec2(0, 1)},
        {engine::Vec2(1, 0), engine::Vec2(0, 1)},
    };
    if (type < 0 || type > 3)
        return;
    m_pBar->setMidpoint(kFills[type].midpoint);
    m_pBar->setBarChangeRate(kFills[type].rate);
}

void CProgressUI::SetPercentage(float percentage)
{
    // Differences under 0.001 are skipped: from 50, a call with 50.0005 changes nothing.
    if (!m_pBar || std::fabs(m_pBar->getPercentage() - percentage) < 0.001f)
        return;
    m_pBar->setPercentage(percentage);
}

float CProgressUI::GetPercentage() const
{
    return m_pBar ? m_pBar->getPercentage() : 0.f;
}

// ---- CGuidePoint ----

CGuidePoint* CGuidePoint::Node(const GuidePointParam* param)
{
    return InitWidgetNode(new CGuidePoint(), [param](CGuidePoint* point) { return point->_Init(param); });
}

bool CGuidePoint::_Init(const GuidePointParam* param)
{
    if (!param || !CWidget::_Init(param))
        return false;
    m_point = param->point;
    SetIsTouched(false);
    setVisible(false);
    return true;
}

} // namespace Dax
