/*
 * Reads XML text into nested tables for the panel script and escapes text for it. Lua_load, once
 * MayRead accepts the path, and Lua_eval both lead to EvaluateCopy, which runs the tokenizer and
 * Evaluate inside a protected call. The tokenizer cuts the text into names, attributes, texts and
 * one-byte markers. Evaluate uses the Lua stack itself as its list of open elements, so that stack
 * must be empty when it starts. Decoding, encoding and registerCode share the process-wide pairs
 * in s_entities. A failed reading comes back as an enum value and becomes a Lua error once its
 * buffers are released.
 */
#include "Logic/scriptsManager/LuaXML.h"

extern "C" {
#include <lauxlib.h>
#include <lua.h>
}

#include <sys/stat.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

// A token of exactly one such byte tells Evaluate that a tag opens (28), that the tag's attributes
// end (29) or that an element closes (27).
const char kOpenMarker = 28;
const char kEndMarker = 29;
const char kCloseMarker = 27;
// Pend stores an address and copies nothing, so the markers need bytes that outlive the call:
// index 0 opens, 1 ends the tag, 2 closes.
const char kMarkers[3] = {kOpenMarker, kEndMarker, kCloseMarker};

// The registry key of the folder `load` may read from.
const char* const kRootKey = "valto.xml.root";

// A file larger than this is no panel description.
const long kMaxFileBytes = 16L * 1024 * 1024;

// (decoded, encoded) pairs, in registration order.
typedef std::vector<std::pair<std::string, std::string>> EntityTable;
// Null until MakeEntities runs and again after luaclose_LuaXML_lib; meanwhile Decode leaves named
// entities as they are.
std::unique_ptr<EntityTable> s_entities;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Gives the offset of the first match at or after `from`, or textLength when there is none. The
// tokenizer adds to that offset, so an unclosed comment moves position past the end and finishes
// the reading.
size_t Find(const Tokenizer_s* tok, const char* pattern, size_t from)
{
    const size_t n = std::strlen(pattern);
    if (from > tok->textLength)
        return tok->textLength;
    const void* at = memmem(tok->text + from, tok->textLength - from, pattern, n);
    return at ? static_cast<size_t>(static_cast<const char*>(at) - tok->text) : tok->textLength;
}

bool StartsAt(const Tokenizer_s* tok, const char* pattern)
{
    const size_t n = std::strlen(pattern);
    return tok->position + n <= tok->textLength && std::memcmp(tok->text + tok->position, pattern, n) == 0;
}

// Keeps room for a closing zero behind the bytes: at length 15 in a 16-byte buffer, 15 + 1 >= 16
// doubles it to 32 before the byte goes in.
void Append(Tokenizer_s* tok, char c)
{
    if (tok->tokenLength + 1 >= tok->tokenCapacity) {
        const size_t capacity = tok->tokenCapacity ? tok->tokenCapacity * 2 : 16;
        char* grown = static_cast<char*>(std::realloc(tok->token, capacity));
        if (!grown)
            return;
        tok->token = grown;
        tok->tokenCapacity = capacity;
    }
    tok->token[tok->tokenLength++] = c;
    tok->token[tok->tokenLength] = 0;
}

// Frees the bytes Tokenizer_next handed out last, so a caller must be done with one token before
// it asks for the next.
void DropToken(Tokenizer_s* tok)
{
    std::free(tok->token);
    tok->token = nullptr;
    tok->tokenLength = 0;
    tok->tokenCapacity = 0;
}

// `bytes` must not point into the current token, which is freed before the copy starts.
const char* SetToken(Tokenizer_s* tok, const char* bytes, size_t length)
{
    DropToken(tok);
    for (size_t i = 0; i < length; ++i)
        Append(tok, bytes[i]);
    return tok->token;
}

