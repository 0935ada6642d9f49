/*
 * Wraps one engine node in a plain heap object; deleting that object takes the node out of the
 * scene and blanks the cell its handles read. The factories construct, run _Init and give back
 * null when there is no node to hold. RunAction keeps the action that IsDone polls, while the
 * animation show also waits for its player to end.
 */
#include "ShowObject/COtherShow.h"

#include "Engine/Action.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "SDK/Animation/NewAnimation.h"

COtherShow* COtherShow::create(engine::Node* node) {
    COtherShow* show = new COtherShow();
    if (!show->_Init(node)) {
        delete show;
        return nullptr;
    }
    return show;
}

bool COtherShow::_Init(engine::Node* node) {
    if (!node) return false;
    m_pNode = node;
    return true;
}

COtherShow::~COtherShow() {
    // Handles share this cell and can outlive the show. Clearing it first means that code run by
    // the node's removal already reads null.
    if (m_life) *m_life = nullptr;
    engine::RemoveAndRelease(m_pNode);
    m_pAction = nullptr;
}

const std::shared_ptr<COtherShow*>& COtherShow::Life() {
    // Made on first request and then reused, so all handles to one show go null together.
    if (!m_life) m_life = std::make_shared<COtherShow*>(this);
    return m_life;
}

bool COtherShow::IsDone() { return m_pAction && m_pAction->isDone(); }

void COtherShow::SetOpacity(unsigned char opacity) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(m_pNode.get())) sprite->setOpacity(opacity);
}

void COtherShow::SetBlendFunc(const engine::BlendFunc& blend) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(m_pNode.get())) sprite->setBlendFunc(blend);
}

void COtherShow::RunAction(engine::Action* action) {
    if (!action || !m_pNode) return;
    // The reference is taken before anything stops, so the action stays alive until m_pAction
    // holds it.
    engine::RefPtr<engine::Action> held(action);
    if (m_pAction) m_pNode->stopAllActions();
    m_pAction = std::move(held);
    m_pNode->runAction(action);
}

void COtherShow::SetRotation(float degrees) {
    // A player turns its pieces through its own override.
    if (m_pNode) m_pNode->setRotation(degrees);
}

CAniOtherShow* CAniOtherShow::create(CNewAnimation* animation) {
    CAniOtherShow* show = new CAniOtherShow();
    if (!show->_Init(animation)) {
        delete show;
        return nullptr;
    }
    return show;
}

CAniOtherShow* CAniOtherShow::create(const std::string& folder) {
    // A null player fails _Init, so the half-built show is deleted and null comes back.
    return create(CNewAnimation::AnimationWithFile(folder, false, true, false));
}

bool CAniOtherShow::_Init(CNewAnimation* animation) {
    if (!COtherShow::_Init(animation)) return false;
    // A plain pointer to the same object that m_pNode holds, which keeps it alive.
    m_pAnimation = animation;
    return true;
}

CAniOtherShow::~CAniOtherShow() { m_pAnimation = nullptr; }

bool CAniOtherShow::IsDone() {
    bool finished = m_pAnimation && m_pAnimation->IsFinish();
    // With a one-second animation and a three-second action, the show is done after three seconds;
    // without an action the animation alone decides.
    if (!m_pAction) return finished;
    return finished && m_pAction->isDone();
}

void CAniOtherShow::SetOpacity(unsigned char opacity) {
    if (m_pAnimation) m_pAnimation->setOpacity(opacity);
}

void CAniOtherShow::SetBlendFunc(const engine::BlendFunc& blend) {
    if (m_pAnimation) m_pAnimation->setBlendFunc(blend);
}

void CAniOtherShow::OnPlayAnimation(int animationId, int startTick, int loops, int mirror, float interval) {
    if (m_pAnimation) m_pAnimation->OnPlay(animationId, startTick, loops, mirror, interval);
}

CBatchOtherShow* CBatchOtherShow::create(engine::SpriteBatch* batch) {
    CBatchOtherShow* show = new CBatchOtherShow();
    if (!show->_Init(batch)) {
        delete show;
        return nullptr;
    }
    return show;
}

void CBatchOtherShow::SetOpacity(unsigned char opacity) {
    if (!m_pNode) return;
    // Children that are not sprites are skipped.
    for (engine::Node* child : m_pNode->getChildren())
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) sprite->setOpacity(opacity);
}
