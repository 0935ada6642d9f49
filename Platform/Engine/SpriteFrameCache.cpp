/*
 * Reads sprite sheets in property-list form and keeps their frames by name. load() takes the
 * file's text through PlistReader into a tree of PValue, finds the texture, turns each entry of
 * "frames" into a SpriteFrame and hands it to addSpriteFrame(). Two maps are kept in step:
 * m_frames owns one reference per name, and m_sheetOf remembers which sheet a name came from, so
 * that a whole sheet can be dropped again. Frames added by hand have no entry in m_sheetOf.
 */
#include "Engine/SpriteFrameCache.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "Engine/Files.h"
#include "Engine/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(Texture* texture, const Rect& rect)
{
    if (!texture)
        return nullptr;
    return createAutoreleased<SpriteFrame>(texture, rect);
}

// The original size starts as the rectangle's own; load() replaces it when the sheet gives the
// size before trimming.
SpriteFrame::SpriteFrame(Texture* texture, const Rect& rect)
    : m_texture(texture), m_rect(rect), m_originalSize(rect.size)
{
    if (m_texture)
        m_texture->retain();
}

SpriteFrame::~SpriteFrame()
{
    if (m_texture)
        m_texture->release();
}

namespace {

// Just enough of a property-list reader for sprite sheets: dict, key,
// string, integer, real, true, false, array.
struct PValue {
    // Numbers stay as text until numbers() or num() reads them; a Bool keeps "1" or "0" in text.
    enum Type { Str, Dict, Array, Bool } type = Str;
    std::string text;
    std::vector<std::pair<std::string, std::unique_ptr<PValue> > > dict;
    std::vector<std::unique_ptr<PValue> > array;

    // The first of several equal keys wins. A value that is not a dict has no pairs and gives
    // null, so look-ups can be made without testing the type.
    const PValue* get(const std::string& key) const
    {
        for (const auto& kv : dict)
            if (kv.first == key)
                return kv.second.get();
        return nullptr;
    }
};

// A forward-only reader: nextTag() moves m_pos past one tag, and value() calls itself for nested
// containers. Once m_bad is set, the container loops stop at every level and root() gives null.
class PlistReader {
public:
    // Deeper nesting than any sheet has is refused: the reader recurses per level.
    static constexpr int kMaxDepth = 32;

    explicit PlistReader(const std::string& s) : m_s(s) {}

    // Null for a sheet that is not well-formed enough to trust.
    std::unique_ptr<PValue> root()
    {
        std::string tag;
        // Outer elements such as plist are passed over; the first dict or array is taken as the
        // root, at depth 1.
        while (nextTag(tag)) {
            if (tag == "dict" || tag == "array") {
                std::unique_ptr<PValue> v = value(tag, 1);
                return m_bad ? nullptr : std::move(v);
            }
        }
        return nullptr;
    }

private:
    // Reads the next element tag name (skipping declarations and comments);
    // a closing tag comes back as "/name", an empty element as "name/".
    bool nextTag(std::string& tag)
    {
        for (;;) {
            size_t lt = m_s.find('<', m_pos);
            if (lt == std::string::npos)
                return false;
            size_t gt = m_s.find('>', lt);
            if (gt == std::string::npos)
                return false;
            // Remembers the text between the previous tag and this one. In "<key>x</key>" the
            // second call starts at 5 and finds '<' at 6, so the range 5 to 6 holds "x".
            m_textStart = m_pos;
            m_textEnd = lt;
            m_pos = gt + 1;
            std::string body = m_s.substr(lt + 1, gt - lt - 1);
            if (body.empty() || body[0] == '?' || body[0] == '!')
                continue;
            size_t sp = body.find_first_of(" \t\r\n");
            bool empty = !body.empty() && body.back() == '/';
            std::string name = body.substr(0, sp == std::string::npos ? body.size() : sp);
            // The slash is cut off here and put back below, so that "<dict/>" and "<dict />" both
            // come out as "dict/".
            if (!name.empty() && name.back() == '/')
                name.pop_back();
            // "< x>", "</ x>" or "</>": no element name, so nothing after it can be trusted.
            if (name.empty() || name == "/") {
                m_bad = true;
                return false;
            }
            tag = empty ? name + "/" : name;
            return true;
        }
    }

