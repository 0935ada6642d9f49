/*
 * Runs the program one frame() call at a time through a single Director created on demand. The
 * running scene is held by one retain, taken in runWithScene and given back in releaseScene, which
 * scene changes, the end and teardown all go through. Both size setters feed updateScale, whose
 * m_scale the viewport and the coordinate conversions share. end() only sets a flag for the next
 * frame() to act on; the instance itself lives until destroyInstance.
 */
#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"

#include <algorithm>

#include "Engine/Action.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"

namespace engine {

namespace {
Director* g_director = nullptr;
}  // namespace

Director* Director::getInstance() {
    if (!g_director) g_director = new Director();
    return g_director;
}

Director* Director::peekInstance() { return g_director; }

void Director::destroyInstance() {
    Director* d = g_director;
    if (!d) return;
    // The texture loader hands finished loads to this director's scheduler.
    TextureCache::stopAsyncLoads();
    d->releaseScene();
    d->m_touchDispatcher->removeAllDelegates();
    d->m_actionManager->removeAllActions();
    d->m_scheduler->unscheduleAll();
    // Objects freed here may still look the director up.
    PoolManager::destroyInstance();
    // Drops any actions added while the pool was being emptied.
    d->m_actionManager->removeAllActions();
    // Cleared before the delete, so peekInstance gives null while the destructor runs.
    g_director = nullptr;
    delete d;
}

Director::Director()
    : m_scheduler(new Scheduler()), m_actionManager(new ActionManager()), m_touchDispatcher(new TouchDispatcher()) {
    ActionManager* am = m_actionManager;
    // Actions advance only through this entry, so a paused director, which skips the scheduler
    // pass, halts them too.
    m_scheduler->scheduleUpdate([am](float dt) { am->update(dt); }, am, Scheduler::kPrioritySystem, false);
}

Director::~Director() {
    delete m_touchDispatcher;
    delete m_actionManager;
    delete m_scheduler;
}

void Director::setFrameSize(float width, float height) {
    m_frameSize = Size(width, height);
    if (!m_designSet && width > 0.f && height > 0.f) m_designSize = m_frameSize;
    updateScale();
}

void Director::setDesignResolutionSize(float width, float height) {
    if (width <= 0.f || height <= 0.f) return;
    m_designSize = Size(width, height);
    m_designSet = true;
    updateScale();
}

void Director::updateScale() {
    if (m_designSize.width <= 0.f || m_designSize.height <= 0.f) return;
    // The smaller ratio makes the whole design fit: an 800x480 design in a 1000x480 frame gets
    // min(1.25, 1) = 1, and getViewportRect centres it at x 100.
    m_scale = std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    // A zero-sized frame would give 0, which convertToGL divides by; the negated test also catches
    // NaN.
    if (!(m_scale > 0.f)) m_scale = 1.f;
}

Rect Director::getViewportRect() const {
    float w = m_designSize.width * m_scale;
    float h = m_designSize.height * m_scale;
    return Rect((m_frameSize.width - w) / 2.f, (m_frameSize.height - h) / 2.f, w, h);
}

Vec2 Director::convertToGL(const Vec2& viewPoint) const {
    Rect vp = getViewportRect();
    return Vec2((viewPoint.x - vp.origin.x) / m_scale, m_designSize.height - (viewPoint.y - vp.origin.y) / m_scale);
}

Vec2 Director::convertToUI(const Vec2& glPoint) const {
    Rect vp = getViewportRect();
    return Vec2(glPoint.x * m_scale + vp.origin.x, (m_designSize.height - glPoint.y) * m_scale + vp.origin.y);
}

void Director::runWithScene(Scene* scene) {
    if (!scene || scene == m_runningScene) return;
    // Retained before the old scene goes, in case that scene held the last reference to this one.
    scene->retain();
    releaseScene();
    m_runningScene = scene;
    scene->onEnter();
}

void Director::releaseScene() {
    Scene* scene = m_runningScene;
    if (!scene) return;
    // Cleared before the callbacks, so a nested releaseScene finds nothing and cannot release the
    // scene twice.
    m_runningScene = nullptr;
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::end() { m_endRequested = true; }

void Director::carryOutEnd() {
    // Set first, so a frame() call made from the callback or a purger returns at once.
    m_ended = true;
    // Moved out first: the callback runs once even if it calls end() again.
    std::function<void()> callback;
    callback.swap(m_releaseCallback);
    if (callback) callback();
    releaseScene();
    std::vector<std::function<void()>> purgers;
    // Swapped out so that a purger adding another does not change the list being walked.
    purgers.swap(m_cachePurgers);
    for (auto& purge : purgers) purge();
    PoolManager::getInstance()->drain();
}

void Director::pause() { m_paused = true; }

void Director::resume() { m_paused = false; }

void Director::frame(float dt) {
    if (m_ended) return;
    if (m_endRequested) {
        carryOutEnd();
        return;
    }
    ++m_totalFrames;
    m_totalTime += dt;
    if (!m_paused) m_scheduler->update(dt);
    m_scheduler->runFunctionsInMainThread();
    // Each frame records only its own draws.
    m_drawList.clear();
    DrawRecorder::getInstance().clear();
    if (m_runningScene) {
        // Held for the pass: a drawn node may replace the scene.
        Scene* scene = m_runningScene;
        scene->retain();
        scene->visit();
        scene->release();
    }
    PoolManager::getInstance()->drain();
}

}  // namespace engine
