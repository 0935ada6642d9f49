// The sand-field battle's readers (module 175). First byte picks the message; the rest is
// its payload. A reader that does not read the payload whole keeps its record untouched.

#include <string>

#include "FuzzSupport.h"
#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CDataParse.h"

namespace {

// Reads the payload into a fresh record and, when the read reports failure, traps unless the
// record still matches a default one. The match covers only the fields the caller's same names, so
// a stray write to another field goes unnoticed.
template <class T, class Read, class Same>
void Try(const void* data, unsigned int length, Read read, Same same)
{
    T record;
    // The record is default-initialised and this copy value-initialised, so the comparison holds
    // only if T gives each compared field an initial value of its own.
    const T before{};
    Dax::CDataParse in(data, length);
    if (read(record, in))
        fuzz::Reached();
    else if (!same(record, before))
        __builtin_trap();  // a dropped message stores nothing
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The static initialiser runs on the first input only; later inputs reuse the engine.
    static bool s_done = [] {
        fuzz::SetUpEngine();
        return true;
    }();
    (void)s_done;
    fuzz::InputCursor in(data, size);
    // Fourteen readers, picks 0 to 13: a byte of 14 wraps to 0 and 27 gives 13. The byte has to be
    // taken before Rest and RestSize, or it would count as payload.
    const unsigned int pick = in.Byte() % 14;
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    // Generic, so one lambda serves each record type that has UpdateInfo; its return value is what
    // Try takes as whole or dropped.
    auto upd = [](auto& r, Dax::CDataParse& p) { return r.UpdateInfo(p); };
    switch (pick) {
    case 0:
        // Sizes are compared, not entries: a list that a failed read had begun to fill already
        // differs in size from the default one.
        Try<Dax::MsgResZoneShaChangbaizhanInfo>(rest, length, upd, [](const auto& a, const auto& b) {
            return a.nHighestZone == b.nHighestZone && a.vecFirstPass.size() == b.vecFirstPass.size() &&
                   a.vecSelf.size() == b.vecSelf.size();
        });
        break;
    case 1:
        Try<Dax::MsgResZoneShaChangbaizhanResult>(rest, length, upd,
                                                  [](const auto& a, const auto& b) { return a.nValue3 == b.nValue3; });
        break;
    case 2:
        // This record is read through Parse, so it brings its own lambda instead of upd.
        Try<Dax::MsgResScbzInviteList>(rest, length, [](auto& r, Dax::CDataParse& p) { return r.Parse(p); },
                                       [](const auto& a, const auto& b) { return a.vecList.size() == b.vecList.size(); });
        break;
    case 3:
        // One field of the record and one of the nested appear are compared, so a failed read that
        // stored either of them is caught.
        Try<Dax::MsgResScbzInvite>(rest, length, upd, [](const auto& a, const auto& b) {
            return a.strInviterName == b.strInviterName && a.appear.nStarArrayId == b.appear.nStarArrayId;
        });
        break;
    case 4:
        Try<Dax::MsgResScbzInviteResponse>(rest, length, upd,
                                           [](const auto& a, const auto& b) { return a.cAnswer == b.cAnswer; });
        break;
    case 5:
        Try<Dax::MsgResScbzInviteCancel>(rest, length, upd,
                                         [](const auto& a, const auto& b) { return a.llInviterId == b.llInviterId; });
        break;
    case 6:
        Try<Dax::MsgResScbzDpsAndSec>(rest, length, upd,
                                      [](const auto& a, const auto& b) { return a.nSeconds == b.nSeconds; });
        break;
    case 7:
        Try<Dax::MsgResScbzFinish>(rest, length, upd,
                                   [](const auto& a, const auto& b) { return a.strReward == b.strReward; });
        break;
    case 8:
        Try<Dax::MsgResScbzFailed>(rest, length, upd, [](const auto& a, const auto& b) { return a.llValue == b.llValue; });
        break;
    case 9:
        Try<Dax::MsgResScbzExitInfo>(rest, length, upd, [](const auto& a, const auto& b) { return a.strText == b.strText; });
        break;
    case 10:
        Try<Dax::MsgResScbzInviteToSelf>(rest, length, upd,
                                         [](const auto& a, const auto& b) { return a.cResult == b.cResult; });
        break;
    case 11:
        Try<Dax::MsgResScbzEnter>(rest, length, upd, [](const auto& a, const auto& b) { return a.strName == b.strName; });
        break;
    case 12:
        Try<Dax::MsgResScbzExitWait>(rest, length, upd,
                                     [](const auto& a, const auto& b) { return a.cSeconds == b.cSeconds; });
        break;
    // Only pick 13 arrives here. Another reader needs a larger modulus as well as its own case.
    default:
        Try<Dax::MsgResScbzOffLine>(rest, length, upd, [](const auto& a, const auto& b) { return a.strName == b.strName; });
        break;
    }
    // Try's record and parser are locals, already destroyed when this runs.
    fuzz::AfterInput();
    return 0;
}
