/*
 * Receives what the chat window sends, checks it and keeps it for later inspection. answer()
 * parses chat lines and debug commands with a bounded reader, prints them and stores the
 * well-formed ones; its reply is empty in every case. lines() and commands() hand out copies of
 * the stored lists under the same mutex. The window's assets and texts are supplied here as well.
 */
#include "devserver/ChatWinPlay.h"

#include <cstdio>

#include "loopback/ProtocolServer.h"
#include "ui/ChatWinLayouts.h"

namespace devserver {

namespace {

const uint32_t kChatLine = 111201;
const uint32_t kDebugCommand = 200201;

// A big-endian reader that stops at the end of the payload.
class Reader {
public:
    // Holds a reference, not a copy, so the string must outlive the reader.
    explicit Reader(const std::string& bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }
    uint64_t number(size_t width)
    {
        // m_at never passes the end, so the subtraction cannot wrap. A failure sticks: this and
        // later reads give 0 or an empty text, so a caller may read several fields and check ok()
        // once.
        if (!m_ok || m_bytes.size() - m_at < width) {
            m_ok = false;
            return 0;
        }
        uint64_t v = 0;
        for (size_t i = 0; i < width; ++i)
            v = (v << 8) | static_cast<uint8_t>(m_bytes[m_at++]);
        return v;
    }
    std::string text()
    {
        // A text is a 4-byte length followed by that many bytes. A negative length is refused
        // before the cast to size_t would turn it into a huge one.
        const int32_t n = static_cast<int32_t>(number(4));
        if (!m_ok || n < 0 || m_bytes.size() - m_at < static_cast<size_t>(n)) {
            m_ok = false;
            return std::string();
        }
        std::string s = m_bytes.substr(m_at, static_cast<size_t>(n));
        m_at += static_cast<size_t>(n);
        return s;
    }

private:
    const std::string& m_bytes;
    size_t m_at = 0;
    bool m_ok = true;
};

// The text as printable: the link marks shown as "[link k]".
std::string Printable(const std::string& text)
{
    std::string out;
    int link = 0;
    for (char c : text) {
        if (c == '\x0C')
            out += "[link " + std::to_string(link++) + "]";
        else
            out += c;
    }
    return out;
}

}  // namespace

bool WriteChatWinContent(const std::string& dir) { return uiw::SaveChatWinAssets(dir); }

void AddChatWinTexts(std::vector<std::pair<int, std::string> >& texts)
{
    texts.insert(texts.end(), {{100110001, "聊天设置"},
                               {100110007, "聊天"},
                               {100110008, "系统"},
                               {100110009, "设置"},
                               {100120001, "系统"},
                               {100120002, "普通"},
                               {100120003, "世界"},
                               {100120004, "私聊"},
                               {100120005, "帮会"},
                               {100120006, "队伍"},
                               {100120007, "对"},
                               {100120008, "说："},
                               {100120009, "请输入私聊内容"},
                               {100120010, "请选择私聊对象"},
                               {100120011, "你还没有队伍"},
                               {100120012, "你还没有帮会"},
                               {100120013, "10级以上才能在世界频道发言"},
                               {100120014, "背包中没有喇叭"},
                               {100120033, "私聊格式不正确"}});
}

ChatWinResponder& ChatWinResponder::Shared()
{
    static ChatWinResponder responder;
    return responder;
}

std::string ChatWinResponder::answer(const loopback::ReceivedFrame& frame)
{
    if (frame.messageId != kChatLine && frame.messageId != kDebugCommand)
        return std::string();
    std::lock_guard<std::mutex> hold(m_mutex);
    Reader in(frame.payload);
    if (frame.messageId == kDebugCommand) {
        const std::string command = in.text();
        // atEnd() also refuses a command with bytes left over after its text.
        if (!in.ok() || !in.atEnd()) {
            std::printf("devserver: 200201 of %zu bytes is garbled, dropped\n", frame.payload.size());
        } else {
            m_commands.push_back(command);
            std::printf("devserver: debug command 200201 \"%s\" recorded\n", command.c_str());
        }
        std::fflush(stdout);
        return std::string();
    }
    // The fields must be read in this order: channel, private name, text, a 2-byte link count,
    // then 12 bytes for each link. A line saying "hi" with no name and no links takes 4 + 4 + 6 +
    // 2 = 16 bytes.
    ChatLineSeen line;
    line.channel = static_cast<int32_t>(in.number(4));
    line.privateName = in.text();
    line.text = in.text();
    const int16_t n = static_cast<int16_t>(in.number(2));
    // Checking ok() ends the loop as soon as the payload runs out, whatever count was claimed. A
    // link cut in half may still be added, but the check below then drops the whole line.
    for (int i = 0; i < n && in.ok(); ++i) {
        const uint64_t id = in.number(8);
        const int32_t cell = static_cast<int32_t>(in.number(4));
        line.links.push_back({id, cell});
    }
    // More than 10 links or a negative count is refused even when the bytes add up.
    if (!in.ok() || !in.atEnd() || n < 0 || n > 10) {
        std::printf("devserver: 111201 of %zu bytes is garbled, dropped\n", frame.payload.size());
        std::fflush(stdout);
        return std::string();
    }
    std::printf("devserver: chat 111201 {channel %d, private name \"%s\", text \"%s\", %zu links} recorded\n",
                line.channel, line.privateName.c_str(), Printable(line.text).c_str(), line.links.size());
    std::fflush(stdout);
    m_lines.push_back(line);
    return std::string();
}

// Returns a copy, so the caller can walk it while further lines arrive.
std::vector<ChatLineSeen> ChatWinResponder::lines() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_lines;
}

std::vector<std::string> ChatWinResponder::commands() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_commands;
}

}  // namespace devserver
