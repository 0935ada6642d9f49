/*
 * Keeps one texture per resolved file path and builds new ones from image headers, at once or by
 * way of a loader thread. Names become keys through keyFor(), and look-ups remember the answer in
 * cachedKey(). The loader thread only reads bytes; finishAsync() makes the texture later on the
 * main thread, so the thread never touches m_textures or m_keys, which have no lock. m_asyncMutex
 * guards the job queue and the stop flag.
 */
#include "Engine/TextureCache.h"

#include <memory>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Scheduler.h"

namespace engine {

static TextureCache* s_textureCache = nullptr;

TextureCache* TextureCache::getInstance()
{
    if (!s_textureCache)
        s_textureCache = new TextureCache();
    return s_textureCache;
}

void TextureCache::destroyInstance()
{
    delete s_textureCache;
    s_textureCache = nullptr;
}

void TextureCache::stopAsyncLoads()
{
    if (s_textureCache)
        s_textureCache->stopAsync();
}

TextureCache::~TextureCache()
{
    // The thread uses this object's queue, mutex and condition, so it has to be joined before they
    // go; destroying a joinable std::thread would also end the program.
    stopAsync();
    removeAllTextures();
}

// "a//b", "./a" and "a/./b" name the same file.
static std::string collapse(const std::string& path)
{
    std::vector<std::string> parts;
    std::string piece;
    bool absolute = !path.empty() && path[0] == '/';
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/') {
            if (piece == "..") {
                // A ".." removes the part before it, so "a/b/../c" gives "a/c". With nothing to
                // remove it is kept in a relative path ("../../x" stays) and dropped at the root
                // ("/../x" gives "/x").
                if (!parts.empty() && parts.back() != "..")
                    parts.pop_back();
                else if (!absolute)
                    parts.push_back(piece);
            } else if (!piece.empty() && piece != ".") {
                parts.push_back(piece);
            }
            piece.clear();
        } else {
            piece += path[i];
        }
    }
    std::string out = absolute ? "/" : "";
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i)
            out += '/';
        out += parts[i];
    }
    return out;
}

std::string TextureCache::keyFor(const std::string& path)
{
    if (path.empty())
        return path;
    std::string full = Files::getInstance()->fullPathForFilename(path);
    // A name Files cannot resolve becomes its own key, so images added from memory can still be
    // found by name.
    return collapse(full.empty() ? path : full);
}

const std::string& TextureCache::cachedKey(std::string_view path) const
{
    // Read before resolving: a change meanwhile leaves a later call a new generation.
    const unsigned generation = Files::settingsGeneration();
    // Bounded so that a stream of one-off names cannot grow it without end.
    const size_t kMaxKeys = 8192;
    // Tested before the look-up, so at 8192 names the next call empties the map even if its name
    // was there. Clearing ends the life of references returned earlier.
    if (generation != m_keysGeneration || m_keys.size() >= kMaxKeys) {
        m_keys.clear();
        m_keysGeneration = generation;
    }
    // The map's transparent comparison takes the string_view as it is, so a hit builds no string.
    auto it = m_keys.find(path);
    if (it == m_keys.end()) {
        std::string name(path);
        std::string key = keyFor(name);
        it = m_keys.emplace(std::move(name), std::move(key)).first;
    }
    return it->second;
}

Texture* TextureCache::addImage(std::string_view path)
{
    if (path.empty())
        return nullptr;
    if (Texture* cached = textureForKey(path))
        return cached;
    // Copied, because the string inside m_keys dies when a later call clears that map.
    const std::string key = cachedKey(path);
    std::vector<unsigned char> data = Files::getInstance()->getFileData(key);
    // Empty data comes back as null and nothing is stored for a failure, so the next call for the
    // same path reads again.
    return addImageEx(key, data.data(), data.size());
}

