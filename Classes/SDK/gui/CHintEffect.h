#ifndef VALTO_SDK_GUI_CHINTEFFECT_H
#define VALTO_SDK_GUI_CHINTEFFECT_H
// Attention animations laid over a widget while something waits behind it.

namespace Dax {

class CWidget;

enum E_HINT_EFFECT_TYPE : int {
    E_HINT_EFFECT_LK = 0,  // "animation/effect/ui/lk/"
    E_HINT_EFFECT_YQ = 1,  // "animation/effect/ui/yq/"
};

// Shows the effect of that type stretched over the widget; nothing when one is
// already shown. removeOnTouchEnd: the end of the next touch the widget takes removes it.
void AddHintEffect(CWidget* widget, E_HINT_EFFECT_TYPE type, bool removeOnTouchEnd);

// The animation folder of a type, or null outside the range.
const char* HintEffectFolder(int type);

}  // namespace Dax

#endif
