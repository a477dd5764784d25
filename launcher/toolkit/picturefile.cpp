#include "toolkit/picturefile.h"

#include "toolkit/bitmapscale.h"
#include "toolkit/errors.h"
#include "toolkit/systemdll.h"
#include "toolkit/text.h"

#include <windows.h>
#include <wincodec.h>

#include <cstdint>
#include <utility>

namespace {

// The pixel formats asked of the decoder: 32 bits of blue, green, red and
// alpha, with the colours multiplied by alpha or straight.
constexpr GUID kPremultipliedBgra = {
    0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x10}};
constexpr GUID kStraightBgra = {
    0x6fddc324, 0x4e03, 0x4bfe, {0xb1, 0x85, 0x3d, 0x77, 0x76, 0x8d, 0xc9, 0x0f}};

// One reference to a COM object, released with it.
template <class Interface> class TComPtr {
public:
  TComPtr() = default;
  TComPtr(const TComPtr&) = delete;
  TComPtr& operator=(const TComPtr&) = delete;
  ~TComPtr() {
    if (object_) object_->Release();
  }
  Interface* operator->() const noexcept { return object_; }
  Interface* get() const noexcept { return object_; }
  Interface** put() noexcept { return &object_; }

private:
  Interface* object_ = nullptr;
};

// COM on this thread for as long as a picture is decoded: started only by a
// picture that needs the imaging component, and ended with it.
class TComScope {
public:
  TComScope() {
    using TInitialize = HRESULT(WINAPI*)(void*, DWORD);
    const auto initialize = SystemFunction<TInitialize>(L"ole32.dll", "CoInitializeEx");
    const HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    // Already started in another mode: it runs, but is not this scope's to end.
    started_ = SUCCEEDED(result);
    if (FAILED(result) && result != RPC_E_CHANGED_MODE) Fail("CoInitializeEx", result);
  }
  TComScope(const TComScope&) = delete;
  TComScope& operator=(const TComScope&) = delete;
  ~TComScope() {
    if (!started_) return;
    try {
      SystemFunction<void(WINAPI*)()>(L"ole32.dll", "CoUninitialize")();
    } catch (...) {
      // ole32 was loaded when the scope began; it cannot have gone.
    }
  }

  [[noreturn]] static void Fail(const char* what, HRESULT result) {
    char code[16];
    wsprintfA(code, " (%08lX)", static_cast<unsigned long>(result));
    throw EToolkitError(std::string(what) + code);
  }

private:
  bool started_ = false;
};

void Check(HRESULT result, const char* what) {
  if (FAILED(result)) TComScope::Fail(what, result);
}

} // namespace

TFileKind PictureFileKind(const TPath& path) noexcept {
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return TFileKind::Unreadable;
  unsigned char start[4] = {};
  DWORD read = 0;
  const BOOL ok = ReadFile(file, start, sizeof start, &read, nullptr);
  CloseHandle(file);
  if (!ok) return TFileKind::Unreadable;
  if (read >= 2 && start[0] == 'B' && start[1] == 'M') return TFileKind::Bitmap;
  if (read == 4 && start[0] == 0 && start[1] == 0 && (start[2] == 1 || start[2] == 2) &&
      start[3] == 0)
    return TFileKind::Icon;
  return TFileKind::Other;
}

TDecodedPicture DecodePictureFile(const TPath& path, bool premultiplied, int width, int height) {
  const TComScope com;
  using TCreateFactory = HRESULT(WINAPI*)(UINT, IWICImagingFactory**);
  const auto createFactory =
      SystemFunction<TCreateFactory>(L"windowscodecs.dll", "WICCreateImagingFactory_Proxy");
  TComPtr<IWICImagingFactory> factory;
  Check(createFactory(WINCODEC_SDK_VERSION, factory.put()), "WICCreateImagingFactory_Proxy");

  TComPtr<IWICBitmapDecoder> decoder;
  Check(factory->CreateDecoderFromFilename(path.c_str(), nullptr, GENERIC_READ,
                                           WICDecodeMetadataCacheOnDemand, decoder.put()),
        "CreateDecoderFromFilename");
  TComPtr<IWICBitmapFrameDecode> frame;
  Check(decoder->GetFrame(0, frame.put()), "GetFrame");
  UINT ownWidth = 0, ownHeight = 0;
  Check(frame->GetSize(&ownWidth, &ownHeight), "GetSize");
  // Refused before any pixel memory is taken: a hostile header may state
  // any size.
  if (ownWidth == 0 || ownHeight == 0 || ownWidth > kLargestPictureSide ||
      ownHeight > kLargestPictureSide)
    throw EToolkitError(QuotedPath(path) + " の大きさは読み込めません");

  TComPtr<IWICFormatConverter> converter;
  Check(factory->CreateFormatConverter(converter.put()), "CreateFormatConverter");
  Check(converter->Initialize(frame.get(), premultiplied ? kPremultipliedBgra : kStraightBgra,
                              WICBitmapDitherTypeNone, nullptr, 0.0, WICBitmapPaletteTypeCustom),
        "IWICFormatConverter::Initialize");
  IWICBitmapSource* source = converter.get();
  TComPtr<IWICBitmapScaler> scaler;
  if (width > 0 && height > 0 &&
      (static_cast<UINT>(width) != ownWidth || static_cast<UINT>(height) != ownHeight)) {
    Check(factory->CreateBitmapScaler(scaler.put()), "CreateBitmapScaler");
    Check(scaler->Initialize(source, static_cast<UINT>(width), static_cast<UINT>(height),
                             WICBitmapInterpolationModeFant),
          "IWICBitmapScaler::Initialize");
    source = scaler.get();
  } else {
    width = static_cast<int>(ownWidth);
    height = static_cast<int>(ownHeight);
  }

  // Top-down, as the decoder gives the rows.
  void* bits = nullptr;
  TBitmapHandle bitmap = NewTopDownDib(width, height, bits);
  if (!bitmap) ThrowLastError(QuotedPath(path) + " の画素を置く場所がありません");
  const UINT stride = static_cast<UINT>(width) * 4;
  const UINT size = stride * static_cast<UINT>(height);
  Check(source->CopyPixels(nullptr, stride, size, static_cast<BYTE*>(bits)), "CopyPixels");
  GdiFlush();

  TDecodedPicture picture;
  picture.width = width;
  picture.height = height;
  const auto* pixel = static_cast<const std::uint8_t*>(bits);
  for (UINT i = 3; i < size; i += 4) {
    if (pixel[i] != 0xFF) {
      picture.translucent = true;
      break;
    }
  }
  picture.bitmap = std::move(bitmap);
  return picture;
}
