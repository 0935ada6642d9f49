/*
 * Builds each answer from fixed data and the request itself, with no list kept between calls. A
 * delete is confirmed but not remembered, so a later list request is built from the same arguments
 * as before.
 */
#include "devserver/FriendPlay.h"

#include <cstdio>

#include "loopback/FriendMessages.h"
#include "loopback/ProtocolServer.h"
#include "ui/FriendLayouts.h"

namespace devserver {

bool WriteFriendContent(const std::string& dir)
{
    // The rows' container is skipped, and the first layout that cannot be saved ends the run with
    // false.
    for (const std::string& file : uiw::FriendLayoutFiles())
        if (file != uiw::kFriendRowsLayout && !uiw::SaveFriendLayout(dir, file))
            return false;
    return true;
}

std::string FriendResponder::answer(const loopback::ReceivedFrame& frame)
{
    switch (frame.messageId) {
    case 119201:
        std::printf("devserver: 119201 answered with 119101: six friends and an enemy\n");
        std::fflush(stdout);
        return loopback::EncodeServerFrame(119101, loopback::DevFriendsListPayload(m_heroId, "demo", 2));
    case 119203: {
        // UInt8 list + 1, UInt64 player id.
        const std::string& p = frame.payload;
        // One list byte and eight id bytes are needed; a shorter request gets no answer.
        if (p.size() < 9)
            return std::string();
        const unsigned char listByte = static_cast<unsigned char>(p[0]);
        unsigned long long playerId = 0;
        // The id is big-endian: final bytes 01 02 after six zeros give 258. The list byte goes
        // back as it came, still list + 1.
        for (size_t i = 1; i < 9; ++i)
            playerId = (playerId << 8) | static_cast<unsigned char>(p[i]);
        std::printf("devserver: 119203 answered with 119103: player %llu removed\n", playerId);
        std::fflush(stdout);
        return loopback::EncodeServerFrame(119103, loopback::FriendRemovedPayload(listByte, playerId));
    }
    default:
        return std::string();
    }
}

}  // namespace devserver
