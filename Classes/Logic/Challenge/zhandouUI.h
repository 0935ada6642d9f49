#pragma once
// The arena's fight replay: the hero and the opponent face each other for five rounds, one
// a second, losing made-up amounts of HP that pop up over them; then, or when the player
// skips, the result dialog opens, the replay closes and the server hears it was seen.
// Only the outcome is the server's. SPlayerAppearInfo is the look a figure is dressed
// from; the zones fill it from their own messages.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "ShowObject/OneAnimationShow.h"

class COtherShow;

namespace engine {
class FiniteTimeAction;
class SpriteBatch;
}

namespace Dax {

class CDataParse;
class CProgressUI;
class CWidget;
struct SPlayerAttributeItemInf;
struct STopInf;

struct SPlayerAppearInfo {
    unsigned char cSex;            // 1 the male pictures
    int nArmorId;
    int nWeaponId;
    unsigned char cZoneByte;       // only the zones fill it
    int nHorseId;                  // 0 on foot
    int nHorseWeaponId;
    int nZoneValue;                // only the zones fill it
    int nArrowId;
    int nHiddenWeaponId;
    short nHorseLevel;
    int nAmuletId;
    int nCloakId;
    int nStarArrayId;
    unsigned char cZoneByte2;      // only the zones fill it

    SPlayerAppearInfo() { Clear(); }
    void Clear();
};

class CzhandouUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/QX_zhandou.ui"
    static const int kRounds = 5;

    // The fight reply (177102).
    struct SResSweepChallengeResultToClient {
        int nResult = -1;  // 0 the hero lost
        int nValue2 = 0;
        int nValue3 = 0;
        int nValue4 = 0;
        int nValue5 = 0;
        unsigned long long llOpponentId = 0;
        unsigned long long llFightKey = 0;  // sent back when the replay is over
        // False, the record as it was, when the payload does not hold every field.
        bool Update(CDataParse& in);
    };

    CzhandouUI();
    ~CzhandouUI() override;

    void Init(CDataParse& parser);
    void update(float dt);
    void OnColse(CWidget* widget);
    void Destroy();

    static int GetAttributesVal(const std::vector<SPlayerAttributeItemInf>& list, int type);
    // The looks of a listed player as the replay dresses it.
    static void FillAppear(const STopInf& player, SPlayerAppearInfo& out);
    static void FillHeroAppear(SPlayerAppearInfo& out);

    // Dressing a figure from a look.
    static void ChangeAmor(CLWAnimationShow* figure, const SPlayerAppearInfo& look);
    static void ChangeWeapon(CLWAnimationShow* figure, const SPlayerAppearInfo& look);
    static void ChangeHorse(CLWAnimationShow* figure, const SPlayerAppearInfo& look);
    static void DressUpCloak(CLWAnimationShow* figure, const SPlayerAppearInfo& look);
    static void DressUpHorseWeapon(CLWAnimationShow* figure, const SPlayerAppearInfo& look);

    // The number that pops up over a figure, its movement, and one drawn number.
    static COtherShow* _CreateHurtNumShow(int value);
    static engine::FiniteTimeAction* _CreateHurtWordsAction();
    static engine::SpriteBatch* _CreateDigit(int value, int style, bool sign);

    // What the tests and the hub read back.
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    const SResSweepChallengeResultToClient& GetReply() const { return m_reply; }
    float GetRoundsLeft() const { return m_fRounds; }
    CLWAnimationShow* GetHeroFigure() const { return m_pHero; }
    CLWAnimationShow* GetOpponentFigure() const { return m_pOpponent; }
    COneAnimationShow* GetHeroEffect() const { return m_pHeroEffect; }
    COneAnimationShow* GetOpponentEffect() const { return m_pOpponentEffect; }
    float GetHeroHP() const { return m_fHeroHP; }
    float GetOpponentHP() const { return m_fOpponentHP; }
    float GetHeroFullHP() const { return m_fHeroFullHP; }
    float GetOpponentFullHP() const { return m_fOpponentFullHP; }
    // The one-second counter every replay of the process shares.
    static float GetSecondCounter();

private:
    CzhandouUI(const CzhandouUI&) = delete;
    CzhandouUI& operator=(const CzhandouUI&) = delete;

    void _Build();
    // A dressed figure at an icon of the window; null when it cannot be made.
    CLWAnimationShow* _MakeFigure(const SPlayerAppearInfo& look, int mirror, const char* place);
    COneAnimationShow* _MakeEffect(CLWAnimationShow* figure, int mirror);
    void _Round();
    void _End();
    void _ShowBars();

    CWindowHolder m_window;
    SResSweepChallengeResultToClient m_reply;
    float m_fRounds = 0.f;
    engine::RefPtr<CLWAnimationShow> m_pHero;
    engine::RefPtr<CLWAnimationShow> m_pOpponent;
    float m_fHeroHP = 100.f;
    float m_fOpponentHP = 100.f;
    float m_fHeroFullHP = 100.f;
    float m_fOpponentFullHP = 100.f;
    engine::RefPtr<COneAnimationShow> m_pHeroEffect;
    engine::RefPtr<COneAnimationShow> m_pOpponentEffect;
    float m_fHeroBase = 0.f;
    float m_fOpponentBase = 0.f;
    // Set once the result was asked for: a replay ends once.
    bool m_bEnded = false;
};

} // namespace Dax
