#pragma once

namespace Dax {

// A point of the game in map pixels (floats).
struct GamePoint {
    float x = 0.f;
    float y = 0.f;
    GamePoint() {}
    GamePoint(float x_, float y_) : x(x_), y(y_) {}
};

// The camera's size pair.
struct GameSize {
    float width = 0.f;
    float height = 0.f;
    GameSize() {}
    GameSize(float w, float h) : width(w), height(h) {}
};

}  // namespace Dax
