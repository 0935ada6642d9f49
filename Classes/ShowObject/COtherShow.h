#pragma once
// Attached shows: small owner objects around one engine node, found by key and
// deleted by their owner (a display object or the scene manager) when removed or
// done. Deleting a show takes its node out of the scene.

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "Engine/BlendFunc.h"
#include "Engine/RefPtr.h"

namespace engine {
class Action;
class Node;
class SpriteBatch;
}  // namespace engine

class CNewAnimation;

class COtherShow {
public:
    // Null when node is null.
    static COtherShow* create(engine::Node* node);

    virtual ~COtherShow();
    // True when the held action has finished; a show without an action lives until removed.
    virtual bool IsDone();
    // Sprites only.
    virtual void SetOpacity(unsigned char opacity);
    virtual void SetBlendFunc(const engine::BlendFunc& blend);

    engine::Node* GetNode() const { return m_pNode; }
    // Stops every action of the node first; null is ignored.
    void RunAction(engine::Action* action);
    bool GetIsFollow() const { return m_bFollow; }
    void SetIsFollow(bool follow) { m_bFollow = follow; }
    void SetKeyWords(const std::string& key) { m_strKey = key; }
    const std::string GetKeyWords() const { return m_strKey; }
    void SetRotation(float degrees);
    // Shared with the handles to this show; it points at nothing once the show is deleted.
    const std::shared_ptr<COtherShow*>& Life();

protected:
    COtherShow() = default;
    virtual bool _Init(engine::Node* node);

    engine::RefPtr<engine::Action> m_pAction;
    bool m_bFollow = true;
    std::string m_strKey;
    engine::RefPtr<engine::Node> m_pNode;

private:
    std::shared_ptr<COtherShow*> m_life;

    COtherShow(const COtherShow&) = delete;
    COtherShow& operator=(const COtherShow&) = delete;
};

// A pointer to a show kept by someone who does not own it. Shows are deleted by
// their owner when done or by a removal by key from any path, so the holder reads
// the show through this handle, which reads null from the moment the show goes.
template <class T>
class ShowHandle {
public:
    ShowHandle() = default;
    ShowHandle(std::nullptr_t) {}
    ShowHandle(T* show) { reset(show); }
    ShowHandle& operator=(T* show) {
        reset(show);
        return *this;
    }
    ShowHandle& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    void reset(T* show = nullptr) {
        if (show)
            m_life = show->Life();
        else
            m_life.reset();
    }
    T* get() const { return m_life && *m_life ? static_cast<T*>(*m_life) : nullptr; }
    operator T*() const { return get(); }
    T* operator->() const { return get(); }

private:
    std::shared_ptr<COtherShow*> m_life;
};

// Wraps a frame-animation player (which is also its node); done when the
// animation has ended (and its action, if it runs one).
class CAniOtherShow : public COtherShow {
public:
    static CAniOtherShow* create(CNewAnimation* animation);
    // Synchronous pages, keep-alive on, no batch; null when the folder does not load.
    static CAniOtherShow* create(const std::string& folder);
    ~CAniOtherShow() override;

    bool IsDone() override;
    void SetOpacity(unsigned char opacity) override;
    void SetBlendFunc(const engine::BlendFunc& blend) override;
    void OnPlayAnimation(int animationId, int startTick, int loops, int mirror, float interval);
    CNewAnimation* GetAnimation() const { return m_pAnimation; }

protected:
    CAniOtherShow() = default;
    using COtherShow::_Init;
    virtual bool _Init(CNewAnimation* animation);

    CNewAnimation* m_pAnimation = nullptr;
};

// Opacity reaches every sprite of the batch.
class CBatchOtherShow : public COtherShow {
public:
    static CBatchOtherShow* create(engine::SpriteBatch* batch);
    void SetOpacity(unsigned char opacity) override;

protected:
    CBatchOtherShow() = default;
};

// Deletes and erases, in order, every show of an owner's list that matches.
template <class Pred>
void DeleteShowsIf(std::list<COtherShow*>& shows, Pred match) {
    for (auto it = shows.begin(); it != shows.end();) {
        if (match(*it)) {
            delete *it;
            it = shows.erase(it);
        } else {
            ++it;
        }
    }
}