// Parks one token for the next turn of the loop in Tokenizer_next. One slot is enough because the
// loop empties it before it looks at another character. The bytes must stay valid until then.
void Pend(Tokenizer_s* tok, const char* bytes, size_t length)
{
    tok->pendingToken = bytes;
    tok->pendingLength = length;
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return;
    // The search goes on behind the inserted text; turning "&" into "&amp;" would otherwise find
    // its own "&" again and never finish.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Turns three-digit references into bytes, then named entities into their texts. "&#065;" gives 0
// * 100 + 6 * 10 + 5 = 65, the byte "A"; a value above 255 wraps, so 300 becomes 44.
std::string Decode(const std::string& in)
{
    std::string out;
    size_t copied = 0;
    for (size_t at = in.find("&#"); at != std::string::npos; at = in.find("&#", copied)) {
        // The size test covers the whole six-byte form, so the digit and semicolon tests stay
        // inside the string.
        const bool reference = at + 5 < in.size() && in[at + 5] == ';' && isdigit(static_cast<unsigned char>(in[at + 2])) &&
                               isdigit(static_cast<unsigned char>(in[at + 3])) &&
                               isdigit(static_cast<unsigned char>(in[at + 4]));
        if (!reference)
            break;
        out.append(in, copied, at - copied);
        const int value = (in[at + 2] - '0') * 100 + (in[at + 3] - '0') * 10 + (in[at + 4] - '0');
        out.push_back(static_cast<char>(value % 256));
        copied = at + 6;
    }
    out.append(in, copied, std::string::npos);
    // Last pair first, the reverse of Lua_encode, so "&amp;" is undone after the other pairs:
    // "&amp;lt;" becomes "&lt;" and stays so, where the forward order would make it "<".
    if (s_entities)
        for (size_t i = s_entities->size(); i-- > 0;)
            ReplaceAll(out, (*s_entities)[i].second, (*s_entities)[i].first);
    return out;
}

// Leaves an existing table alone, so pairs added by registerCode survive another open. "&" must
// stay first, because both encoding and decoding rely on its place.
void MakeEntities()
{
    if (s_entities)
        return;
    s_entities.reset(new EntityTable{{"&", "&amp;"}, {"<", "&lt;"}, {">", "&gt;"}, {"\"", "&quot;"}, {"'", "&apos;"}});
}

bool IsMarker(const char* token, char marker) { return token && token[0] == marker && token[1] == 0; }

// Element tables lead to the global "xml" table for their methods.
void SetElementMeta(lua_State* state)
{
    lua_newtable(state);
    // With the element, its new metatable and "xml" on the stack, the copy pushed next makes the
    // metatable index -3. "__index" refers to the table itself and sees later additions, while
    // "str" is read once, now.
    lua_getglobal(state, "xml");
    lua_pushvalue(state, -1);
    lua_setfield(state, -3, "__index");
    if (lua_istable(state, -1))
        lua_getfield(state, -1, "str");
    else
        lua_pushnil(state);
    lua_setfield(state, -3, "__tostring");
    lua_pop(state, 1);
    lua_setmetatable(state, -2);
}

// The token must contain "=", which Evaluate checks first. For b="1" the name is b and the value
// 1; for b=123 the value is 2.
void SetAttribute(lua_State* state, const char* token)
{
    const char* equals = std::strchr(token, '=');
    const std::string name(token, static_cast<size_t>(equals - token));
    const std::string after(equals + 1);
    // The quotes, whatever they are: an unquoted value loses its first and last byte too.
    const std::string value = after.size() < 2 ? std::string() : after.substr(1, after.size() - 2);
    const std::string decoded = Decode(value);
    lua_pushlstring(state, decoded.data(), decoded.size());
    lua_setfield(state, -2, name.c_str());
}

// Reads the tokens into tables on the stack. False when the stack cannot hold another
// open element (the caller raises the error once everything is freed).
bool Evaluate(lua_State* state, Tokenizer_s* tok)
{
    bool ok = true;
    for (const char* token = Tokenizer_next(tok); token; token = Tokenizer_next(tok)) {
        if (IsMarker(token, kOpenMarker)) {
            // Room for the element, its copy for the parent, and the metatable work or an
            // attribute value on top.
            if (!lua_checkstack(state, 6)) {
                ok = false;
                break;
            }
            // The depth is taken before the new table is pushed. Above 0, the table below is the
            // parent and gets the element as its next numbered child; at 0 the element is a result
            // of its own.
            const int depth = lua_gettop(state);
            lua_newtable(state);
            if (depth > 0) {
                lua_pushvalue(state, -1);
                lua_rawseti(state, -3, static_cast<int>(lua_objlen(state, -3)) + 1);
            }
            SetElementMeta(state);
            // The tag name goes to index 0, outside the numbered children, and attributes go under
            // their names. <a b="1">x</a> becomes a table with [0] = "a", b = "1" and [1] = "x".
            token = Tokenizer_next(tok);
            if (token) {
                lua_pushstring(state, token);
                lua_rawseti(state, -2, 0);
                // Reads attributes up to either marker or the end of the text; a word without "="
                // is passed over.
                for (token = Tokenizer_next(tok); token; token = Tokenizer_next(tok)) {
                    if (IsMarker(token, kEndMarker) || IsMarker(token, kCloseMarker))
                        break;
                    if (std::strchr(token, '='))
                        SetAttribute(state, token);
                }
            }
            // The element stays on the stack as the open one, and what follows becomes its
            // children until its closing marker.
            if (IsMarker(token, kEndMarker))
                continue;
            // Closed at once, or the text ended inside the tag.
            if (lua_gettop(state) > 1)
                lua_pop(state, 1);
            else
                break;
            if (!token)
                break;
        } else if (IsMarker(token, kCloseMarker)) {
            // Closing drops the element from the stack, where its parent still holds it. The
            // outermost one stays as the result and ends the reading, so text behind it is not
            // read. The tag name in a closing tag is not compared.
            if (lua_gettop(state) > 1)
                lua_pop(state, 1);
            else
                break;
        } else if (lua_gettop(state) > 0) {
            if (!lua_checkstack(state, 2)) {
                ok = false;
                break;
            }
            // The tokenizer's length is used, not the closing zero, so a zero byte inside the text
            // is kept.
            const std::string decoded = Decode(std::string(token, tok->tokenLength));
            lua_pushlstring(state, decoded.data(), decoded.size());
            lua_rawseti(state, -2, static_cast<int>(lua_objlen(state, -2)) + 1);
        }
    }
    return ok;
}

// Lives in EvaluateCopy's frame and reaches the protected function by address, so the outcome can
// be read after the call whatever it left on the stack.
struct SEvaluation {
    Tokenizer_s* tok;
    bool tooDeep;
};

// The reading in a protected call: looking up "xml" and its "str" may run the script's
// metamethods, which may raise.
int EvaluateProtected(lua_State* state)
{
    SEvaluation* evaluation = static_cast<SEvaluation*>(lua_touserdata(state, 1));
    // Evaluate counts stack slots as open elements; the argument left in place would be taken for
    // a parent.
    lua_settop(state, 0);
    evaluation->tooDeep = !Evaluate(state, evaluation->tok);
    return evaluation->tooDeep ? 0 : lua_gettop(state);
}

// The interpreter leaves a C function by a long jump, which runs no destructor: errors
// are raised only once everything held here is given back.
int RaiseTooDeep(lua_State* state)
{
    lua_settop(state, 0);
    return luaL_error(state, "LuaXml ERROR: elements nested too deeply.");
}

enum EEvaluated { kEvaluated, kTooDeep, kRaised };

// The results on the stack; for kRaised the error alone, to be raised by the caller once
// this copy is gone.
EEvaluated EvaluateCopy(lua_State* state, const char* text, size_t length)
{
    // A private copy: the argument goes when the stack is cleared.
    const std::string copy(text, length);
    lua_settop(state, 0);
    // The tokenizer points into `copy`, which therefore has to live until Tokenizer_delete below.
    SEvaluation evaluation = {Tokenizer_new(copy.c_str(), copy.size()), false};
    if (!evaluation.tok)
        return kEvaluated;
    lua_pushcfunction(state, EvaluateProtected);
    lua_pushlightuserdata(state, &evaluation);
    const int failed = lua_pcall(state, 1, LUA_MULTRET, 0);
    // Runs after success and failure alike, since lua_pcall returns here in both cases.
    Tokenizer_delete(evaluation.tok);
    if (failed)
        return kRaised;
    return evaluation.tooDeep ? kTooDeep : kEvaluated;
}

// Whatever Evaluate left on the stack is returned: one table for a complete element, more when
// inner ones were never closed, so "<a><b>" gives both a and b. Text without any element gives
// nothing.
int Lua_eval(lua_State* state)
{
    size_t length = 0;
    const char* text = luaL_checklstring(state, 1, &length);
    const EEvaluated evaluated = EvaluateCopy(state, text, length);
    if (evaluated == kRaised)
        return lua_error(state);
    if (evaluated == kTooDeep)
        return RaiseTooDeep(state);
    return lua_gettop(state);
}

// The bytes are copied before the pop, since Lua may free the string once it is off the stack. A
// missing entry gives an empty text, which MayRead refuses.
std::string Root(lua_State* state)
{
    lua_getfield(state, LUA_REGISTRYINDEX, kRootKey);
    size_t length = 0;
    const char* root = lua_isstring(state, -1) ? lua_tolstring(state, -1, &length) : nullptr;
    std::string out = root ? std::string(root, length) : std::string();
    lua_pop(state, 1);
    return out;
}

// A regular file below the root, after every link is resolved.
bool MayRead(lua_State* state, const std::string& path)
{
    const std::string root = Root(state);
    // The C calls below stop at the first zero byte, so a path containing one would be tested as a
    // shorter path.
    if (root.empty() || path.empty() || path.find('\0') != std::string::npos)
        return false;
    char resolvedRoot[PATH_MAX];
    char resolvedPath[PATH_MAX];
    if (!realpath(root.c_str(), resolvedRoot) || !realpath(path.c_str(), resolvedPath))
        return false;
    // The closing slash makes the prefix test stop at a folder border: "/data/ui/" does not match
    // "/data/ui2/a.xml".
    std::string folder(resolvedRoot);
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    const std::string file(resolvedPath);
    if (file.compare(0, folder.size(), folder) != 0)
        return false;
    struct stat info;
    return stat(resolvedPath, &info) == 0 && S_ISREG(info.st_mode);
}

enum ELoad { kLoaded, kNoFile, kLoadTooDeep, kLoadRaised };

ELoad LoadFile(lua_State* state, const char* given, size_t length)
{
    const std::string path(given, length);
    FILE* file = MayRead(state, path) ? std::fopen(path.c_str(), "rb") : nullptr;
    long size = -1;
    if (file && std::fseek(file, 0, SEEK_END) == 0)
        size = std::ftell(file);
    // A refused path, a failed seek and a file above the limit share one outcome; a file of
    // exactly kMaxFileBytes still passes.
    if (!file || size < 0 || size > kMaxFileBytes || std::fseek(file, 0, SEEK_SET) != 0) {
        if (file)
            std::fclose(file);
        return kNoFile;
    }
    std::string text(static_cast<size_t>(size), '\0');
    const size_t read = size ? std::fread(&text[0], 1, text.size(), file) : 0;
    std::fclose(file);
    text.resize(read);
    // strlen ends the text at its first zero byte, unlike Lua_eval, which passes its full length.
    switch (EvaluateCopy(state, text.c_str(), std::strlen(text.c_str()))) {
    case kTooDeep:
        return kLoadTooDeep;
    case kRaised:
        return kLoadRaised;
    default:
        return kLoaded;
    }
}

int Lua_load(lua_State* state)
{
    size_t length = 0;
    const char* given = luaL_checklstring(state, 1, &length);
    // The copy is used up by lua_setfield, so the argument stays at index 1 and `given` remains
    // valid for LoadFile. The registry keeps the path for the error message.
    lua_pushvalue(state, 1);
    lua_setfield(state, LUA_REGISTRYINDEX, "valto.xml.path");
    const ELoad loaded = LoadFile(state, given, length);
    if (loaded == kLoadRaised)
        return lua_error(state);
    if (loaded == kLoadTooDeep)
        return RaiseTooDeep(state);
    if (loaded == kNoFile) {
        lua_getfield(state, LUA_REGISTRYINDEX, "valto.xml.path");
        const char* path = lua_tostring(state, -1);
        return luaL_error(state, "LuaXml ERROR: \"%s\" file error or file not found!", path ? path : "");
    }
    return lua_gettop(state);
}

// Returns nothing unless called with exactly one argument. Pairs apply in registration order with
// "&" first: "a<b&c" becomes "a<b&amp;c", then "a&lt;b&amp;c". With "<" first, its new "&" would
// be escaped again.
int Lua_encode(lua_State* state)
{
    if (lua_gettop(state) != 1)
        return 0;
    size_t length = 0;
    const char* given = luaL_checklstring(state, 1, &length);
    std::string text(given, length);
    MakeEntities();
    for (const auto& pair : *s_entities)
        ReplaceAll(text, pair.first, pair.second);
    lua_settop(state, 0);
    lua_pushlstring(state, text.data(), text.size());
    return 1;
}

int Lua_registerCode(lua_State* state)
{
    size_t decodedLength = 0;
    size_t encodedLength = 0;
    const char* decoded = luaL_checklstring(state, 1, &decodedLength);
    const char* encoded = luaL_checklstring(state, 2, &encodedLength);
    // An empty text would be found at every place and never used up.
    if (!decodedLength || !encodedLength)
        return luaL_error(state, "LuaXml ERROR: empty code.");
    MakeEntities();
    // Uniqueness is tested on the decoded text alone; two texts may share one encoded form.
    for (const auto& pair : *s_entities)
        if (pair.first.size() == decodedLength && std::memcmp(pair.first.data(), decoded, decodedLength) == 0)
            return luaL_error(state, "LuaXml ERROR: code already exists.");
    // Appending makes the new pair the last to encode and the first to decode, which keeps the two
    // directions mirrored.
    s_entities->emplace_back(std::string(decoded, decodedLength), std::string(encoded, encodedLength));
    return 0;
}

const luaL_Reg kFunctions[] = {
    {"load", Lua_load}, {"eval", Lua_eval}, {"encode", Lua_encode}, {"registerCode", Lua_registerCode}, {nullptr, nullptr}};

} // namespace

