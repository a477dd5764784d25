// How the load and the save of the menu file grow with the file's size: for
// each shape of file and each size, a child process loads it once (ReadIniFile
// through TIniFile), saves it once (WriteIniFile), and reports its times and
// its peak resident memory. Linear time shows as a steady time per megabyte,
// proportional memory as a steady peak per megabyte.
//
//   bench_menusize [folder for the files]   (default: the system's temporary folder)
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/menudata.h"
#include "core/menufile.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMegabyte = 1 << 20;

// The menu's own sections come last, so that the load has to pass the bulk.
const std::string kTail = "[Form]\r\nTitle=end\r\n[B24]\r\nCaption=last\r\n";

std::string Lines(std::size_t size, const std::function<std::string(std::size_t)>& line) {
  std::string text;
  text.reserve(size + kTail.size() + 128);
  for (std::size_t i = 0; text.size() < size; ++i)
    text += line(i);
  return text + kTail;
}

struct TShape {
  const char* name;
  std::function<std::string(std::size_t)> make;
};

const TShape kShapes[] = {
    {"comment lines",
     [](std::size_t size) {
       return Lines(size, [](std::size_t) {
         return std::string("; a line that the disc's author wrote by hand, 64 bytes long\r\n");
       });
     }},
    {"unknown keys",
     [](std::size_t size) {
       return "[Tool]\r\n" + Lines(size, [](std::size_t i) {
                return "Key" + std::to_string(i) + "=a value that no menu reads\r\n";
              });
     }},
    {"duplicate sections",
     [](std::size_t size) {
       return Lines(size, [](std::size_t i) {
         return "[B" + std::to_string(i % 24 + 1) + "]\r\nCaption=copy\r\n";
       });
     }},
    {"one long line",
     [](std::size_t size) { return "[Other]\r\nHint=" + std::string(size, 'x') + "\r\n" + kTail; }},
};

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

// Runs in the child: one load and one save of the file.
[[noreturn]] void Measure(const fs::path& file, int reportFd) {
  const auto start = std::chrono::steady_clock::now();
  const TIniFile ini(file);
  TMenuModel model;
  ReadIniFile(model, ini, "Tavrelix");
  const auto loaded = std::chrono::steady_clock::now();
  WriteIniFile(model, ini);
  const auto saved = std::chrono::steady_clock::now();
  char line[128];
  const int length = std::snprintf(line, sizeof line, "%.4f %.4f %d\n", Seconds(loaded - start),
                                   Seconds(saved - loaded), model.Title == "end" ? 1 : 0);
  if (write(reportFd, line, static_cast<std::size_t>(length)) != length) _exit(2);
  _exit(0);
}

} // namespace

int main(int argc, char** argv) {
  const fs::path folder = (argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path()) /
                          ("vornel-menusize-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "Vornel.dat";
  std::printf("%-20s %8s %10s %10s %10s %10s %12s\n", "shape", "MB", "load s", "load s/MB",
              "save s", "peak MB", "peak/file");
  for (const TShape& shape : kShapes) {
    for (const std::size_t megabytes : {1, 10, 30, 100}) {
      {
        const std::string text = shape.make(megabytes * kMegabyte);
        std::ofstream(file, std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
      }
      const double size = static_cast<double>(fs::file_size(file)) / kMegabyte;
      int pipeFds[2];
      if (pipe(pipeFds) != 0) return 1;
      const pid_t child = fork();
      if (child == 0) {
        close(pipeFds[0]);
        Measure(file, pipeFds[1]);
      }
      close(pipeFds[1]);
      char report[128] = {};
      const ssize_t got = read(pipeFds[0], report, sizeof report - 1);
      close(pipeFds[0]);
      int status = 0;
      rusage usage{};
      wait4(child, &status, 0, &usage);
      double load = 0, save = 0;
      int found = 0;
      if (got <= 0 || std::sscanf(report, "%lf %lf %d", &load, &save, &found) != 3 || !found) {
        std::printf("%-20s %8.1f  failed\n", shape.name, size);
        continue;
      }
      const double peak = static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes to MB
      std::printf("%-20s %8.1f %10.3f %10.4f %10.3f %10.1f %12.2f\n", shape.name, size, load,
                  load / size, save, peak, peak / size);
      std::fflush(stdout);
    }
  }
  fs::remove_all(folder);
  return 0;
}
