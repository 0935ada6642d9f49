/*
 * Turns mail messages into state and drives the two mail views from it. Update asks for the list
 * at a throttled pace, ParseMailList replaces the ids and shows or removes the HUD button, and
 * with a window open the last id's detail is requested, whose reply reaches AddMail. Details stay
 * cached by id for the life of the logic and own their items; the window only borrows them.
 */
#include "Logic/Mail/MailLogic.h"

#include <memory>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Mail/MailUI.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"

namespace Dax {

const float CMailLogic::kListPeriod = 5.f;
float CMailLogic::s_fElapsed = 0.f;

MailDetailInfo::~MailDetailInfo()
{
    for (CItem* item : vecItems)
        delete item;
}

CMailLogic::CMailLogic() {}

CMailLogic::~CMailLogic()
{
    // The window goes before the details, because its icon boxes are bound to CItem objects that
    // the details own.
    DestroyMailUI();
    DestroyMainMailBtn();
    for (auto& entry : m_mapDetails)
        delete entry.second;
    m_mapDetails.clear();
}

int CMailLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kMailOpen:
        CreateMailUI();
        return 1;
    case MsgId::kMailClose:
        DestroyMailUI();
        return 1;
    case MsgId::kMailChanged:
        // Raising a flag instead of sending means that several changes within one period cost a
        // single list request.
        m_bListWanted = true;
        return 1;
    case MsgId::kMailList: {
        CDataParse in(payload, length);
        ParseMailList(in);
        return 1;
    }
    case MsgId::kMailDetail: {
        CDataParse in(payload, length);
        const unsigned char result = in.ReadINT8();
        if (in.Failed()) {
            ReportNoFileInfo("mail %u without its result dropped", id);
            return 1;
        }
        if (result == 0)
            AddMail(in);
        return 1;
    }
    case MsgId::kMailCollectAnswer: {
        // The answer's result is read and not acted upon: the next list tells.
        CDataParse in(payload, length);
        in.ReadINT8();
        return 1;
    }
    default:
        // 124104, 124106 and 124107 reach the logic and mean nothing to it.
        return 0;
    }
}

void CMailLogic::Update(float dt)
{
    // The accumulator restarts at each due moment whether or not a request went out. With one
    // logic updating, a change flagged 2 seconds after a restart is asked for a little over 3
    // seconds later.
    s_fElapsed += dt;
    const bool due = s_fElapsed > kListPeriod;
    if (m_bListWanted && due) {
        CDataBuff request;
        request.PushInt(MsgId::kMailListAsk);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        m_bListWanted = false;
    }
    if (due)
        s_fElapsed = 0.f;
}

bool CMailLogic::ParseMailList(CDataParse& in)
{
    const unsigned char result = in.ReadINT8();
    if (in.Failed()) {
        ReportNoFileInfo("mail list without its result dropped");
        return false;
    }
    // A nonzero result keeps the previous ids, button and window. It was read correctly, hence
    // true.
    if (result != 0)
        return true;
    const short count = in.ReadINT16();
    // Ids gather in a local vector, so a list cut short leaves m_vecMailIds as it was.
    std::vector<unsigned long long> ids;
    // Each field is read although only the id is kept, since the next record starts right behind
    // this one. If 30 mails are announced, the loop stops after 21 and leaves the rest unread.
    for (int i = 0; i < count && i < kListedMails && !in.Failed(); ++i) {
        const unsigned long long id = in.ReadINT_64();
        in.ReadString();
        in.ReadString();
        in.ReadINT8();
        in.ReadINT8();
        in.ReadINT();
        in.ReadINT8();
        const short pairs = in.ReadINT16();
        for (int j = 0; j < pairs && !in.Failed(); ++j) {
            in.ReadINT();
            in.ReadINT();
        }
        if (!in.Failed())
            ids.push_back(id);
    }
    if (in.Failed()) {
        ReportNoFileInfo("mail list of %d mails cut short, dropped", static_cast<int>(count));
        return false;
    }
    m_vecMailIds.swap(ids);
    // Zero and negative counts both arrive here with m_vecMailIds already empty, so CreateMailUI
    // opens nothing until a later list brings mail.
    if (count < 1) {
        DestroyMailUI();
        DestroyMainMailBtn();
        return true;
    }
    CreateMainMailBtn();
    // The button shows the announced count, not the kept one: 30 mails show as 30 with 21 ids
    // held. It is null here if its Init failed.
    if (m_pMainBtn)
        m_pMainBtn->UpdateMailNum(count);
    if (m_pMailUI) {
        m_pMailUI->UpdateItem(&m_vecMailIds);
        // A count of at least 1 read without failure has stored at least one id, so back() has an
        // element.
        SendDetailRequest(m_vecMailIds.back());
    }
    return true;
}

