#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CMonster;

// The boss information tip of the conquer-task page: the boss's picture, name, level,
// refresh times, the hero's line, the boss's state there and its drops. It stands where
// its layout puts it; the tip manager never asks it, so any touch-down closes it.
class CBossInfoTips : public CObjectBase {
public:
    // At most this many bytes of one start time are kept.
    enum { kMaxStartTime = 63 };

    CBossInfoTips();
    ~CBossInfoTips() override;

    // True and nothing changed while open. The window is registered before it is filled:
    // a missing template or widget returns false and leaves it open as far as filled.
    bool ShowTips(int bossId);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // Appends the start times of a refresh-time text to out: of every ";"-separated
    // entry that begins with "[*][*][*][*][", what follows up to its first "-"; the
    // entries' separators stay as ".".
    static void DealTimeStr(const std::string& refresh, std::string& out);

private:
    CBossInfoTips(const CBossInfoTips&) = delete;
    CBossInfoTips& operator=(const CBossInfoTips&) = delete;

    bool _Fill(int bossId);

    CWindowHolder m_window;
};

// The story-dungeon boss tip: name, level, HP, attack, defence, fixed captions and the
// boss's skills, where its layout puts it.
class CJuDaxBossTips : public CObjectBase {
public:
    CJuDaxBossTips();
    ~CJuDaxBossTips() override;

    // True and nothing changed while open; registered before it is filled.
    bool ShowTips(int id);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // The skills' names, each followed by two blanks; false (nothing to write) when the
    // list is empty or its last id has no skill record.
    static bool SkillLine(const CMonster& monster, std::string& line);

private:
    CJuDaxBossTips(const CJuDaxBossTips&) = delete;
    CJuDaxBossTips& operator=(const CJuDaxBossTips&) = delete;

    void _Captions();
    bool _Fill(int id);

    CWindowHolder m_window;
};

// The story-dungeon monster tip: name, level, HP, attack and defence.
class CJuDaxMonsterTips : public CObjectBase {
public:
    CJuDaxMonsterTips();
    ~CJuDaxMonsterTips() override;

    // True and nothing changed while open; registered before it is filled.
    bool ShowTips(int id);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CJuDaxMonsterTips(const CJuDaxMonsterTips&) = delete;
    CJuDaxMonsterTips& operator=(const CJuDaxMonsterTips&) = delete;

    bool _Fill(int id);

    CWindowHolder m_window;
};

}  // namespace Dax
