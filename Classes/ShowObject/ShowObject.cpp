/*
 * Places objects on the map, carries the shows attached to them and gives the animated kind a
 * shadow. A tile or pixel position becomes the node's position, and Order turns its height into a
 * z order. The nodes of attached shows are children of the object, but the object's list decides
 * how long the shows live. Shadows sit outside the object in a sprite batch shared through a
 * static pointer, so moving and removing them is done by hand.
 */
#include "ShowObject/ShowObject.h"

#include <cmath>
#include <limits>

#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"

namespace {
const char* const kShadowFrame = "currency_shadow.png";
}

// ---------------------------------------------------------------- CShowObject

CShowObject::CShowObject() {}

CShowObject::~CShowObject() {
    for (COtherShow* show : m_OtherShows) delete show;
    m_OtherShows.clear();
}

// Tile y runs opposite to pixel y, so the row is flipped: with 10 rows, tile y 0 lands 9 tiles up
// and tile y 9 lands at 0. The added half puts the object at the tile's centre. A tile y beyond
// the last row gives a negative height; nothing is clamped.
void CShowObject::ConvertTileToShow(unsigned short tileX, unsigned short tileY, int rows) {
    // 64 bits: the row count comes from the map's config and may be anything.
    const long long t = kTilePixel;
    const long long half = t / 2;
    float x = static_cast<float>(tileX * t + half);
    float y = static_cast<float>((static_cast<long long>(rows) - 1 - tileY) * t + half);
    SetPixel(x, y);
}

CShowObject::MapRowsSource CShowObject::s_pMapRows = nullptr;

// The row count is asked for on each call, so a changed map takes effect with the next one.
// Without a source the object keeps its position.
void CShowObject::SetTile(unsigned short tileX, unsigned short tileY) {
    if (!s_pMapRows) return;
    ConvertTileToShow(tileX, tileY, s_pMapRows());
}

void CShowObject::SetPixel(float x, float y) { setPosition(PixelToPhysical(x), PixelToPhysical(y)); }

void CShowObject::OnUpdate(float dt) {
    (void)dt;
    DeleteShowsIf(m_OtherShows, [](COtherShow* show) { return show->IsDone(); });
}

bool CShowObject::IsTouched(engine::Touch* touch) {
    (void)touch;
    return false;
}

// Reaches only the shows attached at this moment; AddOtherShow sets the opacity of later ones.
void CShowObject::setOpacity(unsigned char opacity) {
    for (COtherShow* show : m_OtherShows) show->SetOpacity(opacity);
}

bool CShowObject::PlayEnd() { return true; }

// Takes ownership of show. Several shows may share a key: CountOtherShow counts them all and
// RemoveOtherShow deletes them all.
void CShowObject::AddOtherShow(std::string key, COtherShow* show, int zOrder, bool follow) {
    if (!show) return;
    show->SetOpacity(getOpacity());
    addChild(show->GetNode(), zOrder);
    show->SetKeyWords(key);
    show->SetIsFollow(follow);
    m_OtherShows.push_back(show);
}

engine::Size CShowObject::GetObjectSize(int animationId, int tick) {
    (void)animationId;
    (void)tick;
    return engine::Size(0.f, 0.f);
}

// Objects lower on the map get the greater z and so cover those behind them: height 120.7 gives
// -120, height 80 gives -80.
void CShowObject::Order() {
    engine::Node* parent = getParent();
    if (!parent) return;
    // Heights past the integer range (a damaged map config) take the nearest z order.
    const double z = -std::trunc(static_cast<double>(getPositionY()));
    // Converting an out-of-range double to int is undefined, so the limits are tested before the
    // cast. NaN fails both comparisons and keeps 0.
    int order = 0;
    if (z <= static_cast<double>(std::numeric_limits<int>::min()))
        order = std::numeric_limits<int>::min();
    else if (z >= static_cast<double>(std::numeric_limits<int>::max()))
        order = std::numeric_limits<int>::max();
    else if (!std::isnan(z))
        order = static_cast<int>(z);
    parent->reorderChild(this, order);
}