bool CMailLogic::AddMail(CDataParse& in)
{
    const unsigned long long id = in.ReadINT_64();
    if (in.Failed()) {
        ReportNoFileInfo("mail without its id dropped");
        return false;
    }
    // Looked up before the body is parsed, so a repeated reply does not replace the items that the
    // window's boxes may be bound to.
    auto held = m_mapDetails.find(id);
    if (held != m_mapDetails.end()) {
        // Details are never refreshed: the stored one shows.
        if (m_pMailUI)
            m_pMailUI->UpdateItem(held->second);
        return true;
    }
    // Until release() below, the unique_ptr frees the half-read mail and its items on the early
    // return.
    std::unique_ptr<MailDetailInfo> mail(new MailDetailInfo());
    mail->llMailId = id;
    in.ReadINT_64();
    in.ReadINT_64();
    mail->strFirst = in.ReadString();
    in.ReadString();
    mail->strSecond = in.ReadString();
    mail->strThird = in.ReadString();
    mail->cKept1 = in.ReadINT8();
    mail->cKept2 = in.ReadINT8();
    mail->nKept3 = in.ReadINT();
    mail->cKept4 = in.ReadINT8();
    mail->nKept5 = in.ReadINT();
    in.ReadINT8();
    in.ReadINT8();
    const short count = in.ReadINT16();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (int i = 0; i < count && !in.Failed(); ++i) {
        const unsigned long long instance = in.ReadINT_64();
        const int templateId = in.ReadINT();
        const int number = in.ReadINT();
        in.ReadINT();
        if (in.Failed())
            break;
        ITemplet* templet =
            templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
        // The reader is passed along because the attachment's instance record comes next in the
        // message. The object made belongs to this method until it is deleted or stored in
        // vecItems.
        ITemplet* made = templet ? templates->CreateObjectBySpcTP(templet->ClassType(),
                                                                  static_cast<unsigned long>(templateId), ECT_ITEM, &in)
                                 : nullptr;
        if (!made) {
            // The instance record's length depends on the item's class: without the
            // template nothing after it can be found, so the attachments end here.
            ReportNoFileInfo("mail %llu: attachment template %d unknown, later attachments dropped", id, templateId);
            break;
        }
        // An eleventh attachment is still built and then deleted, as building it is what moves the
        // reader past its record. The Isa test also guards the static_cast below.
        if (in.Failed() || !made->Isa(ECT_ITEM) || mail->vecItems.size() >= kShownAttachments) {
            delete made;
            continue;
        }
        CItem* item = static_cast<CItem*>(made);
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(number);
        mail->vecItems.push_back(item);
    }
    // An unknown template by itself does not count as a read failure: that mail is stored with the
    // attachments that came before it.
    if (in.Failed()) {
        ReportNoFileInfo("mail %llu cut short, dropped", id);
        return false;
    }
    MailDetailInfo* stored = mail.release();
    m_mapDetails[id] = stored;
    if (m_pMailUI)
        m_pMailUI->UpdateItem(stored);
    return true;
}

const MailDetailInfo* CMailLogic::GetDetail(unsigned long long id) const
{
    auto it = m_mapDetails.find(id);
    return it == m_mapDetails.end() ? nullptr : it->second;
}

void CMailLogic::CreateMailUI()
{
    // Without ids there is no window, since back() below needs an element.
    if (m_pMailUI || m_vecMailIds.empty())
        return;
    m_pMailUI = new CMailUI();
    m_pMailUI->UpdateItem(&m_vecMailIds);
    SendDetailRequest(m_vecMailIds.back());
}

void CMailLogic::DestroyMailUI()
{
    delete m_pMailUI;
    m_pMailUI = nullptr;
}

void CMailLogic::CreateMainMailBtn()
{
    if (m_pMainBtn)
        return;
    m_pMainBtn = new CMainMailBtn();
    // A button that fails Init is deleted at once, so the next list with mails tries again.
    if (!m_pMainBtn->Init())
        DestroyMainMailBtn();
}

void CMailLogic::DestroyMainMailBtn()
{
    delete m_pMainBtn;
    m_pMainBtn = nullptr;
}

void CMailLogic::SendDetailRequest(unsigned long long id)
{
    CDataBuff request;
    request.PushInt(MsgId::kMailDetailAsk);
    request.PushUInt64(id);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void CMailLogic::SendCollectRequest(unsigned long long id)
{
    CDataBuff request;
    request.PushInt(MsgId::kMailCollect);
    request.PushUInt64(id);
    request.PushUInt64(~0ULL);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

} // namespace Dax
