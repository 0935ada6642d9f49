#pragma once
// Root of a running node tree: its size is the director's window size and its anchor is ignored.

#include "Engine/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    Scene();
};

}  // namespace engine
