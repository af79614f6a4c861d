// Whole-file replacement: the new content or the old file, never a part, and
// no temporary file left either way.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/atomic_file.h"

namespace kovlan {
namespace {

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() / ("kovlan-atomic-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  int Entries() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder_)) ++n;
    return n;
  }
  std::filesystem::path folder_;
};

TEST_F(AtomicFile, ReplacesAnExistingFile) {
  const std::string path = Path("r.json");
  std::ofstream(path) << "old";
  std::string error;
  ASSERT_TRUE(WriteFileAtomically(path, "{\"new\": true}\n", error)) << error;
  EXPECT_EQ(Read(path), "{\"new\": true}\n");
  EXPECT_EQ(Entries(), 1);
}

TEST_F(AtomicFile, FailureLeavesTheOldStateAndNoTemporaryFile) {
  std::string error;
  // A folder of that name cannot be replaced by a file.
  std::filesystem::create_directory(Path("r.json"));
  EXPECT_FALSE(WriteFileAtomically(Path("r.json"), "text", error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(Path("r.json")));
  EXPECT_EQ(Entries(), 1);
  // A folder that does not exist.
  error.clear();
  EXPECT_FALSE(WriteFileAtomically(Path("missing/r.json"), "text", error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(Entries(), 1);
}

}  // namespace
}  // namespace kovlan
