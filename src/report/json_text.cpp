// JSON text in the layout of nlohmann::json's dump(2); scalars are formatted
// by nlohmann::json itself (a scalar value holds no container, so neither its
// construction nor its destruction takes memory beyond a string).
#include "report/json_text.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace kovlan {
namespace {

using Json = nlohmann::ordered_json;

}  // namespace

void JsonText::StartValue() {
  if (keyed_) {
    keyed_ = false;
    return;
  }
  if (counts_.empty()) return;
  text_ += counts_.back()++ == 0 ? "\n" : ",\n";
  text_.append(2 * counts_.size(), ' ');
}

JsonText& JsonText::Key(std::string_view key) {
  StartValue();
  text_ += Json(std::string(key)).dump();
  text_ += ": ";
  keyed_ = true;
  return *this;
}

void JsonText::Value(int value) {
  StartValue();
  text_ += Json(value).dump();
}

void JsonText::Value(long long value) {
  StartValue();
  text_ += Json(value).dump();
}

void JsonText::Value(double value) {
  StartValue();
  text_ += std::isfinite(value) ? Json(value).dump() : std::string("null");
}

void JsonText::Value(bool value) {
  StartValue();
  text_ += value ? "true" : "false";
}

void JsonText::Value(std::nullptr_t) {
  StartValue();
  text_ += "null";
}

void JsonText::Value(std::string_view text) {
  StartValue();
  text_ += Json(std::string(text)).dump();
}

void JsonText::Open(char mark) {
  StartValue();
  text_ += mark;
  counts_.push_back(0);
}

void JsonText::Close(char mark) {
  const bool empty = counts_.back() == 0;
  counts_.pop_back();
  if (!empty) {
    text_ += '\n';
    text_.append(2 * counts_.size(), ' ');
  }
  text_ += mark;
}

std::string JsonText::Finish() {
  text_ += '\n';
  return std::move(text_);
}

}  // namespace kovlan
