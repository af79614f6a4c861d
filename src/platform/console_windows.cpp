// Console window operations on a Windows console: the console API for the
// colour (the palette entry of the background set to the colour wanted),
// clearing, the maximised window, the code pages and the beep; GetConsoleMode
// to tell a real console from a pipe, a file or a device (_isatty would take
// NUL for a terminal).
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <istream>
#include <ostream>
#include <string>

#include "platform/console.h"

namespace kovlan {

namespace {

// What the set-up changed, to be given back at the end of the run.
struct ConsoleState {
  bool saved = false;
  CONSOLE_SCREEN_BUFFER_INFOEX screen{};
  UINT outputCodePage = 0;
  UINT inputCodePage = 0;
};

ConsoleState& SavedState() {
  static ConsoleState state;
  return state;
}

bool IsConsole(DWORD which) {
  DWORD mode = 0;
  return ::GetConsoleMode(::GetStdHandle(which), &mode) != 0;
}

// SetConsoleScreenBufferInfoEx takes the window rectangle one column and one
// row smaller than GetConsoleScreenBufferInfoEx gives it.
void SetScreen(HANDLE output, CONSOLE_SCREEN_BUFFER_INFOEX screen) {
  ++screen.srWindow.Right;
  ++screen.srWindow.Bottom;
  ::SetConsoleScreenBufferInfoEx(output, &screen);
}

// Only this process uses the console: its window was opened for it (a double
// click in the Explorer) and closes when it ends.
bool OwnsConsoleWindow() {
  DWORD processes[2] = {0, 0};
  return ::GetConsoleProcessList(processes, 2) == 1;
}

}  // namespace

StandardStreams PrepareStandardStreams() {
  // Bytes as they are: a line ends in LF on the console as on every system.
  std::fflush(stdout);
  std::fflush(stderr);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
  return {IsConsole(STD_INPUT_HANDLE), IsConsole(STD_OUTPUT_HANDLE), IsConsole(STD_ERROR_HANDLE)};
}

void SetUpConsoleWindow(OutputUnit* console, bool consoleIsTerminal) {
  if (!consoleIsTerminal || console == nullptr) return;
  console->stream().flush();
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  ConsoleState& state = SavedState();
  state.screen.cbSize = sizeof(state.screen);
  if (!::GetConsoleScreenBufferInfoEx(output, &state.screen)) return;
  state.saved = true;
  state.outputCodePage = ::GetConsoleOutputCP();
  state.inputCodePage = ::GetConsoleCP();
  // The report texts and data files are Windows-1252; names typed are in the
  // code page of the file system calls.
  ::SetConsoleOutputCP(1252);
  ::SetConsoleCP(::GetACP());

  // Background colour red 84, green 118, blue 153: the palette entry that
  // the current background uses.
  CONSOLE_SCREEN_BUFFER_INFOEX screen = state.screen;
  screen.ColorTable[(screen.wAttributes >> 4) & 0x0F] = RGB(84, 118, 153);
  SetScreen(output, screen);

  // Cleared, the cursor at the top left corner.
  const COORD origin{0, 0};
  const DWORD cells = static_cast<DWORD>(screen.dwSize.X) * static_cast<DWORD>(screen.dwSize.Y);
  DWORD done = 0;
  ::FillConsoleOutputCharacterA(output, ' ', cells, origin, &done);
  ::FillConsoleOutputAttribute(output, screen.wAttributes, cells, origin, &done);
  ::SetConsoleCursorPosition(output, origin);

  const HWND window = ::GetConsoleWindow();
  if (window != nullptr) ::ShowWindow(window, SW_MAXIMIZE);
}

void Beep(OutputUnit* console, bool consoleIsTerminal, int frequencyHz, int durationMs) {
  if (!consoleIsTerminal || console == nullptr) return;
  console->stream().flush();
  ::Beep(static_cast<DWORD>(frequencyHz), static_cast<DWORD>(durationMs));
}

void EndConsoleWindow(OutputUnit* console, std::istream* keyboard, bool consoleIsTerminal, bool keyboardIsTerminal) {
  if (!consoleIsTerminal || console == nullptr) return;
  console->stream().flush();
  // A window of its own would vanish with the program, and the report of
  // the run with it: it stays until the user closes it or ends a line.
  if (keyboardIsTerminal && keyboard != nullptr && OwnsConsoleWindow()) {
    std::string line;
    std::getline(*keyboard, line);
  }
  ConsoleState& state = SavedState();
  if (!state.saved) return;
  // The palette as it was; the cursor stays where the run left it.
  const HANDLE output = ::GetStdHandle(STD_OUTPUT_HANDLE);
  CONSOLE_SCREEN_BUFFER_INFOEX screen{};
  screen.cbSize = sizeof(screen);
  if (::GetConsoleScreenBufferInfoEx(output, &screen)) {
    std::copy(std::begin(state.screen.ColorTable), std::end(state.screen.ColorTable), std::begin(screen.ColorTable));
    SetScreen(output, screen);
  }
  ::SetConsoleOutputCP(state.outputCodePage);
  ::SetConsoleCP(state.inputCodePage);
  state.saved = false;
}

}  // namespace kovlan
