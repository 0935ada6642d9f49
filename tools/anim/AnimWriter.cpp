/*
 * Builds animation assets in memory as byte vectors and writes them to disk. A sprite is filled
 * from the bottom up: modules, frame modules, frames, anim frames, animations, where each Add call
 * returns the index the next level refers to. Serialize flattens the five tables in that order,
 * and the folder writers store the result beside its texture pages. Indices and runs are stored as
 * given, so the caller keeps them consistent. A failed write comes back as false through the whole
 * chain.
 */
#include "anim/AnimWriter.h"

#include <cstdio>

#include "fixtures/ResWriter.h"
#include "ui/ImageFixture.h"

namespace animw {

namespace {

// Keeps the low byte only: -1 is stored as FF and 256 as 00. Module and frame indices, times and
// flags go through here, so they must stay within 0 to 255 to survive.
void Le8(Bytes& out, int v) { out.push_back(static_cast<uint8_t>(v & 0xFF)); }
// Low byte first in two's complement, so -30 becomes E2 FF. Bits above the sixteenth are dropped.
void Le16(Bytes& out, int v)
{
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void Le32(Bytes& out, int32_t v)
{
    uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<uint8_t>((u >> (8 * i)) & 0xFF));
}
// The big-endian pair serves the texture table; the sprite data uses the little-endian helpers
// above.
void Be16(Bytes& out, int v)
{
    out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
    out.push_back(static_cast<uint8_t>(v & 0xFF));
}
void Be32(Bytes& out, uint32_t v)
{
    for (int i = 3; i >= 0; --i)
        out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}

// An empty root leaves the path relative to the working directory. A slash is added only where
// root lacks one, so "out" and "out/" give the same path.
std::string Join(const std::string& root, const std::string& rel)
{
    if (root.empty())
        return rel;
    return root.back() == '/' ? root + rel : root + "/" + rel;
}

} // namespace

int BSpriteWriter::AddModule(int x, int y, int w, int h)
{
    modules.push_back(Module{x, y, w, h});
    return static_cast<int>(modules.size()) - 1;
}

int BSpriteWriter::AddFrameModule(int module, int x, int y, int flags)
{
    frameModules.push_back(FrameModule{module, x, y, flags});
    return static_cast<int>(frameModules.size()) - 1;
}

// A frame is a run of consecutive frame modules, so the pieces of one frame must be added back to
// back before this call.
int BSpriteWriter::AddFrame(int first, int count)
{
    frames.push_back(Frame{first, count});
    return static_cast<int>(frames.size()) - 1;
}

int BSpriteWriter::AddAnimFrame(int frame, int time, int x, int y, int flags)
{
    animFrames.push_back(AnimFrame{frame, time, x, y, flags});
    return static_cast<int>(animFrames.size()) - 1;
}

// The run here is over anim frames, with the same need for consecutive entries.
int BSpriteWriter::AddAnimation(int first, int count)
{
    animations.push_back(Animation{first, count});
    return static_cast<int>(animations.size()) - 1;
}

int BSpriteWriter::AddSimpleAnimation(const std::vector<FrameModule>& pieces, const std::vector<int>& times)
{
    // Both start indices are read before anything is appended, so the runs begin at the new
    // entries. For the third walk animation below, two frame modules and four anim frames already
    // exist: its frame gets first 2, count 2, and its animation first 4, count 2.
    int firstFm = static_cast<int>(frameModules.size());
    for (const FrameModule& p : pieces)
        frameModules.push_back(p);
    int frame = AddFrame(firstFm, static_cast<int>(pieces.size()));
    int firstAf = static_cast<int>(animFrames.size());
    // Every time step shows the same frame; only the durations differ.
    for (int t : times)
        AddAnimFrame(frame, t);
    return AddAnimation(firstAf, static_cast<int>(times.size()));
}

// Sums the sections in front of the asked one, each a 2-byte count plus its rows. With one module
// and one frame module, kFrames starts at 6 + (2 + 9) + (2 + 6) = 25. An overridden count moves
// nothing, because the real rows are still written.
size_t BSpriteWriter::SectionOffset(Section section) const
{
    size_t off = 6; // header: int16 + int32
    // Bytes per row, in the order of the Section enum. They must match what Serialize writes, so a
    // changed row layout has to be changed here too.
    const size_t sizes[5] = {modules.size() * 9, frameModules.size() * 6, frames.size() * 4, animFrames.size() * 7,
                             animations.size() * 4};
    for (int s = 0; s < section; ++s)
        off += 2 + sizes[s];
    return off;
}

Bytes BSpriteWriter::Serialize() const
{
    Bytes out;
    Le16(out, 0x0DF1);
    Le32(out, 0x00000001);
    // An override replaces only the number in the count field; the rows that follow are still the
    // real ones, so count and data can disagree on purpose.
    auto count = [this](Section s, size_t real) {
        return m_override[s].first ? m_override[s].second : static_cast<int>(real);
    };
    Le16(out, count(kModules, modules.size()));
    for (const Module& m : modules) {
        // This marker byte opens each module row and makes it 9 bytes instead of 8.
        Le8(out, 0xAA);
        Le16(out, m.x);
        Le16(out, m.y);
        Le16(out, m.w);
        Le16(out, m.h);
    }
    Le16(out, count(kFrameModules, frameModules.size()));
    for (const FrameModule& f : frameModules) {
        Le8(out, f.module);
        Le16(out, f.x);
        Le16(out, f.y);
        Le8(out, f.flags);
    }
    Le16(out, count(kFrames, frames.size()));
    for (const Frame& f : frames) {
        // Count goes before first in the file, the reverse of the struct's order; the animation
        // rows do the same.
        Le16(out, f.count);
        Le16(out, f.first);
    }
    Le16(out, count(kAnimFrames, animFrames.size()));
    for (const AnimFrame& a : animFrames) {
        Le8(out, a.frame);
        Le8(out, a.time);
        Le16(out, a.x);
        Le16(out, a.y);
        Le8(out, a.flags);
    }
    Le16(out, count(kAnimations, animations.size()));
    for (const Animation& a : animations) {
        Le16(out, a.count);
        Le16(out, a.first);
    }
    return out;
}

Bytes PageFile(uint32_t width, uint32_t height, uint8_t format)
{
    return uiw::CczWrap(uiw::TinyImage(width, height, format));
}

Bytes TextureTable(const std::vector<std::pair<std::string, int> >& entries)
{
    Bytes out;
    Be32(out, static_cast<uint32_t>(entries.size()));
    for (const auto& e : entries) {
        // The length counts bytes, and no terminator follows the name.
        Be32(out, static_cast<uint32_t>(e.first.size()));
        out.insert(out.end(), e.first.begin(), e.first.end());
        Be16(out, e.second);
    }
    return out;
}

bool WriteFile(const std::string& path, const Bytes& bytes) { return fixtures::WriteBytes(path, bytes); }

bool WritePage(const std::string& root, const std::string& folder, int col, int row, uint32_t pageSize,
               uint8_t format)
{
    char name[64];
    std::snprintf(name, sizeof(name), "%d_%d.pvr.ccz", col, row);
    // The folder name is joined directly to the file name, so it must end with a slash.
    return WriteFile(Join(root, folder + name), PageFile(pageSize, pageSize, format));
}

bool WriteAnimFolder(const std::string& root, const std::string& folder, const BSpriteWriter& sprite, int pages,
                     uint32_t pageSize)
{
    // Stops at the first failure and leaves the files already written in place.
    if (!WriteFile(Join(root, folder + "data.bsprite"), sprite.Serialize()))
        return false;
    // Pages differ in row only: three pages are 0_0, 0_1 and 0_2. A page in another column needs
    // its own WritePage call.
    for (int i = 0; i < pages; ++i)
        if (!WritePage(root, folder, 0, i, pageSize))
            return false;
    return true;
}

bool WriteAnimFixtureSet(const std::string& root, const std::string& version)
{
    // Hint effects: animation 57 of one 60 x 60 piece; ids below are empty runs.
    BSpriteWriter hint;
    int m = hint.AddModule(0, 0, 60, 60);
    int fm = hint.AddFrameModule(m, -30, 30);
    int fr = hint.AddFrame(fm, 1);
    int af = hint.AddAnimFrame(fr, 2);
    // These entries take ids 0 to 56, so that the next one added gets id 57. All of them point at
    // the same anim frame.
    for (int i = 0; i < 57; ++i)
        hint.AddAnimation(af, 1);
    hint.AddAnimation(af, 1);
    bool ok = WriteAnimFolder(root, "animation/effect/ui/lk/", hint, 1) &&
              WriteAnimFolder(root, "animation/effect/ui/yq/", hint, 1);

    BSpriteWriter walk;
    int w0 = walk.AddModule(0, 0, 40, 80);
    int w1 = walk.AddModule(40, 0, 30, 60);
    walk.AddSimpleAnimation({FrameModule{w0, -20, 80, 0}}, {3, 2, 4});
    walk.AddSimpleAnimation({FrameModule{w1, -15, 60, 0}}, {1});
    walk.AddSimpleAnimation({FrameModule{w0, -20, 80, 0}, FrameModule{w1, 0, 60, 0}}, {2, 2});
    ok = ok && WriteAnimFolder(root, "animation/test/walk/", walk, 1);

    BSpriteWriter big;
    // The module spans x 400 to 1000 and so crosses the 512-pixel page edge, which is why page 1_0
    // is written as well. Its y range, 100 to 400, stays within one page.
    int b = big.AddModule(400, 100, 600, 300);
    big.AddSimpleAnimation({FrameModule{b, 0, 0, 0}}, {1, 1});
    ok = ok && WriteAnimFolder(root, "animation/test/big/", big, 1) && WritePage(root, "animation/test/big/", 1, 0);

    BSpriteWriter set3;
    int s = set3.AddModule(0, 0, 32, 32);
    set3.AddSimpleAnimation({FrameModule{s, 0, 32, 0}}, {1});
    ok = ok && WriteAnimFolder(root, "animation/test/set3/", set3, 3);

    // Every action and mount animation id (0 to 81): one 20 x 40 piece, two ticks.
    BSpriteWriter rider;
    int r = rider.AddModule(0, 0, 20, 40);
    // Ids follow the order of adding, so the loop counter equals the animation id.
    for (int id = 0; id < 82; ++id)
        rider.AddSimpleAnimation({FrameModule{r, -10, 40, 0}}, {1, 1});
    ok = ok && WriteAnimFolder(root, "animation/test/rider/", rider, 1);

    Bytes table = TextureTable({{"animation/test/rider/", 1},
                                {"animation/effect/ui/lk/", 1},
                                {"animation/effect/ui/yq/", 1},
                                {"animation/test/walk/", 1},
                                {"animation/test/big/", 1},
                                {"animation/test/set3/", 3}});
    // The table is written last, and only if every folder before it succeeded.
    return ok && WriteFile(Join(root, "res/d_texture" + version + ".res"), table);
}

} // namespace animw
