#ifndef VALTO_LOGIC_ZONE_SEVENWARRIOR_H
#define VALTO_LOGIC_ZONE_SEVENWARRIOR_H

// The seven-warrior zone (maps 30007 to 30013, zones 4001 to 4007): one looping effect
// on the map per hole the server announces (scene items of kind 154, 101131) until it
// withdraws it (101132); once the floor's reward is shown (380) it asks to leave.

#include <map>

#include "Logic/zone/ZoneBase.h"

class COneAnimationShow;

namespace Dax {



class CSevenWarrior : public CZoneBase
{
public:
    static const int kType = 4;
    static const unsigned int kHoleKind = 154;
    static const char* const kHoleEffect;  // "other/hd"

    // Closes the seven-warrior window (10077): the hero is on his way to a floor.
    CSevenWarrior();
    ~CSevenWarrior() override;

    int Type() const override { return kType; }
    void OnEnterMap() override { CZoneBase::OnEnterMap(); }
    void OnLeaveMap() override { CZoneBase::OnLeaveMap(); }
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;

    void AddHole(unsigned long long id, short x, short y);
    void DelHole(unsigned long long id);

    const std::map<unsigned long long, COneAnimationShow*>& GetHoles() const { return m_holes; }

private:
    CSevenWarrior(const CSevenWarrior&) = delete;
    CSevenWarrior& operator=(const CSevenWarrior&) = delete;

    // One engine reference each; the scene holds another while attached.
    std::map<unsigned long long, COneAnimationShow*> m_holes;
};

} // namespace Dax

#endif
