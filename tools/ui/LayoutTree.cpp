/*
 * Walks a tree of pieces and turns it into writer records, parents before their children.
 * WriteLayoutTree writes the root and hands each kept child to Emit, which calls itself for the
 * children of forms, tabs and radio groups. Both apply the same cuts, matched by widget name, so a
 * form's stated child count agrees with the records that follow it.
 */
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

bool Kept(const LayoutPiece& p, const LayoutCuts& cuts) { return cuts.without.count(p.c.name) == 0; }

// The count goes into the form's record ahead of the children, so it must use the same test as the
// loops that write them. It is one byte: at most 255 kept children.
uint8_t KeptKids(const LayoutPiece& p, const LayoutCuts& cuts)
{
    uint8_t n = 0;
    for (const LayoutPiece& k : p.kids)
        n = static_cast<uint8_t>(n + (Kept(k, cuts) ? 1 : 0));
    return n;
}

void Emit(UiWriter& w, const LayoutPiece& p, const LayoutCuts& cuts)
{
    // A form named in `asText` becomes one text record and its children are not written. A name
    // that is also in `without` never gets here.
    const uint8_t kind = cuts.asText.count(p.c.name) ? static_cast<uint8_t>(kStaticText) : p.kind;
    switch (kind) {
    case kForm:
    case kTab:
    case kRadioGroup:
        w.Form(p.c, KeptKids(p, cuts), kind);
        for (const LayoutPiece& k : p.kids) {
            if (Kept(k, cuts))
                Emit(w, k, cuts);
        }
        return;
    case kScroll:
        w.ScrollRec(p.c);
        return;
    case kStaticImage:
    case kTouchImage: {
        StaticImage s;
        static_cast<Common&>(s) = p.c;
        s.image = p.image;
        if (kind == kTouchImage)
            w.TouchImage(s);
        else
            w.Image(s);
        return;
    }
    case kIcon: {
        Icon i;
        static_cast<Common&>(i) = p.c;
        i.foreImage = p.image;
        const auto offset = cuts.foreOffsets.find(p.c.name);
        if (offset != cuts.foreOffsets.end()) {
            i.foreOffX = offset->second.first;
            i.foreOffY = offset->second.second;
        }
        w.IconRec(i);
        return;
    }
    case kProgress: {
        Progress g;
        static_cast<Common&>(g) = p.c;
        g.foreImage = p.image;  // a sheet frame, in the cache when the layout loads
        w.ProgressRec(g);
        return;
    }
    case kEditbox: {
        Editbox e;
        static_cast<Common&>(e) = p.c;
        e.maxTextNum = 40;
        e.hideContent = p.hideContent;
        w.EditboxRec(e);
        return;
    }
    case kButton:
    case kCheckbox: {
        Button b;
        static_cast<Common&>(b) = p.c;
        b.text = p.text;
        b.image = p.image;
        b.touchImage = p.touchImage;
        w.ButtonRec(b, kind);
        return;
    }
    default: {
        StaticText t;
        static_cast<Common&>(t) = p.c;
        t.text = p.text;
        w.Text(t);
        return;
    }
    }
}

} // namespace

LayoutPiece MakePiece(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable)
{
    LayoutPiece p;
    p.kind = kind;
    p.c.name = name;
    p.c.x = x, p.c.y = y, p.c.width = w, p.c.height = h;
    p.c.isEnable = enable;
    return p;
}

UiWriter WriteLayoutTree(const LayoutPiece& root, const LayoutCuts& cuts, int32_t z)
{
    UiWriter w;
    // The root's own name and kind are not checked: cuts act on its descendants only.
    w.Root(root.c, KeptKids(root, cuts), 0, z);
    for (const LayoutPiece& k : root.kids) {
        if (Kept(k, cuts))
            Emit(w, k, cuts);
    }
    return w;
}

} // namespace uiw
