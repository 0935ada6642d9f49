/*
 * Supplies the line list and keeps what the player picked, while two free functions write the
 * assets and texts that go with it. A list request is counted and answered at once; a choice is
 * appended to m_chosen and gets no reply. The accessors return copies taken under the same mutex
 * that answer() holds.
 */
#include "devserver/HudMapPlay.h"

#include <cstdio>

#include "loopback/ProtocolServer.h"
#include "ui/HudMapLayouts.h"

namespace devserver {

namespace {

const uint32_t kLineListAsk = 101211;
const uint32_t kLineList = 101124;
const uint32_t kLineChoose = 101212;
const int kFirstLineLabel = 104220001;
const int kLabels = 21;

// High byte first, so 3 becomes 00 03. Shifting the unsigned copy avoids shifting a negative
// value.
std::string Be16(int16_t v)
{
    const uint16_t u = static_cast<uint16_t>(v);
    return std::string{static_cast<char>(u >> 8), static_cast<char>(u & 0xFF)};
}

std::string Be32(int32_t v)
{
    const uint32_t u = static_cast<uint32_t>(v);
    return std::string{static_cast<char>(u >> 24), static_cast<char>((u >> 16) & 0xFF),
                       static_cast<char>((u >> 8) & 0xFF), static_cast<char>(u & 0xFF)};
}

}  // namespace

// The saves run in order and stop at the first that fails, so false can leave some of the assets
// written.
bool WriteHudMapContent(const std::string& dir)
{
    return uiw::SaveLineMapAssets(dir) && uiw::SaveSmallButtonAssets(dir) && uiw::SaveSurveyButtonAssets(dir);
}

void AddHudMapTexts(std::vector<std::pair<int, std::string> >& texts)
{
    // Ids count from 0 and labels from 1: the first pair is 104220001 with "1线", the last
    // 104220021 with "21线".
    for (int i = 0; i < kLabels; ++i)
        texts.emplace_back(kFirstLineLabel + i, std::to_string(i + 1) + "线");
}

HudMapResponder& HudMapResponder::Shared()
{
    static HudMapResponder responder;
    return responder;
}

std::string HudMapResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    if (frame.messageId == kLineListAsk) {
        ++m_listRequests;
        // The body is a 16-bit count followed by that many 32-bit values, here 3, then 100, 200
        // and 300.
        std::string lines = Be16(kLines);
        for (int i = 0; i < kLines; ++i)
            lines += Be32(100 * (i + 1));  // one value per line, of no use to the client
        std::printf("devserver: 101211 recorded: the line list is asked for; 101124 sent with %d lines\n", kLines);
        std::fflush(stdout);
        return loopback::EncodeServerFrame(kLineList, lines);
    }
    if (frame.messageId == kLineChoose) {
        int32_t line = 0;
        if (frame.payload.size() >= 4) {
            uint32_t v = 0;
            for (int i = 0; i < 4; ++i)
                v = (v << 8) | static_cast<uint8_t>(frame.payload[static_cast<size_t>(i)]);
            line = static_cast<int32_t>(v);
        }
        m_chosen.push_back(line);
        std::printf("devserver: 101212 {%d} recorded: the player chose line %d\n", line, line);
        std::fflush(stdout);
    }
    return std::string();
}

int HudMapResponder::listRequests() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_listRequests;
}

std::vector<int32_t> HudMapResponder::chosen() const
{
    std::lock_guard<std::mutex> hold(m_mutex);
    return m_chosen;
}

}  // namespace devserver
