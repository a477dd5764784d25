/*
 * Maps each message to a string literal, so the returned views stay valid for the whole run; their
 * bytes follow the compiler's execution character set.
 */
#include "messages.h"

namespace glyforge {

std::string_view MessageText(TMessage message) {
  switch (message) {
  case TMessage::ProgramName:
    return "GLYFORGE.EXE";
  case TMessage::Copyright:
    return "Copyright (C) 2026 The Vornel developers";
  case TMessage::Usage:
    return "Usage: GLYFORGE filename";
  case TMessage::CannotOpenInput:
    return "入力ファイルを開けません.";
  case TMessage::NotBitmap:
    return "入力ファイルはビットマップではありません.";
  case TMessage::CannotReplaceExtension:
    return "拡張子の付け替えが出来ません.";
  case TMessage::CannotOpenOutput:
    return "出力ファイルを開けません.";
  case TMessage::Written:
    return "書き出しに成功しました.";
  case TMessage::CannotConvert:
    return "この形式のビットマップは変換できません.";
  }
  // Reached only by a value that is no named message.
  return {};
}

} // namespace glyforge
