// The variance factor with the limits and the outcome of its test.
#include "report/variance_section.h"

namespace kovlan {

void WriteVarianceTestSection(OutputUnit& report, const VarianceTest& test) {
  static const Layout importante("(/,/,30('-'),' IMPORTANTE',30('-'),/,' ','SIGMA ZERO QUADRADO :',F20.3)");
  static const Layout passed(
      "(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
      "10X,'Sigma zero passou no teste qui quadrado com 5% de',' significancia',/,/,72('-'))");
  static const Layout failed(
      "(10X,'Limite inferior ',F10.3,'   com alfa: 0,025',/,10X,'Limite superior ',F10.3,' com 1-alfa: 0,975',/,"
      "10X,'Simga zero NAO passou no teste qui quadrado com 5 pc de',' significancia',/)");
  WriteWithLayout(report, importante, {test.varianceFactor});
  WriteWithLayout(report, test.passed ? passed : failed, {test.chiSquareLower, test.chiSquareUpper});
}

}  // namespace kovlan