    static std::string unescape(const std::string& t)
    {
        std::string out;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == '&') {
                size_t semi = t.find(';', i);
                if (semi != std::string::npos) {
                    std::string ent = t.substr(i + 1, semi - i - 1);
                    const char* rep = ent == "lt" ? "<" : ent == "gt" ? ">" : ent == "amp" ? "&"
                                      : ent == "quot" ? "\"" : ent == "apos" ? "'" : nullptr;
                    // An entity not in the list is copied as it stands. The text is read once, so
                    // "&amp;lt;" becomes "&lt;" and is not decoded a second time.
                    if (rep) {
                        out += rep;
                        i = semi;
                        continue;
                    }
                }
            }
            out += t[i];
        }
        return out;
    }

    // Must be called right after the opening tag was read: the text starts at m_pos, and the call
    // consumes the tag that ends it.
    std::string textUntilClose()
    {
        std::string tag;
        nextTag(tag);
        return unescape(m_s.substr(m_textStart, m_textEnd - m_textStart));
    }

    // The opening tag has been read already; for a container, the matching closing tag is consumed
    // here as well.
    std::unique_ptr<PValue> value(const std::string& tag, int depth)
    {
        std::unique_ptr<PValue> v(new PValue());
        // Depth 32 is still read and depth 33 refuses the whole sheet. Empty elements ("dict/")
        // need no test, as they do not recurse.
        if ((tag == "dict" || tag == "array") && depth > kMaxDepth) {
            m_bad = true;
            return v;
        }
        if (tag == "dict") {
            v->type = PValue::Dict;
            std::string t, key;
            while (!m_bad && nextTag(t) && t != "/dict") {
                if (t == "key") {
                    key = textUntilClose();
                } else if (t[0] != '/') {
                    v->dict.emplace_back(key, value(t, depth + 1));
                }
            }
        } else if (tag == "array") {
            v->type = PValue::Array;
            std::string t;
            while (!m_bad && nextTag(t) && t != "/array") {
                if (t[0] != '/')
                    v->array.push_back(value(t, depth + 1));
            }
        } else if (tag == "true/" || tag == "false/") {
            v->type = PValue::Bool;
            v->text = tag == "true/" ? "1" : "0";
        } else if (tag == "dict/" || tag == "array/") {
            v->type = tag == "dict/" ? PValue::Dict : PValue::Array;
        } else if (tag.back() == '/') {
            v->text.clear();
        } else {
            v->text = textUntilClose();
        }
        return v;
    }

    // A reference, not a copy: the string must outlive the reader.
    const std::string& m_s;
    bool m_bad = false;
    size_t m_pos = 0;
    size_t m_textStart = 0;
    size_t m_textEnd = 0;
};

