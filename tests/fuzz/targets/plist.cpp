// A sprite-sheet property list read by SpriteFrameCache, its frames then made into sprites.

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    fuzz::WriteAsset("ui/fuzz.plist", data, size);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    const size_t before = cache->getFrameCount();
    if (cache->addSpriteFramesWithFile("ui/fuzz.plist")) {
        fuzz::Reached();
        engine::Sprite::createWithSpriteFrameName("fuzz.png");
        engine::Sprite::createWithSpriteFrameName("icon.png");
    }
    // Back to the set-up sheet alone.
    cache->removeSpriteFrames();
    cache->addSpriteFramesWithFile("ui/sheet.plist");
    fuzz::Check(cache->getFrameCount() == before, "the set-up sheet changed");
    fuzz::AfterInput();
    return 0;
}
