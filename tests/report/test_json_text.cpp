// The results file's JSON text against nlohmann::json's own dump(2) of the
// same document: keys and texts that need escapes and that do not, whole
// numbers at their limits, reals, null, nesting and empty containers.
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>

#include "report/json_text.h"

namespace kovlan {
namespace {

TEST(JsonText, EqualsTheLibrarysDump) {
  const std::string texts[] = {"plain_key", "with \"quotes\"", "back\\slash", "tab\there", "line\r\nend",
                               "bell\x07", "del\x7f", "acentua\xc3\xa7\xc3\xa3o", "", " spaced ~ text "};
  nlohmann::ordered_json expected = nlohmann::ordered_json::object();
  JsonText j;
  j.BeginObject();
  for (const std::string& t : texts) {
    j.Member(t, t);
    expected[t] = t;
  }
  j.Member("int_min", INT_MIN);
  expected["int_min"] = INT_MIN;
  j.Member("llong_min", LLONG_MIN);
  expected["llong_min"] = LLONG_MIN;
  j.Member("llong_max", LLONG_MAX);
  expected["llong_max"] = LLONG_MAX;
  j.Member("zero", 0);
  expected["zero"] = 0;
  j.Member("real", 0.1);
  expected["real"] = 0.1;
  j.Member("whole_real", 1000.0);
  expected["whole_real"] = 1000.0;
  j.Member("tiny", 5.914993165025739e-05);
  expected["tiny"] = 5.914993165025739e-05;
  j.Member("not_finite", std::numeric_limits<double>::quiet_NaN());
  expected["not_finite"] = nullptr;
  j.Member("flag", true);
  expected["flag"] = true;
  j.Key("list").BeginArray();
  j.Value(1);
  j.Value("two \"2\"");
  j.BeginObject();
  j.EndObject();
  j.BeginArray();
  j.EndArray();
  j.EndArray();
  expected["list"] = nlohmann::ordered_json::array({1, "two \"2\"", nlohmann::ordered_json::object(),
                                                    nlohmann::ordered_json::array()});
  j.EndObject();
  EXPECT_EQ(j.Finish(), expected.dump(2) + "\n");
}

}  // namespace
}  // namespace kovlan
