// Reading instance.json afresh at every use; nothing here is cached but the per-request kind.
#include "core/instance.h"

#include <array>
#include <atomic>

#include "core/shared_file.h"
#include "core/url.h"
#include "core/utf8.h"

namespace instance {

namespace {

constexpr std::string_view kStem = "instance";

// The kind of the request in hand: written once at its start, read by every text it produces.
std::atomic<Kind> current_kind{Kind::Easy8};

std::optional<InstanceFile> read(const std::filesystem::path& shared_dir) {
    auto file = shared::load_or_default<InstanceFile>(shared_dir, kStem);
    if (!file) return std::nullopt;
    return std::move(file).value();
}

// The first path segment with one of these names starts the server's own pages, so it and all
// after it are not part of the base address.
constexpr std::array<std::string_view, 7> kPageSegments = {"my",       "login",       "issues",         "search",
                                                           "projects", "time_entries", "easy_timesheets"};

bool starts_pages(std::string_view segment) {
    for (std::string_view name : kPageSegments) {
        if (segment == name) return true;
    }
    return false;
}

// 7.5 and "7" are no status id.
std::optional<std::uint64_t> override_in(const InstanceFile& file) {
    const json::Value* value = file.others.find("resolvedStatusId");
    if (value == nullptr || value->kind() != json::Kind::UInt) return std::nullopt;
    return value->as_u64();
}

}  // namespace

Kind kind(const std::filesystem::path& shared_dir) {
    const auto file = read(shared_dir);
    return file ? file->kind : Kind::Easy8;
}

void set_current(Kind kind) { current_kind.store(kind, std::memory_order_relaxed); }

Kind current() { return current_kind.load(std::memory_order_relaxed); }

std::optional<std::string> load(const std::filesystem::path& shared_dir) {
    const auto file = read(shared_dir);
    if (!file || !file->url) return std::nullopt;
    return normalize(*file->url);
}

std::optional<std::string> normalize(std::string_view address) {
    const std::string_view text = utf8::trimmed(address);
    if (text.empty()) return std::nullopt;
    const std::string full = text.find("://") != std::string_view::npos ? std::string(text) : "https://" + std::string(text);
    auto parsed = url::parse_http(full);
    if (!parsed) return std::nullopt;

    std::vector<std::string> kept;
    for (std::string& segment : parsed->path) {
        if (starts_pages(segment)) break;
        kept.push_back(std::move(segment));
    }
    // The kept segments joined with "/" are read as a path once more, and the "/" that such a
    // path may start with is its own leading slash: one empty segment in front disappears.
    if (!kept.empty() && kept.front().empty()) kept.erase(kept.begin());
    parsed->path = kept.empty() ? std::vector<std::string>{""} : std::move(kept);

    std::string out = url::to_text(*parsed);
    while (!out.empty() && out.back() == '/') out.pop_back();
    return out;
}

std::optional<std::uint64_t> resolved_override(const std::filesystem::path& shared_dir) {
    const auto file = read(shared_dir);
    if (!file) return std::nullopt;
    return override_in(*file);
}

Connection connection(const std::filesystem::path& shared_dir) {
    const auto file = read(shared_dir);
    if (!file) return {};
    return {file->url ? normalize(*file->url) : std::nullopt, override_in(*file)};
}

}  // namespace instance
