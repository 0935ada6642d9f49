#pragma once
// The palace treasure-hunt board. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CEpalaceHuntUI : public CObjectBase
{
public:
    CEpalaceHuntUI();
    ~CEpalaceHuntUI() override;

    void CreateHuntFormUI();
    int MessagePro(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CEpalaceHuntUI(const CEpalaceHuntUI&) = delete;
    CEpalaceHuntUI& operator=(const CEpalaceHuntUI&) = delete;
};

} // namespace Dax
