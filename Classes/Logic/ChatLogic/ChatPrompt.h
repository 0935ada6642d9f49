#pragma once
// The main-screen chat strip. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the strip comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChatPrompt : public CObjectBase
{
public:
    CChatPrompt();
    ~CChatPrompt() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CChatPrompt(const CChatPrompt&) = delete;
    CChatPrompt& operator=(const CChatPrompt&) = delete;
};

} // namespace Dax
