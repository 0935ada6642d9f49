/*
 * Samples free and used memory every few seconds through installed service hooks, sets two
 * shortage flags and can draw the figures on the UI layer. Update drives it all and must be called
 * regularly with the elapsed seconds.
 */
#include "Utility/CMemoryMonitor.h"

#include <cstdio>

#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "Utility/SendMsg.h"
#include "Utility/ServiceHooks.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Both limits of a pair must be crossed: 50 MB free with 100 MB used is a lack but no emergency,
// 30 MB free with 120 MB used is both.
const double kLackFreeMB = 60.0;
const double kLackUsedMB = 90.0;
const double kEmergenceFreeMB = 40.0;
const double kEmergenceUsedMB = 110.0;

engine::Node* UILayer()
{
    const SServiceHooks& hooks = GetServiceHooks();
    return hooks.pUILayer ? hooks.pUILayer() : nullptr;
}

} // namespace

const float CMemoryMonitor::kSampleSeconds = 5.0f;
float CMemoryMonitor::s_fElapsed = 0.0f;

CMemoryMonitor::CMemoryMonitor() : m_bMemoryLackCommon(false), m_bMemoryLackEmergence(false), m_bShowMemory(false)
{
    s_fElapsed = 0.0f;
}

CMemoryMonitor::~CMemoryMonitor()
{
}

double CMemoryMonitor::GameUsedMemory()
{
    const SServiceHooks& hooks = GetServiceHooks();
    // The hook reports KB, hence the division. Without it the result is 0, which never exceeds a
    // used limit, so neither flag can be set.
    return hooks.pSelfUsedKB ? hooks.pSelfUsedKB() / 1024.0 : 0.0;
}

double CMemoryMonitor::AvailableMemory()
{
    const SServiceHooks& hooks = GetServiceHooks();
    return hooks.pSysFreeKB ? hooks.pSysFreeKB() / 1024.0 : 0.0;
}

void CMemoryMonitor::Update(float seconds)
{
    s_fElapsed += seconds;
    if (s_fElapsed < kSampleSeconds)
        return;
    s_fElapsed = 0.0f;
    double free = AvailableMemory();
    double used = GameUsedMemory();

    if (m_bShowMemory) {
        _ShowFigures(used, free);
    } else if (engine::Node* layer = UILayer()) {
        // Turning the display off takes effect here, at the next sample, not at once.
        layer->removeChildByTag(kLabelTag, true);
    }

    // The message goes out again at each sample while the lack lasts, not just when it begins.
    if (free < kLackFreeMB && used > kLackUsedMB) {
        ::SendMsg(MsgId::kMemoryShort, nullptr, 0);
        m_bMemoryLackCommon = true;
    } else {
        m_bMemoryLackCommon = false;
    }
    m_bMemoryLackEmergence = free < kEmergenceFreeMB && used > kEmergenceUsedMB;
}

void CMemoryMonitor::_ShowFigures(double used, double free)
{
    engine::Node* layer = UILayer();
    if (!layer)
        return;
    char text[96];
    std::snprintf(text, sizeof(text), "used: %.1fMB\ncanuse: %.1fMB", used, free);
    // The old label goes first, so labels do not pile up under the same tag.
    layer->removeChildByTag(kLabelTag, true);
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(30));
    if (!label)
        return;
    label->setColor(engine::Color3B(255, 255, 255));
    label->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    label->setPosition(0.0f, PixelToPhysical(150));
    layer->addChild(label, kLabelTag, kLabelTag);
}

} // namespace Dax
