#ifndef VALTO_SDK_ANIMATION_ANIAUTORELEASEMGR_H
#define VALTO_SDK_ANIMATION_ANIAUTORELEASEMGR_H
// Counts the players of each animation folder; once none is left the folder's
// texture pages stay cached for a keep time, then leave the texture cache.

#include <map>
#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

class CAniAutoReleaseMgr : public CSingleton<CAniAutoReleaseMgr> {
public:
    struct SData {
        std::string strPath;
        float fKeepTime = 0.f;
        int nRefCount = 0;
    };

    CAniAutoReleaseMgr();
    ~CAniAutoReleaseMgr();

    void Retain(const std::string& folder, float keepTime);
    // Never below 0: an unmatched release is only logged.
    void Release(const std::string& folder);
    void SetRetainTime(const std::string& folder, float keepTime);
    // Steps once a second of gathered time.
    void Update(float dt);
    // Forgets every entry; removes no texture.
    void Clear();

    // Null when the folder has no entry.
    const SData* GetData(const std::string& folder) const;
    size_t GetCount() const { return m_Datas.size(); }

private:
    void _ReleaseData(const std::string& folder);

    std::map<std::string, SData*> m_Datas;
    float m_fElapsed = 0.f;

    CAniAutoReleaseMgr(const CAniAutoReleaseMgr&) = delete;
    CAniAutoReleaseMgr& operator=(const CAniAutoReleaseMgr&) = delete;
};

}  // namespace Dax

#endif
