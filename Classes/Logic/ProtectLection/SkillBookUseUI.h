#pragma once
// The amulet skill-book study panel: the book (picture, name, description), the hero's
// amulet skill slots (locks, learnt skills with their books' pictures) and a study button
// that sends 166203. On the new skill list ("AmuletSetSkill") it tells what was learnt or
// replaced and redraws the slots.

#include <memory>
#include <vector>

#include "Logic/GameUI/CUILogicBase.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CWindowHolder.h"

class CAmuletSetSkill;

namespace Dax {

class CWidget;
struct AmuletSkillInfo;

class CSkillBookUseUI : public CUILogicBase
{
public:
    static const char* const kLayout;  // "ui/hufu_bookxuexi.ui"
    static const char* const kReportLine;

    CSkillBookUseUI();
    ~CSkillBookUseUI() override;

    // The item template id of the book that teaches an amulet skill; 0 for a skill no book teaches.
    static int ConverSkilIDToBookID(int skillId);

    // 10135 {Int32 book template, UInt64 book instance}: opens (a short one is dropped
    // with its line); 10136 closes. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

    void OnCloseBtnClick(CWidget* widget);
    void OnStudyBtnClick(CWidget* widget);
    void SetData();
    void CallBackStudyBack(CAmuletSetSkill& event);

    int GetBookId() const { return m_nBookId; }
    unsigned long long GetBookInstance() const { return m_llBookInstance; }
    size_t GetShownSkillCount() const { return m_shown.size(); }

private:
    CSkillBookUseUI(const CSkillBookUseUI&) = delete;
    CSkillBookUseUI& operator=(const CSkillBookUseUI&) = delete;

    // Steps 4 and 5 of the drawing: the locks and the learnt skills; false when a step
    // failed (its line written).
    bool _DrawSlots(bool stopAtMissingSprite);
    static void _Report();

    CWindowHolder m_window{m_pForm};
    int m_nBookId = 0;
    unsigned long long m_llBookInstance = 0;
    std::vector<std::unique_ptr<AmuletSkillInfo> > m_shown;
    bool m_bSheet = false;
    CListenerSet m_listeners;
};

} // namespace Dax
