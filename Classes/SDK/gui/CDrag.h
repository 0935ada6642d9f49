#ifndef VALTO_SDK_GUI_CDRAG_H
#define VALTO_SDK_GUI_CDRAG_H

#include <string>

#include "Engine/Object.h"
#include "Engine/RefPtr.h"
#include "Engine/TouchDispatcher.h"
#include "Engine/Types.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Sprite;
}

namespace Dax {

// What is dragged (source records) or where it is dropped (target records);
// the feature windows derive their own records from it.
struct DragParam {
    virtual ~DragParam() {}
    std::string kind;  // window kind: "packUI", "StoreUI", "equipUI", "shopUI", "TradeUI", ...
    std::string image; // frame name of the image that follows the finger
    engine::Vec2 point;
};

// The one drag of the client: holds the record and shows its image under the
// finger from the first move on. Handed every touch move by the world; not
// registered with the touch dispatcher.
class CDrag : public engine::Object, public engine::TargetedTouchDelegate, public CSingleton<CDrag>
{
public:
    CDrag();
    ~CDrag() override;

    static CDrag* Instance();
    static void ReleaseInstance(CDrag* instance) { instance->release(); }

    // Takes ownership of a record allocated with new.
    bool Start(DragParam* param);
    bool IsDraging() const { return m_pParam != nullptr; }
    DragParam* GetDragParam() const { return m_pParam; }
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void End();

    engine::Sprite* GetDragImage() const { return m_pImage; }

private:
    void _RemoveImage();

    DragParam* m_pParam;
    engine::RefPtr<engine::Sprite> m_pImage;
};

} // namespace Dax

#endif
