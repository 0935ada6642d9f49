#pragma once
// The passive-skill tip: one level of a passive skill (icon, name and level, type line,
// description) where its layout puts it. A show that fails releases what it built, so
// the tip stays closed and the next show starts afresh.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CIcon;
class CStaticText;
class CWidget;

class CPassiveSkillTipsUI : public CObjectBase {
public:
    CPassiveSkillTipsUI();
    ~CPassiveSkillTipsUI() override;

    // The key is a level key, "<skill id>_<level>". False while a tip is open.
    bool Init(std::string key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CPassiveSkillTipsUI(const CPassiveSkillTipsUI&) = delete;
    CPassiveSkillTipsUI& operator=(const CPassiveSkillTipsUI&) = delete;

    bool _InitPassiveSkillTipsUI(const std::string& key);
    bool _Fail(const char* line);
    void _Clear();
    void _OnCloseBtnClicked(CWidget* button);

    CWindowHolder m_window;
    // The window's children, bound while it is open (the holder clears them on close).
    CIcon* m_pTipsIcon = nullptr;
    CStaticText* m_pNameLevelTxt = nullptr;
    CStaticText* m_pSkillTypeTxt = nullptr;
    CStaticText* m_pIntroTxt = nullptr;
    CButton* m_pTipsCloseBtn = nullptr;
    CStaticText* m_pIntroCaption = nullptr;
};

}  // namespace Dax
