#pragma once
// The bulletin board: a window of three tabs, each a web page laid over a frame of the
// window (the notice page of the platform and zone, the become-stronger page, the question
// page). It opens by itself from a level, a few times a day per account and zone, and on
// request; it also hands other features their per-platform page addresses from
// "Config/database/bulletinConfig.xml".

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CRadioGroup;
class CWidget;
class CWidgetForm;

class CBulletin : public CObjectBase, public CSingleton<CBulletin> {
public:
    // The longest filled addresses of the notice and the question page.
    static const size_t kNoticeAddressMax = 255;
    static const size_t kQuestionAddressMax = 1023;
    static const char* const kDefaultNoticePattern;

    // Replaces an instance that exists (it is deleted first), then reads today's count and
    // the configuration.
    CBulletin();
    ~CBulletin() override;

    // Client 10026 {Int32 tab, Int32 value} opens the board, 10027 closes it.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    int GetLevelLimit() const { return m_nAutoOpenLevel; }
    // True once today's automatic openings reached the allowed number.
    bool IsHasOpened() const { return m_nOpenedToday >= m_nAutoOpenTimes; }
    void SetOpenedToday(short count) { m_nOpenedToday = count; }
    short GetOpenedToday() const { return m_nOpenedToday; }
    short GetAutoOpenTimes() const { return m_nAutoOpenTimes; }
    const std::string& GetToday() const { return m_strToday; }
    const std::string& GetNoticePattern() const { return m_strBulletin; }
    const std::string& GetBecomeStrongUrl() const { return m_strBecomeStrong; }
    const std::string& GetQuestionPattern() const { return m_strFanKui; }

    std::string GetWenJuanUrl() const { return m_strWenJuanUrl; }
    std::string GetKoreaOpenBeauty() const { return m_strKoreaOpenBeauty; }
    std::string GetViewBeautyUrl() const { return m_strViewBeauty; }
    std::string GetActivityRuleUrl() const { return m_strActivityRule; }
    std::string GetActivityRewardUrl() const { return m_strActivityLottery; }
    std::string GetActivityRewardPcUrl() const { return m_strActivityLotteryPC; }
    std::string GetActivityKeyReqUrl() const { return m_strActivityKey; }
    std::string GetActivityRewardItem() const { return m_strActivityItem; }
    std::string GetActivityTime() const { return m_strActivityTime; }

    // Bytes with the high bit set as "%XX" (capital hex), a blank as "%20"; the rest as is.
    static std::string UrlEncode(const std::string& text);
    // The stored-setting key of the account and zone: "bln_" zone "_" account.
    static std::string CountKey(int zoneId, const std::string& account);

    // The board.
    bool IsOpen() const { return m_pForm != nullptr; }
    CWidgetForm* GetForm() const { return m_pForm; }
    void OnGroupClick(CWidget* group);
    void OnCloseClick(CWidget* button);
    // The pages; false when nothing opened.
    bool OnBoardClick(int counted);
    bool OnBecomeStrongClick();
    bool OnRequestionClick();

    // The filled addresses; empty when the pattern is not of the expected form, the
    // values are missing or the result is too long (each logged).
    std::string NoticeAddress() const;
    std::string QuestionAddress() const;

private:
    CBulletin(const CBulletin&) = delete;
    CBulletin& operator=(const CBulletin&) = delete;
    friend class CSingleton<CBulletin>;
    static void TakeOver(CBulletin* previous) { delete previous; }

    void _ReadCount();
    void _ReadConfig();
    void OpenGameBulletin(const void* payload, unsigned int length);
    void _CloseGameBulletin();
    bool OpenWebView(const char* frameName, const std::string& address);

    CWidgetForm* m_pForm = nullptr;  // retained while open
    CRadioGroup* m_pGroup = nullptr;
    int m_nAutoOpenLevel = 3;
    std::string m_strToday;
    short m_nOpenedToday = 0;
    short m_nAutoOpenTimes = 3;
    std::string m_strBulletin;
    std::string m_strBecomeStrong;
    std::string m_strFanKui;
    std::string m_strViewBeauty;
    std::string m_strActivityRule;
    std::string m_strActivityLottery;
    std::string m_strActivityLotteryPC;
    std::string m_strActivityKey;
    std::string m_strActivityItem;
    std::string m_strActivityTime;
    std::string m_strWenJuanUrl;
    std::string m_strKoreaOpenBeauty;
};

}  // namespace Dax
