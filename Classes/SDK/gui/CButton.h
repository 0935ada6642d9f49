#ifndef VALTO_SDK_GUI_CBUTTON_H
#define VALTO_SDK_GUI_CBUTTON_H

#include <string>

#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetListener.h"

namespace engine {
class NinePatch;
}

namespace Dax {

// A static text the player taps: normal, touch and disable images by state, a click
// sound on press and its listeners on a release over it.
class CButton : public CStaticText
{
public:
    static CButton* Node(const ButtonParam* param);

    CButton();
    ~CButton() override;

    virtual int getKey() const { return m_nKey; }
    virtual void setKey(int key) { m_nKey = key; }
    virtual void SetEventListener(CWidget* target, WidgetHandler member);
    void SetEventListener(CObjectBase* target, void (CObjectBase::*member)(CWidget*));
    virtual void SetIsSelected(bool selected);
    bool GetIsSelected() const { return m_bSelected; }
    virtual bool SetTouchImage(const std::string& frame);
    virtual bool SetDisableImage(const std::string& frame);
    std::string GetTouchImg() const { return m_strTouchImage; }

    void SetIsEnable(bool enable) override;
    void SetIsTouched(bool touched) override;
    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;

    engine::NinePatch* GetTouchImage() const { return m_pTouchImage; }
    engine::NinePatch* GetDisableImage() const { return m_pDisableImage; }

    static bool m_bPlayAudio;
    static std::string m_sAudioPath;

protected:
    bool _Init(const ButtonParam* param);
    void _CallListeners();
    void _PlayClick();

private:
    bool _InitImage(const std::string& frame, float capX, float capY, float capW, float capH,
                    engine::RefPtr<engine::NinePatch>& slot);
    bool GetButtonSprite(const std::string& frame, engine::RefPtr<engine::NinePatch>& slot);
    bool _PlaceImage(const std::string& frame, engine::RefPtr<engine::NinePatch>& slot);

    int m_nKey;
    bool m_bSelected;
    engine::RefPtr<engine::NinePatch> m_pTouchImage;
    engine::RefPtr<engine::NinePatch> m_pDisableImage;
    WidgetListenerSlot m_widgetListener;
    ObjectListenerSlot m_objectListener;
    std::string m_strTouchImage;
};

// A button whose selection flips on each tap; its ticked look is the touch image.
class CCheckbox : public CButton
{
public:
    static CCheckbox* Node(const CheckboxParam* param);

    void SetIsTouched(bool touched) override;
    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
};

} // namespace Dax

#endif
