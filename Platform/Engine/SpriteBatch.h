#ifndef VALTO_ENGINE_SPRITEBATCH_H
#define VALTO_ENGINE_SPRITEBATCH_H

#include "Engine/Node.h"
#include "Engine/Texture.h"

namespace engine {

// Draws its sprites in one batch; it takes only sprites of its own texture
// (anything else is refused and not added). A derived batch may start without
// a texture and get it later (until then it takes no sprites).
class SpriteBatch : public Node {
public:
    static SpriteBatch* createWithTexture(Texture* texture, unsigned capacity = 29);
    ~SpriteBatch() override;

    Texture* getTexture() const { return m_texture; }
    // Retains the new texture; sprites already added keep theirs.
    void setTexture(Texture* texture);
    unsigned getCapacity() const { return m_capacity; }

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;

    void draw() override;

protected:
    SpriteBatch(Texture* texture, unsigned capacity);

private:
    bool accepts(Node* child) const;

    Texture* m_texture;
    unsigned m_capacity;
};

} // namespace engine

#endif
