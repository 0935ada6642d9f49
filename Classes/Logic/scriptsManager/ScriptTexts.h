/*
 * Gives the script host's messages as constant byte strings, some complete and some meant to be
 * joined with a name or number. Writing the bytes as escapes keeps them the same whatever encoding
 * the source is saved in.
 */
#pragma once
// The script host's report and log texts, kept as the GBK bytes they have always been
// written in (the report file is read with that encoding).

namespace scripttext {

// Being const pointers at namespace scope, these have internal linkage, so several sources can
// include the header without clashing at link time.
const char* const kToStringFailed = "\xB5\xF7\xD3\xC3Lua_ToString\xCA\xA7\xB0\xDC";  // 调用Lua_ToString失败
const char* const kToNumberFailed = "\xB5\xF7\xD3\xC3Lua_ToNumber\xCA\xA7\xB0\xDC";  // 调用Lua_ToNumber失败
const char* const kNoState = "\xB4\xB4\xBD\xA8Lua\xCA\xA7\xB0\xDC";                  // 创建Lua失败
const char* const kLoadFailed = "\xBC\xD3\xD4\xD8Lua\xBD\xC5\xB1\xBE\xCA\xA7\xB0\xDC";  // 加载Lua脚本失败
// This and kFailed are the opening and closing bytes of kLoadFailed, kept apart so that something
// can stand between them.
const char* const kLoad = "\xBC\xD3\xD4\xD8";                                        // 加载
const char* const kFailed = "\xCA\xA7\xB0\xDC";                                      // 失败
const char* const kMessageProcFailed = "lua_pcall\xB5\xF7\xD3\xC3MessageProc\xCA\xA7\xB0\xDC: ";
const char* const kMessageProcLog = "\xB5\xF7\xD3\xC3MessageProc";
// The literal is split because a hex escape takes in every hex digit that follows: "\xC3" directly
// before the D of DoMessage would be read as one escape, too large for a byte. The same split is
// needed before any letter from A to F in either case, as with Btn, CIcon and childForm below; M,
// L or S need none.
const char* const kDoMessageFailed = "lua_pcall\xB5\xF7\xD3\xC3" "DoMessage\xCA\xA7\xB0\xDC";
const char* const kSingleClickFailed = "lua_pcall\xB5\xF7\xD3\xC3SingleClickEvent\xCA\xA7\xB0\xDC:";
const char* const kIconClickOnceLog = "\xB5\xF7\xD3\xC3IconClickOnce\xCA\xA7\xB0\xDC";
const char* const kBtnListenerLog = "\xB5\xF7\xD3\xC3" "BtnSetEventListener\xCA\xA7\xB0\xDC";
const char* const kDoubleClickFailed = "lua_pcall\xB5\xF7\xD3\xC3" "DoubleClickEvent\xCA\xA7\xB0\xDC:";
const char* const kIconClickTwiceLog = "\xB5\xF7\xD3\xC3IconClickTwice\xCA\xA7\xB0\xDC";
// This and the next three differ in the class name alone; the bytes on both sides are the same.
const char* const kNoForm = "\xBB\xF1\xB5\xC3" "CWidgetForm\xCA\xA7\xB0\xDC\xA3\xAC\xC3\xFB\xD7\xD6";
const char* const kNoStaticText = "\xBB\xF1\xB5\xC3" "CStaticText\xCA\xA7\xB0\xDC\xA3\xAC\xC3\xFB\xD7\xD6";
const char* const kNoIcon = "\xBB\xF1\xB5\xC3" "CIcon\xCA\xA7\xB0\xDC\xA3\xAC\xC3\xFB\xD7\xD6";
const char* const kNoEditbox = "\xBB\xF1\xB5\xC3" "CEditbox\xCA\xA7\xB0\xDC\xA3\xAC\xC3\xFB\xD7\xD6";
const char* const kCreateUIFailed = "\xB4\xB4\xBD\xA8UI\xCA\xA7\xB0\xDC\xA3\xAC";  // 创建UI失败，
const char* const kNoChildForm = "\xBB\xF1\xB5\xC3" "childForm\xCA\xA7\xB0\xDC\xA3\xAC\xC3\xFB\xD7\xD6";
const char* const kWidgetNameArgs = "Lua_SetWidgetName\xB2\xCE\xCA\xFD\xB8\xF6\xCA\xFD:";
const char* const kNoWidget = "\xBB\xF1\xB5\xC3Widget\xCA\xA7\xB0\xDC\xA3\xAC";
const char* const kNoItemMode = "\xBB\xF1\xB5\xC3pItem\xCA\xA7\xB0\xDC\xA3\xACmodeID:";
const char* const kIconBoxNoItem =
    "\xB5\xF7\xD3\xC3Lua_SetItemIconBox, \xBB\xF1\xB5\xC3\xB5\xC0\xBE\xDF\xD6\xB8\xD5\xEB\xCA\xA7\xB0\xDC";
const char* const kIconBoxNotMade = "\xB5\xF7\xD3\xC3Lua_SetItemIconBox, \xB4\xB4\xBD\xA8" "CItemIconBox\xCA\xA7\xB0\xDC";
// Not the same text as kIconBoxNotMade: the opening bytes differ and the function name is absent.
const char* const kIconBoxNotMadeLog = "\xB5\xF7\xBB\xF1\xB5\xC3" "CItemIconBox\xCA\xA7\xB0\xDC";
const char* const kTipsNoItem =
    "\xB5\xF7\xD3\xC3Lua_ShowTips, \xBB\xF1\xB5\xC3\xB5\xC0\xBE\xDF\xD6\xB8\xD5\xEB\xCA\xA7\xB0\xDC";
const char* const kClickOnceKind = "\xB5\xF7\xD3\xC3Lua_SetClickOnce\xC0\xE0\xD0\xCD\xCA\xA7\xB0\xDC, \xC0\xE0\xD0\xCD";
const char* const kClickTwiceKind = "\xB5\xF7\xD3\xC3Lua_SetClickTwice\xC0\xE0\xD0\xCD\xCA\xA7\xB0\xDC, \xC0\xE0\xD0\xCD";
const char* const kNoUI = "\xBB\xF1\xB5\xC3UI\xCA\xA7\xB0\xDC\xA3\xAC";  // 获得UI失败，

}  // namespace scripttext
