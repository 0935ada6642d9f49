#pragma once
// The activity room's web-page layer: an engine layer holding one text. The room keeps
// one invisible while it is open; the gift-code page itself is shown by the platform's
// web view, so the layer is never attached.

#include <string>

#include "Engine/Layer.h"

namespace Dax {

class CLayerWebView : public engine::Layer {
public:
    // Autoreleased and initialised, or null.
    static CLayerWebView* create();

    CLayerWebView();
    ~CLayerWebView() override;

    virtual bool init();

    const std::string& GetText() const { return m_strText; }
    void SetText(const std::string& text) { m_strText = text; }

    // Tests: the next creations fail as if memory ran out.
    static void FailCreationForTest(bool fail);

private:
    CLayerWebView(const CLayerWebView&) = delete;
    CLayerWebView& operator=(const CLayerWebView&) = delete;

    std::string m_strText;
};

}  // namespace Dax
