/*
 * Parses a sprite animation file into five flat arrays and answers timing and bounds questions
 * from them. Initialize reads the whole file through one shared cursor, lowest level first, and
 * the field readers share an error flag that stops the remaining loops once a read fails. Indexes
 * are stored unchecked, so the methods that follow them from level to level test each one before
 * use. The cache at the end owns one parser per path and lends out plain pointers that last until
 * the cache is destroyed.
 */
#include "SDK/Animation/AnimationCreator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Alert.h"
#include "Engine/Files.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"

namespace {
const char* const kSource = "Classes/SDK/Animation/AnimationCreator";
}

CAnimationCreator::CAnimationCreator() {}

CAnimationCreator::~CAnimationCreator() { Uninitialize(); }

// Empties the arrays only. The error flag and the first rectangle keep their values, which is why
// Initialize resets those two itself and HadReadError still answers true after a failed load.
void CAnimationCreator::Uninitialize() {
    m_Animations.clear();
    m_AnimFrames.clear();
    m_Frames.clear();
    m_FrameModules.clear();
    m_Modules.clear();
}

bool CAnimationCreator::_CanRead(int pos, int width) {
    // Subtracting the width from the length cannot overflow the way pos + width could. With 3
    // bytes and a width of 4 the limit is -1, so no position passes.
    if (pos >= 0 && pos <= m_nLength - width) return true;
    // One box per file, not one per field of a cut file.
    if (!m_bReadError) engine::Alert::show("Error", "Load BSprite Error");
    // Stays set until the next Initialize; the record loops test it, so a cut file ends them
    // early.
    m_bReadError = true;
    return false;
}

int CAnimationCreator::BSPRITE_READ_INT8(const unsigned char* data, int& pos) {
    if (!_CanRead(pos, 1)) return 0;
    return data[pos++];
}

int CAnimationCreator::BSPRITE_READ_UINT8(const unsigned char* data, int& pos) {
    if (!_CanRead(pos, 1)) return 0;
    return data[pos++];
}

int CAnimationCreator::BSPRITE_READ_INT16(const unsigned char* data, int& pos) {
    if (!_CanRead(pos, 2)) return 0;
    // The step through int16_t restores the sign: bytes FE FF give 0xFFFE, which comes out as -2.
    int v = static_cast<int16_t>(static_cast<uint16_t>(data[pos] | (data[pos + 1] << 8)));
    pos += 2;
    return v;
}

int CAnimationCreator::BSPRITE_READ_INT32(const unsigned char* data, int& pos) {
    if (!_CanRead(pos, 4)) return 0;
    // Each byte is widened to unsigned before the shift, because a byte of 0x80 or more moved up
    // 24 places would not fit a signed int.
    uint32_t u = static_cast<uint32_t>(data[pos]) | (static_cast<uint32_t>(data[pos + 1]) << 8) |
                 (static_cast<uint32_t>(data[pos + 2]) << 16) | (static_cast<uint32_t>(data[pos + 3]) << 24);
    pos += 4;
    return static_cast<int32_t>(u);
}

bool CAnimationCreator::Initialize(const std::string& path) {
    Uninitialize();
    m_bReadError = false;
    m_FirstRect = engine::Rect();
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(path);
    if (full.empty()) return false;
    std::vector<unsigned char> bytes = files->getFileData(full);
    if (bytes.empty()) return false;
    m_nLength = static_cast<int>(bytes.size());
    const unsigned char* d = bytes.data();
    int pos = 0;

    // These two fields are read only to move the cursor, so the first count starts at byte 6.
    BSPRITE_READ_INT16(d, pos);
    BSPRITE_READ_INT32(d, pos);

    int count = BSPRITE_READ_INT16(d, pos);
    // The count is signed, and a negative one simply reads no records. A record cut in the middle
    // is still pushed, but the error check at the end drops everything.
    for (int i = 0; i < count && !m_bReadError; ++i) {
        // The leading byte of each module record is skipped but must be consumed: a record takes 9
        // bytes, this one and four 16-bit fields.
        BSPRITE_READ_UINT8(d, pos);
        AnimationModule m;
        m.x = BSPRITE_READ_INT16(d, pos);
        m.y = BSPRITE_READ_INT16(d, pos);
        m.width = BSPRITE_READ_INT16(d, pos);
        m.height = BSPRITE_READ_INT16(d, pos);
        m_Modules.push_back(m);
    }
    count = BSPRITE_READ_INT16(d, pos);
    for (int i = 0; i < count && !m_bReadError; ++i) {
        AnimationFrameModule fm;
        fm.module = BSPRITE_READ_UINT8(d, pos);
        fm.x = BSPRITE_READ_INT16(d, pos);
        fm.y = -BSPRITE_READ_INT16(d, pos);
        fm.flags = BSPRITE_READ_UINT8(d, pos);
        m_FrameModules.push_back(fm);
    }
    count = BSPRITE_READ_INT16(d, pos);
    for (int i = 0; i < count && !m_bReadError; ++i) {
        AnimationFrame f;
        // The file holds count before first, the reverse of the struct's member order, so these
        // two reads must not be swapped.
        f.count = BSPRITE_READ_INT16(d, pos);
        f.first = BSPRITE_READ_INT16(d, pos);
        m_Frames.push_back(f);
    }
    count = BSPRITE_READ_INT16(d, pos);
    for (int i = 0; i < count && !m_bReadError; ++i) {
        AnimationAnimFrame af;
        af.frame = BSPRITE_READ_UINT8(d, pos);
        af.time = BSPRITE_READ_UINT8(d, pos);
        af.x = BSPRITE_READ_INT16(d, pos);
        af.y = -BSPRITE_READ_INT16(d, pos);
        af.flags = BSPRITE_READ_UINT8(d, pos);
        m_AnimFrames.push_back(af);
        // Can run this early because modules, frame modules and frames are already complete; only
        // the first anim frame is needed.
        if (m_AnimFrames.size() == 1) _ComputeFirstRect();
    }
    count = BSPRITE_READ_INT16(d, pos);
    for (int i = 0; i < count && !m_bReadError; ++i) {
        AnimationData a;
        a.count = BSPRITE_READ_INT16(d, pos);
        a.first = BSPRITE_READ_INT16(d, pos);
        m_Animations.push_back(a);
    }
    if (m_bReadError) {
        // A cut file is no animation: the caller fails and asks again next time.
        Uninitialize();
        return false;
    }
    return true;
}

