/*
 * Loads texture sets by key and, when memory is short, swaps entity looks for default ones.
 * AddImage takes the page count from the table read at Init and queues the set with the loader;
 * DecompressCallBack receives it on the loader thread, and LoadResource uploads it in slices
 * before answering the waiting targets. CheckReplaceRes records what it swapped, and Update later
 * asks for the old looks back. Only m_Finished is handed between the threads; the request list,
 * table and replace lists have no lock and belong to the calling thread.
 */
#include "World/CLoadResource.h"

#include <cstdio>
#include <vector>

#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/TextureCache.h"
#include "OS/Clock.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/CMemoryMonitor.h"

namespace Dax {

namespace {
const char* const kLog = "LoadResource.log";
const char* const kSource = __FILE__;
const char* const kMountDefault = "animation/mountdown/0/";
const char* const kWalkDefault = "animation/playerwalk/0/";
const char* const kRideDefault = "animation/playerride/0/";
}  // namespace

CLoadResource::CLoadResource() : CSingleton(kSource, "CLoadResource", 17) {}

CLoadResource::~CLoadResource() {
    Unregister();
    // The loader thread must not call back into a deleted object.
    CLoadResData::CancelRequests(this);
    _DestoryTextureRes();
    for (SResourceData* req : m_Requests) {
        // Targets still waiting are released without their callback being run.
        if (req->pTarget) req->pTarget->release();
        delete req;
    }
    m_Requests.clear();
    for (auto& level : m_ReplaceList) {
        for (SReplaceData* entry : level) delete entry;
        level.clear();
    }
    SDecompress* set = nullptr;
    while (m_Finished.TryPop(set)) _FreeDecompress(set);
}

CLoadResource* CLoadResource::GetInstance() {
    // Unlike the loader, this class is not made on demand: it must have been constructed before
    // the first call.
    if (!CSingleton::GetInstance()) AssertError(kSource, "GetInstance", 80);
    return CSingleton::GetInstance();
}

std::string CLoadResource::PageName(const std::string& folder, int col, int row) {
    return TexturePageName(folder, col, row);
}

CLoadResource::VersionSource CLoadResource::s_versionSource = nullptr;
ILookSource* CLoadResource::s_pRegistryLooks = nullptr;

void CLoadResource::Init() {
    std::string version;
    // Without a source the version stays empty and the plain "res/d_texture.res" is read; a
    // version "_2" would give "res/d_texture_2.res".
    if (s_versionSource) version = s_versionSource();
    InitWithVersion(version);
}

void CLoadResource::InitWithVersion(const std::string& version) {
    // The old table goes first, so a file that is missing or unreadable leaves it empty, and
    // AddImage then answers new sets at once instead of loading them.
    _DestoryTextureRes();
    char name[256];
    std::snprintf(name, sizeof(name), "res/d_texture%s.res", version.c_str());
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(name);
    if (full.empty()) {
        Sarnik::CLog::Log(kLog, "CLoadResource::Init no path for %s", name);
        return;
    }
    std::vector<unsigned char> bytes = files->getFileData(full);
    if (bytes.empty()) {
        Sarnik::CLog::Log(kLog, "CLoadResource::Init can not read %s", full.c_str());
        return;
    }
    CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
    int count = parse.ReadINT();
    for (int i = 0; i < count && !parse.End(); ++i) {
        // A failed read leaves the position alone, so an entry is taken only when
        // all of it was there: a stated count beyond the data ends at the data.
        const unsigned int start = parse.GetLength();
        std::string key = parse.ReadString();
        const unsigned int afterKey = parse.GetLength();
        const short pages = parse.ReadINT16();
        // A string moves the position by at least 4 bytes and the page count by exactly 2;
        // anything less means the read failed. Entries taken before that point are kept.
        if (afterKey - start < 4 || parse.GetLength() - afterKey != 2) {
            Sarnik::CLog::Log(kLog, "CLoadResource::Init %s ends inside entry %d of %d", name, i, count);
            break;
        }
        SResFile* file = new SResFile();
        file->strKey = std::move(key);
        file->nNum = pages;
        if (!m_TextureTable.emplace(file->strKey, file).second) delete file;  // the first entry stays
    }
}

void CLoadResource::_DestoryTextureRes() {
    for (auto& kv : m_TextureTable) delete kv.second;
    m_TextureTable.clear();
}

// Returns 0 both for an unlisted key and for one listed with no pages; HasResourceForKey tells the
// two apart.
int CLoadResource::GetFileNumForKey(std::string& key) {
    if (key.empty() || m_TextureTable.empty()) return 0;
    auto it = m_TextureTable.find(key);
    return it == m_TextureTable.end() ? 0 : it->second->nNum;
}

bool CLoadResource::HasResourceForKey(std::string& key) {
    if (key.empty() || m_TextureTable.empty()) return false;
    return m_TextureTable.count(key) != 0;
}

// Takes the resolved path of the set's first page up to and including the last slash:
// "/res/a/x.ccz" gives "/res/a/". The loader appends page names directly, so the slash must stay.
// LoadResource matches finished sets by this same string. An unresolved path without a slash gives
// an empty string.
std::string CLoadResource::_FolderForKey(const std::string& key) const {
    std::string full = engine::Files::getInstance()->fullPathForFilename(PageName(key, 0, 0));
    size_t slash = full.rfind('/');
    return slash == std::string::npos ? std::string() : full.substr(0, slash + 1);
}

void CLoadResource::AddImage(std::string& key, engine::Object* target, AddImageCallBack callback) {
    if (key.empty()) {
        Sarnik::CLog::Log(kLog, "添加资源路径时为空");
        return;
    }
    if (!target) {
        Sarnik::CLog::Log(kLog, "添加资源回调对象为空");
        return;
    }
    // Only the first page is looked up, and it stands for the whole set. The callback gets null
    // here as it does after a load: it signals that the wait is over and carries no texture.
    if (engine::TextureCache::getInstance()->textureForKey(PageName(key, 0, 0))) {
        if (callback) (target->*callback)(nullptr);
        return;
    }
    bool waiting = false;
    for (SResourceData* req : m_Requests)
        if (req->strKey == key) waiting = true;
    int pages = GetFileNumForKey(key);
    // A set the table does not list would never arrive: answer now rather than wait for ever.
    if (!waiting && pages <= 0) {
        Sarnik::CLog::Log(kLog, "CLoadResource::AddImage %s is not in the texture table", key.c_str());
        if (callback) (target->*callback)(nullptr);
        return;
    }
    SResourceData* req = new SResourceData();
    req->strKey = key;
    req->pTarget = target;
    req->pCallBack = callback;
    // Keeps the target alive until LoadResource has answered it or the destructor drops the
    // request.
    target->retain();
    m_Requests.push_back(req);
    // The first request for a key has already started the load; this one is answered together with
    // it.
    if (waiting) return;

    CLoadResData::GetInstance()->LoadResData(_FolderForKey(key).c_str(), pages, this,
                                             &CLoadResource::DecompressCallBack);
}

// Runs on the loader thread, so it does nothing but take over the pages and queue them; uploads
// and callbacks are left to LoadResource.
void CLoadResource::DecompressCallBack(const char* folder, SResData* pages, int count) {
    SDecompress* set = new SDecompress();
    set->strFolder = folder ? folder : "";
    set->pPages = pages;
    set->nCount = count;
    m_Finished.Push(set);
}

void CLoadResource::_FreeDecompress(SDecompress* set) {
    if (!set) return;
    // Pages that failed to inflate have null data, which GarbageHandle accepts.
    for (int i = 0; i < set->nCount; ++i) CLoadResData::GarbageHandle(set->pPages[i].pData);
    delete[] set->pPages;
    delete set;
}

// Works on the front set only and leaves it in the queue until its last page is done, so a set
// that runs out of time is resumed at nNext by the next call. Its buffers stay allocated until
// then.
void CLoadResource::LoadResource() {
    if (m_Finished.Empty()) return;
    SDecompress* set = m_Finished.Front();
    if (!set) return;
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    int64_t spent = 0;
    for (int i = set->nNext; i < set->nCount; ++i) {
        // Checked before each page, so every call uploads at least one.
        if (spent / 1000 > kUploadBudgetMs) {
            set->nNext = i;
            return;
        }
        const SResData& page = set->pPages[i];
        int64_t start = os::ThreadCpuTicks();
        // A failed page is logged and passed over, so one bad file does not keep the waiting
        // targets from being answered.
        if (!cache->addImageEx(page.strPath, page.pData, page.nSize > 0 ? static_cast<size_t>(page.nSize) : 0))
            Sarnik::CLog::Log(kLog, "添加资源%s失败", page.strPath.c_str());
        spent += os::ThreadCpuTicks() - start;
    }
    set->nNext = set->nCount;

    for (auto it = m_Requests.begin(); it != m_Requests.end();) {
        SResourceData* req = *it;
        // The whole folder: a key that is only part of another set's path is not served by it.
        if (_FolderForKey(req->strKey) != set->strFolder) {
            ++it;
            continue;
        }
        // Taken off the list before the callback, so that an AddImage made from inside it does not
        // find this request still waiting.
        it = m_Requests.erase(it);
        if (req->pTarget) {
            if (req->pCallBack) (req->pTarget->*req->pCallBack)(nullptr);
            // Released only after the callback, since this may be the last reference.
            req->pTarget->release();
        }
        delete req;
    }
    SDecompress* popped = nullptr;
    m_Finished.TryPop(popped);
    _FreeDecompress(popped);
}

// path and type go in as what was asked for and come out as what to show instead. A true result
// means a replacement applies; where the type becomes ERT_NONE, the part is no longer treated as
// its own kind.
bool CLoadResource::CheckReplaceRes(std::string& path, uint64_t entityId, EReplaceType& type) {
    ILookSource* looks = _Looks();
    ILookSource::SEntityLook look;
    if (type != ERT_EFFECT) {
        if (!looks || !looks->GetEntity(entityId, look)) {
            Sarnik::CLog::Log(kLog, "获得实体失败！实体ID:【%lld】", static_cast<long long>(entityId));
            return false;
        }
        if (type == ERT_PET) {
            if (look.nClassType != ECT_PET) {
                Sarnik::CLog::Log(kLog, "替换宠物资源，但实体类型不是宠物！实体ID:【%lld】",
                                  static_cast<long long>(entityId));
                return false;
            }
        } else if (!look.bIsPlayer) {
            Sarnik::CLog::Log(kLog, "替换资源类型%d，但与实体类型%d不匹配！实体ID:【%lld】", type, look.nClassType,
                              static_cast<long long>(entityId));
            return false;
        }
        // An ECT_ROLE entity keeps its mount, body and weapon however short memory is; its layers
        // can still be replaced.
        if (look.nClassType == ECT_ROLE && (type == ERT_MOUNT || type == ERT_BODY || type == ERT_WEAPON)) return false;
    }
    // The switch may overwrite type with ERT_NONE, but the replace list needs the kind first asked
    // for. An ERT_LAYER6 request, for example, leaves with ERT_NONE yet is recorded as ERT_LAYER6.
    const EReplaceType asked = type;
    // A horse id of 0 selects the walking default, 1 or more the riding one.
    const char* footOrRide = look.nHorseId < 1 ? kWalkDefault : kRideDefault;
    const bool emergency = _MemoryEmergency();
    const bool common = _MemoryShort();
    if (!emergency && !common) return false;
    switch (type) {
        case ERT_MOUNT:
            // Short of memory, mounts keep their look; only an emergency swaps them.
            if (!emergency) return false;
            path = kMountDefault;
            break;
        case ERT_BODY: path = footOrRide; break;
        case ERT_WEAPON:
        case ERT_LAYER5:
        case ERT_LAYER6:
            if (emergency || look.nClassType == ECT_ROLE) {
                path = footOrRide;
            } else {
                if (look.nClassType != ECT_PLAYER)
                    Sarnik::CLog::Log(kLog, "检查替代资源类型错误%d,实体类型%lld", type,
                                      static_cast<long long>(look.nClassType));
                path.clear();
            }
            type = ERT_NONE;
            break;
        case ERT_PET: path = kWalkDefault; break;
        case ERT_EFFECT:
            path.clear();
            type = ERT_NONE;
            // Effects belong to no checked entity and return before AddToList, so Update has
            // nothing to restore for them.
            return true;
        default:
            Sarnik::CLog::Log(kLog, "检查替代资源类型错误%d,资源路径%s", type, path.c_str());
            return false;
    }

    int classType = look.nClassType;
    // A pet is ranked by its owner's class, because its own class would get level -1 and not be
    // listed. looks cannot be null here: every type except ERT_EFFECT was turned away earlier
    // without it.
    if (asked == ERT_PET) {
        ILookSource::SEntityLook owner;
        if (!looks->GetEntity(look.nOwnerId, owner)) {
            Sarnik::CLog::Log(kLog, "获得宠物主人失败,主人id：%lld,宠物id：%lld", static_cast<long long>(look.nOwnerId),
                              static_cast<long long>(entityId));
            return false;
        }
        classType = owner.nClassType;
    }
    AddToList(asked, static_cast<EClassType>(classType), entityId);
    return true;
}

bool CLoadResource::_MemoryShort() const {
    // A registered look source decides alone; the monitor is asked only without one, and if that
    // is missing too, memory counts as sufficient.
    if (ILookSource* looks = _Looks()) return looks->IsMemoryLackCommon();
    CMemoryMonitor* monitor = CMemoryMonitor::GetInstance();
    return monitor && monitor->IsMemoryLackCommon();
}

bool CLoadResource::_MemoryEmergency() const {
    if (ILookSource* looks = _Looks()) return looks->IsMemoryLackEmergence();
    CMemoryMonitor* monitor = CMemoryMonitor::GetInstance();
    return monitor && monitor->IsMemoryLackEmergence();
}

// The result is an index into m_ReplaceList. A mount gives 0 for either class, while ERT_BODY
// gives 1 for ECT_ROLE and 2 for ECT_PLAYER. -1 means the pair is not tracked.
int CLoadResource::GetPriorityLevel(EReplaceType type, EClassType classType) {
    if (classType != ECT_PLAYER && classType != ECT_ROLE) return -1;
    if (type == ERT_MOUNT) return 0;
    if (type >= ERT_BODY && type <= ERT_LAYER6) return classType == ECT_ROLE ? 1 : 2;
    return -1;
}

void CLoadResource::AddToList(EReplaceType type, EClassType classType, uint64_t entityId) {
    int level = GetPriorityLevel(type, classType);
    if (level < 0 || level > 2) {
        Sarnik::CLog::Log(kLog, "替代资源类型%d, 实体类型%d", type, classType);
        return;
    }
    // The list owns the entry until Update restores it or the destructor clears the lists.
    SReplaceData* entry = new SReplaceData();
    entry->nEntityId = entityId;
    entry->eType = type;
    m_ReplaceList[level].push_back(entry);
}

void CLoadResource::Update(float dt) {
    m_fTimer += dt;
    // Nothing is restored until more than kRestoreWait has built up; the branches below that set
    // the timer to zero start a full new wait.
    if (m_fTimer <= kRestoreWait) return;
    const bool common = _MemoryShort();
    const bool emergency = _MemoryEmergency();
    if (common && emergency) return;
    if (emergency) {
        m_fTimer = 0.f;
        return;
    }
    std::list<SReplaceData*>* from = nullptr;
    if (common) {
        if (!m_ReplaceList[0].empty()) from = &m_ReplaceList[0];
    } else if (!m_ReplaceList[1].empty()) {
        from = &m_ReplaceList[1];
    } else if (!m_ReplaceList[2].empty()) {
        // Reached only when list 1 is empty, so entries ranked under ECT_ROLE come back before
        // those under ECT_PLAYER.
        from = &m_ReplaceList[2];
    }
    if (!from) {
        m_fTimer = 0.f;
        return;
    }
    // One entry is restored per call, which spreads the reloading. The timer is left as it is, so
    // three entries go in three successive calls while the memory state holds.
    SReplaceData* entry = from->front();
    from->pop_front();
    ILookSource* looks = _Looks();
    ILookSource::SEntityLook look;
    // An entity that has gone in the meantime is skipped, and its entry is still deleted.
    if (looks && looks->GetEntity(entry->nEntityId, look)) looks->ResumeShow(entry->nEntityId, entry->eType);
    delete entry;
}

}  // namespace Dax