// "{{1,2},{3,4}}" or "{1,2}": the numbers in order; empty when a piece that
// starts like a number is none (a lone "-" or ".") or is not finite.
std::vector<float> numbers(const std::string& t)
{
    std::vector<float> out;
    const char* p = t.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            const float f = std::strtof(p, &end);
            // One bad piece empties the list, because skipping it would shift the rest:
            // "{1,-,3,4}" would otherwise read as 1, 3, 4. Callers test the size and then keep
            // their default.
            if (end == p || !std::isfinite(f))
                return std::vector<float>();
            out.push_back(f);
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// A missing key, a text that does not start with a number and a value that is not finite all give
// 0.
float num(const PValue* v)
{
    if (!v)
        return 0.0f;
    const float f = std::strtof(v->text.c_str(), nullptr);
    return std::isfinite(f) ? f : 0.0f;
}

// Keeps the slash, so a file name can be appended directly: "ui/icons.plist" gives "ui/", and a
// bare name gives an empty folder.
std::string folderOf(const std::string& path)
{
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

} // namespace

static SpriteFrameCache* s_frameCache = nullptr;

// Made on first use, so a call after destroyInstance() starts a new cache with no frames.
SpriteFrameCache* SpriteFrameCache::getInstance()
{
    if (!s_frameCache)
        s_frameCache = new SpriteFrameCache();
    return s_frameCache;
}

void SpriteFrameCache::destroyInstance()
{
    delete s_frameCache;
    s_frameCache = nullptr;
}

SpriteFrameCache::~SpriteFrameCache()
{
    removeSpriteFrames();
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist)
{
    return load(plist, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile)
{
    return load(plist, &textureFile);
}

// A null textureFile means the sheet names its own texture. The returns of false all come before
// the first frame is added, so a failed load leaves the frames already cached as they were.
bool SpriteFrameCache::load(const std::string& plist, const std::string* textureFile)
{
    Files* files = Files::getInstance();
    std::string full = files->fullPathForFilename(plist);
    std::vector<unsigned char> data = files->getFileData(full.empty() ? plist : full);
    if (data.empty())
        return false;
    std::string text(data.begin(), data.end());
    PlistReader reader(text);
    std::unique_ptr<PValue> root = reader.root();
    if (!root || root->type != PValue::Dict)
        return false;
    const PValue* frames = root->get("frames");
    if (!frames || frames->type != PValue::Dict)
        return false;

    std::string texName;
    if (textureFile) {
        texName = *textureFile;
    } else {
        // The texture named in the metadata is relative to the sheet's folder: "ui/a.plist" naming
        // "b.png" gives "ui/b.png". With no such name, the sheet's own extension is swapped,
        // giving "ui/a.png".
        const PValue* meta = root->get("metadata");
        const PValue* name = meta ? meta->get("textureFileName") : nullptr;
        if (name)
            texName = folderOf(plist) + name->text;
        else {
            texName = plist;
            size_t dot = texName.rfind('.');
            if (dot != std::string::npos)
                texName.resize(dot);
            texName += ".png";
        }
    }
    Texture* texture = TextureCache::getInstance()->addImage(texName);
    if (!texture)
        return false;

    for (const auto& kv : frames->dict) {
        const PValue* f = kv.second.get();
        if (!f || f->type != PValue::Dict)
            continue;
        Rect rect;
        Vec2 offset;
        Size source;
        bool rotated = false;
        // Two layouts are understood: one packs the rectangle into a single "frame" text such as
        // "{{1,2},{3,4}}", the other has a separate number for each side.
        if (const PValue* fr = f->get("frame")) {
            std::vector<float> n = numbers(fr->text);
            if (n.size() >= 4)
                rect = Rect(n[0], n[1], n[2], n[3]);
            if (const PValue* o = f->get("offset")) {
                std::vector<float> on = numbers(o->text);
                if (on.size() >= 2)
                    offset = Vec2(on[0], on[1]);
            }
            // A <true/> element arrives as "1", a string element as its own text, hence both
            // spellings.
            if (const PValue* r = f->get("rotated"))
                rotated = r->text == "1" || r->text == "true";
            source = rect.size;
            if (const PValue* ss = f->get("sourceSize")) {
                std::vector<float> sn = numbers(ss->text);
                if (sn.size() >= 2)
                    source = Size(sn[0], sn[1]);
            }
        } else {
            rect = Rect(num(f->get("x")), num(f->get("y")), num(f->get("width")), num(f->get("height")));
            offset = Vec2(num(f->get("offsetX")), num(f->get("offsetY")));
            source = Size(num(f->get("originalWidth")), num(f->get("originalHeight")));
            // num() gives 0 for absent keys, so two zeros mean the sheet has no original size.
            if (source.width == 0 && source.height == 0)
                source = rect.size;
        }
        SpriteFrame* frame = new SpriteFrame(texture, rect);
        frame->setRotated(rotated);
        frame->setOffset(offset);
        frame->setOriginalSize(source);
        addSpriteFrame(frame, kv.first);
        // Must follow addSpriteFrame(), which erases the name's sheet; in the other order the
        // frame would not be found when its sheet is removed.
        m_sheetOf[kv.first] = plist;
        // Gives up the reference from new; the one taken by addSpriteFrame() keeps the frame
        // alive.
        frame->release();
    }
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name)
{
    if (!frame)
        return;
    // Retained before the old frame is released: adding the same frame again under its name could
    // otherwise destroy it.
    frame->retain();
    frame->setName(name);
    auto it = m_frames.find(name);
    if (it != m_frames.end())
        it->second->release();
    m_frames[name] = frame;
    // The name no longer belongs to the sheet that first brought it, so removing that sheet leaves
    // this frame in place.
    m_sheetOf.erase(name);
}

// The cache keeps its reference and adds none for the caller, who must retain the frame to hold it
// beyond its removal.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const
{
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name)
{
    auto it = m_frames.find(name);
    if (it == m_frames.end())
        return;
    it->second->release();
    m_frames.erase(it);
    m_sheetOf.erase(name);
}

// plist must be spelled as it was when loaded, since the texts are compared and not the resolved
// paths. If two sheets define the same name, it belongs to the one loaded last, and removing the
// earlier sheet does not touch it.
void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist)
{
    for (auto it = m_sheetOf.begin(); it != m_sheetOf.end();) {
        if (it->second != plist) {
            ++it;
            continue;
        }
        auto frame = m_frames.find(it->first);
        if (frame != m_frames.end()) {
            frame->second->release();
            m_frames.erase(frame);
        }
        it = m_sheetOf.erase(it);
    }
}

void SpriteFrameCache::removeSpriteFrames()
{
    // Drops only the cache's own references; a frame retained elsewhere lives on.
    for (auto& kv : m_frames)
        kv.second->release();
    m_frames.clear();
    m_sheetOf.clear();
}

} // namespace engine
