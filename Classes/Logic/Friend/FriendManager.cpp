/*
 * Takes the relation switches out of their server message and keeps them for others to read. A
 * message replaces all four switches together or none of them.
 */
#include "Logic/Friend/FriendManager.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"

namespace Dax {

CFriendManager::CFriendManager() : CSingleton<CFriendManager>(SSingletonTakeOver()) {}

CFriendManager::~CFriendManager() {}

bool CFriendManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id != MsgId::kFriendFlags)
        return false;
    SetConfigData(payload, length);
    return true;
}

void CFriendManager::SetConfigData(const void* payload, unsigned int length) {
    // A null payload counts as zero bytes, so it fails like a short message. With 3 bytes the
    // fourth read fails and m_config keeps its earlier values.
    CDataParse in(payload, payload ? length : 0);
    ResRelatioConfig read;
    read.bFirst = in.ReadUINT8() != 0;
    read.bSecond = in.ReadUINT8() != 0;
    read.bThird = in.ReadUINT8() != 0;
    read.bAutoAcceptBangJoin = in.ReadUINT8() != 0;
    // A short message would read its missing flags as off: dropped instead.
    if (in.Failed()) {
        Sarnik::CLog::Log("FriendManager.log", "119250 of %u bytes is short: dropped", length);
        return;
    }
    m_config = read;
}

}  // namespace Dax
