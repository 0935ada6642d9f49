/*
 * Decodes one notice payload into SNoticeMessage and puts its parameters into the numbered marks
 * of the text. The id alone decides which fields are read, and their order here is the order of
 * the data.
 */
#include "ShowObject/Notice/NoticeReader.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

const unsigned int kFirstId = 109101;
const unsigned int kSystemNotice = 109102;
const unsigned int kFirstUntypedId = 109107;
const unsigned int kIgnoredId = 109110;
const unsigned int kLastModuleId = 109999;

// A count of 0 or below reads none; reading stops at the end of the data.
void ReadParams(CDataParse& in, int count, std::vector<std::string>& out) {
    for (int i = 0; i < count && !in.Failed(); ++i)
        out.push_back(in.ReadString());
}

}  // namespace

bool ReadNoticeMessage(unsigned int id, const void* payload, unsigned int length, SNoticeMessage& out) {
    out = SNoticeMessage();
    if (id < kFirstId || id > kLastModuleId || id == kIgnoredId)
        return false;
    CDataParse in(payload, length);
    if (id > kIgnoredId) {
        in.ReadUINT8();
        out.nValue = in.ReadINT();
        out.strText = in.ReadString();
        // The count is taken as signed: 65535 becomes -1 and reads no parameters.
        ReadParams(in, static_cast<short>(in.ReadUINT16()), out.params);
    } else {
        if (id < kFirstUntypedId)
            out.nType = in.ReadUINT8();
        out.strText = in.ReadString();
        if (id == kSystemNotice)
            out.nValue = in.ReadINT();
        ReadParams(in, in.ReadINT16(), out.params);
    }
    // One test covers all the reads above; out is reset so that no half-read text is left in it.
    if (in.Failed()) {
        out = SNoticeMessage();
        return false;
    }
    return true;
}

void FillNoticeMarks(std::string& text, const std::vector<std::string>& params) {
    for (size_t k = 0; k < params.size(); ++k) {
        // Marks count from 1: "{1} beat {2}" with Fox and Bear gives "Fox beat Bear". A parameter
        // without a mark is skipped.
        const std::string mark = "{" + std::to_string(k + 1) + "}";
        const size_t at = text.find(mark);
        if (at != std::string::npos)
            text.replace(at, mark.size(), params[k]);
    }
}

}  // namespace Dax
