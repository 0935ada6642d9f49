#include "Utility/PanelJournal.h"

#include <utility>

namespace Dax {

namespace {
PanelJournalSink& Sink()
{
    static PanelJournalSink sink;
    return sink;
}
} // namespace

void SetPanelJournal(PanelJournalSink sink)
{
    Sink() = std::move(sink);
}

bool PanelJournalOn()
{
    return static_cast<bool>(Sink());
}

bool PanelJournal(const char* entry)
{
    if (!Sink() || !entry)
        return true;
    return Sink()(entry);
}

} // namespace Dax
