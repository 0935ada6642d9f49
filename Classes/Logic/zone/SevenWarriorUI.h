#pragma once
// The seven-warrior panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSevenWarriorUI : public CObjectBase
{
public:
    CSevenWarriorUI();
    ~CSevenWarriorUI() override;

    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CSevenWarriorUI(const CSevenWarriorUI&) = delete;
    CSevenWarriorUI& operator=(const CSevenWarriorUI&) = delete;
};

} // namespace Dax
