#pragma once
// The hidden weapon's skill-book panel, opened when a skill book is used: the book, its
// skill's description and the six skill slots; the main button uses the book (104203)
// and, once the skill change is reported, closes the panel.

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"

namespace Dax {

class CDataParse;
class CWidget;
class CWidgetForm;

class CHiddenWeaponSkillLearnUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/anqi_bookxuexi.ui"

    CHiddenWeaponSkillLearnUI();
    ~CHiddenWeaponSkillLearnUI() override;

    // Reads {int32 book template, uint64 book instance} and builds the panel.
    void Init(CDataParse& parser);
    void Destroy();
    void OnExit(CWidget* widget);
    void OnLearn(CWidget* widget);
    void CreateSkills();
    void SkillChange(CHiddenWeaponSkillChange& event);

    CWidgetForm* GetForm() const { return m_pForm.get(); }
    bool GetLearned() const { return m_bLearned; }

private:
    CHiddenWeaponSkillLearnUI(const CHiddenWeaponSkillLearnUI&) = delete;
    CHiddenWeaponSkillLearnUI& operator=(const CHiddenWeaponSkillLearnUI&) = delete;

    engine::RefPtr<CWidgetForm> m_pForm;
    unsigned long long m_nItemInstanceID;
    int m_nItemTempletID;
    bool m_bLearned;
    bool m_bPlaced;
    CListenerSet m_listeners;
};

} // namespace Dax
