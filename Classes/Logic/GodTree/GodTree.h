#pragma once
// The hero's and the guild's fruit trees. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGodTree : public CObjectBase
{
public:
    CGodTree();
    ~CGodTree() override;

    // A new, set-up object.
    static CGodTree* CreateGodTree();
    void Init();
    void CloseMainUI();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CGodTree(const CGodTree&) = delete;
    CGodTree& operator=(const CGodTree&) = delete;
};

} // namespace Dax
