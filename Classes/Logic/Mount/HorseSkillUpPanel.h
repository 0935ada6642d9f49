#pragma once
// The mount skill training window: a three-reel lucky draw (the rod for money, the pente for
// gold or ten times the reputation), the mount's skills with their levels against the
// grade's highest, today's draws out of 10, the cool-down after the draws with its clearing
// price, and the floating texts and effects of a spin's end. The mount logic owns it and
// hands it the draw results, record updates and frames; it reads no messages itself.

#include <map>
#include <string>

#include "Eneity/PlayHorseInfo.h"
#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

class CHorseSkillUpPanel : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/player_mounts_jnsj.ui"
    static const char* const kReelLayout;  // "ui/player_mounts_jnyjtb.ui"
    static const char* const kSheet;       // "ui/mounts.plist"
    enum { kReels = 3, kCells = 10, kEffectSlots = 5, kFirstIcon = 4, kDrawGuardSeconds = 4 };
    enum { kDrawsPerDay = 10, kHighestTrainLevel = 4 };

    struct SkillExpInfo {
        int nExp = 0;
        bool bMark = false;
    };
    struct EffectSlot {
        float fLeft = 0.f;
        bool bActive = false;
    };

    CHorseSkillUpPanel();
    ~CHorseSkillUpPanel() override;

    // Builds the window; false (and nothing registered) when the layout or a widget it
    // needs is missing.
    bool Init();
    // Every 126113: prices, today's draws, fresh reel fillers; asks for the mount record.
    void OpenSkillUpPanel(char count, int rodCost, int penteCost);
    // One draw result into the next reels; the spin starts.
    void UpdateSkillList(const SHorseSkillInfo& result);
    // A skill's level from the mount record; a rise is played when the next spin ends.
    void LeveRecord(int skillId, int level);
    void UpdateSkillUpCd();
    void UpdateSkillIcon();
    void Update(float dt);
    bool HasSkillCanUp() const;
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    void OnCloseBtnClicked(CWidget* widget);
    void OnLuckyRodClicked(CWidget* widget);
    void OnLuckyPenteClicked(CWidget* widget);
    void OnClearCDClicked(CWidget* widget);
    void OnIconClicked(CWidget* widget);

    // The next-reel counter and the cool-down accumulator live for the process; a fresh
    // run (or a test) starts them again.
    static void ResetShared();
    static int GetNextReel();

    CWidgetForm* GetWindow() const { return m_window.IsPlaced() ? m_window.GetWindow() : nullptr; }
    CWidgetForm* GetReel(int k) const;
    bool IsRolling() const { return m_bRolling; }
    int GetCdSeconds() const { return m_nCdSeconds; }
    int GetLevelledSkill() const { return m_nLevelSkill; }
    const std::map<int, SHorseSkillInfo>& GetReelResults() const { return m_mapResults; }
    const std::map<int, int>& GetIconNumbers() const { return m_mapIconNumbers; }
    const EffectSlot& GetEffectSlot(int i) const { return m_slots[i]; }
    // The pair or triple effect of the last spin's end ("ui/271", "ui/270"), empty for none.
    const std::string& GetEffectKey() const { return m_strEffectKey; }

private:
    CHorseSkillUpPanel(const CHorseSkillUpPanel&) = delete;
    CHorseSkillUpPanel& operator=(const CHorseSkillUpPanel&) = delete;

    void RollSkillList(float dt);
    void UpdateCdTime(float dt);
    void EffectTimer(float dt);
    void ExperienceEffect();
    void LevelEffect(int skillId);
    bool _SetDrawButtons(bool enable);
    void _ResetReels(bool always);
    void _MissingCell(int reel, int cell) const;
    CWidgetForm* _EffectForm() const;

    CWindowHolder m_window;
    engine::RefPtr<CWidgetForm> m_reels[kReels];
    CScrollWidget* m_pScrolls[kReels] = {nullptr, nullptr, nullptr};
    CButton* m_pClose = nullptr;
    CButton* m_pRod = nullptr;
    CButton* m_pPente = nullptr;
    CButton* m_pClear = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticText* m_pExplain = nullptr;
    std::map<int, SHorseSkillInfo> m_mapResults;
    std::map<int, int> m_mapIconNumbers;
    std::map<int, int> m_mapLevels;
    std::map<int, SkillExpInfo> m_mapExpMarks;
    EffectSlot m_slots[kEffectSlots];
    int m_nCdSeconds = 0;
    bool m_bRolling = false;
    int m_nLevelSkill = 0;
    int m_nRodCost = 0;
    int m_nPenteCost = 0;
    int m_nClearCost = 0;
    long long m_nLastClick = 0;
    std::string m_strEffectKey;
};

} // namespace Dax
