// What the saver program writes and what the file holds before it starts; the
// kill test works out from them every text the file may hold.
#pragma once

#include <string>

#include "core/menudata.h"
#include "core/menufile.h"

// The two models that the saver saves in turn (which = 0 or 1).
inline TMenuModel SaverModel(int which) {
  TMenuModel model;
  ReadIniFile(model, TIniText(), "Tavrelix");
  static const std::string kTitles[] = {"first", "second title"}, kCaptions[] = {"A", "Button B"};
  model.Title = kTitles[which];
  model.ClientWidth = which == 0 ? 500 : 640;
  for (int n = 1; n <= kCommandCount; ++n) {
    TCommand& entry = model.Commands[n];
    entry.Caption = kCaptions[which];
    entry.Caption += std::to_string(n);
    entry.MsgText = std::string(which == 0 ? 200 : 900, which == 0 ? 'a' : 'b');
  }
  return model;
}

// A menu file of about 300 KB with lines the save must carry over, so that
// one save takes long enough to be cut short in every phase.
inline std::string SaverStartText() {
  std::string text = "; the author's notes\r\n[Form]\r\nNoEdit=0\r\nTitle=old\r\n";
  for (int n = 1; n <= kCommandCount; ++n) {
    text += "[B" + std::to_string(n) + "]\r\nCaption=old\r\n";
    for (int i = 0; i < 200; ++i)
      text += "; note " + std::to_string(i) + " kept by every save, padded to sixty bytes\r\n";
  }
  return text + "[Other]\r\nKey=value\r\n";
}
