// A file name shown in its field or whole.
#include "report/file_name_field.h"

namespace kovlan {

void WriteWithFileName(OutputUnit& unit, const Layout& fits, const Layout& whole, const std::string& name) {
  WriteWithLayout(unit, name.size() <= 16 ? fits : whole, {name});
}

}  // namespace kovlan
