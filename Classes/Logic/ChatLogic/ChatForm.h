#pragma once
// The chat window. What stands here so far: the calls the UI hub makes, each noted in
// the panel journal; the window and item links come with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CChatForm : public CObjectBase
{
public:
    CChatForm();
    ~CChatForm() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CChatForm(const CChatForm&) = delete;
    CChatForm& operator=(const CChatForm&) = delete;
};

} // namespace Dax