// Unites the pieces of the first anim frame, in file pixels, and skips those with a bad index. The
// stored y is a piece's top edge, so its bottom is y minus the height: a 20 by 30 module at (-10,
// 40) spans x -10 to 10 and y 10 to 40. An anim frame offset of (5, 0) then gives the rectangle
// (-5, 10, 20, 30).
void CAnimationCreator::_ComputeFirstRect() {
    const AnimationAnimFrame& af = m_AnimFrames[0];
    if (af.frame < 0 || af.frame >= static_cast<int>(m_Frames.size())) return;
    const AnimationFrame& frame = m_Frames[af.frame];
    bool any = false;
    float left = 0, bottom = 0, right = 0, top = 0;
    for (int i = 0; i < frame.count; ++i) {
        int fmIndex = frame.first + i;
        if (fmIndex < 0 || fmIndex >= static_cast<int>(m_FrameModules.size())) continue;
        const AnimationFrameModule& fm = m_FrameModules[fmIndex];
        if (fm.module < 0 || fm.module >= static_cast<int>(m_Modules.size())) continue;
        const AnimationModule& m = m_Modules[fm.module];
        float l = static_cast<float>(fm.x), b = static_cast<float>(fm.y - m.height);
        float r = l + m.width, t = b + m.height;
        if (!any) {
            left = l, bottom = b, right = r, top = t;
            any = true;
        } else {
            left = std::trunc(std::min(left, l));
            bottom = std::trunc(std::min(bottom, b));
            right = std::trunc(std::max(right, r));
            top = std::trunc(std::max(top, t));
        }
    }
    if (!any) return;
    m_FirstRect = engine::Rect(left + af.x, bottom + af.y, right - left, top - bottom);
}

engine::Rect CAnimationCreator::GetRect(int mirror) const {
    if (mirror != 1) return m_FirstRect;
    engine::Rect r = m_FirstRect;
    // The old right edge, negated, becomes the new left edge: x -5 to 15 turns into -15 to 5.
    r.origin.x = -m_FirstRect.getMaxX();
    return r;
}

// Writes total only on success. An animation without anim frames succeeds with 0.
bool CAnimationCreator::GetFrameMaxNum(int animationId, int& total) const {
    if (animationId < 0 || animationId >= static_cast<int>(m_Animations.size())) return false;
    const AnimationData& a = m_Animations[animationId];
    int sum = 0;
    for (int i = 0; i < a.count; ++i) {
        int idx = a.first + i;
        if (idx < 0 || idx >= static_cast<int>(m_AnimFrames.size())) return false;
        sum += m_AnimFrames[idx].time;
    }
    total = sum;
    return true;
}

bool CAnimationCreator::GetAnimaFrameID(int animationId, int tick, int& animFrame) const {
    if (animationId < 0 || animationId >= static_cast<int>(m_Animations.size())) return false;
    const AnimationData& a = m_Animations[animationId];
    int before = 0;
    for (int i = 0; i < a.count; ++i) {
        int idx = a.first + i;
        if (idx < 0 || idx >= static_cast<int>(m_AnimFrames.size())) return false;
        // With times 3, 5 and 4, tick 0 gives the first anim frame, ticks 1 to 3 the second and 4
        // to 8 the third; from tick 9 on the loop runs out and the answer is false.
        if (tick <= before) {
            animFrame = idx;
            return true;
        }
        before += m_AnimFrames[idx].time;
    }
    return false;
}

// ---------------------------------------------------------------- cache

CAniFormatMananger::CAniFormatMananger() : CSingleton(kSource, "CAniFormatMananger", __LINE__) {}

CAniFormatMananger::~CAniFormatMananger() {
    if (!IsRegistered()) Dax::AssertError(kSource, "~CAniFormatMananger", __LINE__);
    ClearInstance();
    // Players borrow these parsers, so none may look up a frame after this point.
    for (auto& kv : m_Creators) {
        kv.second->Uninitialize();
        delete kv.second;
    }
    m_Creators.clear();
}

CAniFormatMananger* CAniFormatMananger::Instance() {
    if (!GetInstance()) Dax::AssertError(kSource, "Instance", __LINE__);
    return GetInstance();
}

// The key is the path exactly as passed, so two spellings of one file are parsed twice. A failed
// parse is tried again at each request.
CAnimationCreator* CAniFormatMananger::GetAnimationCreator(const std::string& path) {
    auto it = m_Creators.find(path);
    if (it != m_Creators.end()) return it->second;
    CAnimationCreator* creator = new CAnimationCreator();
    if (!creator->Initialize(path)) {
        Sarnik::CLog::Log("animation.log", "读取[%s]失败", path.c_str());
        delete creator;
        return nullptr;
    }
    m_Creators[path] = creator;
    return creator;
}
