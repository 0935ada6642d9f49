#pragma once
// Source and destination blend factors of a textured draw (GL constants).

namespace engine {

struct BlendFunc {
    static const unsigned int kOne = 1;
    static const unsigned int kSrcAlpha = 0x0302;
    static const unsigned int kOneMinusSrcAlpha = 0x0303;

    unsigned int src = kOne;
    unsigned int dst = kOneMinusSrcAlpha;

    BlendFunc() = default;
    BlendFunc(unsigned int s, unsigned int d) : src(s), dst(d) {}
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

// Additive light (effects drawn with "lighter").
inline BlendFunc AdditiveBlend() { return BlendFunc(BlendFunc::kSrcAlpha, BlendFunc::kOne); }

}  // namespace engine
