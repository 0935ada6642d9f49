/*
 * Declares the single owner of all registered fonts, through which callers turn a text and a font
 * id into a node tree. Fonts are registered first, since layout with an unknown id gives null, and
 * they live until Uninitialize or the destructor.
 */
#ifndef VALTO_SDK_FONT_CFONTMANAGER_H
#define VALTO_SDK_FONT_CFONTMANAGER_H

#include <map>
#include <string>

#include "SDK/font/CFontTTF.h"
#include "SDK/core/Singleton.h"

// Fonts by numeric id; builds text nodes and offers the byte-level text tests
// used by the toolkit. A member of the main logic: one instance.
class CFontManager : public Dax::CSingleton<CFontManager>
{
public:
    CFontManager();
    ~CFontManager();

    static CFontManager* Instance();

    bool Initialize() { return true; }
    void Uninitialize();

    bool RegisterFont(int id, const std::string& name, const engine::Size& pageSize, const float& size,
                      const bool& outline);
    // Takes effect for fonts registered afterwards; set it before RegisterFont.
    void SetFontSpace(int space) { m_nFontSpace = space; }

    // Null for an unknown id. The manager keeps ownership, so the caller must not delete the font.
    CFontTTF* _GetFont(int id) const;
    float GetMaxFontSize(int id) const;

    engine::Node* MakeFontNode(const std::string& text, const int& fontId, const engine::Color3B& colour,
                               const int& indent, const int& width, const int& lineSpacing,
                               GlyphRectList* rects);
    // CFontTTF::LayFontNode of the font.
    engine::RefPtr<engine::Node> LayFontNode(const std::string& text, int fontId, const engine::Color3B& colour,
                                             int indent, int width, int lineSpacing, GlyphRectList* rects,
                                             engine::Node* spare);

    static bool isEmoji(const std::string& text);
    static bool IsUTF8Code(const std::string& text);
    static bool IsGB2312Code(const std::string& text);
    static bool IsGBKCode(const std::string& text);
    static bool IsDigit(const std::string& text);
    static bool IsDigitAndEdh(const std::string& text);

private:
    // Owning pointers, entered only after Create succeeded; Uninitialize destroys and deletes
    // them.
    std::map<int, CFontTTF*> m_fonts;
    int m_nFontSpace;

    CFontManager(const CFontManager&) = delete;
    CFontManager& operator=(const CFontManager&) = delete;
};

#endif
