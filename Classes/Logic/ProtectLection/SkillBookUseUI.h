#pragma once
// The amulet skill-book study panel. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal; the panel comes with the feature. Closing
// removes whatever window it holds, and so does deleting it.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CSkillBookUseUI : public CUILogicBase
{
public:
    CSkillBookUseUI();
    ~CSkillBookUseUI() override;

    // The item template id of the book that teaches an amulet skill; 0 for a skill no book teaches.
    static int ConverSkilIDToBookID(int skillId);

    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

private:
    CSkillBookUseUI(const CSkillBookUseUI&) = delete;
    CSkillBookUseUI& operator=(const CSkillBookUseUI&) = delete;
};

} // namespace Dax
