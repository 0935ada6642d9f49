#include "Logic/Shop/ConsumeConfirm.h"

#include "Engine/Log.h"
#include "Logic/Package/BackPackage.h"
#include "SDK/core/CDataBuff.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLuckDraw = 7;
const int kRankTask = 6;
const int kDungeonActivity = 3;
const int kIdOnly = 13;  // a request that is its id alone (the mount-weapon stage-up's purchase)

bool CarriesRequest(int kind) { return kind == kRankTask || kind == kDungeonActivity || kind == kIdOnly; }
}  // namespace

CConsumeConfirm::CConsumeConfirm() {}

CConsumeConfirm::~CConsumeConfirm() {}

int CConsumeConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    PanelJournal("CConsumeConfirm::MessageProc");
    CDataParse in(payload, payload ? length : 0, true);
    const int kind = in.ReadINT();
    const int value = in.ReadINT();
    int requestId = 0, requestValue = 0;
    bool reputation = false;
    if (kind == kIdOnly) {
        requestId = in.ReadINT();
        reputation = in.ReadBOOL();
    } else if (CarriesRequest(kind)) {
        requestId = in.ReadINT();
        requestValue = in.ReadINT();
        reputation = in.ReadBOOL();
    }
    if (in.Failed()) {
        engine::Log::print("CConsumeConfirm", "491 of %u bytes ends inside its fields: dropped", length);
        return 1;
    }
    m_nKind = kind;
    m_nValue = value;
    m_nRequestId = requestId;
    m_nRequestValue = requestValue;
    m_bReputation = reputation;
    return 1;
}

void CConsumeConfirm::OnBtnConfirmClicked()
{
    if (CarriesRequest(m_nKind)) {
        _Spend();
        ::SendMsg(MsgId::kPresageConsumeClose, nullptr, 0);
        return;
    }
    if (m_nKind != kLuckDraw)
        return;
    ::SendMsg(MsgId::kLuckDrawPaidChange, nullptr, 0);
    ::SendMsg(MsgId::kPresageConsumeClose, nullptr, 0);
}

void CConsumeConfirm::_Spend()
{
    // The money may have moved since the dialog opened: it is looked at again.
    CBackPackage* bag = CBackPackage::GetInstance();
    const int held = bag ? (m_bReputation ? bag->GetReputation() : bag->GetGold()) : 0;
    if (held < m_nValue) {
        if (!m_bReputation) {
            CDataBuff missing;
            missing.PushInt(m_nValue - held);
            ::SendMsg(MsgId::kGoldShortTip, missing.GetData(), static_cast<unsigned int>(missing.GetLength()));
        }
        return;
    }
    if (m_nKind == kDungeonActivity) {
        CDataBuff first;
        first.PushInt(static_cast<int>(MsgId::kDungeonActivitySpend));
        SendMsgToServer(first.GetData(), static_cast<unsigned int>(first.GetLength()));
    }
    CDataBuff request;
    request.PushInt(m_nRequestId);
    if (m_nKind != kIdOnly)
        request.PushInt(m_nRequestValue);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace Dax
