#pragma once
// What the tutorial and the unlock gate need of the hero, the task logic and the HUD,
// which stand above them: the game world installs these at start. Every hook may be
// null; the tutorial then acts as without a hero (level 0, no main task).

#include "Engine/Types.h"

class CEventDispatcher;

namespace Dax {

struct SGuideLinks {
    // The hero's own dispatcher ("RoleAttrChanged", "RoleIdle", "RoleIdleOver").
    CEventDispatcher* (*pHeroDispatcher)() = nullptr;
    // False without a hero.
    bool (*pHero)(int& level, unsigned long long& id, int& mapId) = nullptr;
    // False without the task logic or without a main task.
    bool (*pMainTask)(int& id) = nullptr;
    void (*pAddJumpLock)() = nullptr;
    int (*pJumpLocks)() = nullptr;
    void (*pLessenJumpLock)() = nullptr;
    // Where the HUD row puts the button of a new function; false without the row.
    bool (*pNewFuncPos)(int id, engine::Vec2& out) = nullptr;
    // The platform's level report.
    void (*pLevelReport)(int level) = nullptr;
    // The highlight mask: made at load, asked, opened, timed, closed, deleted.
    void (*pMaskCreate)() = nullptr;
    bool (*pMaskExists)() = nullptr;
    void (*pMaskOpen)(const engine::Rect& hole) = nullptr;
    void (*pMaskShowTime)(int seconds) = nullptr;
    void (*pMaskClose)() = nullptr;
    void (*pMaskDestroy)() = nullptr;
};

void SetGuideLinks(const SGuideLinks& links);
const SGuideLinks& GuideLinks();

// The hero's level (0 without a hero) and main task id (0 without one).
int GuideHeroLevel();
int GuideMainTaskId();

} // namespace Dax