// The zeroed memory is the starting state: position 0, outside a tag, no token and nothing
// pending. The text is not copied and must outlive the tokenizer.
Tokenizer_s* Tokenizer_new(const char* text, size_t length)
{
    Tokenizer_s* tok = static_cast<Tokenizer_s*>(std::calloc(1, sizeof(Tokenizer_s)));
    if (!tok)
        return nullptr;
    tok->text = text;
    tok->textLength = text ? length : 0;
    return tok;
}

void Tokenizer_delete(Tokenizer_s* tok)
{
    if (!tok)
        return;
    DropToken(tok);
    std::free(tok);
}

// Gathers characters until something ends the token, parking the marker that ended it for the next
// call. <a b="1">x</a> comes out as 28, a, b="1", 29, x, 27.
const char* Tokenizer_next(Tokenizer_s* tok)
{
    DropToken(tok);
    char quote = 0;
    bool ended = false;
    while (tok->pendingLength || tok->position < tok->textLength) {
        if (tok->pendingLength) {
            SetToken(tok, tok->pendingToken, tok->pendingLength);
            Pend(tok, nullptr, 0);
            return tok->token;
        }
        const char c = tok->text[tok->position];
        const bool hasNext = tok->position + 1 < tok->textLength;
        const char next = hasNext ? tok->text[tok->position + 1] : 0;
        switch (c) {
        case '\t':
        case '\n':
        case '\r':
        case ' ':
            // Inside a tag a blank separates words. In quotes or in text it is kept, except at the
            // start of a token, where it is skipped.
            if (tok->inTag && !quote) {
                if (tok->tokenLength)
                    ended = true;
            } else if (tok->tokenLength) {
                Append(tok, c);
            }
            break;
        case '"':
        case '\'':
            if (tok->inTag) {
                if (!quote)
                    quote = c;
                else if (quote == c)
                    quote = 0;
            }
            Append(tok, c);
            break;
        case '/':
            if (tok->inTag && !quote) {
                ended = true;
                // For "<a/>" the name is returned first and the closing marker waits; the extra
                // step skips the ">".
                if (next == '>') {
                    tok->inTag = 0;
                    Pend(tok, &kMarkers[2], 1);
                    ++tok->position;
                } else {
                    Append(tok, c);
                }
            } else {
                Append(tok, c);
            }
            break;
        case '>':
            if (tok->inTag && !quote) {
                tok->inTag = 0;
                Pend(tok, &kMarkers[1], 1);
                ended = true;
            } else {
                Append(tok, c);
            }
            break;
        case '<':
            if (quote) {
                Append(tok, c);
            } else if (tok->position + 4 < tok->textLength && StartsAt(tok, "<!--")) {
                // The offset of "-->" plus 2 is its last byte, and the common increment below
                // steps over it. The token goes on, so "a<!-- x -->b" reads as "ab".
                tok->position = Find(tok, "-->", tok->position + 4) + 2;
            } else if (tok->position + 9 < tok->textLength && StartsAt(tok, "<![CDATA[")) {
                const size_t begin = tok->position + 9;
                const size_t end = Find(tok, "]]>", begin);
                if (!tok->tokenLength) {
                    tok->position = end + 3;
                    return SetToken(tok, tok->text + begin, end - begin);
                }
                // Text gathered before the section must come out first, so the section waits as
                // the pending token.
                Pend(tok, tok->text + begin, end - begin);
                ended = true;
                tok->position = end + 2;
            } else if (hasNext && (next == '?' || next == '!')) {
                tok->position = Find(tok, ">", tok->position + 2);
            } else if (!tok->inTag) {
                if (next == '/') {
                    Pend(tok, &kMarkers[2], 1);
                    tok->position = Find(tok, ">", tok->position + 2);
                } else {
                    Pend(tok, &kMarkers[0], 1);
                    tok->inTag = 1;
                }
                ended = true;
            } else {
                Append(tok, c);
            }
            break;
        default:
            Append(tok, c);
            break;
        }
        ++tok->position;
        // Goes on while the token is unfinished or empty. An empty one with something pending must
        // take another turn even at the end of the text, or the last marker would be lost.
        if ((tok->position < tok->textLength && !ended) || !tok->tokenLength) {
            if (tok->position >= tok->textLength && !tok->pendingLength)
                break;
            continue;
        }
        ended = false;
        while (tok->tokenLength && IsBlank(tok->token[tok->tokenLength - 1]))
            tok->token[--tok->tokenLength] = 0;
        if (tok->tokenLength)
            return tok->token;
    }
    return tok->tokenLength ? tok->token : nullptr;
}

// luaL_register leaves the "xml" table on top of the stack, which is the one result returned.
int luaopen_LuaXML_lib(lua_State* state)
{
    luaL_register(state, "xml", kFunctions);
    MakeEntities();
    return 1;
}

// Affects every state in the process. The next encode, registerCode or open makes the five pairs
// again, without those registered before.
int luaclose_LuaXML_lib(lua_State*)
{
    s_entities.reset();
    return 0;
}

// MayRead fetches this on each load, so a new folder counts from the next load on.
void LuaXML_SetRoot(lua_State* state, const std::string& root)
{
    if (!state)
        return;
    lua_pushlstring(state, root.data(), root.size());
    lua_setfield(state, LUA_REGISTRYINDEX, kRootKey);
}
