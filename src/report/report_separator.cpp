// The separator line block of the report.
#include "report/report_separator.h"

namespace kovlan {

void WriteReportSeparator(OutputUnit& report) {
  static const Layout separator(
      "(/,70('-'),/,5X,'ENGENHARIA DE LOCALIZACAO  ZEV',3X,'  Prof. TARVEL',/,70('-'))");
  WriteWithLayout(report, separator);
}

}  // namespace kovlan
