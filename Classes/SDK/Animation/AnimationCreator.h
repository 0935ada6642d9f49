#ifndef VALTO_SDK_ANIMATION_ANIMATIONCREATOR_H
#define VALTO_SDK_ANIMATION_ANIMATIONCREATOR_H
// The BSprite animation file ("data.bsprite", little-endian, packed) in memory,
// and the process-wide cache that parses each file once.
// Five levels, each index absolute into the next array down:
// animation -> anim frames -> frame -> frame modules -> module (an atlas rectangle).

#include <map>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/Singleton.h"

struct AnimationModule {
    int x, y, width, height;
};
// y is stored negated (y up).
struct AnimationFrameModule {
    int module, x, y, flags;
};
struct AnimationFrame {
    int first, count;
};
// y is stored negated (y up).
struct AnimationAnimFrame {
    int frame, x, y, time, flags;
};
struct AnimationData {
    int first, count;
};

class CAnimationCreator {
public:
    CAnimationCreator();
    ~CAnimationCreator();

    // path: the folder followed by "data.bsprite". False when the file cannot be
    // read or is cut short (the "Load BSprite Error" box opens once).
    bool Initialize(const std::string& path);
    void Uninitialize();

    const std::vector<AnimationData>& GetAnimationData() const { return m_Animations; }
    const std::vector<AnimationAnimFrame>& GetAnimationAnimFrame() const { return m_AnimFrames; }
    const std::vector<AnimationFrame>& GetAnimationFrame() const { return m_Frames; }
    const std::vector<AnimationFrameModule>& GetAnimationFrameModule() const { return m_FrameModules; }
    const std::vector<AnimationModule>& GetAnimationModule() const { return m_Modules; }

    // Sum of the animation's anim-frame times.
    bool GetFrameMaxNum(int animationId, int& total) const;
    // The first anim frame whose preceding times sum to at least tick: anim frame k
    // shows for the time of anim frame k-1 (authored timing relies on it).
    bool GetAnimaFrameID(int animationId, int tick, int& animFrame) const;
    // The first frame's bounds; mirror 1 mirrors them about the vertical axis.
    engine::Rect GetRect(int mirror) const;

    // Field readers over the file bounded by its length; a read past the end
    // reports once, answers 0 and leaves pos unchanged.
    int BSPRITE_READ_INT8(const unsigned char* data, int& pos);
    int BSPRITE_READ_UINT8(const unsigned char* data, int& pos);
    int BSPRITE_READ_INT16(const unsigned char* data, int& pos);
    int BSPRITE_READ_INT32(const unsigned char* data, int& pos);

    bool HadReadError() const { return m_bReadError; }

private:
    bool _CanRead(int pos, int width);
    void _ComputeFirstRect();

    int m_nLength = 0;
    std::vector<AnimationData> m_Animations;
    std::vector<AnimationAnimFrame> m_AnimFrames;
    std::vector<AnimationFrame> m_Frames;
    std::vector<AnimationFrameModule> m_FrameModules;
    std::vector<AnimationModule> m_Modules;
    engine::Rect m_FirstRect;
    bool m_bReadError = false;

    CAnimationCreator(const CAnimationCreator&) = delete;
    CAnimationCreator& operator=(const CAnimationCreator&) = delete;
};

class CAniFormatMananger : public Dax::CSingleton<CAniFormatMananger> {
public:
    CAniFormatMananger();
    ~CAniFormatMananger();
    static CAniFormatMananger* Instance();

    // Parsed on first use; null (and nothing cached) when it cannot be parsed.
    CAnimationCreator* GetAnimationCreator(const std::string& path);
    size_t GetCachedCount() const { return m_Creators.size(); }

private:
    std::map<std::string, CAnimationCreator*> m_Creators;

    CAniFormatMananger(const CAniFormatMananger&) = delete;
    CAniFormatMananger& operator=(const CAniFormatMananger&) = delete;
};

#endif
