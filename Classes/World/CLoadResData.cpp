/*
 * Takes requests for texture sets and map tiles into two queues and serves them on one background
 * thread, which reads each file, inflates it and passes the buffers to the requester's callback.
 * The queues, thread pointer and run flag are static, so the thread function needs no instance. A
 * load call pushes first, then wakes the loader, then starts the thread if there is none. Whoever
 * receives a result owns it; with no target or callback the loader frees it itself.
 */
#include "World/CLoadResData.h"

#include <zlib.h>

#include <boost/thread.hpp>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/Scheduler.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CZlibParse.h"

namespace Dax {

namespace {
const char* const kLog = "LoadResData.log";
const unsigned char kMagic[4] = {0x43, 0x43, 0x5A, 0x21};
// The last header field read is the length in bytes 12 to 15, so the compressed stream starts at
// byte 16.
const size_t kHeaderSize = 16;
const unsigned long kMaxInflatedPage = CZlibParse::DEFAULT_OUTPUT_LIMIT;

unsigned BigEndian16(const unsigned char* p) { return (unsigned(p[0]) << 8) | p[1]; }
// Each byte is widened before its shift, since a first byte of 0x80 or more shifted by 24 would
// overflow an int. Bytes 00 04 00 00 give 262144.
unsigned long BigEndian32(const unsigned char* p) {
    return (static_cast<unsigned long>(p[0]) << 24) | (static_cast<unsigned long>(p[1]) << 16) |
           (static_cast<unsigned long>(p[2]) << 8) | p[3];
}

// Engine reference counts are main-thread business: a tile target is let go there.
void ReleaseOnMainThread(engine::Object* target) {
    if (!target) return;
    engine::Director* director = engine::Director::peekInstance();
    if (director)
        director->getScheduler()->performFunctionInMainThread([target]() { target->release(); });
    else
        Sarnik::CLog::Log(kLog, "CLoadResData: no director to release a tile target");
}

// The loader sleeps here while both queues are empty. A request is queued, or the run
// flag cleared, before the lock is passed and the loader told, so a loader that found
// nothing under the lock is already waiting.
std::mutex g_wakeMutex;
std::condition_variable g_wake;

void WakeLoader() {
    { std::lock_guard<std::mutex> hold(g_wakeMutex); }
    g_wake.notify_all();
}
}  // namespace

CTSQueue<CLoadResData::SReqNode> CLoadResData::m_Queue;
CTSQueue<CLoadResData::STileMap> CLoadResData::m_MapQueue;
boost::thread* CLoadResData::m_pThread = nullptr;
std::atomic<bool> CLoadResData::m_bRun(false);
std::mutex CLoadResData::m_SetMutex;
CLoadResData* CLoadResData::GetInstance() {
    // The new pointer is not kept here: the base class holds the instance, and the second lookup
    // returns it.
    if (!CSingleton::GetInstance()) new CLoadResData();
    return CSingleton::GetInstance();
}

CLoadResData::CLoadResData() : CSingleton(SSingletonTakeOver()) {}

CLoadResData::~CLoadResData() {
    Unregister();
    // The join comes before the drain, so the loader can no longer pop or serve a tile while the
    // leftover targets are released. Texture-set requests hold no reference and need no such
    // release.
    _DestroyThread();
    STileMap tile;
    while (m_MapQueue.TryPop(tile))
        if (tile.m_pTarget) tile.m_pTarget->release();
}

void CLoadResData::LoadResData(const char* folder, int count, CObjectBase* target, ResCallBack callback) {
    SReqNode node;
    node.m_strPath = folder ? folder : "";
    node.m_nNum = count;
    // Unlike a tile's target, this one is not retained, so its owner has to call CancelRequests
    // before it is destroyed.
    node.m_pTarget = target;
    node.m_pCallBack = callback;
    m_Queue.Push(node);
    WakeLoader();
    _CreateThread();
}

void CLoadResData::LoadMapTile(const char* path, int index, engine::Object* target, TileCallBack callback) {
    // The loader hands the target back through the director's main-thread queue.
    engine::Director::getInstance();
    // This reference is given back by _HandleTile after the callback, or by the destructor if the
    // tile was never served.
    if (target) target->retain();
    STileMap tile;
    tile.m_strPath = path ? path : "";
    tile.m_nIndex = index;
    tile.m_pTarget = target;
    tile.m_pCallBack = callback;
    m_MapQueue.Push(tile);
    WakeLoader();
    _CreateThread();
}

void CLoadResData::CancelRequests(CObjectBase* target) {
    if (!target) return;
    // The loader holds the same mutex from pop to end of callback, so a request is either still
    // queued here or already finished. The mutex is not recursive: a texture-set callback must not
    // call this.
    std::lock_guard<std::mutex> serving(m_SetMutex);
    std::vector<SReqNode> keep;
    SReqNode node;
    while (m_Queue.TryPop(node))
        if (node.m_pTarget != target) keep.push_back(node);
    for (SReqNode& n : keep) m_Queue.Push(n);
    // The loader may have looked while the kept requests were out of the queue.
    if (!keep.empty()) WakeLoader();
}

void CLoadResData::_CreateThread() {
    if (m_pThread) return;
    // Set before the thread exists, because ThreadFun tests the flag first and would otherwise
    // return at once.
    m_bRun = true;
    try {
        m_pThread = new boost::thread(&CLoadResData::ThreadFun);
    } catch (const std::exception&) {
        // The request stays queued, and with the pointer still null the next load call tries to
        // start a thread again.
        m_bRun = false;
        m_pThread = nullptr;
        Sarnik::CLog::Log(kLog, "CLoadResData::_CreateThread create thread fail!");
    }
}

void CLoadResData::_DestroyThread() {
    if (!m_pThread) return;
    {
        // Cleared under the lock so that it cannot change between the loader's test and its sleep;
        // otherwise the wake-up could be missed and the join would not end.
        std::lock_guard<std::mutex> hold(g_wakeMutex);
        m_bRun = false;
    }
    g_wake.notify_all();
    m_pThread->join();
    delete m_pThread;
    m_pThread = nullptr;
}

void CLoadResData::_HandleTile(STileMap& tile) {
    // Allocated as an array of one, so the callee must free it with delete[]. A failed read is
    // still reported, with null pData and size 0.
    SResData* record = new SResData[1];
    record[0].strPath = tile.m_strPath;
    record[0].nSize = _InflateCCZFile(tile.m_strPath.c_str(), &record[0].pData);
    if (tile.m_pTarget && tile.m_pCallBack) {
        (tile.m_pTarget->*tile.m_pCallBack)(record, tile.m_nIndex);
    } else {
        GarbageHandle(record[0].pData);
        delete[] record;
    }
    ReleaseOnMainThread(tile.m_pTarget);
}

void CLoadResData::_HandleSet(SReqNode& node) {
    SResData* pages = new (std::nothrow) SResData[node.m_nNum];
    if (!pages) {
        Sarnik::CLog::Log(kLog, "CLoadResData::ThreadFun malloc memory fail!");
        return;
    }
    // Folder "a/" with count 2 reads "a/0_0.pvr.ccz" and "a/0_1.pvr.ccz". A page that fails keeps
    // its place with null data, so the indices of the others do not move.
    for (int i = 0; i < node.m_nNum; ++i) {
        char name[64];
        std::snprintf(name, sizeof(name), "0_%d.pvr.ccz", i);
        pages[i].strPath = node.m_strPath + name;
        pages[i].nSize = _InflateCCZFile(pages[i].strPath.c_str(), &pages[i].pData);
    }
    if (node.m_pTarget && node.m_pCallBack) {
        (node.m_pTarget->*node.m_pCallBack)(node.m_strPath.c_str(), pages, node.m_nNum);
    } else {
        for (int i = 0; i < node.m_nNum; ++i) GarbageHandle(pages[i].pData);
        delete[] pages;
    }
}

void CLoadResData::ThreadFun() {
    // Each round serves at most one tile and one set, so a long queue of one kind does not hold up
    // the other. After a stop the item in hand is finished and the rest stays queued.
    while (m_bRun) {
        STileMap tile;
        if (m_MapQueue.TryPop(tile)) _HandleTile(tile);

        {
            std::lock_guard<std::mutex> serving(m_SetMutex);
            SReqNode node;
            if (m_Queue.TryPop(node)) {
                if (node.m_nNum <= 0) {
                    Sarnik::CLog::Log(kLog, "CLoadResData::ThreadFun ResNode.m_nNum==0, ResNode.m_strPath==%s",
                                      node.m_strPath.c_str());
                    continue;
                }
                _HandleSet(node);
            }
        }
        std::unique_lock<std::mutex> hold(g_wakeMutex);
        g_wake.wait(hold, [] { return !m_bRun || !m_MapQueue.Empty() || !m_Queue.Empty(); });
    }
}

int CLoadResData::_InflateCCZFile(const char* path, unsigned char** out) {
    if (!path || !out) return 0;
    *out = nullptr;
    std::vector<unsigned char> file = engine::Files::getInstance()->getFileData(path);
    if (file.empty()) {
        Sarnik::CLog::Log(kLog, "CLoadResData::_InflateCCZFile can not read %s", path);
        return 0;
    }
    // A file shorter than the header cannot hold a stream.
    if (file.size() < kHeaderSize || file[0] != kMagic[0] || file[1] != kMagic[1] || file[2] != kMagic[2] ||
        file[3] != kMagic[3]) {
        Sarnik::CLog::Log(kLog, "CLoadResData::_InflateCCZFile %s is no container", path);
        return 0;
    }
    unsigned type = BigEndian16(&file[4]);
    unsigned version = BigEndian16(&file[6]);
    unsigned long length = BigEndian32(&file[12]);
    // Only type 0 goes on, as the stream is handed straight to zlib.
    if (version > 2 || type != 0) {
        Sarnik::CLog::Log(kLog, "CLoadResData::_InflateCCZFile %s: type %u version %u refused", path, type, version);
        return 0;
    }
    // The declared length is allocated before inflating: bounded like every other inflater's output.
    if (length == 0 || length > kMaxInflatedPage) {
        Sarnik::CLog::Log(kLog, "CLoadResData::_InflateCCZFile %s: bad length %lu", path, length);
        return 0;
    }
    unsigned char* buffer = static_cast<unsigned char*>(std::malloc(length));
    if (!buffer) {
        Sarnik::CLog::Log(kLog, "CLoadResData::_InflateCCZFile no memory for %lu bytes", length);
        return 0;
    }
    // Goes in as the buffer's capacity and comes back as the number of bytes written.
    uLongf produced = length;
    int rc = uncompress(buffer, &produced, &file[kHeaderSize], static_cast<uLong>(file.size() - kHeaderSize));
    // A short stream would leave the tail of the buffer unwritten.
    if (rc != Z_OK || produced != length) {
        Sarnik::CLog::Log(kLog, "CLoadResData::_InflateCCZFile %s: inflate %d, %lu of %lu bytes", path, rc,
                          static_cast<unsigned long>(produced), length);
        std::free(buffer);
        return 0;
    }
    *out = buffer;
    return static_cast<int>(length);
}

// Matches the malloc in _InflateCCZFile. Null is allowed, which lets callers pass the pages that
// failed.
void CLoadResData::GarbageHandle(unsigned char* data) { std::free(data); }

}  // namespace Dax
