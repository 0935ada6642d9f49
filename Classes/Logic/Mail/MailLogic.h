#pragma once
// In-game mail: the list of mail ids the server last sent, the details received so far,
// the HUD mail button with the number of mails and the mail window. The UI hub makes the
// logic with the HUD and routes module 124 and the client's 10028/10029 to it.

#include <map>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;
class CItem;
class CMailUI;
class CMainMailBtn;

// One mail as 124102 carries it.
struct MailDetailInfo {
    MailDetailInfo() {}
    ~MailDetailInfo();

    unsigned long long llMailId = 0;
    std::string strFirst;   // "static_txt2"
    std::string strSecond;  // "static_txt6"
    std::string strThird;   // "static_txt1", wrapped
    // Kept from the message, not shown.
    unsigned char cKept1 = 0, cKept2 = 0;
    int nKept3 = 0;
    unsigned char cKept4 = 0;
    int nKept5 = 0;
    std::vector<CItem*> vecItems;  // owned

private:
    MailDetailInfo(const MailDetailInfo&) = delete;
    MailDetailInfo& operator=(const MailDetailInfo&) = delete;
};

class CMailLogic : public CObjectBase
{
public:
    // The list keeps the ids up to this many entries of a list message.
    static const int kListedMails = 21;
    // The window's grid has places for this many attachments; later ones are not kept.
    static const size_t kShownAttachments = 10;
    // Seconds of the shared accumulator between two list requests.
    static const float kListPeriod;

    CMailLogic();
    ~CMailLogic() override;

    // 124101-124104, 124106, 124107, 124110 from the server; client 10028 open, 10029 close.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // The readers: false (nothing changed) for a list or mail cut short or garbled.
    bool ParseMailList(CDataParse& in);
    bool AddMail(CDataParse& in);

    void CreateMailUI();
    void DestroyMailUI();
    void CreateMainMailBtn();
    void DestroyMainMailBtn();

    const std::vector<unsigned long long>& GetMailIds() const { return m_vecMailIds; }
    const MailDetailInfo* GetDetail(unsigned long long id) const;
    size_t GetDetailCount() const { return m_mapDetails.size(); }
    CMailUI* GetMailUI() const { return m_pMailUI; }
    CMainMailBtn* GetMainMailBtn() const { return m_pMainBtn; }
    bool IsListWanted() const { return m_bListWanted; }

    static void SendDetailRequest(unsigned long long id);
    static void SendCollectRequest(unsigned long long id);

private:
    CMailLogic(const CMailLogic&) = delete;
    CMailLogic& operator=(const CMailLogic&) = delete;

    std::vector<unsigned long long> m_vecMailIds;
    std::map<unsigned long long, MailDetailInfo*> m_mapDetails;
    CMailUI* m_pMailUI = nullptr;
    CMainMailBtn* m_pMainBtn = nullptr;
    bool m_bListWanted = true;

    // One value for every mail logic of the program, as the list request has always run.
    static float s_fElapsed;
};

} // namespace Dax
