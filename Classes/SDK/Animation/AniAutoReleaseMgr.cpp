/*
 * Keeps one heap-allocated record per animation folder and ages the unused ones. Release merely
 * lowers a count; textures leave the cache in Update, so a folder retained again before its time
 * runs out keeps its pages. The map owns the records, which Update and Clear delete.
 */
#include "SDK/Animation/AniAutoReleaseMgr.h"

#include "Engine/Texture.h"
#include "Engine/TextureCache.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CLog.h"
#include "SDK/Animation/TexturePages.h"

namespace Dax {

namespace {
const char* const kSource = "Classes/SDK/Animation/AniAutoReleaseMgr";
const char* const kLog = "AniAutoReleaseMgr.log";
}  // namespace

CAniAutoReleaseMgr::CAniAutoReleaseMgr() : CSingleton(kSource, "CAniAutoReleaseMgr", __LINE__) {}

CAniAutoReleaseMgr::~CAniAutoReleaseMgr() {
    Clear();
}

void CAniAutoReleaseMgr::Retain(const std::string& folder, float keepTime) {
    auto it = m_Datas.find(folder);
    if (it != m_Datas.end()) {
        // A known folder keeps the keep time it has; keepTime counts for a new record only.
        ++it->second->nRefCount;
        return;
    }
    SData* data = new SData();
    data->strPath = folder;
    data->fKeepTime = keepTime;
    data->nRefCount = 1;
    m_Datas[folder] = data;
}

void CAniAutoReleaseMgr::Release(const std::string& folder) {
    auto it = m_Datas.find(folder);
    if (it == m_Datas.end()) return;
    // An unmatched release stops at 0: below it the folder would never count down and its
    // pages would be kept for good.
    if (it->second->nRefCount <= 0) {
        Sarnik::CLog::Log(kLog, "CAniAutoReleaseMgr::Release %s without a matching Retain", folder.c_str());
        return;
    }
    --it->second->nRefCount;
}

void CAniAutoReleaseMgr::SetRetainTime(const std::string& folder, float keepTime) {
    auto it = m_Datas.find(folder);
    if (it != m_Datas.end()) it->second->fKeepTime = keepTime;
}

// Expiry is tested before the time is taken off, so a record goes one step after reaching zero.
// With steps of exactly 1 second, 2.5 runs to 1.5, 0.5 and -0.5, and the fourth step removes it.
void CAniAutoReleaseMgr::Update(float dt) {
    m_fElapsed += dt;
    if (m_fElapsed < 1.f) return;
    for (auto it = m_Datas.begin(); it != m_Datas.end();) {
        SData* data = it->second;
        if (data->nRefCount == 0 && data->fKeepTime <= 0.f) {
            // Must come before the delete, since the path is passed by reference out of the
            // record.
            _ReleaseData(data->strPath);
            delete data;
            it = m_Datas.erase(it);
            continue;
        }
        // Takes off the whole gathered time, not a flat second, so a long frame counts in full.
        if (data->nRefCount == 0) data->fKeepTime -= m_fElapsed;
        ++it;
    }
    m_fElapsed = 0.f;
}

void CAniAutoReleaseMgr::Clear() {
    for (auto& kv : m_Datas) delete kv.second;
    m_Datas.clear();
}

const CAniAutoReleaseMgr::SData* CAniAutoReleaseMgr::GetData(const std::string& folder) const {
    auto it = m_Datas.find(folder);
    return it == m_Datas.end() ? nullptr : it->second;
}

void CAniAutoReleaseMgr::_ReleaseData(const std::string& folder) {
    ITexturePages* loader = GetTexturePages();
    // Without a page loader the textures stay cached, though Update still drops the record.
    if (!loader) return;
    std::string key = folder;
    short pages = static_cast<short>(loader->GetFileNumForKey(key));
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (int i = 0; i < pages; ++i) {
        engine::Texture* texture = cache->textureForKey(TexturePageName(folder, 0, i));
        // A page a sprite still shows stays.
        if (texture && texture->retainCount() == 1) cache->removeTexture(texture);
    }
}

}  // namespace Dax
