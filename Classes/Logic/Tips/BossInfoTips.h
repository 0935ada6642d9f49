#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The boss information tip.
class CBossInfoTips : public CObjectBase {
public:
    CBossInfoTips();
    ~CBossInfoTips() override;

    bool ShowTips(int bossId);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CBossInfoTips(const CBossInfoTips&) = delete;
    CBossInfoTips& operator=(const CBossInfoTips&) = delete;

    CWindowHolder m_window;
};

// The story-dungeon boss tip.
class CJuDaxBossTips : public CObjectBase {
public:
    CJuDaxBossTips();
    ~CJuDaxBossTips() override;

    bool ShowTips(int id);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CJuDaxBossTips(const CJuDaxBossTips&) = delete;
    CJuDaxBossTips& operator=(const CJuDaxBossTips&) = delete;

    CWindowHolder m_window;
};

// The story-dungeon monster tip.
class CJuDaxMonsterTips : public CObjectBase {
public:
    CJuDaxMonsterTips();
    ~CJuDaxMonsterTips() override;

    bool ShowTips(int id);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CJuDaxMonsterTips(const CJuDaxMonsterTips&) = delete;
    CJuDaxMonsterTips& operator=(const CJuDaxMonsterTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
