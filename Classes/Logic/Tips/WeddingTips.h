#pragma once
// The wedding buff, wedding skill and partner's active skill tips. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

struct SBuffData;

class CWeddingBuffTips : public CObjectBase {
public:
    CWeddingBuffTips();
    ~CWeddingBuffTips() override;

    bool ShowTips(const SBuffData& buff, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CWeddingBuffTips(const CWeddingBuffTips&) = delete;
    CWeddingBuffTips& operator=(const CWeddingBuffTips&) = delete;

    CWindowHolder m_window;
};

class CWeddingSkillTips : public CObjectBase {
public:
    CWeddingSkillTips();
    ~CWeddingSkillTips() override;

    bool ShowTips(const std::string& key, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CWeddingSkillTips(const CWeddingSkillTips&) = delete;
    CWeddingSkillTips& operator=(const CWeddingSkillTips&) = delete;

    CWindowHolder m_window;
};

class CWeddingHisActSkill : public CObjectBase {
public:
    CWeddingHisActSkill();
    ~CWeddingHisActSkill() override;

    bool Init(const std::string& key);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CWeddingHisActSkill(const CWeddingHisActSkill&) = delete;
    CWeddingHisActSkill& operator=(const CWeddingHisActSkill&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
