// Text for the results file: UTF-8 kept, Windows-1252 converted.
#include <gtest/gtest.h>

#include "text/text_encoding.h"

namespace kovlan {
namespace {

TEST(TextEncoding, Utf8IsKeptAndWindows1252Converted) {
  EXPECT_EQ(ToUtf8("Rede de teste"), "Rede de teste");
  EXPECT_EQ(ToUtf8("Medi\xC3\xA7\xC3\xA3o"), "Medi\xC3\xA7\xC3\xA3o");          // UTF-8 "Medição"
  EXPECT_EQ(ToUtf8("Medi\xE7\xE3o"), "Medi\xC3\xA7\xC3\xA3o");                  // Windows-1252 "Medição"
  EXPECT_EQ(ToUtf8("\x80 \x93x\x94 \x81"), "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D \xEF\xBF\xBD");
}

TEST(TextEncoding, InvalidUtf8Forms) {
  EXPECT_TRUE(IsValidUtf8("\xF0\x9F\x98\x80"));   // U+1F600
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
  EXPECT_FALSE(IsValidUtf8("\xE2\x82"));          // cut short
  EXPECT_FALSE(IsValidUtf8("\xFF"));
}

}  // namespace
}  // namespace kovlan