// The shift is relative to where each node stands, so repeated calls add up. Shows not marked as
// following stay put.
void CShowObject::SetYPiexlDiff(float delta) {
    const float d = PixelToPhysical(delta);
    for (COtherShow* show : m_OtherShows) {
        if (!show->GetIsFollow()) continue;
        engine::Node* node = show->GetNode();
        node->setPosition(node->getPositionX(), node->getPositionY() - d);
    }
}

void CShowObject::RemoveOtherShow(std::string key) {
    DeleteShowsIf(m_OtherShows, [&key](COtherShow* show) { return show->GetKeyWords() == key; });
}

bool CShowObject::HasOtherShow(std::string key) const { return CountOtherShow(key) > 0; }

int CShowObject::CountOtherShow(std::string key) const {
    int n = 0;
    for (COtherShow* show : m_OtherShows)
        if (show->GetKeyWords() == key) ++n;
    return n;
}

// ---------------------------------------------------------------- CAnimationShow

engine::SpriteBatch* CAnimationShow::m_pSpriteBatchNodeShadow = nullptr;

// The first object that finds the shadow frame creates the shared batch. If the frame, the scene
// manager or the batch is lacking, the object simply has no shadow.
CAnimationShow::CAnimationShow() {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::SpriteFrame* frame = frames->spriteFrameByName(kShadowFrame);
    if (!frame) return;
    if (!m_pSpriteBatchNodeShadow) {
        Dax::CSceneMgr* scenes = Dax::CSceneMgr::GetInstance();
        engine::SpriteBatch* batch = scenes ? engine::SpriteBatch::createWithTexture(frame->getTexture()) : nullptr;
        if (batch) {
            scenes->AddChild(batch, Dax::ELayer_Sprite, kShadowBatchZ);
            m_pSpriteBatchNodeShadow = batch;
        }
    }
    engine::Sprite* shadow = engine::Sprite::createWithSpriteFrame(frame);
    if (shadow && m_pSpriteBatchNodeShadow) {
        m_pSpriteBatchNodeShadow->addChild(shadow, kShadowZ);
        m_pShadow = shadow;
        // RemoveBatch can reset the static pointer and a later object then makes another batch, so
        // each object remembers which one holds its shadow.
        m_pShadowBatch = m_pSpriteBatchNodeShadow;
    }
}

CAnimationShow::~CAnimationShow() {
    // Each object lets go of the batch its own shadow went into, detached or not.
    if (m_pShadow && m_pShadowBatch) m_pShadowBatch->removeChild(m_pShadow, true);
    m_pShadow = nullptr;
    m_pShadowBatch = nullptr;
}

void CAnimationShow::SetPixel(float x, float y) {
    CShowObject::SetPixel(x, y);
    // The shadow is no child of this node and does not move with it, so the converted position is
    // copied after the base class has set it.
    if (m_pShadow) m_pShadow->setPosition(getPosition());
}

// Each touch counts as a hit wherever it lies, while the base class refuses them all.
bool CAnimationShow::IsTouched(engine::Touch* touch) {
    (void)touch;
    return true;
}

void CAnimationShow::setOpacity(unsigned char opacity) { CShowObject::setOpacity(opacity); }

unsigned char CAnimationShow::getOpacity() const { return 255; }

// Colour is not stored: getColor reports white whatever was set.
void CAnimationShow::setColor(const engine::Color3B& color) { (void)color; }

engine::Color3B CAnimationShow::getColor() const { return engine::Color3B(255, 255, 255); }

void CAnimationShow::setOpacityModifyRGB(bool modify) { (void)modify; }

bool CAnimationShow::isOpacityModifyRGB() const { return true; }

bool CAnimationShow::PlayEnd() { return true; }

void CAnimationShow::ShowShadow(bool visible) {
    if (m_pShadow) m_pShadow->setVisible(visible);
}

// Takes the batch out of the scene together with its shadows. The next object constructed builds a
// new batch, but objects already alive get no shadow in it.
void CAnimationShow::RemoveBatch() {
    if (!m_pSpriteBatchNodeShadow) return;
    m_pSpriteBatchNodeShadow->removeFromParentAndCleanup(true);
    m_pSpriteBatchNodeShadow = nullptr;
}
