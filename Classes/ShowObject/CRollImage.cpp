/*
 * Rolls a column of pictures through a one-picture window until the target stands at the origin.
 * Node builds the sprites and ReRoll sets start, target and turn counter; Update then moves the
 * current picture and lets _LayOut line up the others around it. The end is reported by the Update
 * after the one that stops the reel, and m_bDone keeps that report from repeating. ReRoll clears
 * the flag, so the same reel can be used again.
 */
#include "ShowObject/CRollImage.h"

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/ScissorClip.h"

namespace Dax {

// The turn counter starts at 1 so that IsStopped is false although current and target are both 0.
CRollImage::CRollImage()
    : m_pCallbackObj(nullptr),
      m_pCallback(nullptr),
      m_nTurnsLeft(1),
      m_nTarget(0),
      m_nCurrent(0),
      m_fSpeed(60.0f),
      m_nTag(0),
      m_bDone(false)
{
}

CRollImage::~CRollImage() {}

CRollImage* CRollImage::Node(const SRollImageParam& param)
{
    CRollImage* reel = new CRollImage();
    if (!reel->_Init(param.pictures, param.start, param.target, param.turns)) {
        // The reel is not yet autoreleased here, so a failed build has to give up its own
        // reference.
        reel->release();
        return nullptr;
    }
    reel->setAnchorPoint(engine::Vec2(0, 0));
    reel->autorelease();
    reel->m_fSpeed = param.speed;
    reel->m_nTag = param.tag;
    return reel;
}

bool CRollImage::_Init(const std::vector<std::string>& pictures, int16_t start, int16_t target, uint8_t turns)
{
    m_pictures.clear();
    for (const std::string& name : pictures) {
        engine::Sprite* sprite = nullptr;
        // The frame cache is asked first; a name it does not know is then tried as an image file.
        if (engine::SpriteFrameCache::getInstance()->spriteFrameByName(name))
            sprite = engine::Sprite::createWithSpriteFrameName(name);
        if (!sprite)
            sprite = engine::Sprite::create(name);
        if (!sprite) {
            ReportNoFileInfo("根据[%s]创建精灵失败", name.c_str());
            return false;
        }
        const engine::Size own = sprite->getContentSize();
        if (m_pictures.empty()) {
            // The first picture fixes the reel's size, which serves as both the rolling step and
            // the clip rectangle. Later pictures are stretched to it: with a first picture 80 by
            // 100, one of 40 by 50 gets scale 2 both ways.
            setContentSize(own);
        } else {
            const engine::Size& size = getContentSize();
            if (own.width != size.width || own.height != size.height) {
                ReportNoFileInfo("设置滚动图标集时,图片尺寸规格不一致.当前图片[%s]的size[w%.2f,h%.2f] "
                                 "第一张图片size[w%.2f,h%.2f]",
                                 name.c_str(), own.width, own.height, size.width, size.height);
                // A picture of no size cannot be stretched; it stays as it is.
                if (own.width > 0.0f)
                    sprite->setScaleX(size.width / own.width);
                if (own.height > 0.0f)
                    sprite->setScaleY(size.height / own.height);
            }
        }
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(0.0f, sprite->getPositionY());
        addChild(sprite);
        m_pictures.push_back(sprite);
    }
    // A reel without pictures has nothing to show: nothing can stand at its origin.
    if (m_pictures.empty()) {
        ReportNoFileInfo("根据[%s]创建精灵失败", "");
        return false;
    }
    ReRoll(start, target, turns);
    return true;
}

bool CRollImage::ReRoll(int16_t start, int16_t target, uint8_t turns)
{
    const int n = static_cast<int>(m_pictures.size());
    // Out-of-range values are replaced, not refused: with five pictures, start 9 becomes 0 and
    // target -1 becomes 4.
    m_nCurrent = (start >= 0 && start < n) ? start : 0;
    m_nTarget = static_cast<uint8_t>((target >= 0 && target < n) ? target : n - 1);
    // A start equal to the target gives 0, so the reel counts as stopped and the next Update calls
    // back without rolling. With start 0, target 2 and turns 3 the counter is 2: the first arrival
    // at picture 2 lowers it to 1 and rolls on, the second stops.
    m_nTurnsLeft = (turns != 0 && static_cast<uint8_t>(m_nCurrent) != m_nTarget) ? static_cast<int16_t>(turns - 1) : 0;
    const float h = getContentSize().height;
    // The current picture lands at 0 and the rest in index order around it; once the reel rolls,
    // _LayOut rearranges them by direction.
    for (int i = 0; i < n; ++i)
        m_pictures[i]->setPosition(0.0f, static_cast<float>(i - m_nCurrent) * h);
    m_bDone = false;
    return true;
}

void CRollImage::SetStay(uint8_t index)
{
    ReRoll(index, index, 1);
    // Must follow ReRoll, which clears the flag; set here, it keeps Update from calling back.
    m_bDone = true;
}

void CRollImage::Update(float dt)
{
    const int n = static_cast<int>(m_pictures.size());
    if (n == 0)
        return;
    if (IsStopped()) {
        if (m_bDone)
            return;
        // Set first: the owner may start the next roll from inside the callback.
        m_bDone = true;
        if (m_pCallbackObj && m_pCallback)
            (m_pCallbackObj->*m_pCallback)(this);
        return;
    }
    const float h = getContentSize().height;
    float step = m_fSpeed * dt;
    // A long frame moves the reel by one picture height at most, so a single Update cannot skip a
    // picture, the target included.
    if (step > h)
        step = h;
    if (step < -h)
        step = -h;

    engine::Sprite* current = m_pictures[m_nCurrent];
    float y = current->getPositionY() + step;
    current->setPositionY(y);

    bool moved = false;
    if (m_fSpeed > 0.0f && y >= h) {
        m_nCurrent = static_cast<int16_t>(m_nCurrent + 1 >= n ? 0 : m_nCurrent + 1);
        moved = true;
    } else if (m_fSpeed < 0.0f && y <= -current->getContentSize().height) {
        m_nCurrent = static_cast<int16_t>(m_nCurrent - 1 < 0 ? n - 1 : m_nCurrent - 1);
        moved = true;
    }
    if (moved) {
        engine::Sprite* next = m_pictures[m_nCurrent];
        if (static_cast<uint8_t>(m_nCurrent) == m_nTarget) {
            --m_nTurnsLeft;
            if (m_nTurnsLeft < 1) {
                // Puts the target exactly at the origin, dropping any overshoot, and skips
                // _LayOut. The callback waits for the next Update.
                next->setPosition(0.0f, 0.0f);
                return;
            }
        }
        y = next->getPositionY() + step;
        if (y < 0.0f || y >= h) {
            next->setPositionY(0.0f);
            y = 0.0f;
        }
    }
    _LayOut(y);
}

void CRollImage::_LayOut(float y)
{
    const int n = static_cast<int>(m_pictures.size());
    const int dir = m_fSpeed > 0.0f ? 1 : -1;
    const float h = getContentSize().height;
    int index = m_nCurrent;
    for (int k = 1; k < n; ++k) {
        // Adding n keeps the index from going negative: with three pictures, rolling down from 0
        // gives (0 - 1 + 3) % 3 = 2. The index moves before the first placement, so the current
        // picture is left alone.
        index = (index + dir + n) % n;
        // Followers queue on the side the reel comes from. With h 100 and y 30, an upward roll
        // puts the next picture at -70, a downward roll at 130.
        m_pictures[index]->setPositionY(y - static_cast<float>(k * dir) * h);
    }
}

void CRollImage::visit()
{
    if (!isVisible())
        return;
    const engine::Size& size = getContentSize();
    // The clip object has to live until the children are drawn, so it is a named local that ends
    // with the function.
    ScissorClip clip(WorldClipRect(this, size.width, size.height));
    engine::Node::visit();
}

} // namespace Dax
