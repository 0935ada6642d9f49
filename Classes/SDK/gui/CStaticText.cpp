#include "SDK/gui/CStaticText.h"

#include <cmath>

#include "SDK/font/CFontManager.h"

namespace Dax {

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
    if (!CStaticImage::_Init(param))
        return false;
    m_nFontType = param->fontType > 2 ? 0 : static_cast<FONTTYPE>(param->fontType);
    m_fStartX = param->startX;
    m_fReturnOffset = param->returnOffset;
    m_fReturnWidth = param->returnWidth;
    m_strText = param->text;
    m_color = param->color;
    m_nAlign = param->align;
    m_textPos = engine::Vec2(param->textX, param->textY);
    _ResetFontNode();
    return true;
}

void CStaticText::_ResetFontNode()
{
    engine::RemoveAndRelease(m_pFontNode);
    m_glyphRects.clear();
    if (!m_strText.empty()) {
        CFontManager* fonts = CFontManager::GetInstance();
        engine::Node* node = nullptr;
        if (fonts) {
            int font = m_nFontType;
            int indent = static_cast<int>(m_fStartX);
            int width = static_cast<int>(m_fReturnWidth);
            int spacing = static_cast<int>(m_fReturnOffset);
            node = fonts->MakeFontNode(m_strText, font, m_color, indent, width, spacing, &m_glyphRects);
        }
        if (node) {
            node->setAnchorPoint(engine::Vec2(0, 0));
            const engine::Size& size = getContentSize();
            if (size.width == 0 || size.height == 0)
                setContentSize(node->getContentSize());
            m_pFontNode = node;
            engine::Vec2 pos = _CalLabelPos();
            node->setPosition(engine::Vec2(std::trunc(pos.x), std::trunc(pos.y)));
            addChild(node, 5);
        }
    }
    _TellParent();
}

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

void CStaticText::SetReturnWidth(float width)
{
    if (std::fabs(width - m_fReturnWidth) < 0.0001f)
        return;
    m_fReturnWidth = width;
    _ResetFontNode();
}

void CStaticText::SetTextPos(const engine::Vec2& pos)
{
    m_textPos = pos;
    if (m_pFontNode)
        m_pFontNode->setPosition(pos);
}

} // namespace Dax
