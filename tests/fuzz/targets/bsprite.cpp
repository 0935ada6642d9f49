// A "data.bsprite" file read by CAnimationCreator and shown by the player: every
// animation it lists played over a few frames, both mirrors; then by the batched
// player on one texture, every mirror.

#include <memory>

#include "Engine/Director.h"
#include "FuzzSupport.h"
#include "SDK/Animation/AniSpriteBatchNode.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/NewAnimation.h"
#include "anim/AnimWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    // The two texture pages do not depend on the input, so they are written once per process; only
    // data.bsprite is rewritten each time.
    static bool pages = false;
    if (!pages) {
        pages = true;
        animw::WritePage(fuzz::AssetRoot(), "animation/fuzz/", 0, 0, 512);
        animw::WritePage(fuzz::AssetRoot(), "animation/fuzz/", 1, 0, 512);
    }
    fuzz::WriteAsset("animation/fuzz/data.bsprite", data, size);

    CAnimationCreator reader;
    if (reader.Initialize("animation/fuzz/data.bsprite")) {
        fuzz::Reached();
        const int animations = static_cast<int>(reader.GetAnimationData().size());
        // Runs from one below the first id to one past the last: with 3 animations it asks for -1,
        // 0, 1, 2 and 3. The cap of 8 bounds the time a long list can take.
        for (int id = -1; id <= animations && id < 8; ++id) {
            // Both start at 0, so an id for which GetFrameMaxNum sets no total asks for frame 0.
            int total = 0, frame = 0;
            reader.GetFrameMaxNum(id, total);
            reader.GetAnimaFrameID(id, total / 2, frame);
        }
        reader.GetRect(0);
        reader.GetRect(1);
    }

    // The player parses through the process-wide cache: a fresh cache per input.
    std::unique_ptr<CAniFormatMananger> formats(new CAniFormatMananger());
    if (CNewAnimation* player = CNewAnimation::AnimationWithFile("animation/fuzz/", false, false, false)) {
        // This reference keeps the player alive while the director runs frames; the release after
        // OnStop gives it back.
        player->retain();
        // The ids come from the separate reader's parse of the same file, so a count of 0 there
        // plays nothing here.
        const int animations = static_cast<int>(reader.GetAnimationData().size());
        for (int id = 0; id < animations && id < 4; ++id) {
            for (int mirror = 0; mirror < 2; ++mirror) {
                // At most 4 animations, 2 mirrors and 4 frames each, so 32 director frames per
                // input.
                player->OnPlay(id, 0, 2, mirror, 0.05f);
                for (int f = 0; f < 4; ++f) engine::Director::getInstance()->frame(0.05f);
                engine::Size s;
                engine::Vec2 p;
                engine::Rect r;
                player->GetAniSizeAndPos(id, 1, s, p);
                player->GetFrameRect(id, 1, r);
            }
        }
        player->OnStop();
        player->release();
    }
    // This player is given page 0_0 alone, while the one above gets the whole folder.
    if (Dax::CAniSpriteBatchNode* batch = Dax::CAniSpriteBatchNode::AnimationWithFile(
            "animation/fuzz/0_0.pvr.ccz", "animation/fuzz/data.bsprite", 0.05f)) {
        batch->retain();
        const int animations = batch->GetCountOfAnimation();
        for (int id = 0; id < animations && id < 4; ++id) {
            // Four mirror values here against two above, so up to 64 director frames.
            for (int mirror = 0; mirror < 4; ++mirror) {
                batch->SetAnimation(id, mirror, true);
                batch->SetLoopNum(1);
                for (int f = 0; f < 4; ++f) engine::Director::getInstance()->frame(0.05f);
                // Frame 1 is asked for whatever the animation's length, so one with a single frame
                // is asked past its end.
                batch->SetAFrame(id, 1);
            }
        }
        batch->release();
    }
    // The cache goes only after both players have been released, and before AfterInput.
    formats.reset();
    fuzz::AfterInput();
    return 0;
}
