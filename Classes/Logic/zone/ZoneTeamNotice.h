#pragma once
// The invitation notice of a team zone: names the zone, lists up to four members with
// their level and decision, counts the decision down, lets a member agree or refuse
// (128212), shows who refused or that time ran out and, once everyone agreed, counts
// the entry down and closes itself (476). The inviter only watches. The UI hub keeps
// one: a new invitation (475) replaces it, 477 hands it an answer.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

// The invitation, the fields of 475 (as of 128117), big-endian.
struct SZoneTeamInvite {
    unsigned long long llInviter = 0;
    std::string strInviter;
    int nZoneId = 0;
    int nDecideSeconds = 0;
    int nEntrySeconds = 0;

    // False (nothing stored, a log line) for a payload that ends early.
    bool Read(const void* payload, unsigned int length);
};

// An answer notice, the fields of 477 (as of 128118).
struct SZoneTeamAnswer {
    unsigned char cAnswer = 0;  // 1 refused, any other agreed
    unsigned long long llMember = 0;
    int nZoneId = 0;

    bool Read(const void* payload, unsigned int length);
};

class CZoneTeamNotice : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/party_zone.ui"
    static const int kRows = 4;

    CZoneTeamNotice();
    ~CZoneTeamNotice() override;

    void Init(unsigned long long inviter, const std::string& inviterName, int zoneId, int decideSeconds,
              int entrySeconds);
    bool InitZoneTeamNotice(const std::string& inviterName, int zoneId);
    void UpdataData(const void* payload, unsigned int length);
    void update(float dt);

    void AgreeEnter(CWidget* widget);
    void RefuseEnter(CWidget* widget);
    void OnClose(CWidget* widget);
    void OnHelpBtnClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool AllAgreed() const { return m_bAllAgreed; }
    int AgreeCount() const { return m_nAgreeCount; }

private:
    CZoneTeamNotice(const CZoneTeamNotice&) = delete;
    CZoneTeamNotice& operator=(const CZoneTeamNotice&) = delete;

    bool IsInviter() const;
    // Writes the countdown line only when its text, name, number or colour changed, so
    // that a steady frame builds no string. Seconds are cut from the float countdown in
    // 64 bits: the server's largest counts round past the int range; below 0 none shows.
    void ShowCountdown(int textId, const std::string* prefix, long long seconds, unsigned char r, unsigned char g,
                       unsigned char b);

    CWindowHolder m_window;
    CButton* m_pTitleClose = nullptr;
    CButton* m_pAgree = nullptr;
    CButton* m_pRefuse = nullptr;
    CButton* m_pClose = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticText* m_pCountdown = nullptr;
    CStaticText* m_pNames[kRows] = {};
    CStaticText* m_pLevels[kRows] = {};
    CStaticText* m_pStates[kRows] = {};
    static const int kLabels = 5;
    CStaticText* m_pLabels[kLabels] = {};

    unsigned long long m_llInviter = 0;
    int m_nZoneId = 0;
    float m_fDecide = 0.f;
    float m_fEntry = 0.f;
    bool m_bAllAgreed = false;
    unsigned char m_nAgreeCount = 1;
    bool m_bAgreed[kRows - 1] = {};
    std::string m_strRefuser;
    bool m_bEnded = false;
    // What the countdown line shows now.
    int m_nShownText = 0;
    std::string m_strShownPrefix;
    long long m_nShownSeconds = -1;
    unsigned int m_nShownColour = 0;
};

} // namespace Dax
