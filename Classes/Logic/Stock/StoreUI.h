#pragma once
// The warehouse panel; its constructor does the set-up. What stands here so far: the
// calls the UI hub makes, each noted in the panel journal; the window and protocol come
// with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStoreUI : public CObjectBase
{
public:
    CStoreUI();
    ~CStoreUI() override;

    // Builds the window from the open message.
    void CreateUI(const void* payload, unsigned int length);
    void CloseUI();
    // 112100-112106 from the server, local 10066-10068.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CStoreUI(const CStoreUI&) = delete;
    CStoreUI& operator=(const CStoreUI&) = delete;
};

} // namespace Dax
