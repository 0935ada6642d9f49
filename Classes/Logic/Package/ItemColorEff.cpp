/*
 * Marks a widget with a quality by hanging one tagged, empty node at its centre; the getter finds
 * the node by the tag and reads the quality back from its z order.
 */
#include "Logic/Package/ItemColorEff.h"

#include "Engine/Node.h"
#include "SDK/gui/CWidget.h"

namespace Dax {

namespace {
// The mark's tag on the widget; the quality rides in its z order.
const int kColorEffTag = 0x51C0;
const int kHighestQuality = 5;
}  // namespace

void SetItemColorEff(CWidget* widget, int quality) {
    if (!widget) return;
    // Removal comes before the range check, so a quality of -1 or 6 clears the old mark and adds
    // none.
    widget->removeChildByTag(kColorEffTag, true);
    if (quality < 0 || quality > kHighestQuality) return;
    engine::Node* mark = engine::Node::create();
    if (!mark) return;
    mark->setTag(kColorEffTag);
    const engine::Size& size = widget->getContentSize();
    mark->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    widget->addChild(mark, quality);
}

int GetItemColorEff(const CWidget* widget) {
    if (!widget) return -1;
    const engine::Node* mark = widget->getChildByTag(kColorEffTag);
    return mark ? mark->getZOrder() : -1;
}

}  // namespace Dax
