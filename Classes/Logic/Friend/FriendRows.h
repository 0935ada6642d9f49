#pragma once
// The scrolling list of both friend panels, the friend window's and the search panel's:
// rows of one layout, 60 design pixels high, row i at (0, 60 × i) so that the highest
// index is the top row; at most seven are built when the list is shown and the others
// one at a time as scrolling passes them; a highlight layer stands behind the selected
// row. Each failure is reported through the panel's log and notice.

#include <functional>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetForm.h"

namespace engine {
class ColorLayer;
}

namespace Dax {

class CStaticText;

namespace friendrows {

// What differs between the panels' lists.
struct SPanel {
    const char* log;
    const char* notice;
    const char* rowLayout;
    engine::Color4B highlight;
    float highlightWidth; // design pixels
};

// Empties the area and forgets the highlight; the new content, or null (reported) when
// it cannot be built.
CWidgetForm* NewContent(CScrollWidget* area, engine::RefPtr<engine::ColorLayer>& highlight, const SPanel& panel);

// Fills the content for `count` rows: the highlight behind the top row, the top seven
// rows made by `build` (lowest first), then hands it to the area with its top row at
// the area's top; the area calls `onScroll` as scrolling passes a row.
void Show(CScrollWidget* area, CWidgetForm* content, int count, engine::RefPtr<engine::ColorLayer>& highlight,
          const SPanel& panel, const std::function<void(int)>& build, CObjectBase* owner,
          ScrollOverOneHandler onScroll);

// A new row for its display index; null, reported, without content or when the layout
// cannot be built.
engine::RefPtr<CWidgetForm> NewRow(CWidgetForm* content, int index, const SPanel& panel);
// The row's texts by name, in order; false, reporting the first one missing.
bool FindTexts(CWidgetForm* row, const char* const* names, CStaticText** texts, int count, const SPanel& panel);
// Puts the row into the content at its index, tagged with it, its tap going to `onTap`.
void AddRow(CWidgetForm* content, CWidgetForm* row, int index, CObjectBase* owner, WidgetCallBack onTap);

// The content as scrolling passes one row: null without an area, null and reported when
// the area holds none.
CWidgetForm* ScrolledContent(CScrollWidget* area, const SPanel& panel);
// The leaving row goes and `build` makes the entering one unless it stands already;
// indices outside 0 to count - 1 are ignored.
void SwapRows(CWidgetForm* content, int leaving, int entering, int count, const std::function<void(int)>& build);

} // namespace friendrows

} // namespace Dax
