#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The active-skill tip without shortcut buttons, for one skill key ("id_level").
class CActiveSkillTipsNoUI : public CObjectBase {
public:
    CActiveSkillTipsNoUI();
    ~CActiveSkillTipsNoUI() override;

    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CActiveSkillTipsNoUI(const CActiveSkillTipsNoUI&) = delete;
    CActiveSkillTipsNoUI& operator=(const CActiveSkillTipsNoUI&) = delete;

    CWindowHolder m_window;
};

// The mount-weapon group-skill tip, for one skill key.
class CHorseWeaGroupSkillTipsUI : public CObjectBase {
public:
    CHorseWeaGroupSkillTipsUI();
    ~CHorseWeaGroupSkillTipsUI() override;

    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHorseWeaGroupSkillTipsUI(const CHorseWeaGroupSkillTipsUI&) = delete;
    CHorseWeaGroupSkillTipsUI& operator=(const CHorseWeaGroupSkillTipsUI&) = delete;

    CWindowHolder m_window;
};

// The mount-weapon passive-skill tip, for one skill key.
class CHorseWeaPassSkillTips : public CObjectBase {
public:
    CHorseWeaPassSkillTips();
    ~CHorseWeaPassSkillTips() override;

    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CHorseWeaPassSkillTips(const CHorseWeaPassSkillTips&) = delete;
    CHorseWeaPassSkillTips& operator=(const CHorseWeaPassSkillTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
