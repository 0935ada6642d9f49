/*
 * Builds image headers and property lists in memory and writes such files to disk. The header
 * builders append their fields one after another through the small big-endian and little-endian
 * helpers, so the order of the calls is the order of the bytes. SheetPlist turns frames into list
 * text, and ExtendSheet later edits such text by searching for exact fragments of it, newlines
 * included, so the two must change together. Only ExtendSheet, SaveBytes and SaveText touch the
 * disk.
 */
#include "ui/ImageFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>
#include <zlib.h>

#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"

namespace uiw {

static void PutBE32(Bytes& b, uint32_t v)
{
    // Counts down so that the highest byte goes first: 0x01020304 is stored as 01 02 03 04.
    for (int i = 3; i >= 0; --i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

static void PutLE32(Bytes& b, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

static void PutBE16(Bytes& b, uint16_t v)
{
    b.push_back(static_cast<uint8_t>(v >> 8));
    b.push_back(static_cast<uint8_t>(v));
}

static void PngChunk(Bytes& out, const char* type, const Bytes& data)
{
    // The length counts the data alone, while the CRC also covers the four type letters; that is
    // why type and data are joined in one buffer first.
    PutBE32(out, static_cast<uint32_t>(data.size()));
    Bytes typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    out.insert(out.end(), typed.begin(), typed.end());
    PutBE32(out, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
}

Bytes PngHeader(uint32_t width, uint32_t height, uint8_t colourType, uint8_t bitDepth)
{
    Bytes out = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes ihdr;
    PutBE32(ihdr, width);
    PutBE32(ihdr, height);
    // IHDR wants the depth before the colour type, the reverse of the parameter order.
    ihdr.push_back(bitDepth);
    ihdr.push_back(colourType);
    // Compression, filter and interlace method; zero is the standard deflate, adaptive filtering
    // and no interlacing.
    ihdr.push_back(0);
    ihdr.push_back(0);
    ihdr.push_back(0);
    PngChunk(out, "IHDR", ihdr);
    PngChunk(out, "IEND", Bytes());
    return out;
}

Bytes PvrV2Header(uint32_t width, uint32_t height, uint8_t pixelType)
{
    Bytes b;
    // Thirteen four-byte fields follow from here, this one included, which makes the 52 bytes.
    // Height comes before width, as it does in version 3.
    PutLE32(b, 52);        // header length
    PutLE32(b, height);
    PutLE32(b, width);
    PutLE32(b, 0);         // mipmaps
    PutLE32(b, pixelType); // flags
    PutLE32(b, 0);         // data length
    PutLE32(b, 32);        // bpp
    for (int i = 0; i < 4; ++i)
        PutLE32(b, 0);     // bit masks
    b.push_back('P');
    b.push_back('V');
    b.push_back('R');
    b.push_back('!');
    PutLE32(b, 1);         // surfaces
    return b;
}

uint64_t PvrV3Channels(const char* letters, const uint8_t bits[4])
{
    uint64_t v = 0;
    // Stops at the end of a short string, leaving the remaining letter bytes zero, whereas bits
    // must always have four entries. "rgba" with 8, 8, 8, 8 gives 0x0808080861626772.
    for (int i = 0; i < 4 && letters[i]; ++i)
        v |= static_cast<uint64_t>(static_cast<uint8_t>(letters[i])) << (8 * i);
    for (int i = 0; i < 4; ++i)
        v |= static_cast<uint64_t>(bits[i]) << (32 + 8 * i);
    return v;
}

Bytes PvrV3Header(uint32_t width, uint32_t height, uint64_t pixelFormat)
{
    Bytes b;
    PutLE32(b, 0x03525650u); // "PVR\3"
    PutLE32(b, 0);           // flags
    // Low half first, so the two writes together form one little-endian 64-bit field.
    PutLE32(b, static_cast<uint32_t>(pixelFormat));
    PutLE32(b, static_cast<uint32_t>(pixelFormat >> 32));
    PutLE32(b, 0);           // colour space
    PutLE32(b, 0);           // channel type
    PutLE32(b, height);
    PutLE32(b, width);
    PutLE32(b, 1);           // depth
    PutLE32(b, 1);           // surfaces
    PutLE32(b, 1);           // faces
    PutLE32(b, 1);           // mipmaps
    PutLE32(b, 0);           // metadata size
    return b;
}

Bytes CczWrap(const Bytes& inner, uint16_t compression, uint16_t version)
{
    Bytes out = {'C', 'C', 'Z', '!'};
    // Only written to the header: the data below goes through zlib whatever this value is.
    PutBE16(out, compression);
    PutBE16(out, version);
    PutBE32(out, 0);
    // The size before compression, which a reader needs to allocate its output.
    PutBE32(out, static_cast<uint32_t>(inner.size()));
    // compressBound gives the worst case for the buffer; compress then sets len to the bytes
    // really used, and the resize cuts off the rest.
    uLongf len = compressBound(static_cast<uLong>(inner.size()));
    Bytes z(len);
    compress(z.data(), &len, inner.data(), static_cast<uLong>(inner.size()));
    z.resize(len);
    out.insert(out.end(), z.begin(), z.end());
    return out;
}

Bytes TinyImage(uint32_t width, uint32_t height, uint8_t format)
{
    Bytes b = {'V', 'I', 'M', 'G'};
    PutLE32(b, width);
    PutLE32(b, height);
    b.push_back(format);
    return b;
}

static const char* kPlistHead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n";

std::vector<SheetFrame> FrameStrip(const std::vector<std::string>& names, int w, int h, int rowWidth)
{
    std::vector<SheetFrame> frames;
    int at = 0;
    for (const std::string& name : names) {
        SheetFrame f;
        f.name = name;
        // at runs along one endless strip that is folded into rows. With w 64 and rowWidth 128 the
        // third frame has at 128, so x is 0 and y is h. Rows begin at x 0 when rowWidth is a
        // multiple of w.
        f.x = rowWidth > 0 ? at % rowWidth : at;
        f.y = rowWidth > 0 ? at / rowWidth * h : 0;
        f.w = w;
        f.h = h;
        at += w;
        frames.push_back(f);
    }
    return frames;
}

std::string SheetPlist(const std::string& textureFile, const std::vector<SheetFrame>& frames)
{
    std::ostringstream s;
    s << kPlistHead << "<dict>\n<key>frames</key>\n<dict>\n";
    for (const SheetFrame& f : frames) {
        // A source size of zero falls back to the frame's own size, each side for itself.
        int sw = f.sourceW ? f.sourceW : f.w;
        int sh = f.sourceH ? f.sourceH : f.h;
        s << "<key>" << f.name << "</key>\n<dict>\n"
          << "<key>frame</key><string>";
        if (f.frameText.empty())
            s << "{{" << f.x << "," << f.y << "},{" << f.w << "," << f.h << "}}";
        else
            s << f.frameText;
        s << "</string>\n"
          << "<key>offset</key><string>{" << f.offX << "," << f.offY << "}</string>\n"
          << "<key>rotated</key>" << (f.rotated ? "<true/>" : "<false/>") << "\n"
          << "<key>sourceSize</key><string>{" << sw << "," << sh << "}</string>\n"
          << "</dict>\n";
    }
    // The closing tag followed directly by the metadata key is the text ExtendSheet looks for as
    // the end of the frame list.
    s << "</dict>\n<key>metadata</key>\n<dict>\n<key>format</key><integer>2</integer>\n"
      << "<key>textureFileName</key><string>" << textureFile << "</string>\n</dict>\n"
      << "</dict>\n</plist>\n";
    return s.str();
}

bool ExtendSheet(const std::string& plistPath, const std::string& imageFile, const std::vector<SheetFrame>& frames,
                 int blockW, int blockH)
{
    std::string old;
    // A sheet that can't be opened leaves old empty, which leads to the branch that writes a new
    // one.
    if (std::FILE* in = std::fopen(plistPath.c_str(), "rb")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, in)) > 0)
            old.append(buf, n);
        std::fclose(in);
    }
    // Keeps the trailing slash. Without a slash in the path, rfind gives npos, the sum wraps to 0
    // and the folder is empty.
    const std::string folder = plistPath.substr(0, plistPath.rfind('/') + 1);
    const std::string frameKey = "</key>\n<dict>\n<key>frame</key><string>";
    const std::string tail = "</dict>\n<key>metadata</key>";
    const size_t end = old.find(tail);
    if (end == std::string::npos) {
        // Image sizes are raised to at least 1, and the list is written only if the image was
        // saved.
        return SaveBytes(folder + imageFile, TinyImage(static_cast<uint32_t>(std::max(blockW, 1)),
                                                     static_cast<uint32_t>(std::max(blockH, 1)))) &&
               SaveText(plistPath, SheetPlist(imageFile, frames));
    }
    // What the sheet holds: its names and the extent of its frames.
    std::set<std::string> held;
    int width = 0, height = 0;
    for (size_t at = old.find(frameKey); at != std::string::npos && at < end; at = old.find(frameKey, at + 1)) {
        // The frame's name stands between the nearest "<key>" before the match and the match
        // itself; 5 is the length of that tag.
        const size_t key = old.rfind("<key>", at);
        if (key != std::string::npos)
            held.insert(old.substr(key + 5, at - key - 5));
        int x = 0, y = 0, w = 0, h = 0;
        // A frame with damaged text fails the scan: its name still counts as held, but it adds
        // nothing to the extent.
        if (std::sscanf(old.c_str() + at + frameKey.size(), "{{%d,%d},{%d,%d}}", &x, &y, &w, &h) == 4) {
            width = std::max(width, x + w);
            height = std::max(height, y + h);
        }
    }
    std::vector<SheetFrame> added;
    for (SheetFrame f : frames) {
        if (held.count(f.name))
            continue;
        // Moves the block below the old frames: with a sheet 128 high, a new frame at y 0 lands at
        // 128. The x stays as given.
        f.y += height;
        added.push_back(f);
    }
    // Nothing new to add, so neither file is touched.
    if (added.empty())
        return true;
    // The new frames' dictionaries, cut from a list of their own, go before the old list's end.
    const std::string own = SheetPlist(imageFile, added);
    const std::string head = "<key>frames</key>\n<dict>\n";
    const size_t from = own.find(head) + head.size();
    const std::string entries = own.substr(from, own.find(tail) - from);
    // The old list keeps its image's name.
    const std::string nameKey = "<key>textureFileName</key><string>";
    // The list's own texture name wins over imageFile, so later writers can't split the sheet over
    // two images.
    const size_t name = old.find(nameKey);
    const std::string image =
        name == std::string::npos ? imageFile
                                  : old.substr(name + nameKey.size(), old.find('<', name + nameKey.size()) - name - nameKey.size());
    // The blocks are stacked, so widths take the maximum and heights add up: frames reaching 256 x
    // 128 and a block of 512 x 64 give 512 x 192. The old size comes from the frames, not from the
    // image.
    return SaveBytes(folder + image, TinyImage(static_cast<uint32_t>(std::max(std::max(width, blockW), 1)),
                                               static_cast<uint32_t>(height + std::max(blockH, 1)))) &&
           SaveText(plistPath, old.substr(0, end) + entries + old.substr(end));
}

std::string NestedSheetPlist(const std::string& textureFile, const std::string& container, int depth)
{
    std::ostringstream s;
    s << kPlistHead << "<dict>\n<key>frames</key>\n<dict>\n<key>deep.png</key>\n<dict>\n<key>nested</key>\n";
    // Opens all containers before closing any, so depth 2 with "array" gives two arrays, one
    // inside the other.
    for (int i = 0; i < depth; ++i)
        s << "<" << container << ">";
    for (int i = 0; i < depth; ++i)
        s << "</" << container << ">";
    s << "\n<key>frame</key><string>{{0,0},{4,4}}</string>\n</dict>\n</dict>\n"
      << "<key>metadata</key>\n<dict>\n<key>textureFileName</key><string>" << textureFile << "</string>\n</dict>\n"
      << "</dict>\n</plist>\n";
    return s.str();
}

std::string DictPlist(
    const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string> > > >& sections)
{
    fixtures::PlistWriter w;
    // Each section is opened before its strings, because SetString is given no section name.
    for (const auto& sec : sections) {
        w.Section(sec.first);
        for (const auto& kv : sec.second)
            w.SetString(kv.first, kv.second);
    }
    return w.Xml();
}

bool SaveBytes(const std::string& path, const Bytes& bytes)
{
    return fixtures::WriteBytes(path, bytes);
}

bool SaveText(const std::string& path, const std::string& text)
{
    return fixtures::WriteText(path, text);
}

} // namespace uiw
