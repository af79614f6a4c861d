// A read, write or close of a file of the run that failed. Thrown where it
// happens; the program run shows its message and ends the run in order.
#pragma once

#include <string>
#include <string_view>

namespace kovlan {

struct FileFailure {
  std::string path;     // the file, as handed to the file system
  std::string message;  // for example "Nao foi possivel gravar o arquivo rede.txt: No space left on device"
};

// The failure of `action` ("criar", "gravar", "ler", "fechar", "apagar") on
// the file `path`, for the system's (or the program's) `reason`.
inline FileFailure FailureOfFile(std::string_view action, const std::string& path, std::string_view reason) {
  std::string message = "Nao foi possivel ";
  message += action;
  message += " o arquivo " + path + ": ";
  message += reason;
  return {path, message};
}

}  // namespace kovlan
