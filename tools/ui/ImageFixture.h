#ifndef VALTO_TOOLS_UI_IMAGEFIXTURE_H
#define VALTO_TOOLS_UI_IMAGEFIXTURE_H

// Image and sprite-sheet fixtures: only headers are written (the engine
// stand-in reads sizes and pixel formats, never pixels).

#include <cstdint>
#include <string>
#include <vector>

namespace uiw {

typedef std::vector<uint8_t> Bytes;

// PNG signature, IHDR (with its CRC) and IEND. colourType 6 = RGBA, 2 = RGB,
// 0 = grey, 4 = grey + alpha, 3 = palette.
Bytes PngHeader(uint32_t width, uint32_t height, uint8_t colourType = 6, uint8_t bitDepth = 8);

// Legacy 52-byte PVR header ("PVR!" tag); pixelType is the low byte of flags
// (0x10 RGBA4444, 0x11 RGBA5551, 0x12 RGBA8888, 0x13 RGB565, 0x15 RGB888,
// 0x16 I8, 0x17 AI88, 0x18 PVRTC2, 0x19 PVRTC4, 0x1B A8).
Bytes PvrV2Header(uint32_t width, uint32_t height, uint8_t pixelType);

// Version-3 PVR header; pixelFormat is the 64-bit format field (either a
// compressed-format number or channel letters in the low 4 bytes and bit
// counts in the high 4).
Bytes PvrV3Header(uint32_t width, uint32_t height, uint64_t pixelFormat);
uint64_t PvrV3Channels(const char* letters, const uint8_t bits[4]);

// "CCZ!" container around data: big-endian header, zlib stream of the data.
Bytes CczWrap(const Bytes& inner, uint16_t compression = 0, uint16_t version = 2);

// Our tiny test format: "VIMG", width, height (uint32 little-endian), format byte.
Bytes TinyImage(uint32_t width, uint32_t height, uint8_t format = 0);

struct SheetFrame {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
    bool rotated = false;
    int offX = 0, offY = 0;
    int sourceW = 0, sourceH = 0; // 0 = frame size
    // When set, written as the frame's "frame" string instead of {{x,y},{w,h}}
    // (damaged sheets).
    std::string frameText;
};

// Frames of w x h side by side from the left, in the names' order; with a row width, a frame
// that would start past it begins the next row.
std::vector<SheetFrame> FrameStrip(const std::vector<std::string>& names, int w, int h, int rowWidth = 0);

// Property-list sprite sheet (frames dictionary and metadata textureFileName).
std::string SheetPlist(const std::string& textureFile, const std::vector<SheetFrame>& frames);

// Writes frames into the sheet at plistPath that several writers share (the common sheets every
// window draws from), keeping what an earlier writer put there: the new frames, laid out in a
// block of blockW x blockH, go below the sheet's frames and the image (imageFile beside the
// list, a tiny image) grows to hold both. Names the sheet holds already keep their frame.
// Without a sheet there the result is SheetPlist's over a blockW x blockH image. The sheet
// must be one SheetPlist wrote.
bool ExtendSheet(const std::string& plistPath, const std::string& imageFile, const std::vector<SheetFrame>& frames,
                 int blockW, int blockH);

// A sprite-sheet property list whose first frame dictionary holds depth nested
// containers ("array" or "dict") under the key "nested", then the usual keys.
std::string NestedSheetPlist(const std::string& textureFile, const std::string& container, int depth);

// Property-list dictionary of dictionaries of strings (for "UIexclude.xml"
// and similar configuration files). Keys keep the given order.
std::string DictPlist(const std::vector<std::pair<std::string, std::vector<std::pair<std::string, std::string> > > >& sections);

bool SaveBytes(const std::string& path, const Bytes& bytes);
bool SaveText(const std::string& path, const std::string& text);

} // namespace uiw

#endif
