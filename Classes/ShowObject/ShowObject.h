#ifndef VALTO_SHOWOBJECT_SHOWOBJECT_H
#define VALTO_SHOWOBJECT_SHOWOBJECT_H
// Bases of the display objects of map entities: placement by tile or map pixel
// (y up), depth order among siblings, attached shows found by key, and for the
// animated ones the shadow in one sprite batch shared by all of them.

#include <list>
#include <string>

#include "Engine/Node.h"
#include "Engine/RefPtr.h"
#include "Engine/Types.h"

class COtherShow;

namespace engine {
class Sprite;
class SpriteBatch;
class Touch;
}  // namespace engine

class CShowObject : public engine::Node {
public:
    // Map tiles are this many map pixels wide and high.
    static constexpr int kTilePixel = 25;

    CShowObject();
    ~CShowObject() override;

    // The centre of tile (x, y) of a map with `rows` tile rows (row 0 at the top).
    virtual void ConvertTileToShow(unsigned short tileX, unsigned short tileY, int rows);
    virtual void SetPixel(float x, float y);
    // Deletes the attached shows that are done.
    virtual void OnUpdate(float dt);
    virtual bool IsTouched(engine::Touch* touch);
    // Passes the opacity to every attached show.
    void setOpacity(unsigned char opacity) override;
    virtual unsigned char getOpacity() const = 0;
    void setColor(const engine::Color3B& color) override = 0;
    virtual engine::Color3B getColor() const = 0;
    virtual void setOpacityModifyRGB(bool modify) = 0;
    virtual bool isOpacityModifyRGB() const = 0;
    virtual bool PlayEnd();
    // Takes ownership of show (null ignored) and adds its node as a child at zOrder.
    virtual void AddOtherShow(std::string key, COtherShow* show, int zOrder, bool follow);
    virtual engine::Size GetObjectSize() = 0;
    virtual engine::Size GetObjectSize(int animationId, int tick);

    // The centre of tile (x, y) of the current map; nothing while no map is known.
    void SetTile(unsigned short tileX, unsigned short tileY);
    // The current map tells its tile row count through this (null: no map).
    typedef int (*MapRowsSource)();
    static void SetMapRowsSource(MapRowsSource source) { s_pMapRows = source; }

    // z order = -trunc(y): lower objects are drawn over higher ones.
    void Order();
    // Moves the following shows by a difference of delta map pixels.
    void SetYPiexlDiff(float delta);
    void RemoveOtherShow(std::string key);
    bool HasOtherShow(std::string key) const;
    int CountOtherShow(std::string key) const;
    const std::list<COtherShow*>& GetOtherShows() const { return m_OtherShows; }

protected:
    std::list<COtherShow*> m_OtherShows;

private:
    static MapRowsSource s_pMapRows;
};

class CAnimationShow : public CShowObject {
public:
    // Sprite-layer z order of the shared shadow batch, and of each shadow in it.
    static constexpr int kShadowBatchZ = -1000000;
    static constexpr int kShadowZ = -999;

    CAnimationShow();
    ~CAnimationShow() override;

    void SetPixel(float x, float y) override;
    bool IsTouched(engine::Touch* touch) override;
    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const override;
    void setColor(const engine::Color3B& color) override;
    engine::Color3B getColor() const override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override;
    bool PlayEnd() override;
    // As the player's OnPlay: start tick (-1 keeps), loops (-1 endless), mirror bits, tick interval.
    virtual void SetAnimation(int animationId, int startTick, int loops, int mirror, float interval) = 0;

    void ShowShadow(bool visible);
    engine::Sprite* GetShadow() const { return m_pShadow; }
    // Detaches the shared shadow batch; the next animated object makes a new one.
    static void RemoveBatch();
    static engine::SpriteBatch* GetShadowBatch() { return m_pSpriteBatchNodeShadow; }

protected:
    engine::RefPtr<engine::Sprite> m_pShadow;
    // The batch this object's shadow went into (may be an older, detached one).
    engine::RefPtr<engine::SpriteBatch> m_pShadowBatch;

    static engine::SpriteBatch* m_pSpriteBatchNodeShadow;
};

#endif
