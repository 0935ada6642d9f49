#ifndef VALTO_LOGIC_GAMEUI_PANELROWMACROS_H
#define VALTO_LOGIC_GAMEUI_PANELROWMACROS_H

// The catalogue files write each panel as one line of a table:
//   create, destroy, hub member, set-up kind, rule while present, destroy extra.
// These expand a line into the hub's two named operations; the line's shape names
// what the create takes from its caller.

#include "Logic/GameUI/PanelRow.h"
#include "SDK/core/CDataParse.h"

#define VALTO_PANEL_ROW_TYPE(setUp, rule, extra) \
    ::Dax::panelrow::Row< ::Dax::panelrow::setUp, ::Dax::panelrow::rule, ::Dax::panelrow::extra>

#define VALTO_PANEL_DESTROY(destroy, member, extra) \
    void CGameUILogic::destroy() { ::Dax::panelrow::Remove< ::Dax::panelrow::extra>(member); }

// create()
#define VALTO_PANEL(create, destroy, member, setUp, rule, extra)                                 \
    void CGameUILogic::create() { VALTO_PANEL_ROW_TYPE(setUp, rule, extra)::Create(member); } \
    VALTO_PANEL_DESTROY(destroy, member, extra)

// create(int value): the value goes to the set-up.
#define VALTO_PANEL_INT(create, destroy, member, setUp, rule, extra)                                          \
    void CGameUILogic::create(int value) { VALTO_PANEL_ROW_TYPE(setUp, rule, extra)::Create(member, value); } \
    VALTO_PANEL_DESTROY(destroy, member, extra)

// create(CDataParse& parser): the caller's parser goes to the set-up.
#define VALTO_PANEL_PARSER(create, destroy, member, setUp, rule, extra)                   \
    void CGameUILogic::create(CDataParse& parser)                                         \
    {                                                                                     \
        VALTO_PANEL_ROW_TYPE(setUp, rule, extra)::Create(member, parser);                 \
    }                                                                                     \
    VALTO_PANEL_DESTROY(destroy, member, extra)

// create(payload, length): a parser over the payload goes to the set-up (and to a
// refresh), which reads the fields itself.
#define VALTO_PANEL_PARSED(create, destroy, member, setUp, rule, extra)                   \
    void CGameUILogic::create(const void* payload, unsigned int length)                   \
    {                                                                                     \
        CDataParse parser(payload, length);                                               \
        VALTO_PANEL_ROW_TYPE(setUp, rule, extra)::Create(member, parser);                 \
    }                                                                                     \
    VALTO_PANEL_DESTROY(destroy, member, extra)

// create(payload, length): the payload is handed on unread.
#define VALTO_PANEL_HANDED_ON(create, destroy, member, setUp, rule, extra)                \
    void CGameUILogic::create(const void* payload, unsigned int length)                   \
    {                                                                                     \
        VALTO_PANEL_ROW_TYPE(setUp, rule, extra)::Create(member, payload, length);        \
    }                                                                                     \
    VALTO_PANEL_DESTROY(destroy, member, extra)

#endif
