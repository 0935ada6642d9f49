/*
 * Declares the picture widget that CStaticText builds on, created through Node and changed through
 * its setters.
 */
#ifndef VALTO_SDK_GUI_CSTATICIMAGE_H
#define VALTO_SDK_GUI_CSTATICIMAGE_H

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/gui/CWidget.h"

namespace engine {
class NinePatch;
class Sprite;
}

namespace Dax {

// A picture widget: one sprite frame shown as a nine-patch sprite.
class CStaticImage : public CWidget
{
public:
    static CStaticImage* Node(const StaticImageParam* param);

    CStaticImage();
    ~CStaticImage() override;

    void SetImage(const std::string& frame);
    void SetImageSize(const engine::Size& size);
    void SetImageVisible(bool visible);
    void Blink(float period);
    bool GetIsZoom() const { return m_bZoom; }
    // Only stores the flag. _Init reads it when it sizes the widget, so a picture already made is
    // not laid out again.
    void SetIsZoom(bool zoom) { m_bZoom = zoom; }
    std::string GetStrImage() const { return m_strImage; }
    engine::NinePatch* GetImage() const { return m_pImage; }

protected:
    bool _Init(const StaticImageParam* param);

private:
    // A counted reference beside the one in the child list; null while no picture is shown.
    engine::RefPtr<engine::NinePatch> m_pImage;
    std::string m_strImage;
    bool m_bZoom;
};

} // namespace Dax

#endif
