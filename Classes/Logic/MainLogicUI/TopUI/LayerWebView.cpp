/*
 * Creation has two phases: construct without throwing, run init, then hand the layer to the
 * autorelease pool, so a caller that keeps it for longer has to retain it.
 */
#include "Logic/MainLogicUI/TopUI/LayerWebView.h"

#include <new>

namespace Dax {

namespace {
bool g_failCreation = false;
}

void CLayerWebView::FailCreationForTest(bool fail) { g_failCreation = fail; }

CLayerWebView* CLayerWebView::create()
{
    CLayerWebView* layer = g_failCreation ? nullptr : new (std::nothrow) CLayerWebView();
    if (!layer)
        return nullptr;
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

CLayerWebView::CLayerWebView() {}

CLayerWebView::~CLayerWebView() {}

bool CLayerWebView::init() { return true; }

}  // namespace Dax
