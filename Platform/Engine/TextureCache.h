#ifndef VALTO_ENGINE_TEXTURECACHE_H
#define VALTO_ENGINE_TEXTURECACHE_H

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "Engine/Texture.h"

namespace engine {

// Textures by key. The key of a file is its normalised full path, so a
// relative name and the full path of the same file find one texture. The
// cache holds exactly one reference to each texture it keeps.
class TextureCache {
public:
    static TextureCache* getInstance();
    static void destroyInstance();
    // Stops the loader thread of the cache, if there is one, dropping loads not yet
    // read; the director calls it before it goes, so no finished load looks for it.
    static void stopAsyncLoads();

    // Reads the image header through Files; null when the file is missing or
    // not a recognised image. A cached key returns the same texture.
    Texture* addImage(std::string_view path);
    Texture* textureForKey(std::string_view path) const;

    // Keeps an image already read into memory (header as addImage reads it)
    // under the key; null when the bytes are no image. A cached key returns
    // the texture it has.
    Texture* addImageEx(const std::string& key, const unsigned char* data, size_t length);
    // Reads the file on the cache's loader thread; the callback runs on the
    // main thread during a later frame with the texture, or null. A cached
    // path is answered in the next frame without reading.
    void addImageAsync(const std::string& path, std::function<void(Texture*)> callback);

    void removeTexture(Texture* texture);
    void removeTextureForKey(const std::string& path);
    // Drops every texture that nothing but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();

    size_t getTextureCount() const { return m_textures.size(); }
    // The key a path is known by.
    static std::string keyFor(const std::string& path);

private:
    TextureCache() = default;
    ~TextureCache();
    void asyncLoop();
    // keyFor(path), remembered by the name until Files' roots or redirection change, so
    // that a frame's lookups build no paths.
    const std::string& cachedKey(std::string_view path) const;
    void stopAsync();

    std::map<std::string, Texture*> m_textures;
    mutable std::map<std::string, std::string, std::less<>> m_keys;
    mutable unsigned m_keysGeneration = 0;

    struct AsyncJob {
        std::string key;
        std::function<void(Texture*)> callback;
    };
    std::mutex m_asyncMutex;
    std::condition_variable m_asyncWake;
    std::deque<AsyncJob> m_asyncJobs;
    std::thread m_asyncThread;
    bool m_asyncStop = false;
};

} // namespace engine

#endif
