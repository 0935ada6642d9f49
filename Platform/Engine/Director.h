#pragma once
// The director: owns the scheduler, the action manager and the touch dispatcher, holds
// the running scene and runs one frame per frame(dt) call:
//   1. a pending end() is carried out (see end()) and the frame stops there;
//   2. unless paused: the scheduler pass (actions first, then updates, then timers);
//   3. functions queued with performFunctionInMainThread;
//   4. the draw pass (visit of the running scene, recorded in getDrawList());
//   5. the autorelease pool is drained.
// Sizes: the frame is the view in pixels; the design resolution is fitted into it whole
// (show-all: one scale for both axes, the rest letter-boxed). getWinSize() and
// getVisibleSize() give the design size, getVisibleOrigin() (0, 0).

#include <functional>
#include <vector>

#include "Engine/Types.h"

namespace engine {

class ActionManager;
class Node;
class Scene;
class Scheduler;
class TouchDispatcher;

class Director {
public:
    static Director* getInstance();
    // Null while no director exists (destructors use it so as not to create one).
    static Director* peekInstance();
    // Exits and releases the running scene, drops every timer, action and touch delegate,
    // drains the pool and frees the director. The release callback is not called.
    static void destroyInstance();

    // Window and design sizes
    // Until a design resolution is set, it follows the frame size.
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height);
    const Size& getDesignResolutionSize() const { return m_designSize; }
    Size getWinSize() const { return m_designSize; }
    Size getVisibleSize() const { return m_designSize; }
    Vec2 getVisibleOrigin() const { return Vec2(0.f, 0.f); }
    // Pixels per design unit on each axis (equal under show-all).
    float getScaleX() const { return m_scale; }
    float getScaleY() const { return m_scale; }
    // The letter-boxed rectangle of the design area in the frame, in pixels (y down from the top-left).
    Rect getViewportRect() const;
    // View pixels (y down) to design coordinates (y up), and back.
    Vec2 convertToGL(const Vec2& viewPoint) const;
    Vec2 convertToUI(const Vec2& glPoint) const;
    float getContentScaleFactor() const { return m_contentScale; }
    void setContentScaleFactor(float f) { m_contentScale = f; }

    // Scenes. The scene is retained and entered at once; a scene already running is exited,
    // cleaned up and released.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene) { runWithScene(scene); }
    Scene* getRunningScene() const { return m_runningScene; }

    // Requests the end. At the start of the next frame the release callback is called
    // (once, however often end() was called), then the running scene is exited and
    // released, the caches purged and isEnded() becomes true; later frames do nothing.
    void end();
    bool isEnded() const { return m_ended; }
    bool isEndRequested() const { return m_endRequested; }
    void SetCallBackRelease(std::function<void()> callback) { m_releaseCallback = std::move(callback); }
    // Purge functions of the caches (textures, frames, ...), called by the end in order of adding.
    void addCachePurger(std::function<void()> purger) { m_cachePurgers.push_back(std::move(purger)); }

    // While paused frames skip the scheduler pass (main-thread functions and drawing go on).
    void pause();
    void resume();
    bool isPaused() const { return m_paused; }
    void setAnimationInterval(double seconds) { m_animationInterval = seconds; }
    double getAnimationInterval() const { return m_animationInterval; }

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return m_touchDispatcher; }

    void frame(float dt);
    unsigned long getTotalFrames() const { return m_totalFrames; }
    // Seconds of frame time given to frame() so far.
    double getTotalTime() const { return m_totalTime; }
    // The nodes drawn by the last draw pass, in drawing order (valid until the next pass).
    const std::vector<const Node*>& getDrawList() const { return m_drawList; }
    void recordDraw(const Node* node) { m_drawList.push_back(node); }
    // The on-screen frame statistics (a debug display, off at start); what it shows is
    // the engine's own.
    void setDisplayStats(bool show) { m_displayStats = show; }
    bool isDisplayStats() const { return m_displayStats; }

private:
    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    void updateScale();
    void releaseScene();
    void carryOutEnd();

    Size m_frameSize{854.f, 480.f};
    Size m_designSize{854.f, 480.f};
    bool m_designSet = false;
    float m_scale = 1.f;
    float m_contentScale = 1.f;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    TouchDispatcher* m_touchDispatcher;
    Scene* m_runningScene = nullptr;

    std::function<void()> m_releaseCallback;
    std::vector<std::function<void()>> m_cachePurgers;
    bool m_endRequested = false;
    bool m_ended = false;
    bool m_paused = false;
    bool m_displayStats = false;
    double m_animationInterval = 1.0 / 60.0;
    unsigned long m_totalFrames = 0;
    double m_totalTime = 0.0;
    std::vector<const Node*> m_drawList;
};

}  // namespace engine
