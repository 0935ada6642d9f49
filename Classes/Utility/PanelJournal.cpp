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

void PanelJournal(const char* entry)
{
    if (Sink() && entry)
        Sink()(entry);
}

} // namespace Dax
