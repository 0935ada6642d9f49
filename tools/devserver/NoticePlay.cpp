/*
 * Builds two 109103 notices, a fixed report row and an announcement with one parameter, and hands
 * them to the entry timeline. tick does nothing until the timeline has started, then offers both
 * steps on each pass with their own delays.
 */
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
    // Meant for the {1} in kMarqueeText; the text and this list must change together.
    notice.params = {kMarqueeName};
    return loopback::NoticeFrame(notice);
}

void NoticePlay::tick(loopback::ProtocolServer& game)
{
    if (!m_timeline.Started(game))
        return;
    // Arguments are evaluated before the call, so the frame is built on each pass, due or not.
    m_timeline.Step(game, 0, std::chrono::milliseconds(kReportAfterMs), ReportFrame(),
                    "a report row sent (109103, type 5)");
    m_timeline.Step(game, 1, std::chrono::milliseconds(kMarqueeAfterMs), MarqueeFrame(),
                    "an announcement sent (109103, type 4)");
}

}  // namespace devserver
