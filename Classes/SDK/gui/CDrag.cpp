#include "SDK/gui/CDrag.h"

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "SDK/core/Assert.h"

namespace Dax {

CDrag::CDrag() : m_pParam(nullptr), m_pImage(nullptr)
{
}

CDrag::~CDrag()
{
    engine::RemoveAndRelease(m_pImage);
    delete m_pParam;
}

CDrag* CDrag::Instance()
{
    DAX_ASSERT(GetInstance() != nullptr);
    return GetInstance();
}

void CDrag::_RemoveImage()
{
    if (!m_pImage)
        return;
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene)
        scene->removeChild(m_pImage, true);
    else
        DAX_ASSERT(false);
    m_pImage = nullptr;
}

bool CDrag::Start(DragParam* param)
{
    if (!engine::Director::getInstance()->getRunningScene()) {
        DAX_ASSERT(false);
        delete param;
        return false;
    }
    if (m_pImage) {
        DAX_ASSERT(false);
        _RemoveImage();
    }
    if (!param) {
        DAX_ASSERT(false);
        return false;
    }
    // A record still held from a drag that was never ended goes now.
    if (m_pParam != param)
        delete m_pParam;
    m_pParam = param;
    if (param->image.empty()) {
        DAX_ASSERT(false);
        return false;
    }
    return true;
}

void CDrag::ccTouchMoved(engine::Touch* touch, engine::Event*)
{
    if (!touch)
        return;
    engine::Director* director = engine::Director::getInstance();
    engine::Vec2 point = director->convertToGL(touch->getLocationInView());
    if (m_pImage) {
        m_pImage->setPosition(point);
        return;
    }
    if (!m_pParam)
        return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(m_pParam->image);
    if (!sprite) {
        // The frame's sheet may still be on its way: the next move tries again.
        DAX_ASSERT(false);
        return;
    }
    engine::Scene* scene = director->getRunningScene();
    if (!scene)
        return;
    sprite->setScale(1.5f);
    sprite->setPosition(point);
    scene->addChild(sprite, 10000);
    m_pImage = sprite;
}

void CDrag::End()
{
    _RemoveImage();
    delete m_pParam;
    m_pParam = nullptr;
}

} // namespace Dax
