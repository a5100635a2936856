// lang.json is read whole with the strict JSON reader; any failure falls back to English, the
// same way the data-directory store treats every file it reads (that store lives above core).
#include "core/lang.h"

#include "core/shared_file.h"

namespace lang {

Lang load(const std::filesystem::path& data_dir) {
    const auto text = shared::read_file(data_dir / "lang.json");
    if (!text) return Lang::En;
    const auto saved = json::read<Saved>(*text);
    if (!saved || !saved->lang) return Lang::En;
    return *saved->lang;
}

std::string_view plural(std::uint64_t n, std::string_view one, std::string_view few, std::string_view many) {
    if (n == 1) return one;
    const std::uint64_t last = n % 10;
    const std::uint64_t last_two = n % 100;
    if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) return few;
    return many;
}

}  // namespace lang
