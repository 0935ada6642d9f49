#include "Logic/ChangeName/ChangeNameCardLogic.h"

#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "ChangeNameCard.log";

// Frame time gathered towards the next second; one for the whole process.
float s_accumulated = 0.f;

}  // namespace

CChangeNameCardLogic::CChangeNameCardLogic() {}

CChangeNameCardLogic::~CChangeNameCardLogic() {}

bool CChangeNameCardLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kRenameCardList:
        ResPlayerChangeNameInfoo(payload, length);
        return true;
    case MsgId::kRenameCooldown:
        ResPlayerChangeNameSurplusTime(payload, length);
        return true;
    case MsgId::kRenameNameInfo:
        ResPlayerNameInfoToClient(payload, length);
        return true;
    default:
        return false;
    }
}

void CChangeNameCardLogic::ResPlayerChangeNameInfoo(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    ResPlayerChangeNameInfo reply;
    reply.nOpenType = in.ReadINT();
    const short count = in.ReadINT16();
    // Records are kept only as far as they are read: a count past the data stops at the
    // first read past the end, and the whole reply is dropped below.
    for (short i = 0; i < count && !in.Failed(); ++i) {
        SPlayerChangeNameInfo record;
        record.nChangeType = in.ReadINT();
        record.strName1 = in.ReadString();
        record.strName2 = in.ReadString();
        record.nValue = in.ReadINT();
        reply.vInfoList.push_front(record);
    }
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "%s", "the rename records are cut short; the stored ones stay");
        return;
    }
    m_resInfo = reply;
    if (m_resInfo.nOpenType == 2)
        SendMsg(MsgId::kRenameCardPanelOpen, nullptr, 0);
    else if (m_resInfo.nOpenType == 1)
        SendMsg(MsgId::kRenameCardButtonMake, nullptr, 0);
}

void CChangeNameCardLogic::ResPlayerChangeNameSurplusTime(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int seconds = in.ReadINT();
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "%s", "the rename cooldown is cut short; the running one stays");
        return;
    }
    m_surplusTime = seconds;
}

void CChangeNameCardLogic::ResPlayerNameInfoToClient(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    in.ReadUINT8();
    in.ReadUINT8();
    if (in.Failed())
        CLoging::Inst().Log(kLog, "%s", "the rename name info is cut short");
}

void CChangeNameCardLogic::Update(float dt)
{
    s_accumulated += dt;
    if (s_accumulated > 1.0f) {
        // Back to 0, not to the excess: the cooldown is shown in whole seconds anyway.
        s_accumulated = 0.f;
        if (m_surplusTime > 0)
            m_surplusTime -= 1.0;
    }
}

}  // namespace Dax
