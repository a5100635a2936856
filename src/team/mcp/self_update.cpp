// When Velmora installs a new executable, the running server hands its place to it: the same
// process id and standard streams, the client name and every unhandled byte of input carried in
// the environment, so the client sees no break. The executable's modification time is the signal.
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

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

bool Process::stale() const {
    if (!exe) return false;
    std::error_code code;
    const fs::file_time_type modified = fs::last_write_time(exe->path, code);
    return code || modified != exe->modified;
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
