// When Velmora installs a new executable, the running server hands its place to it: the same
// process id and standard streams, the client name and every unhandled byte of input carried in
// the environment, so the client sees no break. The executable's modification time is the signal;
// the new file is taken only once it has settled and a child process of it has shown that it
// starts, since replacing the process with a file still being copied would kill the session.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>

#ifndef __APPLE__
#include <elf.h>
#endif

#include "team/mcp/initialize.h"
#include "team/mcp/line_reader.h"
#include "team/mcp/process.h"

#ifdef __APPLE__
#include <mach-o/dyld.h>
#endif

extern char** environ;

namespace mcp {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kClientVariable = "VX_MCP_CLIENT";
constexpr std::string_view kPendingVariable = "VX_MCP_PENDING";

bool names(std::string_view entry, std::string_view variable) {
    return entry.size() > variable.size() && entry.substr(0, variable.size()) == variable &&
           entry[variable.size()] == '=';
}

#ifndef __APPLE__
// The end of the last byte range an ELF file's headers name, or nothing when they name one past
// what the sums can hold.
template <typename Header, typename Program>
std::optional<std::uint64_t> named_end(int file, const Header& header) {
    std::uint64_t end = sizeof header;
    const auto reach = [&end](std::uint64_t offset, std::uint64_t count, std::uint64_t each) {
        if (each != 0 && count > (UINT64_MAX - offset) / each) return false;
        end = std::max(end, offset + count * each);
        return true;
    };
    if (!reach(header.e_phoff, header.e_phnum, header.e_phentsize)) return std::nullopt;
    if (!reach(header.e_shoff, header.e_shnum, header.e_shentsize)) return std::nullopt;
    if (header.e_phentsize != sizeof(Program)) return end;
    for (std::uint64_t i = 0; i < header.e_phnum; ++i) {
        Program program{};
        const auto at = static_cast<off_t>(header.e_phoff + i * sizeof program);
        if (::pread(file, &program, sizeof program, at) != static_cast<ssize_t>(sizeof program)) return std::nullopt;
        if (program.p_filesz > UINT64_MAX - program.p_offset) return std::nullopt;
        end = std::max<std::uint64_t>(end, program.p_offset + program.p_filesz);
    }
    return end;
}
#endif

// Whether the file holds every byte its own headers name. A copy cut short may still hold all it
// loads, and so start and say its version, with its section table not yet written (debug builds
// carry more debug data than code); taken, it would be a broken file on disk, and the copy's next
// write would fail on a running image. A file that is no ELF (a script) is left to its run.
bool whole_image(const fs::path& executable) {
#ifdef __APPLE__
    (void)executable;
    return true;
#else
    const int file = ::open(executable.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    struct stat status {};
    unsigned char identity[EI_NIDENT] = {};
    bool whole = false;
    if (::fstat(file, &status) == 0 && ::pread(file, identity, sizeof identity, 0) >= 0) {
        const auto size = static_cast<std::uint64_t>(status.st_size);
        std::optional<std::uint64_t> end;
        if (std::memcmp(identity, ELFMAG, SELFMAG) != 0) {
            end = 0;
        } else if (identity[EI_CLASS] == ELFCLASS64) {
            Elf64_Ehdr header{};
            if (::pread(file, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header)) {
                end = named_end<Elf64_Ehdr, Elf64_Phdr>(file, header);
            }
        } else if (identity[EI_CLASS] == ELFCLASS32) {
            Elf32_Ehdr header{};
            if (::pread(file, &header, sizeof header, 0) == static_cast<ssize_t>(sizeof header)) {
                end = named_end<Elf32_Ehdr, Elf32_Phdr>(file, header);
            }
        }
        whole = end && *end <= size;
    }
    ::close(file);
    return whole;
#endif
}

}  // namespace

std::optional<fs::path> running_executable() {
#ifdef __APPLE__
    std::uint32_t size = 0;
    _NSGetExecutablePath(nullptr, &size);
    std::string path(size, '\0');
    if (_NSGetExecutablePath(path.data(), &size) != 0) return std::nullopt;
    path.resize(std::strlen(path.c_str()));
    return fs::path(path);
#else
    std::error_code code;
    fs::path path = fs::read_symlink("/proc/self/exe", code);
    if (code) return std::nullopt;
    return path;
#endif
}

std::optional<ExecutableStamp> stamp(const fs::path& executable) {
    std::error_code code;
    fs::path path = fs::canonical(executable, code);
    if (code) return std::nullopt;
    const fs::file_time_type modified = fs::last_write_time(path, code);
    if (code) return std::nullopt;
    return ExecutableStamp{std::move(path), modified};
}

std::string version_line() { return "vx-mcp " + std::string(kServerVersion) + "\n"; }

bool passes_self_check(const fs::path& executable) {
    if (!whole_image(executable)) return false;
    constexpr int kLimitMilliseconds = 5000;
    constexpr std::size_t kLongest = 256;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string program = executable.native();
    const std::string argument(kVersionArgument);
    char* arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(argument.c_str()), nullptr};
    // A group of its own, so that whatever the check starts is ended with it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t child = -1;
    const int spawned = ::posix_spawn(&child, program.c_str(), &actions, &attributes, arguments, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        return false;
    }

