#include "SDK/gui/CDragEvent.h"

namespace Dax {

CDragEvent::CDragEvent() {}

CDragEvent::~CDragEvent() {}

CDragEvent* CDragEvent::Instance()
{
    CDragEvent* instance = GetInstance();
    DAX_ASSERT(instance != nullptr);
    return instance;
}

std::map<std::string, CDragEvent::RuleSet>& CDragEvent::_Rules()
{
    static std::map<std::string, RuleSet> rules;
    return rules;
}

void CDragEvent::SetRuleSet(const std::string& sourceKind, RuleSet rules)
{
    if (rules)
        _Rules()[sourceKind] = rules;
    else
        _Rules().erase(sourceKind);
}

void CDragEvent::DoDragEvent(const DragParam* source, const DragParam* target)
{
    if (!source || !target)
        return;
    std::map<std::string, RuleSet>::const_iterator it = _Rules().find(source->kind);
    if (it != _Rules().end())
        it->second(*source, *target);
}

} // namespace Dax
