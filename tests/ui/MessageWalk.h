#pragma once
// The message walk shared by forms and the widget layer: child forms are asked
// from the first, and the first that takes the message ends the walk.

#include <gtest/gtest.h>

#include "SDK/gui/CWidgetForm.h"

namespace uitest {

// A window that handles one message id.
class HandlingForm : public Dax::CWidgetForm {
public:
    bool MessageProc(unsigned long msgId, const void*, unsigned int) override
    {
        ++calls;
        return msgId == handled;
    }
    unsigned long handled = 0;
    int calls = 0;
};

// Adds three handling forms (ids 1, 2, 2) to the container and checks the walk.
template <class Container>
void ExpectMessagesStopAtTheFirstTaker(Container* container)
{
    HandlingForm* forms[3] = {new HandlingForm(), new HandlingForm(), new HandlingForm()};
    const unsigned long ids[3] = {1, 2, 2};
    for (int i = 0; i < 3; ++i) {
        forms[i]->handled = ids[i];
        container->addChild(forms[i]);
        forms[i]->release();
    }
    EXPECT_TRUE(container->MessageProc(2, nullptr, 0));
    EXPECT_EQ(forms[0]->calls, 1);
    EXPECT_EQ(forms[1]->calls, 1);
    EXPECT_EQ(forms[2]->calls, 0) << "the walk ends at the first that takes it";
    EXPECT_FALSE(container->MessageProc(9, nullptr, 0));
}

} // namespace uitest
