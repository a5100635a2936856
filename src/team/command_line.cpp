// Options and values come in pairs; a value is never looked at, so "--data --shared" sets the data
// directory to the text "--shared" and an empty value is a valid one.
#include "team/command_line.h"

namespace command_line {

std::optional<Options> read(std::span<const std::string> arguments) {
    Options options;
    for (std::size_t at = 0; at < arguments.size(); at += 2) {
        const std::string& option = arguments[at];
        if (at + 1 >= arguments.size()) return std::nullopt;
        std::filesystem::path value(arguments[at + 1]);
        if (option == "--data") {
            options.data = std::move(value);
        } else if (option == "--shared") {
            options.shared = std::move(value);
        } else {
            return std::nullopt;
        }
    }
    return options;
}

}  // namespace command_line
