/*
 * Draws underlines for a static text and turns a valid tap into a listener call. Each reset of the
 * font node groups the glyph rectangles into rows and gives each row one stretched sprite, all
 * sharing m_pUnderTexture. Presses are tested against a box that can be larger than the text, so
 * that short links can be hit.
 */
#include "SDK/gui/CLinkText.h"

#include <cmath>

#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Utility/Utility.h"

namespace Dax {

CLinkText::CLinkText() : m_pUnderTexture(nullptr) {}

CLinkText::~CLinkText() {}

CLinkText* CLinkText::Node(const StaticTextParam* param)
{
    return InitWidgetNode(new CLinkText(), [param](CLinkText* link) { return link->_Init(param); });
}

bool CLinkText::_Init(const StaticTextParam* param)
{
    // A missing record is refused (and reported) by the base's initialisation.
    if (engine::Texture* texture = engine::Texture::create(4, 2, engine::PixelFormat::RGBA8888)) {
        // Made before the base initialisation so that it is there if that resets the font node.
        // Without a texture the link still works but gets no underlines.
        texture->setAliasTexParameters();
        m_pUnderTexture = texture;
    }
    return CStaticText::_Init(param);
}

void CLinkText::SetEventListener(CWidget* target, WidgetHandler member)
{
    m_listener.Set(target, member);
}

bool CLinkText::IsContainsPoint(const engine::Vec2& point)
{
    const engine::Size& size = getContentSize();
    const engine::Vec2& anchor = getAnchorPoint();
    float w = size.width, h = size.height;
    // The box starts at minus the anchor's share of the size because the point is converted
    // relative to the anchor.
    engine::Rect box(-anchor.x * w, -anchor.y * h, w, h);
    const float m = static_cast<float>(static_cast<int>(PixelToPhysical(60)));
    // A set minimum replaces the width even when it is smaller. Otherwise a narrow text grows
    // evenly: width 30 with m at 60 moves the left edge by -15 and makes the box 60 wide.
    if (GetMinClickW() != 0) {
        box.origin.x += (w - GetMinClickW()) / 2;
        box.size.width = GetMinClickW();
    } else if (w < m) {
        box.origin.x += (w - m) / 2;
        box.size.width = m;
    }
    if (GetMinClickH() != 0) {
        box.origin.y += (h - GetMinClickH()) / 2;
        box.size.height = GetMinClickH();
    } else if (h < m) {
        // A low link takes presses in a band of 40 pixels, not a square.
        box.origin.y += (h - m) / 2;
        box.size.height = PixelToPhysical(40);
    }
    return box.containsPoint(convertToNodeSpaceAR(point));
}

bool CLinkText::OnTouchBegan(const engine::Vec2& point)
{
    if (isVisible() && GetIsEnable() && IsContainsPoint(point)) {
        SetIsTouched(true);
        return true;
    }
    return false;
}

void CLinkText::OnTouchEnded(const engine::Vec2& point)
{
    // The listener may release this link, hence the hold until the base has ended the touch.
    retain();
    if (_IsValidTouch(point))
        m_listener.Call(static_cast<CWidget*>(this));
    CWidget::OnTouchEnded(point);
    release();
}

void CLinkText::_ResetFontNode()
{
    // The base goes first: the underlines are laid out from the glyph rectangles and hang on the
    // font node.
    CStaticText::_ResetFontNode();
    _ResetUnderLine();
}

engine::Sprite* CLinkText::_NewUnderLineSprite(int x, int y, unsigned width, unsigned height)
{
    if (!m_pUnderTexture)
        return nullptr;
    engine::Sprite* line = engine::Sprite::createWithTexture(m_pUnderTexture);
    if (!line)
        return nullptr;
    line->setAnchorPoint(engine::Vec2(0, 0));
    line->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    const engine::Size& s = line->getContentSize();
    if (s.width != 0)
        line->setScaleX(static_cast<float>(width) / s.width);
    if (s.height != 0)
        line->setScaleY(static_cast<float>(height) / s.height);
    return line;
}

void CLinkText::_ResetUnderLine()
{
    engine::Node* text = GetFontNode();
    const GlyphRectList& rects = GetTextInfos();
    if (!text || rects.empty())
        return;
    size_t i = 0;
    while (i < rects.size()) {
        const engine::Rect& first = rects[i].second;
        int lineY = static_cast<int>(first.origin.y);
        unsigned width = 0;
        size_t j = i;
        // A row is a run of neighbouring rectangles with the same whole y: y 40, 40, 12 with
        // widths 10, 15, 20 give one line of 25 and one of 20. The first rectangle matches itself,
        // so i moves on and the outer loop ends.
        for (; j < rects.size() && static_cast<int>(rects[j].second.origin.y) == lineY; ++j)
            width = static_cast<unsigned>(static_cast<float>(width) + rects[j].second.size.width);
        engine::Sprite* line = _NewUnderLineSprite(static_cast<int>(first.origin.x), lineY, width, 2);
        if (line) {
            line->setColor(GetColor());
            text->addChild(line);
        }
        i = j;
    }
}

} // namespace Dax
