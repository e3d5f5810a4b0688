#pragma once
// The built program run as a separate process, as a user runs it from a shell: with no
// display in its environment, its settings file named by KORVANE_WININI, and what it writes
// to standard output and standard error collected.
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace korvane::gui_testing {

// The program beside the tests: they sit in <build>/tests, the program in <build>/bin.
inline std::string ProgramPath() {
    namespace fs = std::filesystem;
    return (fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "bin" / "korvav3")
        .string();
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An argument quoted for the shell.
inline std::string Quoted(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with `args` and the settings file `winIni`; standard error goes through
// the file `errFile` (in the caller's scratch directory). A missing program gives status -1.
inline ProgramRun RunProgram(const std::vector<std::string>& args, const std::string& winIni,
                             const std::string& errFile) {
    ProgramRun run;
    if (!std::filesystem::exists(ProgramPath())) return run;
    std::string command =
        "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM KORVANE_WININI=" + Quoted(winIni) +
        " " + Quoted(ProgramPath());
    for (const std::string& a : args) command += " " + Quoted(a);
    command += " 2>" + Quoted(errFile);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadAll(errFile);
    return run;
}

}  // namespace korvane::gui_testing
