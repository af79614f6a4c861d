#include "e2e/e2e_support.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace kovlan::e2e {

ScratchFolder::ScratchFolder() {
  static std::mt19937_64 random(std::random_device{}());
  const auto path = std::filesystem::temp_directory_path() / ("kovlan-e2e-" + std::to_string(random()));
  std::filesystem::create_directories(path);
  path_ = path.string();
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void CopyInto(const std::string& source, const std::string& folder, const std::string& name) {
  std::filesystem::copy_file(source, std::filesystem::path(folder) / name,
                             std::filesystem::copy_options::overwrite_existing);
  std::filesystem::permissions(std::filesystem::path(folder) / name, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);
}

void WriteFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool FileExists(const std::string& path) { return std::filesystem::exists(path); }

RunResult RunKovlan(const std::string& folder, const std::string& arguments, const std::string& input,
                    int timeLimitSeconds, const std::string& launcher) {
  const std::string inputFile = folder + "/.stdin";
  const std::string outputFile = folder + "/.stdout";
  WriteFile(inputFile, input);
  const std::string limit = timeLimitSeconds > 0 ? "timeout -s KILL " + std::to_string(timeLimitSeconds) + " " : "";
  const std::string command = "cd '" + folder + "' && KOVLAN_FIXED_CLOCK='2026-12-15 21:50:12' " + limit + launcher +
                              " '" +
                              std::string(KOVLAN_EXECUTABLE) + "' " + arguments + " < .stdin > .stdout 2>&1";
  const auto start = std::chrono::steady_clock::now();
  const int raw = std::system(command.c_str());
  RunResult result;
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  struct rusage usage {};
  if (getrusage(RUSAGE_CHILDREN, &usage) == 0) result.maxResidentKilobytes = usage.ru_maxrss;
  result.exitStatus = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.console = ReadFile(outputFile);
  std::filesystem::remove(inputFile);
  std::filesystem::remove(outputFile);
  return result;
}

std::string SourcePath(const std::string& relative) { return std::string(KOVLAN_SOURCE_DIR) + "/" + relative; }

}  // namespace kovlan::e2e
