#ifndef VALTO_TOOLS_UI_UIWRITER_H
#define VALTO_TOOLS_UI_UIWRITER_H

// Writer of binary window layout files (.ui): little-endian, a 32-byte head,
// then the root record (prefix + form body) and the child records in stream
// order. Streaming on purpose: tests also build broken files (wrong child
// counts, unknown type codes, truncation) with the same calls.

#include <cstdint>
#include <string>
#include <vector>

namespace uiw {

enum Code : uint8_t {
    kForm = 1, kButton = 2, kCheckbox = 3, kEditbox = 4, kIcon = 5, kLinkText = 6,
    kProgress = 7, kStaticImage = 8, kStaticText = 9, kRadioGroup = 11, kTab = 12,
    kScroll = 13, kTouchImage = 14, kGuidePoint = 15
};

// Record prefix (33 bytes).
struct Prefix {
    uint8_t type = kForm;
    int32_t anchor = 0; // root only: 0x1 left, 0x4 right, 0x8 top, 0x20 bottom
    int32_t z = 0;      // root only
    uint8_t minClickW = 0;
    uint8_t minClickH = 0;
};

struct Common {
    float x = 0, y = 0, width = 0, height = 0;
    std::string name;
    bool isEnable = false;
    bool isPassMsg = false;
    bool isVisible = true;
};

struct StaticImage : Common {
    std::string image;
    bool zoom = false;
    float cap[4] = {0, 0, 0, 0}; // x, y, width, height
};

struct StaticText : StaticImage {
    uint8_t r = 255, g = 255, b = 255;
    int32_t align = 3;
    uint32_t fontType = 0;
    float startX = 0, returnOffset = 0, returnWidth = 0, textX = 0, textY = 0;
    std::string text;
};

struct Button : StaticText {
    std::string touchImage, disableImage;
    float touchCap[4] = {0, 0, 0, 0};
    float disableCap[4] = {0, 0, 0, 0};
};

struct Editbox : StaticText {
    uint32_t maxTextNum = 5;
    bool hideContent = false;
};

struct Icon : StaticText {
    std::string foreImage, backImage;
    int32_t foreOffX = 0, foreOffY = 0, backOffX = 0, backOffY = 0;
};

struct Progress : Common {
    std::string foreImage, backImage;
    int32_t progressType = 0;
};

class UiWriter {
public:
    UiWriter(); // writes the file head

    // Raw pieces.
    void U8(uint8_t v);
    void I32(int32_t v);
    void U32(uint32_t v);
    void F32(float v);
    void Str(const std::string& s);
    void Raw(const std::vector<uint8_t>& bytes);

    void WritePrefix(const Prefix& p);

    // Bodies (no prefix).
    void CommonBody(const Common& c);
    void FormBody(const Common& c, uint8_t childCount);
    void StaticImageBody(const StaticImage& s);
    void StaticTextBody(const StaticText& s);
    void ButtonBody(const Button& b);
    void EditboxBody(const Editbox& e);
    void IconBody(const Icon& i);
    void ProgressBody(const Progress& p);

    // Prefix + body. Form kinds are followed by their children in the stream.
    void Root(const Common& c, uint8_t childCount, int32_t anchor = 0, int32_t z = 0,
              uint8_t minW = 0, uint8_t minH = 0);
    void Form(const Common& c, uint8_t childCount, uint8_t code = kForm, uint8_t minW = 0,
              uint8_t minH = 0);
    void Image(const StaticImage& s, uint8_t minW = 0, uint8_t minH = 0);
    void TouchImage(const StaticImage& s, uint8_t minW = 0, uint8_t minH = 0);
    void Text(const StaticText& s, uint8_t minW = 0, uint8_t minH = 0);
    void LinkText(const StaticText& s, uint8_t minW = 0, uint8_t minH = 0);
    void ButtonRec(const Button& b, uint8_t code = kButton, uint8_t minW = 0, uint8_t minH = 0);
    void EditboxRec(const Editbox& e, uint8_t minW = 0, uint8_t minH = 0);
    void IconRec(const Icon& i, uint8_t minW = 0, uint8_t minH = 0);
    void ProgressRec(const Progress& p, uint8_t minW = 0, uint8_t minH = 0);
    void ScrollRec(const Common& c, uint8_t minW = 0, uint8_t minH = 0);
    void GuidePointRec(const Common& c, uint8_t minW = 0, uint8_t minH = 0);

    const std::vector<uint8_t>& Bytes() const { return m_bytes; }
    size_t Size() const { return m_bytes.size(); }
    // Keeps only the first n bytes (truncated-file fixtures).
    void Truncate(size_t n);
    // Creates missing parent folders.
    bool Save(const std::string& path) const;

private:
    template <class R>
    void Record(uint8_t code, uint8_t minW, uint8_t minH, void (UiWriter::*body)(const R&), const R& r);

    std::vector<uint8_t> m_bytes;
};

} // namespace uiw

#endif
