#pragma once
// One battle skill slot of the HUD. The slot's skill, selection and enabled state are
// kept here (the hub pages and selects slots by them); the slot window and cool-down
// masks come with the feature.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSkillGridUI : public CObjectBase
{
public:
    CSkillGridUI();
    ~CSkillGridUI() override;

    // One slot from its form file and slot index (0-9).
    void Init(const std::string& form, int index);
    // Enabled slots are shown, disabled ones hidden.
    void SetIsEnable(bool enable);
    bool GetIsEnable() const { return m_bEnable; }
    // The slot holds the default skill.
    bool GetSelect() const { return m_bSelect; }
    void SelectGrid();
    void CancelSelect();
    // 0 while the slot is empty.
    int GetCurrentSkillID() const { return m_nSkillId; }
    // The skill the slot shows.
    void SetCurrentSkillID(int skillId) { m_nSkillId = skillId; }
    int GetIndex() const { return m_nIndex; }
    const std::string& GetFormName() const { return m_strForm; }
    // 285 slides the slot back, 10082 and others; 293/294 change nothing.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CSkillGridUI(const CSkillGridUI&) = delete;
    CSkillGridUI& operator=(const CSkillGridUI&) = delete;

    std::string m_strForm;
    int m_nIndex = -1;
    int m_nSkillId = 0;
    bool m_bEnable = false;
    bool m_bSelect = false;
};

} // namespace Dax
