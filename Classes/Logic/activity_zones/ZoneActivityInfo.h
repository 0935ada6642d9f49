#pragma once
// The dungeon activity panel ("militarystrategy"): a strip of seven zone titles with
// their open times and remaining entries, the selected zone's detail (rewards, enter
// buttons, the maze's extra rewards) and the daily totals of one run of every zone that
// counts entries. The hub makes it on 467 and destroys it on 468; the enter buttons send
// the zone requests (128202, 128211) or offer the paid no-time finish (491).

#include <map>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CItemIconBox;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;
struct SActivityResData;

struct SFPoint {
    float x = 0.f;
    float y = 0.f;
};

// One reward row of the detail area: the frame carries the others at their layout
// offsets.
struct SImageStc {
    CStaticImage* pFrame = nullptr;
    CStaticImage* pIcon = nullptr;
    CStaticText* pName = nullptr;
    CStaticText* pAmount = nullptr;
    SFPoint iconOff, nameOff, amountOff;

    void SetVisible(bool visible);
    void SavePos();
    void SetPosition(const SFPoint& at);
};

// The maze's extra-reward block.
struct SMiGongAddCtrls {
    CStaticImage* pTitleFrame = nullptr;
    CStaticText* pTitle = nullptr;
    CStaticImage* pExpCell = nullptr;
    CStaticImage* pExpIcon = nullptr;
    CStaticText* pExpLabel = nullptr;
    CStaticText* pExpAmount = nullptr;
    CStaticImage* pLijingCell = nullptr;
    CStaticImage* pLijingIcon = nullptr;
    CStaticText* pLijingLabel = nullptr;
    CStaticText* pLijingAmount = nullptr;

    void SetVisible(bool visible);
};

struct SActiveSign {
    int nZoneId;
    bool bAvailable;
    bool bExtraRow;
    const char* szPicture;
};

struct SActivityTitle {
    int nZoneId = 0;
    CWidgetForm* pForm = nullptr;
    CStaticText* pName = nullptr;
    CStaticText* pTime = nullptr;
    CStaticText* pCount = nullptr;
    CStaticImage* pPicture = nullptr;
    bool bAvailable = false;
    bool bExtraRow = false;
};

enum { kRewardExp = 0, kRewardZhenQi, kRewardMoney, kRewardLijing, kRewardExtra, kRewardRows };
const int kZoneItemBoxes = 6;

struct SSingleActivityProfit {
    int nZoneId = 0;
    SFPoint base;
    SImageStc rows[kRewardRows];
    CItemIconBox* boxes[kZoneItemBoxes] = {};
};

class CZoneActivityInfo : public CObjectBase
{
public:
    static const char* const kLayout;
    static const char* const kTitleLayout;
    static const char* const kStripLayout;
    static const char* const kCellLayout;
    static const char* const kSheet;
    static const char* const kTexture;
    static const int kZoneCount = 7;
    static const SActiveSign s_ActiveSigns[kZoneCount];

    CZoneActivityInfo();
    ~CZoneActivityInfo() override;

    // False when the window cannot be built.
    bool OpenUI();
    void CloseUI();
    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void SureSingleEnterBtn();
    void SureGroupEnterBtn();

    // The table text of the id, or the fallback when it is empty. All panels share the
    // buffer: use or copy the result at once.
    static const char* GetLanguageWords(int id, const char* fallback);
    // The display form of an open-time text: the days, "\r\n", the daily window.
    static std::string& _ParseOpenTime(const std::string& openTime, std::string& out);
    // Whether the local time lies in the text's weekdays and daily window.
    static bool FloodZoneDate(const std::string& openTime);
    // The reward ids of a reward list with their summed amounts, ascending by id.
    static void SumRewards(const std::string& list, int reportZone, std::map<int, long long>& into);
    // An amount as the panel shows it: above 10000 in ten-thousands.
    static std::string AmountText(long long amount);
    int _GetResidualTimes(int zone) const;

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    const std::vector<SActivityTitle>& GetTitles() const { return m_titles; }
    const SSingleActivityProfit& GetProfit() const { return m_profit; }
    const SMiGongAddCtrls& GetMazeBlock() const { return m_maze; }
    CScrollWidget* GetTitleList() const { return m_pTitleList; }
    engine::Sprite* GetMarker() const { return m_pMarker; }
    CWidgetForm* GetTotalsStrip() const { return m_pTotals; }
    int GetTotalsCells() const { return m_nTotalsCells; }
    CButton* GetNoTimeBtn() const { return m_pNoTimeBtn; }
    CButton* GetSingleBtn() const { return m_pSingleBtn; }
    CButton* GetGroupBtn() const { return m_pGroupBtn; }
    CStaticText* GetUsedUpText() const { return m_pUsedUpText; }
    CStaticImage* GetUsedUpFrame() const { return m_pUsedUpFrame; }

    // Whether a zone challenge was running when a panel last looked; shared by every
    // panel for the life of the process (tests put it back first).
    static void ResetChallengeWatch();

private:
    CZoneActivityInfo(const CZoneActivityInfo&) = delete;
    CZoneActivityInfo& operator=(const CZoneActivityInfo&) = delete;

    bool _CreateForm();
    bool _CreateTitleSet();
    bool _CreateItemBox();
    bool _Fail(const char* widget);
    void _FlashAllAreaData();
    void _FlashStaticAreaData();
    void _FlashLabelAreaData(size_t index);
    void _FlashMigongAddReward(const SActivityResData& record);
    void RenderTitle(size_t index);
    void _Glow();
    bool CheckMapRes(const SActivityResData& record) const;
    void OnFloodZone(int zone);

    void _OnClickTitleForm(CWidget* widget);
    void _OnClickCloseBtn(CWidget* widget);
    void _OnClickSingleEnterBtn(CWidget* widget);
    void _OnClickGroupEnterBtn(CWidget* widget);
    void _OnClickNotimeBtn(CWidget* widget);
    void _OnItemIconClicked(CWidget* widget);
    void _OnShowTips(CWidget* widget);

    CWindowHolder m_window;
    CScrollWidget* m_pTitleList = nullptr;
    std::vector<SActivityTitle> m_titles;
    engine::Sprite* m_pMarker = nullptr;
    CStaticText* m_pZoneName = nullptr;
    CStaticText* m_pZoneDesc = nullptr;
    SSingleActivityProfit m_profit;
    CButton* m_pNoTimeBtn = nullptr;
    CButton* m_pSingleBtn = nullptr;
    CButton* m_pGroupBtn = nullptr;
    SFPoint m_singlePos, m_groupPos;
    CStaticText* m_pUsedUpText = nullptr;
    CStaticImage* m_pUsedUpFrame = nullptr;
    SMiGongAddCtrls m_maze;
    CWidgetForm* m_pTotals = nullptr;  // the daily totals strip, held by "flip_area_max"
    int m_nTotalsCells = 0;
};

} // namespace Dax
