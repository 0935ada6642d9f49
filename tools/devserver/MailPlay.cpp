/*
 * Writes the demo's mail and bulletin board content and answers the client's mail requests. The
 * responder stores no mail: replies are built afresh from two fixed ids, so nothing a client sends
 * changes later answers, and the list and the details fit together because both use the same two
 * constants.
 */
#include "devserver/MailPlay.h"

#include <cstdio>

#include "fixtures/BulletinConfig.h"
#include "fixtures/ResWriter.h"
#include "loopback/MailRecords.h"
#include "loopback/ProtocolServer.h"
#include "ui/MailBoardLayouts.h"

namespace devserver {

namespace {

// The demo item of the base package's item table.
const int kAttachmentTemplate = 20001;

} // namespace

bool WriteMailContent(const std::string& dir, const std::string& activityKey)
{
    fixtures::BulletinConfigWriter settings;
    settings.Platform("0")
        .Set("AutoOpenLevel", "1")
        .Set("Bulletin", "http://127.0.0.1/notice2/%d_%d.html")
        .Set("BecomeStrong", "http://127.0.0.1/strong.html")
        .Set("FanKui", "http://127.0.0.1/ask?u=%s&a=%s&n=%s&z=%d");
    // Without an address the key is left out of the settings instead of being written empty.
    if (!activityKey.empty())
        settings.Set("ActivityKey", activityKey);
    // "itemsbar.ui" and the icon sheets come with the other HUD pieces.
    return uiw::SaveMailLayouts(dir) && uiw::SaveBulletinBoardAssets(dir) && settings.Write(dir);
}

// Appends nine labels after whatever texts already holds, without looking for ids that are there
// already.
void AddMailBoardTexts(std::vector<std::pair<int, std::string> >& texts)
{
    const std::pair<int, const char*> labels[] = {
        {106010001, "邮件"},     {106010002, "发件人"},   {106010003, "时间"},
        {106010004, "领取附件"}, {106010005, "附件"},     {107910001, "公告"},
        {107910002, "我要变强"}, {107910003, "问题反馈"}, {107910008, "游戏公告"},
    };
    for (const auto& label : labels)
        texts.emplace_back(label.first, label.second);
}

MailResponder& MailResponder::Shared()
{
    static MailResponder responder;
    return responder;
}

std::string MailResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (frame.messageId == 124151) {
        loopback::MailList list;
        for (unsigned long long id : {static_cast<unsigned long long>(kFirstMail),
                                      static_cast<unsigned long long>(kSecondMail)}) {
            loopback::MailListEntry entry;
            // An entry gets only its id here; sender and text are filled in for the detail
            // request.
            entry.id = id;
            list.entries.push_back(entry);
        }
        std::printf("devserver: 124151 answered with 124101: two mails\n");
        std::fflush(stdout);
        return loopback::EncodeServerFrame(124101, list.Encode());
    }
    // A detail request of fewer than 8 bytes fails this test, reaches the end and gets no reply.
    if (frame.messageId == 124152 && frame.payload.size() >= 8) {
        unsigned long long id = 0;
        // Big-endian: 00 00 00 00 00 0D 6D 81 gives 880001. The cast to unsigned char keeps a byte
        // such as 81 from being sign-extended and setting the upper bits.
        for (size_t i = 0; i < 8; ++i)
            id = (id << 8) | static_cast<unsigned char>(frame.payload[i]);
        loopback::MailDetail mail;
        mail.id = id;
        // An id other than kFirstMail gets the second mail's text, under the id that was asked
        // for.
        mail.first = id == kFirstMail ? "系统" : "掌柜";
        mail.second = "2026-12-28";
        mail.third = id == kFirstMail ? "欢迎来到演示服，附件请收好。" : "本店新货已到，欢迎光临。";
        if (id == kFirstMail) {
            loopback::MailAttachment gift;
            gift.instance = 77001;
            gift.templateId = kAttachmentTemplate;
            gift.count = 2;
            mail.attachments.push_back(gift);
        }
        std::printf("devserver: 124152 for mail %llu answered with 124102\n", id);
        std::fflush(stdout);
        return loopback::EncodeServerFrame(124102, mail.Encode());
    }
    // Only logged; control goes on to the empty reply.
    if (frame.messageId == 124153) {
        std::printf("devserver: 124153: the client asks for a mail's attachments\n");
        std::fflush(stdout);
    }
    return std::string();
}

}  // namespace devserver
