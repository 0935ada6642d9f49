#pragma once
// The gold purchase panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyGold : public CObjectBase
{
public:
    CBuyGold();
    ~CBuyGold() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CBuyGold(const CBuyGold&) = delete;
    CBuyGold& operator=(const CBuyGold&) = delete;
};

} // namespace Dax
