#ifndef VALTO_ENGINE_SPRITEFRAMECACHE_H
#define VALTO_ENGINE_SPRITEFRAMECACHE_H

#include <map>
#include <string>

#include "Engine/Object.h"
#include "Engine/Texture.h"
#include "Engine/Types.h"

namespace engine {

// A named rectangle of a texture (retained).
class SpriteFrame : public Object {
public:
    static SpriteFrame* create(Texture* texture, const Rect& rect);
    SpriteFrame(Texture* texture, const Rect& rect);
    ~SpriteFrame() override;

    Texture* getTexture() const { return m_texture; }
    const Rect& getRect() const { return m_rect; }
    bool isRotated() const { return m_rotated; }
    void setRotated(bool r) { m_rotated = r; }
    const Vec2& getOffset() const { return m_offset; }
    void setOffset(const Vec2& o) { m_offset = o; }
    const Size& getOriginalSize() const { return m_originalSize; }
    void setOriginalSize(const Size& s) { m_originalSize = s; }
    const std::string& getName() const { return m_name; }
    void setName(const std::string& n) { m_name = n; }

private:
    Texture* m_texture;
    Rect m_rect;
    bool m_rotated = false;
    Vec2 m_offset;
    Size m_originalSize;
    std::string m_name;
};

// Frames by name, loaded from property-list sheets: a "frames" dictionary of
// per-frame dictionaries ("frame" "{{x,y},{w,h}}", "offset" "{x,y}",
// "rotated", "sourceSize" "{w,h}"; older sheets "x", "y", "width", "height")
// and "metadata" with "textureFileName" (relative to the sheet's folder).
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();
    static void destroyInstance();

    // False when the sheet or its texture cannot be read.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // The frames this sheet added and still owns (a name another sheet or an
    // addSpriteFrame took over since stays); nothing for a sheet never loaded.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrames();
    size_t getFrameCount() const { return m_frames.size(); }

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();
    bool load(const std::string& plist, const std::string* textureFile);
    std::map<std::string, SpriteFrame*> m_frames;
    // Frame name -> the sheet that added it, for removal by sheet.
    std::map<std::string, std::string> m_sheetOf;
};

} // namespace engine

#endif
