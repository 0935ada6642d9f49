#pragma once
// The marriage controller. What stands here so far: the list of players who wear
// the wedding dress, which every avatar asks and hears change, and the hand-over
// of the marriage record to the hero, and the calls the UI hub makes (its messages
// and its tick), each noted in the panel journal. Proposals, weddings and their
// panels come with the feature.

#include <vector>

#include "Eneity/Role/Role.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CWidgetForm;

class CMarriageLogic : public CSingleton<CMarriageLogic> {
public:
    CMarriageLogic();
    virtual ~CMarriageLogic();

    // 163101-163126 and the panel ids 327-358.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The feast list page ("ui/feastlist.ui") for the amulet window's feast tab, or null;
    // the caller adds it.
    CWidgetForm* InitWeddingList() const;
    // 163108, the answer to 163211: raises "WeddingListUpdate".
    void MsgResWeddingList(const void* payload, unsigned int length);
    // 330: the spouse page goes into "mymate_form" of the open "wedding" window when that
    // container is empty. 331: it goes again.
    void ShowMate();
    void DisableMate();
    void Update(float dt);

    // True when the player is listed as wearing the wedding dress.
    bool BeWeddingDress(unsigned long long playerId) const;
    // Replaces the list and raises "DressUpDataChange" on the public bus, also for
    // an empty or unchanged list: every avatar then puts the dress on or off.
    void SetWeddingDressList(const std::vector<unsigned long long>& playerIds);
    const std::vector<unsigned long long>& GetWeddingDressList() const { return m_vecWeddingDress; }

    // The marriage record as read; the hero keeps its own copy.
    void SetMarryInfo(const SMarryInfo& info);
    // A forced divorce leaves the hero an empty record.
    void ForceDivorce();
    const SMarryInfo& GetMarryInfo() const { return m_marry; }

    // Where the spouse is, as the marriage messages last told; both false until then.
    bool IsMateOnline() const { return m_bMateOnline; }
    bool IsMateInZone() const { return m_bMateInZone; }
    void SetMateState(bool online, bool inZone)
    {
        m_bMateOnline = online;
        m_bMateInZone = inZone;
    }

private:
    CMarriageLogic(const CMarriageLogic&) = delete;
    CMarriageLogic& operator=(const CMarriageLogic&) = delete;

    std::vector<unsigned long long> m_vecWeddingDress;
    SMarryInfo m_marry;
    bool m_bMateOnline = false;
    bool m_bMateInZone = false;
};

}  // namespace Dax
