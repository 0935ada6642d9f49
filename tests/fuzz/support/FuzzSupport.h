#pragma once
// What the fuzz targets share: one temporary asset folder per process (the engine's
// file utilities read the package from it), the engine stand-in set up once, and the
// clean-up after each input so that nothing piles up over millions of runs.

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// The asset root, made on first use and removed at exit.
const std::string& AssetRoot();
// Writes bytes at a path relative to the asset root (folders are created); aborts on failure,
// since a target that cannot write its input tests nothing.
void WriteAsset(const std::string& relPath, const void* data, size_t size);
void WriteAsset(const std::string& relPath, const std::string& bytes);

// A 960 x 640 director with a running scene, the settings, font 0 and the frames of
// "ui/sheet.plist" (texture "ui/sheet.vimg"); once per process.
void SetUpEngine();
// After each input: autoreleased objects go, alert and draw records are emptied.
void AfterInput();

// Marks that this input went through the reader's success path (a window built, a table
// loaded, a message taken whole). With VALTO_FUZZ_MUST_REACH set (the seed run in CTest)
// the process fails at exit when no input got there: a target that only ever meets its
// reader's error paths tests next to nothing.
void Reached();
int ReachedCount();

// Stops the run with a message when an invariant the reader promises does not hold.
[[noreturn]] void Fail(const char* what);
inline void Check(bool ok, const char* what)
{
    if (!ok) Fail(what);
}

// Takes bytes off the front of an input: the parameters of a run, before its data.
class InputCursor {
public:
    InputCursor(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    uint8_t Byte() { return m_pos < m_size ? m_data[m_pos++] : 0; }
    uint16_t Word() { return uint16_t(Byte() | (Byte() << 8)); }
    const uint8_t* Rest() const { return m_data + m_pos; }
    size_t RestSize() const { return m_size - m_pos; }
    bool Empty() const { return m_pos >= m_size; }
    // Up to n bytes from the cursor on.
    size_t Take(size_t n)
    {
        const size_t k = n < m_size - m_pos ? n : m_size - m_pos;
        m_pos += k;
        return k;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

} // namespace fuzz
