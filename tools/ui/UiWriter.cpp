/*
 * Serialises window layout records into one growing byte vector and saves it as a file. Primitive
 * writers append numbers and strings, body writers combine them, and record writers put a prefix
 * in front of a body. Bodies nest like the structs they take, so a button's bytes start with a
 * full text body, which starts with an image body. Call order is file order: the constructor emits
 * the head, then the caller writes the root and its children. Child counts are stored as given and
 * not compared with the records that follow.
 */
#include "ui/UiWriter.h"

#include "ui/ImageFixture.h"

#include <cstring>

namespace uiw {

UiWriter::UiWriter()
{
    // Eight zero 32-bit values make the 32-byte head.
    for (int i = 0; i < 8; ++i)
        I32(0);
}

void UiWriter::U8(uint8_t v) { m_bytes.push_back(v); }

void UiWriter::U32(uint32_t v)
{
    // Shifting takes the lowest byte first whatever the host's byte order: 0x01020304 becomes 04
    // 03 02 01.
    for (int i = 0; i < 4; ++i)
        m_bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

void UiWriter::I32(int32_t v) { U32(static_cast<uint32_t>(v)); }

void UiWriter::F32(float v)
{
    // The float's bits are copied unchanged, so no numeric conversion takes place: 1.0f is stored
    // as 00 00 80 3F.
    uint32_t bits;
    std::memcpy(&bits, &v, 4);
    U32(bits);
}

void UiWriter::Str(const std::string& s)
{
    // The length counts bytes and no terminator follows: "ab" becomes 02 00 00 00 61 62, and an
    // empty string is four zero bytes.
    U32(static_cast<uint32_t>(s.size()));
    m_bytes.insert(m_bytes.end(), s.begin(), s.end());
}

void UiWriter::Raw(const std::vector<uint8_t>& bytes)
{
    m_bytes.insert(m_bytes.end(), bytes.begin(), bytes.end());
}

void UiWriter::WritePrefix(const Prefix& p)
{
    // The size must stay at 33 bytes: 1 for the type, 12 for three integers, 2 for the click sizes
    // and 18 of zero padding.
    U8(p.type);
    I32(0);
    I32(p.anchor);
    I32(p.z);
    U8(p.minClickW);
    U8(p.minClickH);
    for (int i = 0; i < 18; ++i)
        U8(0);
}

void UiWriter::CommonBody(const Common& c)
{
    F32(c.x);
    F32(c.y);
    F32(c.width);
    F32(c.height);
    Str(c.name);
    U8(c.isEnable ? 1 : 0);
    U8(c.isPassMsg ? 1 : 0);
    U8(c.isVisible ? 1 : 0);
}

void UiWriter::FormBody(const Common& c, uint8_t childCount)
{
    CommonBody(c);
    U8(childCount);
}

void UiWriter::StaticImageBody(const StaticImage& s)
{
    // Passing the derived struct as Common writes just its base fields; the image fields follow
    // them.
    CommonBody(s);
    Str(s.image);
    U8(s.zoom ? 1 : 0);
    for (float v : s.cap)
        F32(v);
}

void UiWriter::StaticTextBody(const StaticText& s)
{
    StaticImageBody(s);
    U8(s.r);
    U8(s.g);
    U8(s.b);
    I32(s.align);
    U32(s.fontType);
    F32(s.startX);
    F32(s.returnOffset);
    F32(s.returnWidth);
    F32(s.textX);
    F32(s.textY);
    Str(s.text);
}

void UiWriter::ButtonBody(const Button& b)
{
    StaticTextBody(b);
    // Both image names come before both rectangles, so the pairs cannot be merged into one loop.
    Str(b.touchImage);
    Str(b.disableImage);
    for (float v : b.touchCap)
        F32(v);
    for (float v : b.disableCap)
        F32(v);
}

void UiWriter::EditboxBody(const Editbox& e)
{
    StaticTextBody(e);
    U32(e.maxTextNum);
    U8(e.hideContent ? 1 : 0);
}

void UiWriter::IconBody(const Icon& i)
{
    StaticTextBody(i);
    Str(i.foreImage);
    Str(i.backImage);
    I32(i.foreOffX);
    I32(i.foreOffY);
    I32(i.backOffX);
    I32(i.backOffY);
}

void UiWriter::ProgressBody(const Progress& p)
{
    CommonBody(p);
    Str(p.foreImage);
    Str(p.backImage);
    I32(p.progressType);
}

static Prefix MakePrefix(uint8_t code, uint8_t minW, uint8_t minH)
{
    // Anchor and z keep their zero defaults; Root is the record writer that sets them.
    Prefix p;
    p.type = code;
    p.minClickW = minW;
    p.minClickH = minH;
    return p;
}

void UiWriter::Root(const Common& c, uint8_t childCount, int32_t anchor, int32_t z, uint8_t minW,
                    uint8_t minH)
{
    Prefix p = MakePrefix(kForm, minW, minH);
    p.anchor = anchor;
    p.z = z;
    WritePrefix(p);
    FormBody(c, childCount);
}

void UiWriter::Form(const Common& c, uint8_t childCount, uint8_t code, uint8_t minW, uint8_t minH)
{
    // The code is a parameter, so other container kinds such as kTab can reuse the form body.
    WritePrefix(MakePrefix(code, minW, minH));
    FormBody(c, childCount);
}

template <class R>
void UiWriter::Record(uint8_t code, uint8_t minW, uint8_t minH, void (UiWriter::*body)(const R&), const R& r)
{
    // R is deduced from both the body pointer and the argument, so a body writer cannot be paired
    // with a different struct by mistake.
    WritePrefix(MakePrefix(code, minW, minH));
    (this->*body)(r);
}

void UiWriter::Image(const StaticImage& s, uint8_t minW, uint8_t minH)
{
    Record(kStaticImage, minW, minH, &UiWriter::StaticImageBody, s);
}

void UiWriter::TouchImage(const StaticImage& s, uint8_t minW, uint8_t minH)
{
    Record(kTouchImage, minW, minH, &UiWriter::StaticImageBody, s);
}

void UiWriter::Text(const StaticText& s, uint8_t minW, uint8_t minH)
{
    Record(kStaticText, minW, minH, &UiWriter::StaticTextBody, s);
}

void UiWriter::LinkText(const StaticText& s, uint8_t minW, uint8_t minH)
{
    Record(kLinkText, minW, minH, &UiWriter::StaticTextBody, s);
}

void UiWriter::ButtonRec(const Button& b, uint8_t code, uint8_t minW, uint8_t minH)
{
    Record(code, minW, minH, &UiWriter::ButtonBody, b);
}

void UiWriter::EditboxRec(const Editbox& e, uint8_t minW, uint8_t minH)
{
    Record(kEditbox, minW, minH, &UiWriter::EditboxBody, e);
}

void UiWriter::IconRec(const Icon& i, uint8_t minW, uint8_t minH)
{
    Record(kIcon, minW, minH, &UiWriter::IconBody, i);
}

void UiWriter::ProgressRec(const Progress& p, uint8_t minW, uint8_t minH)
{
    Record(kProgress, minW, minH, &UiWriter::ProgressBody, p);
}

void UiWriter::ScrollRec(const Common& c, uint8_t minW, uint8_t minH)
{
    Record(kScroll, minW, minH, &UiWriter::CommonBody, c);
}

void UiWriter::GuidePointRec(const Common& c, uint8_t minW, uint8_t minH)
{
    Record(kGuidePoint, minW, minH, &UiWriter::CommonBody, c);
}

void UiWriter::Truncate(size_t n)
{
    // Without the test, resize would pad a short buffer with zeros. Truncating below 32 cuts into
    // the head as well.
    if (n < m_bytes.size())
        m_bytes.resize(n);
}

bool UiWriter::Save(const std::string& path) const
{
    return SaveBytes(path, m_bytes);
}

} // namespace uiw
