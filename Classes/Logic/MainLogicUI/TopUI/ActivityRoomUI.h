#pragma once
// The activity room (sign-in, online gifts, gift codes): 288 opens it, 289 closes
// it, 290 and the server's 137151 and 152101-152104 feed it. What stands here so
// far is what the UI hub calls; the room comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CActivityRoomUI : public CObjectBase {
public:
    CActivityRoomUI();
    ~CActivityRoomUI() override;

    bool CreateUI();
    void MessagePro(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CActivityRoomUI(const CActivityRoomUI&) = delete;
    CActivityRoomUI& operator=(const CActivityRoomUI&) = delete;
};

}  // namespace Dax
