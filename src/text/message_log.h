// The messages of a run as plain text: every refusal, stop, warning and
// notice the run shows the user, in the order shown, for the outputs that are
// not the console or the report (the results file).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kovlan {

class MessageLog {
 public:
  // Adds one message of one or more lines ('\n' or CR LF between them): each
  // line without the blanks at its ends, empty lines left out. A message
  // equal to one already kept (shown again in a later iteration) and an
  // empty message are not added.
  void Add(std::string_view text);
  // The messages in order, each its lines joined by '\n'.
  const std::vector<std::string>& messages() const { return messages_; }

 private:
  std::vector<std::string> messages_;
};

}  // namespace kovlan
