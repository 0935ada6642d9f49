#ifndef VALTO_WORLD_CLOADRESOURCE_H
#define VALTO_WORLD_CLOADRESOURCE_H
// Texture sets of the frame animations: the table of sets ("res/d_texture%s.res"),
// requests that the loader thread serves, uploads into the texture cache bounded
// by the main thread's processor time, and entity looks swapped for shared
// defaults while memory runs low, given back one per frame when it recovers.

#include <cstdint>
#include <list>
#include <map>
#include <string>

#include "Eneity/EClassType.h"
#include "SDK/Animation/TexturePages.h"
#include "SDK/core/CObjectBase.h"
#include "Utility/CTSQueue.h"
#include "World/CLoadResData.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Object;
}

namespace Dax {

enum EReplaceType {
    ERT_NONE = 0,
    ERT_MOUNT = 1,
    ERT_BODY = 2,
    ERT_WEAPON = 3,
    ERT_PET = 4,
    ERT_LAYER5 = 5,
    ERT_LAYER6 = 6,
    ERT_EFFECT = 7,
};

struct SResFile {
    std::string strKey;
    short nNum = 0;
};

struct SDecompress {
    std::string strFolder;
    SResData* pPages = nullptr;
    int nCount = 0;
    int nNext = 0;
};

struct SReplaceData {
    uint64_t nEntityId = 0;
    EReplaceType eType = ERT_NONE;
};

// What the look replacement needs of the entity registry and the memory monitor.
class ILookSource {
public:
    struct SEntityLook {
        int nClassType = 0;     // EClassType of the entity
        bool bIsPlayer = false; // Isa(player): also true for the hero
        short nHorseId = 0;     // players: below 1 on foot
        uint64_t nOwnerId = 0;  // pets: the owning player
    };
    virtual ~ILookSource() {}
    virtual bool GetEntity(uint64_t id, SEntityLook& out) = 0;
    virtual void ResumeShow(uint64_t id, EReplaceType type) = 0;
    virtual bool IsMemoryLackCommon() = 0;
    virtual bool IsMemoryLackEmergence() = 0;
};

class CLoadResource : public CObjectBase, public ITexturePages, public CSingleton<CLoadResource> {
public:
    // Called with null once the set's pages are in the texture cache.
    typedef ITexturePages::AddImageCallBack AddImageCallBack;

    struct SResourceData {
        std::string strKey;
        int nReserved = 0;
        engine::Object* pTarget = nullptr; // retained while waiting
        AddImageCallBack pCallBack = nullptr;
    };

    // Processor time one LoadResource call may spend on uploads (ms).
    static constexpr int kUploadBudgetMs = 20;
    // Frame time gathered before looks are given back (s).
    static constexpr float kRestoreWait = 2.f;

    CLoadResource();
    ~CLoadResource() override;
    static CLoadResource* GetInstance();

    // Reads "res/d_texture<main resource version>.res".
    void Init();
    // Where Init finds the main resource version (the main logic), set at start-up.
    typedef std::string (*VersionSource)();
    static void SetVersionSource(VersionSource source) { s_versionSource = source; }
    // The same with the version given.
    void InitWithVersion(const std::string& version);
    void _DestoryTextureRes();

    int GetFileNumForKey(std::string& key) override;
    bool HasResourceForKey(std::string& key);

    void AddImage(std::string& key, engine::Object* target, AddImageCallBack callback) override;
    template <class T>
    void AddImage(std::string& key, T* target, void (T::*callback)(engine::Object*))
    {
        AddImage(key, static_cast<engine::Object*>(target), static_cast<AddImageCallBack>(callback));
    }
    // Loader thread: queues the finished set.
    void DecompressCallBack(const char* folder, SResData* pages, int count);
    // One bounded upload step (main thread).
    void LoadResource();

    bool CheckReplaceRes(std::string& path, uint64_t entityId, EReplaceType& type);
    int GetPriorityLevel(EReplaceType type, EClassType classType);
    void AddToList(EReplaceType type, EClassType classType, uint64_t entityId);
    void Update(float dt);

    // Not owned: a source that answers instead of the registry. Without either no
    // entity is known and the memory states come from the memory monitor.
    void SetLookSource(ILookSource* source) { m_pLookSource = source; }
    // The entity registry of the current map puts itself here while it lives, so the
    // loader asks the live entities, whichever of the two was made first.
    static void SetRegistryLooks(ILookSource* registry) { s_pRegistryLooks = registry; }
    static ILookSource* GetRegistryLooks() { return s_pRegistryLooks; }

    size_t GetWaitingCount() const { return m_Requests.size(); }
    bool HasFinishedSet() { return !m_Finished.Empty(); }
    const std::list<SReplaceData*>& GetReplaceList(int level) const { return m_ReplaceList[level]; }
    float GetRestoreTimer() const { return m_fTimer; }

    static std::string PageName(const std::string& folder, int col, int row);

private:
    std::string _FolderForKey(const std::string& key) const;
    ILookSource* _Looks() const { return m_pLookSource ? m_pLookSource : s_pRegistryLooks; }
    bool _MemoryShort() const;
    bool _MemoryEmergency() const;
    static void _FreeDecompress(SDecompress* set);

    std::list<SResourceData*> m_Requests;
    std::map<std::string, SResFile*> m_TextureTable;
    CTSQueue<SDecompress*> m_Finished;
    std::list<SReplaceData*> m_ReplaceList[3];
    float m_fTimer = 0.f;
    ILookSource* m_pLookSource = nullptr;
    static VersionSource s_versionSource;
    static ILookSource* s_pRegistryLooks;

    CLoadResource(const CLoadResource&) = delete;
    CLoadResource& operator=(const CLoadResource&) = delete;
};

} // namespace Dax

#endif
