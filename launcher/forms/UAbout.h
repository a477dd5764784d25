// The About box: the product's name, version and maker, two memory figures of
// the machine, and on its second page the menu file's path and text.
#pragma once

#include "core/aboutmem.h"
#include "toolkit/pages.h"
#include "toolkit/toolkit.h"

#include <functional>

class TForm1;

class TAboutBox : public TForm {
public:
  // Made after the launcher window, whose menu file it shows.
  explicit TAboutBox(const TForm1& launcher);
  ~TAboutBox() override;

  TButton OKButton;
  TPageControl PageControl1;
  TTabSheet TabSheet1;
  TPanel Panel1;
  TImage ProgramIcon;
  TLabel Label1;
  TLabel Label6;
  TLabel Label2;
  TLabel Label7;
  TLabel Label5;
  TBevel Bevel1;
  TLabel Label3;
  TLabel PhysMem;
  TLabel Label4;
  TLabel FreeRes;
  TTabSheet TabSheet2;
  TMemo Memo1;

  // At creation and at every showing: fresh figures and file text.
  void FormCreate();

  // Where the memory figures come from: the platform's memory status, unless a
  // test puts a stand-in here.
  std::function<TMemoryFigures()> ReadMemoryFigures;

private:
  // The launcher window whose menu file the box shows; it outlives the box.
  const TForm1& Launcher;
};

extern TAboutBox* AboutBox;

// The machine's memory status, 64-bit totals included.
TMemoryFigures PlatformMemoryFigures();
// The locale's thousands separator, as UTF-8 text.
std::string LocaleThousandsSeparator();
