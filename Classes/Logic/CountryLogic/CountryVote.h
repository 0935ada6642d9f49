#pragma once
// The country-buff vote. In a vote period (146115) a HUD button opens the vote window with up
// to four candidate buffs, their counts and the seconds left; the player casts one vote. The
// winner (146116) becomes the country's buff in the world state, and for an eligible hero a
// second HUD button and a result window show it for 110 seconds.

#include <map>

#include "Logic/GameUI/CUILogicBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CIcon;
class CStaticText;
class CWidget;

class CCountryVote : public CUILogicBase
{
public:
    static const char* const kVoteBtnLayout;
    static const char* const kResultBtnLayout;
    static const char* const kVoteLayout;
    static const char* const kResultLayout;
    static const char* const kSheet;
    static const char* const kLog;
    // The error report, GBK as the report file keeps it.
    static const char kReport[];
    static constexpr int kMaxCandidates = 4;
    static constexpr float kResultSeconds = 110.0f;

    CCountryVote();
    ~CCountryVote() override;

    void Update(float dt) override;
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;

    void OnMainVoteBtnClick(CWidget* sender);
    void OnMainResultBtnClick(CWidget* sender);
    void OnVoteBuffItemClick(CWidget* sender);
    void OnVoteBtnClick(CWidget* sender);
    void OnVoteCloseBtnClick(CWidget* sender);
    void OnResultCloseBtnClick(CWidget* sender);

    const std::map<int, int>& GetVotes() const { return m_votes; }
    int GetSelectedBuff() const { return m_nSelectedBuff; }
    float GetSecondsLeft() const { return m_fSecondsLeft; }
    float GetResultSecondsLeft() const { return m_fResultLeft; }
    bool GetVoted() const { return m_bVoted; }
    int GetWinningBuff() const { return m_nWinBuff; }
    int GetWinningVotes() const { return m_nWinVotes; }
    CWidgetForm* GetVoteBtnForm() const { return m_voteBtn.GetWindow(); }
    CWidgetForm* GetResultBtnForm() const { return m_resultBtn.GetWindow(); }
    CWidgetForm* GetVoteWindow() const { return m_vote.GetWindow(); }
    CWidgetForm* GetResultWindow() const { return m_result.GetWindow(); }
    engine::Sprite* GetMarker() const { return m_pMarker; }

private:
    CCountryVote(const CCountryVote&) = delete;
    CCountryVote& operator=(const CCountryVote&) = delete;

    void _DealWithVoteNum(const void* payload, unsigned int length);
    void _DealWithResult(const void* payload, unsigned int length);
    static bool _Eligible();
    static void _Report(const char* diagnostic);

    void _OpenVoteBtn();
    void _OpenResultBtn();
    void _OpenVoteUI();
    void _OpenResultShowUI();
    void _ShowVoteNum();
    void _ShowBuffInfo();
    void _ShowLeftTime();
    void _CloseVoteBtn();
    void _CloseResultBtn();
    void _CloseVoteUI();
    void _CloseResultUI();

    CWindowHolder m_voteBtn;
    CWindowHolder m_resultBtn;
    CWindowHolder m_vote;
    CStaticText* m_pCounts[kMaxCandidates] = {};
    CStaticText* m_pDescription = nullptr;
    CButton* m_pVoteButton = nullptr;
    CWindowHolder m_result;
    engine::Sprite* m_pMarker = nullptr;
    int m_nSelectedBuff = 0;
    std::map<int, int> m_votes;
    float m_fSecondsLeft = 0.0f;
    float m_fResultLeft = 0.0f;
    bool m_bResultShown = false;
    int m_nWinBuff = 0;
    int m_nWinVotes = 0;
    bool m_bVoted = false;
};

} // namespace Dax
