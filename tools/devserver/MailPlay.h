#pragma once
// The game server's side of mail and the bulletin board in the demo: it answers the mail
// list request (124151) with two mails (124101) and each detail request (124152) with that
// mail (124102; the first carries two of the demo item as its attachment). The base package
// gets the mail and board layouts and a bulletin configuration whose board opens by itself
// from level 1, so the demo hero's first entry shows the notice page in the web view.

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

// The mail and board layouts and "Config/database/bulletinConfig.xml" under dir; the
// lottery's code request address (empty: none) goes into the settings as "ActivityKey".
bool WriteMailContent(const std::string& dir, const std::string& activityKey = std::string());
// The labels of the mail window and the board for the demo's text table.
void AddMailBoardTexts(std::vector<std::pair<int, std::string> >& texts);

class MailResponder {
public:
    enum : unsigned long long { kFirstMail = 880001, kSecondMail = 880002 };

    // Reply bytes (server frames) to a frame of the game server; empty for other ids.
    std::string answer(const loopback::ReceivedFrame& frame);

    // The process's responder (the game server's reply handler runs on its thread).
    static MailResponder& Shared();

private:
    std::mutex m_mutex;
};

}  // namespace devserver
