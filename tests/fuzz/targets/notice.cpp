// The notices of module 109: the one reader of their layouts and the notice logic that
// shows them. The first byte picks the message id, the rest is the payload. A read
// either fails, and the notice logic then shows nothing new, or takes exactly the bytes
// the layout names from their places inside the data; a JSON text never throws.

#include <cstring>
#include <string>

#include "FuzzSupport.h"
#include "ShowObject/Notice/GameNotice.h"
#include "ShowObject/Notice/NoticeReader.h"
#include "loopback/NoticeMessages.h"
#include "ui/NoticeLayouts.h"

namespace {

const unsigned int kIds[] = {109101, 109102, 109103, 109104, 109105, 109106, 109107,
                             109108, 109109, 109110, 109111, 109150, 109999};

Dax::CGameNotice& Notices()
{
    static Dax::CGameNotice* notices = [] {
        if (!uiw::WriteNoticeAssets(fuzz::AssetRoot()))
            fuzz::Fail("cannot write the notice layouts");
        return new Dax::CGameNotice();
    }();
    return *notices;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    if (size < 1)
        return 0;
    const unsigned int id = kIds[data[0] % (sizeof(kIds) / sizeof(kIds[0]))];
    const uint8_t* body = data + 1;
    const size_t length = size - 1;

    Dax::SNoticeMessage notice;
    const bool read = Dax::ReadNoticeMessage(id, length ? body : nullptr, static_cast<unsigned int>(length), notice);
    if (read) {
        fuzz::Reached();
        // Written again, the notice is the front of the payload (the type byte of the
        // higher ids is not kept; a count of 0 or below reads no parameters).
        loopback::NoticeMessage again;
        again.id = id;
        again.type = id < 109107 ? static_cast<uint8_t>(notice.nType) : 0;
        again.text = notice.strText;
        again.value = notice.nValue;
        again.params = notice.params;
        const std::string bytes = loopback::EncodeNotice(again);
        fuzz::Check(bytes.size() <= length, "a notice was read past its data");
        const size_t from = id > 109110 ? 1 : 0;
        const size_t compared = notice.params.empty() ? bytes.size() - 2 : bytes.size();
        fuzz::Check(std::memcmp(bytes.data() + from, body + from, compared - from) == 0,
                    "a field was not taken from its place");
    } else {
        fuzz::Check(notice.strText.empty() && notice.params.empty(), "a refused notice kept fields");
    }

    Dax::CGameNotice& notices = Notices();
    const size_t tips = notices.GetTips().size();
    const std::string last = notices.GetLastTipText();
    const std::string marquee = notices.GetMarqueeText();
    const size_t rows = notices.GetReportRows().size();
    const bool taken = notices.MessageProc(id, length ? body : nullptr, static_cast<unsigned int>(length));
    if (!taken)
        fuzz::Check(notices.GetTips().size() == tips && notices.GetLastTipText() == last &&
                        notices.GetMarqueeText() == marquee && notices.GetReportRows().size() == rows,
                    "a refused notice showed something");
    fuzz::Check(notices.GetTips().size() <= 4 && notices.GetReportRows().size() <= 3, "too many notices stand");
    if (read && notice.strText.size() >= 2 && notice.strText[0] == '{' && notice.strText[1] == '"')
        (void)Dax::CGameNotice::ExpandJsonText(notice.strText);
    notices.update(0.016f);
    fuzz::AfterInput();
    return 0;
}
