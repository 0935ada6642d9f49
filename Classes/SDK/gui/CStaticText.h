/*
 * Declares the text widget, which adds a glyph tree to the picture widget. The fields hold what
 * the text should look like, and _ResetFontNode turns them into the node on show, so a changed
 * field has no visible effect until it runs.
 */
#ifndef VALTO_SDK_GUI_CSTATICTEXT_H
#define VALTO_SDK_GUI_CSTATICTEXT_H

#include <string>

#include "SDK/font/CFontTTF.h"
#include "SDK/gui/CStaticImage.h"

namespace Dax {

typedef int FONTTYPE;

// A text from the glyph-cache fonts placed by alignment flags; optionally over
// an image. Every effective setter rebuilds the text node.
class CStaticText : public CStaticImage
{
public:
    static CStaticText* Node(const StaticTextParam* param);

    CStaticText();
    ~CStaticText() override;

    virtual void SetText(const std::string& text);
    virtual std::string GetText() const { return m_strText; }
    // Virtual, and called by _Init after construction is finished, so a derived class's version
    // already runs for the first layout.
    virtual void _ResetFontNode();

    void SetColor(const engine::Color3B& colour);
    void SetColor(unsigned char r, unsigned char g, unsigned char b);
    void SetColor(const char* code);
    void SetFontType(FONTTYPE type);
    void SetAlign(unsigned long align);
    void SetReturnWidth(float width);
    void SetTextPos(const engine::Vec2& pos);

    engine::Color3B GetColor() const { return m_color; }
    FONTTYPE GetFontType() const { return m_nFontType; }
    unsigned long GetAlign() const { return m_nAlign; }
    float GetReturnWidth() const { return m_fReturnWidth; }
    engine::Vec2 GetTextPos() const { return m_textPos; }
    // Refers to the list that the next layout clears and fills again; copy it to keep it.
    const GlyphRectList& GetTextInfos() const { return m_glyphRects; }
    engine::Size GetTextSize() const;
    engine::Node* GetFontNode() const { return m_pFontNode; }

    engine::Vec2 _CalLabelPos();

protected:
    bool _Init(const StaticTextParam* param);

    // Bit flags: 0x2 centres and 0x8 aligns right horizontally, 0x1 centres and 0x10 takes the far
    // edge vertically. 0xFF00 as a whole means the position in m_textPos.
    unsigned long m_nAlign;
    engine::Color3B m_color;
    FONTTYPE m_nFontType;
    std::string m_strText;
    float m_fStartX;
    float m_fReturnOffset;
    float m_fReturnWidth;
    engine::Vec2 m_textPos;
    // Null while the text is empty or the font manager returned no tree.
    engine::RefPtr<engine::Node> m_pFontNode;
    engine::RefPtr<engine::Node> m_pSpareFont;  // the tree shown before, detached
    GlyphRectList m_glyphRects;
};

} // namespace Dax

#endif
