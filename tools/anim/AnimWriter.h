#ifndef VALTO_TOOLS_ANIM_ANIMWRITER_H
#define VALTO_TOOLS_ANIM_ANIMWRITER_H

// Writers of animation assets: "data.bsprite" files (little-endian, packed),
// texture pages in the "CCZ!" container and the big-endian texture table that
// lists each texture set's page count. Independent of the client's readers.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace animw {

typedef std::vector<uint8_t> Bytes;

struct Module {
    int x, y, w, h;
};
// y as the file stores it (the reader negates it).
struct FrameModule {
    int module, x, y, flags;
};
struct Frame {
    int first, count;
};
struct AnimFrame {
    int frame, time, x, y, flags;
};
struct Animation {
    int first, count;
};

class BSpriteWriter {
public:
    int AddModule(int x, int y, int w, int h);
    int AddFrameModule(int module, int x, int y, int flags = 0);
    int AddFrame(int first, int count);
    int AddAnimFrame(int frame, int time, int x = 0, int y = 0, int flags = 0);
    int AddAnimation(int first, int count);

    // One frame made of the given modules at the given offsets, one anim frame
    // per time; returns the animation id.
    int AddSimpleAnimation(const std::vector<FrameModule>& pieces, const std::vector<int>& times);

    // A count field written in place of a section's real count (-1 tests).
    enum Section { kModules, kFrameModules, kFrames, kAnimFrames, kAnimations };
    void OverrideCount(Section section, int count) { m_override[section] = std::make_pair(true, count); }

    Bytes Serialize() const;
    // Offset where a section's count field starts in Serialize()'s bytes.
    size_t SectionOffset(Section section) const;

    std::vector<Module> modules;
    std::vector<FrameModule> frameModules;
    std::vector<Frame> frames;
    std::vector<AnimFrame> animFrames;
    std::vector<Animation> animations;

private:
    std::pair<bool, int> m_override[5] = {};
};

// A texture page: a tiny RGBA4444 image (or another format byte) in the container.
Bytes PageFile(uint32_t width, uint32_t height, uint8_t format = 3);

// Big-endian: int32 count, then per entry an int32-length string and an int16 page count.
Bytes TextureTable(const std::vector<std::pair<std::string, int> >& entries);

// Writes folder/data.bsprite and pages "0_0.pvr.ccz" ... "0_<pages-1>.pvr.ccz"
// under root (folders are created). False on any write failure.
bool WriteAnimFolder(const std::string& root, const std::string& folder, const BSpriteWriter& sprite, int pages,
                     uint32_t pageSize = 512);
// Also writes the page named "<col>_<row>.pvr.ccz".
bool WritePage(const std::string& root, const std::string& folder, int col, int row, uint32_t pageSize = 512,
               uint8_t format = 3);

bool WriteFile(const std::string& path, const Bytes& bytes);

// The fixture set of the tests and the demo run, under root:
//  - "animation/effect/ui/lk/" and "animation/effect/ui/yq/": animation 57 (60 x 60), one page;
//  - "animation/test/walk/": 3 animations (times 3,2,4 / 1 / 2,2), one page;
//  - "animation/test/big/": a 600 x 300 module at (400, 100) over pages 0_0 and 1_0;
//  - "animation/test/set3/": 3 pages listed in the texture table;
//  - "animation/test/rider/": animations 0 to 81, one 20 x 40 piece each;
//  - "res/d_texture<version>.res" listing the folders above with their page counts.
bool WriteAnimFixtureSet(const std::string& root, const std::string& version);

} // namespace animw

#endif
