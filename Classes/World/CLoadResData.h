#ifndef VALTO_WORLD_CLOADRESDATA_H
#define VALTO_WORLD_CLOADRESDATA_H
// Reads and inflates texture pages and map tiles (both in the "CCZ!" container)
// on one loader thread, so that the main thread only hands finished bytes to
// the texture cache. Callbacks run on the loader thread.

#include <atomic>
#include <mutex>
#include <string>

#include "SDK/core/CObjectBase.h"
#include "Utility/CTSQueue.h"
#include "SDK/core/Singleton.h"

namespace boost {
class thread;
}

namespace engine {
class Object;
}

namespace Dax {

struct SResData {
    std::string strPath;
    unsigned char* pData = nullptr;  // null on failure; free with CLoadResData::GarbageHandle
    int nSize = 0;
};

class CLoadResData : public CSingleton<CLoadResData> {
public:
    // folder, pages (the callee owns the array and its buffers), page count.
    typedef void (CObjectBase::*ResCallBack)(const char*, SResData*, int);
    // tile record (the callee owns it), the caller's index.
    typedef void (engine::Object::*TileCallBack)(SResData*, int);

    struct SReqNode {
        std::string m_strPath;
        int m_nNum = 0;
        CObjectBase* m_pTarget = nullptr;
        ResCallBack m_pCallBack = nullptr;
    };
    struct STileMap {
        std::string m_strPath;
        int m_nIndex = 0;
        engine::Object* m_pTarget = nullptr;  // retained while waiting
        TileCallBack m_pCallBack = nullptr;
    };

    // Makes the instance when there is none.
    static CLoadResData* GetInstance();
    // Replaces an existing instance.
    CLoadResData();
    virtual ~CLoadResData();

    // A texture set: pages folder + "0_<i>.pvr.ccz", i < count.
    void LoadResData(const char* folder, int count, CObjectBase* target, ResCallBack callback);
    template <class T>
    void LoadResData(const char* folder, int count, T* target, void (T::*callback)(const char*, SResData*, int)) {
        LoadResData(folder, count, static_cast<CObjectBase*>(target), static_cast<ResCallBack>(callback));
    }
    // One map tile; the target is retained until its callback has run.
    void LoadMapTile(const char* path, int index, engine::Object* target, TileCallBack callback);
    template <class T>
    void LoadMapTile(const char* path, int index, T* target, void (T::*callback)(SResData*, int)) {
        LoadMapTile(path, index, static_cast<engine::Object*>(target), static_cast<TileCallBack>(callback));
    }

    // Inflated length with the buffer in *out, or 0 (then *out is null).
    static int _InflateCCZFile(const char* path, unsigned char** out);
    static void GarbageHandle(unsigned char* data);

    // Drops the waiting texture-set requests of a target that is going away; a
    // request being served finishes first, so no callback reaches it afterwards.
    static void CancelRequests(CObjectBase* target);

    // Cleared as soon as a stop is asked, before the thread has been joined; safe from any thread.
    static bool IsThreadRunning() { return m_bRun.load(); }

private:
    friend class CSingleton<CLoadResData>;
    // A newer loader deletes the older one first.
    static void TakeOver(CLoadResData* previous) { delete previous; }

    static void _CreateThread();
    static void _DestroyThread();
    static void ThreadFun();
    static void _HandleTile(STileMap& tile);
    static void _HandleSet(SReqNode& node);

    static CTSQueue<SReqNode> m_Queue;
    static CTSQueue<STileMap> m_MapQueue;
    static boost::thread* m_pThread;
    static std::atomic<bool> m_bRun;
    // Held by the loader while it serves a texture-set request.
    static std::mutex m_SetMutex;

    CLoadResData(const CLoadResData&) = delete;
    CLoadResData& operator=(const CLoadResData&) = delete;
};

}  // namespace Dax

#endif
