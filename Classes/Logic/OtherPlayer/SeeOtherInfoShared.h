#pragma once
// What the other-player panel's files share: its log and its sprite sheets.

namespace engine {
class SpriteBatch;
}

namespace Dax {

// The panel's own log file.
void SeeOtherLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
// A sprite batch of a sheet, anchored at (0, 0); null when the sheet does not load.
engine::SpriteBatch* SeeOtherBatch(const char* file);

} // namespace Dax
