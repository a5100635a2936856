// Runs a program as a child process with pipes on its three standard streams, as a client runs
// the server: write request lines, read answer lines (with a time limit, so a fault fails the
// test instead of hanging it), close standard input, collect the exit status.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

class Child {
public:
    struct Options {
        std::vector<std::string> arguments;
        // Replaces or adds variables; a value of nullopt removes the variable.
        std::map<std::string, std::optional<std::string>> environment;
        // Standard input from this file instead of a pipe.
        std::optional<std::filesystem::path> stdin_file;
        // The largest file, in bytes, the child may write (as `ulimit -f` sets it).
        std::optional<rlim_t> file_size_limit;
    };

    Child(const std::filesystem::path& program, const Options& options) {
        int in[2], out[2], err[2];
        if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return;
        std::vector<std::string> environment;
        for (char** entry = environ; *entry != nullptr; ++entry) {
            const std::string text(*entry);
            const std::string name = text.substr(0, text.find('='));
            if (options.environment.count(name) == 0) environment.push_back(text);
        }
        for (const auto& [name, value] : options.environment) {
            if (value) environment.push_back(name + "=" + *value);
        }
        std::vector<std::string> arguments{program.string()};
        arguments.insert(arguments.end(), options.arguments.begin(), options.arguments.end());
        std::vector<char*> argv, envp;
        for (auto& a : arguments) argv.push_back(a.data());
        argv.push_back(nullptr);
        for (auto& e : environment) envp.push_back(e.data());
        envp.push_back(nullptr);

        pid_ = ::fork();
        if (pid_ == 0) {
            if (options.stdin_file) {
                const int file = ::open(options.stdin_file->c_str(), O_RDONLY);
                ::dup2(file, 0);
            } else {
                ::dup2(in[0], 0);
            }
            ::dup2(out[1], 1);
            ::dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) ::close(fd);
            ::signal(SIGPIPE, SIG_DFL);
            ::signal(SIGXFSZ, SIG_DFL);
            if (options.file_size_limit) {
                const rlimit limit{*options.file_size_limit, *options.file_size_limit};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
            }
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        ::close(err[1]);
        in_ = in[1];
        out_ = out[0];
        err_ = err[0];
        if (options.stdin_file) close_input();
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        close_input();
        close_output();
        if (err_ >= 0) ::close(err_);
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    pid_t pid() const { return pid_; }

    bool write(std::string_view bytes) {
        ::signal(SIGPIPE, SIG_IGN);
        while (!bytes.empty()) {
            const ssize_t count = ::write(in_, bytes.data(), bytes.size());
            if (count <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(count));
        }
        return true;
    }
    void close_input() {
        if (in_ >= 0) ::close(in_);
        in_ = -1;
    }
    // Closes our end of the child's standard output: the child's next write meets a reader gone.
    void close_output() {
        if (out_ >= 0) ::close(out_);
        out_ = -1;
    }

    // The next line of standard output without its line feed; nothing after `seconds` or at its end.
    std::optional<std::string> read_line(int seconds = 20) {
        for (;;) {
            const std::size_t feed = out_buffer_.find('\n');
            if (feed != std::string::npos) {
                std::string line = out_buffer_.substr(0, feed);
                out_buffer_.erase(0, feed + 1);
                return line;
            }
            if (!fill(out_, out_buffer_, seconds)) return std::nullopt;
        }
    }

    // Waits for the end (20 s at most, then kills); the exit code, or 128 + the signal.
    int wait() {
        if (status_) return *status_;
        for (int waited = 0; waited < 2000; ++waited) {
            int status = 0;
            if (::waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                return *status_;
            }
            ::usleep(10000);
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        status_ = 128 + SIGKILL;
        return *status_;
    }

    // Everything left on standard output / error up to its end (call after closing input).
    std::string rest_of_output() {
        while (out_ >= 0 && fill(out_, out_buffer_, 20)) {
        }
        return std::exchange(out_buffer_, std::string());
    }
    std::string errors() {
        while (fill(err_, err_buffer_, 20)) {
        }
        return err_buffer_;
    }
    // What standard error holds so far, without waiting for its end.
    std::string errors_so_far() {
        while (fill(err_, err_buffer_, 0)) {
        }
        return err_buffer_;
    }

private:
    static bool fill(int fd, std::string& buffer, int seconds) {
        if (fd < 0) return false;
        pollfd poll_fd{fd, POLLIN, 0};
        if (::poll(&poll_fd, 1, seconds * 1000) <= 0) return false;
        char chunk[65536];
        const ssize_t count = ::read(fd, chunk, sizeof chunk);
        if (count <= 0) return false;
        buffer.append(chunk, static_cast<std::size_t>(count));
        return true;
    }

    pid_t pid_ = -1;
    int in_ = -1, out_ = -1, err_ = -1;
    std::string out_buffer_, err_buffer_;
    std::optional<int> status_;
};