Texture* TextureCache::textureForKey(std::string_view path) const
{
    auto it = m_textures.find(cachedKey(path));
    return it == m_textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture)
{
    for (auto it = m_textures.begin(); it != m_textures.end(); ++it) {
        if (it->second == texture) {
            // Erased first, so the map never holds a pointer to a texture that release() has
            // destroyed.
            m_textures.erase(it);
            texture->release();
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& path)
{
    // The key as the look-ups resolve it: a texture added by that name was resolved once,
    // so its removal builds no path.
    auto it = m_textures.find(cachedKey(path));
    if (it == m_textures.end())
        return;
    Texture* texture = it->second;
    m_textures.erase(it);
    texture->release();
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 is the cache's own reference; one outside retain makes it 2 and the texture
        // stays. A plain pointer from addImage() does not count, so whoever keeps one must retain
        // it.
        if (it->second->retainCount() == 1) {
            it->second->release();
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures()
{
    for (auto& kv : m_textures)
        kv.second->release();
    m_textures.clear();
}

Texture* TextureCache::addImageEx(const std::string& path, const unsigned char* data, size_t length)
{
    if (path.empty())
        return nullptr;
    std::string key = keyFor(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end())
        return it->second;
    // Checked after the look-up, so a cached key returns its texture even when no data is given.
    if (!data || length == 0)
        return nullptr;
    ImageInfo info;
    if (!readImageInfo(data, length, info) || info.width == 0 || info.height == 0)
        return nullptr;
    // Made with new and not create(), so the initial reference belongs to the cache and no
    // autorelease takes it away.
    Texture* texture = new Texture(info.width, info.height, info.format);
    texture->setKey(key);
    m_textures[key] = texture;
    return texture;
}

namespace {
// What the loader thread hands to the main thread.
struct AsyncResult {
    std::string key;
    std::vector<unsigned char> bytes;
    std::function<void(Texture*)> callback;
};

void finishAsync(const std::shared_ptr<AsyncResult>& result)
{
    // The cache may have been replaced meanwhile: always ask for the current one.
    TextureCache* cache = TextureCache::getInstance();
    // Looked up again because the image may have arrived meanwhile: two requests for one new file
    // can both read it, but the second finds the first one's texture and drops its bytes.
    Texture* texture = cache->textureForKey(result->key);
    if (!texture && !result->bytes.empty())
        texture = cache->addImageEx(result->key, result->bytes.data(), result->bytes.size());
    if (result->callback)
        result->callback(texture);
}
} // namespace

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture*)> callback)
{
    std::string key = keyFor(path);
    // These cases also go through the scheduler, so the callback never runs inside this call. The
    // texture is looked up again then; if it was removed in between, the callback gets null.
    if (key.empty() || m_textures.count(key)) {
        auto result = std::make_shared<AsyncResult>();
        result->key = key;
        result->callback = std::move(callback);
        Director::getInstance()->getScheduler()->performFunctionInMainThread([result]() { finishAsync(result); });
        return;
    }
    Director::getInstance(); // made here, on the main thread, for the loader's hand-back
    std::lock_guard<std::mutex> lock(m_asyncMutex);
    m_asyncJobs.push_back(AsyncJob{key, std::move(callback)});
    // True for the first job and again after stopAsync(), whose join leaves the thread not
    // joinable. The stop flag must be reset before the new thread starts, or its loop would return
    // at once.
    if (!m_asyncThread.joinable()) {
        m_asyncStop = false;
        m_asyncThread = std::thread(&TextureCache::asyncLoop, this);
    }
    m_asyncWake.notify_one();
}

void TextureCache::asyncLoop()
{
    for (;;) {
        AsyncJob job;
        {
            std::unique_lock<std::mutex> lock(m_asyncMutex);
            // The condition is tested before sleeping, so a job queued before the thread gets here
            // is not missed.
            m_asyncWake.wait(lock, [this] { return m_asyncStop || !m_asyncJobs.empty(); });
            if (m_asyncStop)
                return;
            // The job is moved out under the lock and the file read after it is released, so
            // addImageAsync() does not wait for a read.
            job = std::move(m_asyncJobs.front());
            m_asyncJobs.pop_front();
        }
        auto result = std::make_shared<AsyncResult>();
        result->key = job.key;
        result->bytes = Files::getInstance()->getFileData(job.key);
        result->callback = std::move(job.callback);
        // The director stops this thread before it goes.
        if (Director* director = Director::peekInstance())
            director->getScheduler()->performFunctionInMainThread([result]() { finishAsync(result); });
    }
}

void TextureCache::stopAsync()
{
    {
        std::lock_guard<std::mutex> lock(m_asyncMutex);
        // Set under the lock, so the thread cannot test the flag, miss the notify and then sleep
        // for good.
        m_asyncStop = true;
        m_asyncJobs.clear();
    }
    m_asyncWake.notify_all();
    // Joined with the lock released, since the thread needs it to wake and leave. A read already
    // under way is finished first.
    if (m_asyncThread.joinable())
        m_asyncThread.join();
}

} // namespace engine
