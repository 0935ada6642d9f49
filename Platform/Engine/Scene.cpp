/*
 * Builds an autoreleased scene whose size is read from the director once, at construction.
 */
#include "Engine/Scene.h"

#include "Engine/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

Scene::Scene() {
    m_ignoreAnchor = true;
    m_anchorPoint = Vec2(0.5f, 0.5f);
    m_contentSize = Director::getInstance()->getWinSize();
}

}  // namespace engine
