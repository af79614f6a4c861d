// libFuzzer target: the whole program run, in-process, on arbitrary bytes
// as the data file, with the results file (--json) written too. Each input
// is written as rede.dat into a private folder that holds nothing else; the
// run must end in order (exit status 0, 1 or 3, never an internal error, a
// crash or undefined behaviour). The folder is removed when the fuzzer ends
// normally.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/in_process_run.h"

namespace {

std::filesystem::path& Folder() {
  static std::filesystem::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(Folder(), ignored);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kovlan-fuzz-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) {
    std::perror("fuzz_run: mkdtemp");
    std::abort();
  }
  Folder() = pattern;
  std::atexit(RemoveFolder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // A clean folder for every run: no report, plot or scratch file of an
  // earlier input can change this one.
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) std::filesystem::remove_all(entry.path());
  const std::string path = (Folder() / "rede.dat").string();
  {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  std::string console;
  const int status = kovlan::RunInProcess(path, &console, /*writeResults=*/true);
  if (!kovlan::IsOrderlyEnd(status)) {
    std::fprintf(stderr, "fuzz_run: exit status %d\n%s\n", status, console.c_str());
    std::abort();
  }
  return 0;
}
