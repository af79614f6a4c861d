// The messages of a run, kept as trimmed lines.
#include "text/message_log.h"

#include <algorithm>

namespace kovlan {

namespace {

std::string_view Trimmed(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = line.find_last_not_of(" \t\r");
  return line.substr(first, last - first + 1);
}

}  // namespace

void MessageLog::Add(std::string_view text) {
  std::string message;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = Trimmed(text.substr(start, end - start));
    if (!line.empty()) {
      if (!message.empty()) message += '\n';
      message += line;
    }
    start = end + 1;
  }
  if (message.empty() || std::find(messages_.begin(), messages_.end(), message) != messages_.end()) return;
  messages_.push_back(std::move(message));
}

}  // namespace kovlan
