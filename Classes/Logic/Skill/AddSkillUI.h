#pragma once
// The new-skill notice "ui/skill_newskill.ui": the icon and name of a skill the hero
// learned. The hub makes it on the first 219 and hands it the later ones; the newest
// skill shows at once and the one it replaced waits in the queue. Closing puts the skill
// on the shortcut bar when it is not there yet and asks the hub (220) for the next one.

#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CAddSkillUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/skill_newskill.ui"

    CAddSkillUI();
    ~CAddSkillUI() override;

    // False when the notice exists, the layout or a widget is missing or the skill has
    // no record.
    bool Init(int skillId);
    // A further skill: shown at once, the one on display queued.
    void InsertUI(int skillId);
    // Shows the last queued skill; nothing when the queue is empty.
    void DeleteUI();
    int GetSkillIDSize() const { return static_cast<int>(m_SkillIDQueue.size()); }

    void SetSkillID(int skillId) { m_SkillIDQueue.push_back(skillId); }
    // Pops the last id into skillId and returns it; -1 when the queue is empty.
    int GetSkillID(int& skillId);
    void SetCurrentSkillID(int skillId) { m_iCurrentSkillID = skillId; }
    int GetCurrentSkillID() const { return m_iCurrentSkillID; }
    // "skill_60_<id>.png" in the image, made visible; a null image changes nothing.
    void SetSkillImage(int skillId, CStaticImage* image);

    void _OnCloseBtnClicked(CWidget* button);

    CWidgetForm* GetWindow() const { return m_pFuncAddSkillUI; }

private:
    CAddSkillUI(const CAddSkillUI&) = delete;
    CAddSkillUI& operator=(const CAddSkillUI&) = delete;

    bool _InitAddSkillUI(int skillId);
    // The title, note and picture of the skill; false without its record (nothing changes).
    bool _ShowSkill(int skillId);

    CWidgetForm* m_pFuncAddSkillUI = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CStaticText* m_pSkillNameTxt = nullptr;
    CStaticText* m_pSkillNoteTxt = nullptr;
    CStaticImage* m_pSkillImage = nullptr;
    std::vector<int> m_SkillIDQueue;
    int m_iCurrentSkillID = 0;
    CWindowHolder m_window{m_pFuncAddSkillUI};
};

} // namespace Dax
