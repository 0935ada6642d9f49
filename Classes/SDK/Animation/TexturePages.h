#ifndef VALTO_SDK_ANIMATION_TEXTUREPAGES_H
#define VALTO_SDK_ANIMATION_TEXTUREPAGES_H
// The texture pages of an animation folder: their names in the texture cache,
// and the loader that knows how many pages a folder has and brings them into
// the cache. The texture loader implements the interface; the kernel names the
// source at start-up.

#include <string>

namespace engine {
class Object;
}

namespace Dax {

// Name of page (col, row) of an animation folder.
std::string TexturePageName(const std::string& folder, int col, int row);

class ITexturePages
{
public:
    // Called with null once the set's pages are in the texture cache.
    typedef void (engine::Object::*AddImageCallBack)(engine::Object*);

    virtual ~ITexturePages() {}
    // Pages the folder has in the texture table, 0 when none.
    virtual int GetFileNumForKey(std::string& key) = 0;
    // Brings the folder's pages into the texture cache, then calls back.
    virtual void AddImage(std::string& key, engine::Object* target, AddImageCallBack callback) = 0;

    template <class T>
    void AddImage(std::string& key, T* target, void (T::*callback)(engine::Object*))
    {
        AddImage(key, static_cast<engine::Object*>(target), static_cast<AddImageCallBack>(callback));
    }
};

// The loader of the moment; null when none is named or none exists.
void SetTexturePagesSource(ITexturePages* (*source)());
ITexturePages* GetTexturePages();

} // namespace Dax

#endif
