/*
 * Builds an animated overlay for a widget through a toolkit hook, then centres it, stretches it to
 * the widget's size and hands it to the widget. A bad type or a failed build is reported and adds
 * nothing.
 */
#include "SDK/gui/CHintEffect.h"

#include "SDK/core/CLoging.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/ToolkitHooks.h"

namespace Dax {

namespace {
const int kHintAnimation = 57;
const float kHintTick = 0.2f;
const int kHintZOrder = 3;
}  // namespace

const char* HintEffectFolder(int type) {
    switch (type) {
        case E_HINT_EFFECT_LK: return "animation/effect/ui/lk/";
        case E_HINT_EFFECT_YQ: return "animation/effect/ui/yq/";
    }
    return nullptr;
}

void AddHintEffect(CWidget* widget, E_HINT_EFFECT_TYPE type, bool removeOnTouchEnd) {
    if (!widget) return;
    const char* folder = HintEffectFolder(type);
    if (!folder) {
        ReportNoFileInfo("the effect type is out of range. type:%d", static_cast<int>(type));
        return;
    }
    if (widget->GetHintEffect()) return;
    const SToolkitHooks& hooks = GetToolkitHooks();
    engine::Size own;
    // An unset hook gives null and so ends in the same report as a failed build.
    engine::Node* effect = hooks.pHintEffect ? hooks.pHintEffect(folder, kHintAnimation, kHintTick, own) : nullptr;
    if (!effect) {
        ReportNoFileInfo("create the hint effect failed. type:%d", static_cast<int>(type));
        return;
    }
    const engine::Size& size = widget->getContentSize();
    effect->setPosition(size.width / 2.f, size.height / 2.f);
    // A widget of 120 by 60 and an own size of 60 by 60 give scales of 2 and 1. An axis without a
    // size is left alone, which avoids dividing by zero.
    if (own.width > 0.f) effect->setScaleX(size.width / own.width);
    if (own.height > 0.f) effect->setScaleY(size.height / own.height);
    widget->SetHintEffectNode(effect, removeOnTouchEnd);
    widget->reorderChild(effect, kHintZOrder);
}

}  // namespace Dax
