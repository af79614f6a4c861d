// kovlan: least-squares adjustment of plane survey networks.
#include "run/program_run.h"

int main(int argc, char** argv) {
  (void)argc;
  (void)argv;
  return 0;
}
