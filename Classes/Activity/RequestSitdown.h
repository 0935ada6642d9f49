#pragma once
// The hero asks the server to meditate (136201) and waits for its answer, the
// meditation broadcast, on which the hero ends it. Cancelled while waiting it
// asks again, which the server takes as withdrawing the request.

#include <cstddef>

#include "Activity/Activity.h"

namespace Dax {

class CRequestSitdown : public CActivity {
public:
    CRequestSitdown() {}
    // The hero's one request at a time lives in kept storage.
    static void* operator new(std::size_t size);
    static void operator delete(void* p) noexcept;

    bool InitActivity() override;
    // Waits for the answer.
    bool DoActivity(float dt) override {
        (void)dt;
        return true;
    }
    bool CancelActivity() override;
    Activity_Type GetActivityType() override { return EActivity_RequestSitdown; }

    // The answer came.
    void OverActivity() { SetActivityStatus(EActivity_Over); }
};

}  // namespace Dax
