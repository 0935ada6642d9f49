/*
 * Lays out a string as a tree of glyphs and places it inside the widget, above the optional
 * picture of the base class. _Init stores checked values from the record, and the setters that
 * change text, colour, font, alignment or wrapping store theirs; all of them then go through
 * _ResetFontNode. That method asks the font manager for a tree, positions it with _CalLabelPos and
 * tells the parent. Two trees take turns, one shown and one detached, so frequent text changes can
 * reuse nodes.
 */
#include "SDK/gui/CStaticText.h"

#include <cmath>

#include "SDK/core/CLog.h"
#include "SDK/font/CFontManager.h"

namespace Dax {

namespace {

// Text metrics go to the font code as int: beyond this a layout value is damage.
const float kMetricLimit = 1000000.f;

// Rejects NaN and infinity as well as large values, because converting a float that does not fit
// into int is undefined behaviour.
bool MetricUsable(float v)
{
    return std::isfinite(v) && std::fabs(v) <= kMetricLimit;
}

// Cuts towards zero, so 12.9 becomes 12. The check is needed here too, since SetReturnWidth stores
// its argument unchecked.
int MetricToInt(float v)
{
    return MetricUsable(v) ? static_cast<int>(v) : 0;
}

} // namespace

// The default alignment 3 is 0x1 | 0x2, which centres the text on both axes.
CStaticText::CStaticText()
    : m_nAlign(3), m_color(255, 255, 255), m_nFontType(0), m_fStartX(0), m_fReturnOffset(0),
      m_fReturnWidth(0), m_pFontNode(nullptr)
{
}

CStaticText::~CStaticText() {}

CStaticText* CStaticText::Node(const StaticTextParam* param)
{
    return InitWidgetNode(new CStaticText(), [param](CStaticText* text) { return text->_Init(param); });
}

bool CStaticText::_Init(const StaticTextParam* param)
{
    // The base goes first because it may size the widget from its picture, and the text is then
    // aligned within that size.
    if (!CStaticImage::_Init(param))
        return false;
    // Record types above 2 fall back to font 0. SetFontType has no such fallback and stores what
    // it is given.
    m_nFontType = param->fontType > 2 ? 0 : static_cast<FONTTYPE>(param->fontType);
    // A damaged record reads as no indent, no wrapping and no extra spacing.
    const bool usable = MetricUsable(param->startX) && MetricUsable(param->returnOffset) &&
                        MetricUsable(param->returnWidth);
    if (!usable) {
        // One flag serves all texts, so only the first damaged record of a run is logged.
        static bool logged = false;
        if (!logged)
            Sarnik::CLog::Log("WidgetForm.log", "text %s: startX, returnOffset or returnWidth out of range, taken as 0",
                              param->name.c_str());
        logged = true;
    }
    m_fStartX = MetricUsable(param->startX) ? param->startX : 0.f;
    m_fReturnOffset = MetricUsable(param->returnOffset) ? param->returnOffset : 0.f;
    m_fReturnWidth = MetricUsable(param->returnWidth) ? param->returnWidth : 0.f;
    m_strText = param->text;
    m_color = param->color;
    m_nAlign = param->align;
    m_textPos = engine::Vec2(param->textX, param->textY);
    // Comes last because the layout reads all the fields set above.
    _ResetFontNode();
    return true;
}

// With tree A shown and tree B spare, B is offered for the new text and A becomes the spare; the
// next change offers A again. The old tree is detached first, so that the count check further down
// no longer sees its parent's reference.
void CStaticText::_ResetFontNode()
{
    // The tree shown until now waits for the next layout, which fills it again instead
    // of building one: a countdown's texts alternate between two trees.
    engine::RefPtr<engine::Node> shown(std::move(m_pFontNode));
    if (shown)
        shown->removeFromParentAndCleanup(true);
    // Only a tree no one else holds is laid out again.
    engine::Node* reuse = m_pSpareFont && m_pSpareFont->retainCount() == 1 ? m_pSpareFont.get() : nullptr;
    // Cleared before the test for text, so an empty string leaves no rectangles of the previous
    // text behind.
    m_glyphRects.clear();
    if (!m_strText.empty()) {
        CFontManager* fonts = CFontManager::GetInstance();
        engine::RefPtr<engine::Node> node;
        if (fonts) {
            int font = m_nFontType;
            int indent = MetricToInt(m_fStartX);
            int width = MetricToInt(m_fReturnWidth);
            int spacing = MetricToInt(m_fReturnOffset);
            node = fonts->LayFontNode(m_strText, font, m_color, indent, width, spacing, &m_glyphRects, reuse);
        }
        if (node) {
            node->setAnchorPoint(engine::Vec2(0, 0));
            const engine::Size& size = getContentSize();
            // A widget without a size takes that of its first text. Later texts then find a size
            // and are aligned inside it. This has to happen before the position is worked out.
            if (size.width == 0 || size.height == 0)
                setContentSize(node->getContentSize());
            // Must be stored before _CalLabelPos runs, which reads the text size through this
            // member.
            m_pFontNode = std::move(node);
            engine::Vec2 pos = _CalLabelPos();
            // Centring can give half units; 10.5 is cut to 10 so the text starts on a whole
            // coordinate.
            m_pFontNode->setPosition(engine::Vec2(std::trunc(pos.x), std::trunc(pos.y)));
            // Order 5 puts the text above the picture, which is added at 0.
            addChild(m_pFontNode, 5);
        }
    }
    // The tree put aside gets the new text's size now, not in the frame that fills it.
    if (shown && m_pFontNode && shown->retainCount() == 1)
        if (CFontManager* fonts = CFontManager::GetInstance())
            if (CFontTTF* font = fonts->_GetFont(m_nFontType))
                font->MatchFontNode(shown, m_pFontNode);
    m_pSpareFont = std::move(shown);
    _TellParent();
}

// The exact value 0xFF00 selects the stored position; otherwise the bits decide, and centring wins
// over the far edge on each axis. For a 100 by 40 widget and a 60 by 20 text, 0x3 gives (20, 10)
// and 0x18 gives (40, 20).
engine::Vec2 CStaticText::_CalLabelPos()
{
    if (m_nAlign == 0xFF00)
        return m_textPos;
    const engine::Size& outer = getContentSize();
    engine::Size inner = GetTextSize();
    engine::Vec2 pos;
    if (m_nAlign & 0x2)
        pos.x = (outer.width - inner.width) / 2;
    else if (m_nAlign & 0x8)
        pos.x = outer.width - inner.width;
    if (m_nAlign & 0x1)
        pos.y = (outer.height - inner.height) / 2;
    else if (m_nAlign & 0x10)
        pos.y = outer.height - inner.height;
    return pos;
}

engine::Size CStaticText::GetTextSize() const
{
    return m_pFontNode ? m_pFontNode->getContentSize() : engine::Size(0, 0);
}

void CStaticText::SetText(const std::string& text)
{
    if (text == m_strText)
        return;
    m_strText = text;
    _ResetFontNode();
}

void CStaticText::SetColor(const engine::Color3B& colour)
{
    if (colour == m_color)
        return;
    m_color = colour;
    _ResetFontNode();
}

void CStaticText::SetColor(unsigned char r, unsigned char g, unsigned char b)
{
    SetColor(engine::Color3B(r, g, b));
}

void CStaticText::SetColor(const char* code)
{
    SetColor(stringToColour(code));
}

void CStaticText::SetFontType(FONTTYPE type)
{
    if (type == m_nFontType)
        return;
    m_nFontType = type;
    _ResetFontNode();
}

void CStaticText::SetAlign(unsigned long align)
{
    if (align == m_nAlign)
        return;
    m_nAlign = align;
    _ResetFontNode();
}

// Widths closer than 0.0001 count as equal and cause no new layout. A NaN fails that comparison
// and is stored, but the layout then reads it as 0.
void CStaticText::SetReturnWidth(float width)
{
    if (std::fabs(width - m_fReturnWidth) < 0.0001f)
        return;
    m_fReturnWidth = width;
    _ResetFontNode();
}

// Moves the node at once, without cutting to whole units and whatever the alignment is. The next
// layout computes the position again, so it lasts only with alignment 0xFF00.
void CStaticText::SetTextPos(const engine::Vec2& pos)
{
    m_textPos = pos;
    if (m_pFontNode)
        m_pFontNode->setPosition(pos);
}

} // namespace Dax
