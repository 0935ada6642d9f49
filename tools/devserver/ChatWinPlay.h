#pragma once
// The game server's side of the chat window: it records each chat line (111201) and
// debug command (200201) the client sends and prints it. The base package gets the
// window's layouts and sheet, and the text table the window's texts.

#include <cstdint>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// Layouts and sheet under dir.
bool WriteChatWinContent(const std::string& dir);
// The tabs, the channel labels, the private words and the refusals.
void AddChatWinTexts(std::vector<std::pair<int, std::string> >& texts);

// One 111201 as it came.
struct ChatLineSeen {
    int32_t channel = 0;
    std::string privateName;
    std::string text;
    std::vector<std::pair<uint64_t, int32_t> > links;
};

class ChatWinResponder {
public:
    // The chat requests answer nothing; this records and prints them and gives "".
    std::string answer(const loopback::ReceivedFrame& frame);

    std::vector<ChatLineSeen> lines() const;
    std::vector<std::string> commands() const;

    // The process's responder, which the dev server's game connection asks.
    static ChatWinResponder& Shared();

private:
    mutable std::mutex m_mutex;
    std::vector<ChatLineSeen> m_lines;
    std::vector<std::string> m_commands;
};

}  // namespace devserver
