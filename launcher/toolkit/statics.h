// Controls that show, frame or group and take no input: labels, group
// boxes, panels, bevels and pictures. Group boxes and panels are containers:
// rows name them as parent, and Tab moves through their children.
#pragma once

#include "toolkit/control.h"
#include "toolkit/painted.h"

// Plain text on the parent's background; "&" marks an access key.
class TLabel : public TControl {
public:
  TLabel();
  ~TLabel() override;

protected:
  TCreateParams CreateParams() const override;
  bool InTabList() const noexcept override { return false; }
  bool Reflected(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};

class TGroupBox : public TControl {
public:
  TGroupBox();
  ~TGroupBox() override;

protected:
  TCreateParams CreateParams() const override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

enum TPanelBevel { bvNone, bvLowered, bvRaised };

// A raised (or lowered) panel with its caption centred; a container.
class TPanel : public TPaintedControl {
public:
  TPanel();
  ~TPanel() override;

  TPanelBevel BevelOuter() const noexcept { return bevelOuter_; }
  void SetBevelOuter(TPanelBevel bevel);
  int BevelWidth() const noexcept { return bevelWidth_; }
  void SetBevelWidth(int width);
  // A single-line border around the bevel.
  bool Border() const noexcept { return border_; }
  void SetBorder(bool border);

protected:
  TCreateParams CreateParams() const override;
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintClient(HDC dc, const RECT& client) override;

private:
  TPanelBevel bevelOuter_ = bvRaised;
  int bevelWidth_ = 1;
  bool border_ = false;
};

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine };

// An etched rule or frame.
class TBevel : public TPaintedControl {
public:
  TBevel() = default;

  TBevelShape Shape() const noexcept { return shape_; }
  void SetShape(TBevelShape shape);

protected:
  TCreateParams CreateParams() const override;
  bool InTabList() const noexcept override { return false; }
  LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PaintClient(HDC dc, const RECT& client) override;

private:
  TBevelShape shape_ = bsBox;
};

// A picture at its own size in the control's top-left corner, clipped.
class TImage : public TPaintedControl {
public:
  TImage();
  ~TImage() override;

  TBitmap& Picture() noexcept { return picture_; }

protected:
  TCreateParams CreateParams() const override;
  bool InTabList() const noexcept override { return false; }
  void PaintClient(HDC dc, const RECT& client) override;

private:
  TBitmap picture_;
};
