#pragma once
// Meditation as a queued action: the sit-down record of message 136102, and the
// base of the sit-down actions, which put the entity on its spot with a facing,
// a pose and a glow, let it bob while it sits, and undo it all at the end.

#include <string>
#include <utility>
#include <vector>

#include "Activity/Activity.h"

namespace Dax {

class CDataParse;
class CMover;

// The sit-down record, fields in wire order. Only the first id of each pet list is used.
struct SSitdownParams {
    unsigned char nType = 0;  // 0 stand up, 1 alone, 2 with a player, 3 with a beauty
    unsigned long long nFirstID = 0;
    short nFirstX = 0;
    short nFirstY = 0;
    std::vector<unsigned long long> vecFirstPets;
    unsigned long long nSecondID = 0;
    short nSecondX = 0;
    short nSecondY = 0;
    std::vector<unsigned long long> vecSecondPets;

    // Reads from the reader's position. The pet counts are not trusted: a list stops at
    // the end of the data. Cut short, the fields read so far stay and the rest are 0 or
    // empty; false then.
    bool Init(CDataParse& parse);
    static unsigned long long FirstOf(const std::vector<unsigned long long>& ids) { return ids.empty() ? 0 : ids[0]; }
};

class CSitdownActivity : public CActivity {
public:
    // An effect: (effect table key, animation folder).
    typedef std::vector<std::pair<std::string, std::string>> EffectList;

    static const char* const kEffectKey;
    static const char* const kEffectFolder;
    // Bobbing: one way in kBobMillis, kBobPixels design pixels high.
    static const unsigned int kBobMillis = 1500;
    static constexpr float kBobPixels = 1.5f;

    // The entity is not owned; it owns its queue and so this action.
    CSitdownActivity(CMover* entity, unsigned char type);

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    // Only an initialised action does anything; the status is left as it is.
    bool ActivityOver() override;
    bool CancelActivity() override;
    virtual void Reset(const SSitdownParams& params);
    virtual void _GetSitdownEffects(EffectList& effects);
    virtual int _GetSitdownDir();
    virtual int _GetSitdownAction();
    virtual float _GetSitdownPixelOffsetX();
    virtual float _GetSitdownPixelOffsetY();

    unsigned char GetSitType() const { return m_nSitType; }
    bool IsInited() const { return m_bInited; }
    float GetAnchorX() const { return m_fAnchorX; }
    float GetAnchorY() const { return m_fAnchorY; }

    // The program clock in seconds (the main logic's time since start); unset it reads 0.
    typedef double (*ClockSource)();
    static void SetClockSource(ClockSource source) { s_pClock = source; }
    // The shared triangle wave, 0 up to the amplitude and back in 3 s.
    static float BobOffset();

protected:
    // The base steps of the start.
    void _BaseInit();
    void _AddEffect(const std::string& key, const std::string& folder);

    CMover* m_pEntity;
    bool m_bInited = false;
    unsigned char m_nSitType;
    float m_fAnchorX = 0.f;
    float m_fAnchorY = 0.f;

private:
    static ClockSource s_pClock;
};

}  // namespace Dax
