/*
 * Maps a few system error codes to fixed texts and puts any other code's number in the message.
 */
#include "core/ioerror.h"

#include "base/bytetext.h"

std::string IoErrorText(std::uint32_t code) {
  switch (code) {
  case 2:
    return "ﾌｧｲﾙが見つかりません";
  case 3:
    return "ﾊﾟｽが見つかりません";
  case 5:
    return "ｱｸｾｽが拒否されました";
  default:
    return Concat({"I/O ｴﾗｰ (", std::to_string(code), ")"});
  }
}