    std::string output;
    bool finished = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kLimitMilliseconds);
    while (output.size() <= kLongest) {
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd watched{ends[0], POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char buffer[kLongest];
        const ssize_t count = ::read(ends[0], buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            finished = count == 0;
            break;
        }
        output.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(ends[0]);
    // The whole group: a script's own children (a "sleep") would otherwise outlive the check. A
    // child that finished is reaped first, so that a check that passed is never cut short; its
    // group lives on as long as anything the check started does.
    if (!finished) ::kill(-child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {}
    if (finished) ::kill(-child, SIGKILL);
    const bool exited = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return finished && exited && output.starts_with("vx-mcp ") && output.ends_with("\n") &&
           output.find('\n') == output.size() - 1;
}

bool Process::stale() const {
    if (!exe) return false;
    std::error_code code;
    const fs::file_time_type modified = fs::last_write_time(exe->path, code);
    if (code || modified == exe->modified) return false;
    struct stat status {};
    if (::stat(exe->path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return false;
    const FileStamp seen = FileStamp::of(status);
    // Any write or rename moves one of the two times: a file still growing is never settled.
    const FileStamp::Time touched = std::max(seen.modified, seen.changed);
    if (clock() < touched + kExecutableSettled) return false;
    if (!checked_exe || checked_exe->first != seen) checked_exe.emplace(seen, passes_self_check(exe->path));
    return checked_exe->second;
}

std::vector<std::string> handover_environment(const char* const* environment, std::string_view client,
                                              std::string_view pending) {
    std::vector<std::string> out;
    for (const char* const* entry = environment; entry != nullptr && *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (names(text, kClientVariable) || names(text, kPendingVariable)) continue;
        out.emplace_back(text);
    }
    out.push_back(std::string(kClientVariable) + "=" + std::string(client));
    out.push_back(std::string(kPendingVariable) + "=" + std::string(pending));
    return out;
}

core::Error Process::swap(std::string_view line, const LineReader& reader, std::span<const std::string> arguments) const {
    if (!exe) return core::Error{"the executable could not be found at start"};
    const std::string pending = reader.pending(line);
    // The environment carries C strings: a NUL byte would silently cut the input short.
    if (pending.find('\0') != std::string::npos) return core::Error{"the unread input holds a NUL byte"};
    if (client.find('\0') != std::string::npos) return core::Error{"the client name holds a NUL byte"};

    const std::vector<std::string> environment = handover_environment(environ, client, pending);
    std::vector<char*> environment_pointers;
    environment_pointers.reserve(environment.size() + 1);
    for (const std::string& entry : environment) environment_pointers.push_back(const_cast<char*>(entry.c_str()));
    environment_pointers.push_back(nullptr);

    const std::string program = exe->path.native();
    std::vector<char*> argument_pointers;
    argument_pointers.reserve(arguments.size() + 2);
    argument_pointers.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& argument : arguments) argument_pointers.push_back(const_cast<char*>(argument.c_str()));
    argument_pointers.push_back(nullptr);

    ::execve(program.c_str(), argument_pointers.data(), environment_pointers.data());
    return core::Error{std::error_code(errno, std::system_category()).message()};
}

}  // namespace mcp
