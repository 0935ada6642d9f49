#ifndef VALTO_LOGIC_ZONE_JIAOCHANGEZONE_H
#define VALTO_LOGIC_ZONE_JIAOCHANGEZONE_H

// The drill ground (map 30005): a timed score challenge whose score, combos, bonus and
// penalty events and end all come from the server. The zone keeps the last state, the
// result and the ranking for its two windows, raises "JCDataUpdate" when one changed and
// puts the drill's pictures up on the UI layer, each under its own key.

#include <string>
#include <vector>

#include "Logic/zone/ZoneBase.h"
#include "Engine/Types.h"

class COtherShow;

namespace Dax {

class CDataParse;
class CWindowHolder;

struct SCurrentInfo {
    int nActionType = 0;  // "actiontype"
    int nCurCombo = 0;    // "curcombom"
    int nCurScore = 0;    // "curjifen"
    int nDataId = 0;      // "dataid": the drill-ground record of a time event
    int nMaxCombo = 0;    // "maxcombom"
    int nMaxScore = 0;    // "maxjifen"
};

struct SJCRankList {
    int nScore = 0;      // "jifen"
    std::string strName; // "name"
    int nZoneId = 0;     // "zoneid": kept, not shown
};

class CJiaoChangeZone : public CZoneBase
{
public:
    static const int kType = 3;
    static const int kTextKind = 4003;  // this zone's kind of 103130

    CJiaoChangeZone();
    ~CJiaoChangeZone() override;

    void OnEnterMap() override;
    // 0 for an empty payload, else 1; a short or garbled message changes nothing.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void OnLeaveMap() override;

    const SCurrentInfo& GetCurrentInfo() const { return m_current; }
    const std::vector<SJCRankList>& GetRankList() const { return m_rankList; }
    // -1 until the time message came.
    float GetChanllageTime() const { return m_fChallengeTime; }
    const SCurrentInfo& GetResultInfo() const { return m_result; }

private:
    CJiaoChangeZone(const CJiaoChangeZone&) = delete;
    CJiaoChangeZone& operator=(const CJiaoChangeZone&) = delete;

    void _DealSCScriptString(CDataParse& in);
    void _DealWCScriptString(CDataParse& in);
    void _OnAction(const std::string& text);
    void _OnTime(const std::string& text);
    void _OnResult(const std::string& text);
    // The old picture under `key` goes first; null when the sheet lacks the frame.
    COtherShow* _AddImageShow(COtherShow* old, const engine::Vec2& position, const std::string& picture,
                              const std::string& key);
    void _AddImageShow(const char* picture);
    void _AddLianJiCountShow(int count);
    void _AddTimeAddCountShow(int dataId);
    void _AddTimeDelCountShow(int dataId);
    void _DelLianJiShow();
    // Digits of `value`, lowest into the last slot; digits beyond the slots are dropped.
    void _AddDigits(int value, COtherShow** slots, int count, const char* const* keys, const float* xs, float y);
    static void _Take(COtherShow*& show, const char* key);
    void _TakeAll();
    static void _Raise(int kind);

    float m_fStartCountdown = 10.f;
    float m_fChallengeTime = -1.f;
    float m_fStartPictureTime = 1.f;
    float m_fDoubleTime = -1.f;
    float m_fHalfTime = -1.f;
    float m_fTimeAddTime = -1.f;
    float m_fTimeDelTime = -1.f;
    float m_fTimeUpTime = -1.f;
    bool m_bStarted = false;
    COtherShow* m_pCountdown = nullptr;
    SCurrentInfo m_current;
    std::vector<SJCRankList> m_rankList;
    COtherShow* m_pLianJi = nullptr;
    COtherShow* m_pHalf = nullptr;
    COtherShow* m_pDouble = nullptr;
    COtherShow* m_pTimeAdd = nullptr;
    COtherShow* m_pTimeDel = nullptr;
    SCurrentInfo m_result;
    COtherShow* m_pComboDigits[3] = {nullptr, nullptr, nullptr};
    COtherShow* m_pTimeDelDigits[2] = {nullptr, nullptr};
    COtherShow* m_pTimeAddDigits[2] = {nullptr, nullptr};
    COtherShow* m_pTimeUp = nullptr;
};

// The drill ground while the hero is on its map, or null.
CJiaoChangeZone* CurrentDrillZone();

// A fixed text of a drill window: its widget and UI text id.
struct SDrillText {
    const char* name;
    int text;
};
// Sets each text of `window`; false, logged to `log`, at the first one the layout lacks.
bool SetDrillTexts(const CWindowHolder& window, const SDrillText* texts, size_t count, const char* log);

} // namespace Dax

#endif
