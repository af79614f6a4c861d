// The scratch store hands out whole rows or fails naming its file: a store
// cut short under it is never read as zeros.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/file_failure.h"
#include "platform/scratch_file.h"

namespace kovlan {
namespace {

TEST(ScratchFile, RowCutShortIsAFailureNamingTheFile) {
  const std::string path = ::testing::TempDir() + "kovlan_scratch_short.tmp";
  ScratchFile scratch;
  ASSERT_TRUE(scratch.Open(path));
  const double row[3] = {1.5, -2.25, 3.0};
  scratch.WriteRow(row, 3);
  scratch.WriteRow(row, 3);
  scratch.Rewind();
  std::filesystem::resize_file(path, 8 * 3 + 8);  // the second row loses two values

  double read[3] = {};
  scratch.ReadRow(read, 3);
  EXPECT_EQ(read[1], -2.25);
  try {
    scratch.ReadRow(read, 3);
    ADD_FAILURE() << "a short row was read";
  } catch (const FileFailure& failure) {
    EXPECT_EQ(failure.path, path);
    EXPECT_EQ(failure.message.rfind("Nao foi possivel ler o arquivo " + path + ": ", 0), 0U) << failure.message;
  }
  scratch.Close(true);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace kovlan
