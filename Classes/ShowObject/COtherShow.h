#pragma once
// Attached shows: small owner objects around one engine node, found by key and
// deleted by their owner (a display object or the scene manager) when removed or
// done. Deleting a show takes its node out of the scene.

#include <list>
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

protected:
    COtherShow() = default;
    virtual bool _Init(engine::Node* node);

    engine::RefPtr<engine::Action> m_pAction;
    bool m_bFollow = true;
    std::string m_strKey;
    engine::RefPtr<engine::Node> m_pNode;

private:
    COtherShow(const COtherShow&) = delete;
    COtherShow& operator=(const COtherShow&) = delete;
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
