#ifndef VALTO_SDK_GUI_CDRAGEVENT_H
#define VALTO_SDK_GUI_CDRAGEVENT_H

// The drop dispatcher: turns a (source, target) pair of drag records into a request or
// an operation of the feature that owns the source kind. The rules live with their
// features (the bag, the warehouse, the character panel), which fill the table at
// start-up, so the toolkit includes none of them.

#include <map>
#include <string>

#include "SDK/core/Singleton.h"
#include "SDK/gui/DragRecords.h"

namespace Dax {

class CDragEvent : public CSingleton<CDragEvent>
{
public:
    // One rule set per source kind ("packUI", "StoreUI", "equipUI", ...).
    typedef void (*RuleSet)(const DragParam& source, const DragParam& target);

    CDragEvent();
    ~CDragEvent();

    // The instance; the "Assert error" box when none exists.
    static CDragEvent* Instance();

    // Nothing when either record is null or no rule set owns the source's kind.
    void DoDragEvent(const DragParam* source, const DragParam* target);

    // The features install their rule sets; a null set removes the kind.
    static void SetRuleSet(const std::string& sourceKind, RuleSet rules);

private:
    static std::map<std::string, RuleSet>& _Rules();
};

} // namespace Dax

#endif
