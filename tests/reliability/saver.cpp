// Saves the menu file over and over, the two models in turn, until it is
// killed: the subject of the kill test. Ends by itself after a while so that
// a test that died leaves nothing running.
#include <chrono>
#include <filesystem>

#include "savermodels.h"
#include "core/menufile.h"

namespace {

int Run(const std::filesystem::path& file) {
  const TMenuModel models[] = {SaverModel(0), SaverModel(1)};
  const TIniFile ini(file);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(180);
  for (int i = 0; std::chrono::steady_clock::now() < end; ++i) {
    try {
      WriteIniFile(models[i % 2], ini);
    } catch (const TMenuWriteError&) {
      // A save that failed left the file as it was; the next one tries again.
    }
  }
  return 0;
}

} // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
#else
int main(int argc, char** argv) {
#endif
  if (argc != 2) return 2;
  return Run(argv[1]);
}
