#pragma once
// The two tips of a skill that a spirit beast teaches at a stage, given the four-beasts
// key ("type_stage") and the skill id in decimal: the first a fixed layout with the
// skill's attack bonus and defence-ignoring damage, the second a scrolled list with the
// attack bonus, the stage's system conditions, the stage condition and the skill's
// attribute bonuses. Both say whether the hero's beast has reached the stage, and both
// stand where their layouts place them.

#include <string>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CScrollWidget;
class CStaticText;
class CWidget;
struct SBeastsInfo;
struct SkillData;
struct SkillData_add;

namespace silingtip {
// The records a tip of a key and skill id needs; false when one is missing.
struct SInputs {
    int beastType = 0;
    int stage = 0;
    SkillData_add* skill = nullptr;
    SkillData* levelOne = nullptr;
    const SBeastsInfo* beast = nullptr;
    bool Reached() const;
};
// Splits at the first "_": the type before it, the stage after it; without one both
// come from the whole text; an empty text leaves both unchanged.
void SplitParam(const std::string& key, int& beastType, int& stage);
bool Gather(const std::string& key, const std::string& skillId, SInputs& in);
// The stage condition line of the beast type, or empty for another type.
std::string StageLine(int beastType, int stage, bool reached);
// The description from two bytes after its first "|"; empty when there is no "|" or
// nothing follows the byte after it.
std::string DescriptionTail(const std::string& describe);
}  // namespace silingtip

class CSiLingFuTiTips1 : public CObjectBase {
public:
    CSiLingFuTiTips1();
    ~CSiLingFuTiTips1() override;

    // A show whose records are all found replaces an open window of this tip.
    bool ShowTips(const std::string& key, const std::string& skillId);
    static void SplitParam(const std::string& key, int& beastType, int& stage) {
        silingtip::SplitParam(key, beastType, stage);
    }
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CSiLingFuTiTips1(const CSiLingFuTiTips1&) = delete;
    CSiLingFuTiTips1& operator=(const CSiLingFuTiTips1&) = delete;

    CWindowHolder m_window;
};

class CSiLingFuTiTips2 : public CObjectBase {
public:
    // Colour kinds of the list lines.
    enum { kBlue = 0, kRed = 1, kGreen = 2, kSilver = 3 };

    CSiLingFuTiTips2();
    ~CSiLingFuTiTips2() override;

    bool ShowTips(const std::string& key, const std::string& skillId);
    static void SplitParam(const std::string& key, int& beastType, int& stage) {
        silingtip::SplitParam(key, beastType, stage);
    }
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CScrollWidget* GetScroll() const { return m_pFlip; }
    // The list's container; its lines read from top to bottom in the order appended.
    CWidgetForm* GetList() const { return m_list.get(); }

    // Appends one line; nothing without the window or the list, or for an empty text.
    void CreateText(const std::string& text, int colourKind);
    // Makes room for a new line at the bottom of the list.
    void UpdatePos(CWidget* line);
    void InsertSiLingSysData(const std::string& key);
    void InsertAttrData(const std::string& skillId);

private:
    CSiLingFuTiTips2(const CSiLingFuTiTips2&) = delete;
    CSiLingFuTiTips2& operator=(const CSiLingFuTiTips2&) = delete;

    CWindowHolder m_window;
    CScrollWidget* m_pFlip = nullptr;
    engine::RefPtr<CWidgetForm> m_list;
};

}  // namespace Dax
