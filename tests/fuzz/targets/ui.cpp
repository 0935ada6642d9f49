// A ".ui" layout loaded through CWidgetForm on the engine stand-in, then laid out and
// touched once, as a window is when it opens.

#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "FuzzSupport.h"
#include "SDK/gui/CWidgetForm.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    fuzz::WriteAsset("ui/960X640/fuzz.ui", data, size);
    if (Dax::CWidgetForm* form = Dax::CWidgetForm::Node("ui/fuzz.ui")) {
        fuzz::Reached();
        form->retain();
        form->GetChild("title");
        form->RefreshFont();
        const engine::Vec2 point(form->getPositionX() + 1, form->getPositionY() + 1);
        if (form->OnTouchBegan(point)) form->OnTouchEnded(point);
        form->GetWidgetTouched(point);
        engine::Director::getInstance()->frame(0.1f);
        form->release();
    }
    fuzz::AfterInput();
    return 0;
}
