/*
 * Declares a static text that keeps one texture for its underlines and one listener slot for taps.
 */
#ifndef VALTO_SDK_GUI_CLINKTEXT_H
#define VALTO_SDK_GUI_CLINKTEXT_H

#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"

namespace engine {
class Sprite;
class Texture;
}

namespace Dax {

// A static text underlined line by line that calls its listener when tapped.
class CLinkText : public CStaticText
{
public:
    static CLinkText* Node(const StaticTextParam* param);

    CLinkText();
    ~CLinkText() override;

    virtual void SetEventListener(CWidget* target, WidgetHandler member);
    bool IsContainsPoint(const engine::Vec2& point);

    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void _ResetFontNode() override;

    // Returns null when the texture or the sprite is missing; the caller adds the sprite to a
    // parent.
    engine::Sprite* _NewUnderLineSprite(int x, int y, unsigned width, unsigned height);

protected:
    bool _Init(const StaticTextParam* param);

private:
    void _ResetUnderLine();

    // Shared by the underline sprites, which differ only in position, scale and colour.
    engine::RefPtr<engine::Texture> m_pUnderTexture;
    WidgetListenerSlot m_listener;
};

} // namespace Dax

#endif
