#include "devserver/NoticePlay.h"

#include <cstdio>

#include "loopback/NoticeMessages.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kServerNotice = 109103;
const uint8_t kTypeMarquee = 4;
const uint8_t kTypeReport = 5;

}  // namespace

const char* const NoticePlay::kReportText = "演示侠客进入了演示地图";
const char* const NoticePlay::kMarqueeText = "{1}将于今晚八点开启，请各位侠客做好准备";
const char* const NoticePlay::kMarqueeName = "攻城战";

std::string NoticePlay::ReportFrame()
{
    loopback::NoticeMessage notice;
    notice.id = kServerNotice;
    notice.type = kTypeReport;
    notice.text = kReportText;
    return loopback::NoticeFrame(notice);
}

std::string NoticePlay::MarqueeFrame()
{
    loopback::NoticeMessage notice;
    notice.id = kServerNotice;
    notice.type = kTypeMarquee;
    notice.text = kMarqueeText;
    notice.params = {kMarqueeName};
    return loopback::NoticeFrame(notice);
}

void NoticePlay::tick(loopback::ProtocolServer& game)
{
    const auto now = std::chrono::steady_clock::now();
    if (!m_entered && !game.framesWithId(100204).empty()) {
        m_entered = true;
        m_entry = now;
    }
    if (!m_entered)
        return;
    const auto since = now - m_entry;
    if (m_step == 0 && since >= std::chrono::milliseconds(kReportAfterMs)) {
        game.send(ReportFrame());
        std::printf("devserver: a report row sent (109103, type 5)\n");
        std::fflush(stdout);
        ++m_step;
    }
    if (m_step == 1 && since >= std::chrono::milliseconds(kMarqueeAfterMs)) {
        game.send(MarqueeFrame());
        std::printf("devserver: an announcement sent (109103, type 4)\n");
        std::fflush(stdout);
        ++m_step;
    }
}

}  // namespace devserver
