#include "team/dictionaries.h"

#include <unicode/ucnv.h>

#include <hunspell/hunspell.hxx>

#include <map>

#include "team/dictionary_dirs.h"

namespace team {
namespace {

UConverter* open_converter(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name, &status);
    if (U_FAILURE(status)) return nullptr;
    // A character the target cannot hold fails the conversion instead of becoming a substitute.
    ucnv_setFromUCallBack(converter, UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(converter, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    return converter;
}

bool convert(UConverter* target, UConverter* source, std::string_view text, std::size_t room, std::string& out) {
    if (target == nullptr || source == nullptr) return false;
    out.assign(room + 1, '\0');
    char* out_at = out.data();
    const char* in_at = text.data();
    UErrorCode status = U_ZERO_ERROR;
    ucnv_convertEx(target, source, &out_at, out.data() + out.size(), &in_at, text.data() + text.size(), nullptr,
                   nullptr, nullptr, nullptr, true, true, &status);
    if (U_FAILURE(status)) return false;
    out.resize(static_cast<std::size_t>(out_at - out.data()));
    return true;
}

bool utf8_named(const std::string& encoding) { return encoding == "UTF-8" || encoding == "utf-8" || encoding == "UTF8"; }

}  // namespace

Dictionary::Dictionary(const std::string& affix, const std::string& words)
    : hunspell_(std::make_unique<Hunspell>(affix.c_str(), words.c_str())) {
    const std::string encoding = hunspell_->get_dict_encoding();
    if (utf8_named(encoding)) return;
    native_ = open_converter(encoding.c_str());
    utf8_ = open_converter("UTF-8");
}

Dictionary::~Dictionary() {
    if (native_ != nullptr) ucnv_close(native_);
    if (utf8_ != nullptr) ucnv_close(utf8_);
}

// The single-byte encodings the dictionaries use need no more bytes than UTF-8 does, and UTF-8 at
// most three for each of their characters.
bool Dictionary::encode(std::string_view word, std::string& out) const {
    if (native_ == nullptr && utf8_ == nullptr) {
        out.assign(word);
        return true;
    }
    return convert(native_, utf8_, word, word.size(), out);
}

bool Dictionary::decode(std::string_view word, std::string& out) const {
    if (native_ == nullptr && utf8_ == nullptr) {
        out.assign(word);
        return true;
    }
    return convert(utf8_, native_, word, word.size() * 3, out);
}

bool Dictionary::spell(std::string_view word) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::string native;
    return encode(word, native) && hunspell_->spell(native);
}

std::vector<std::string> Dictionary::stems(std::string_view word) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    std::string native;
    if (!encode(word, native)) return {};
    std::vector<std::string> out;
    for (const std::string& stem : hunspell_->stem(native)) {
        std::string decoded;
        if (decode(stem, decoded)) out.push_back(std::move(decoded));
    }
    return out;
}

const Dictionary* dictionary(std::string_view language) {
    // Each language loads under its own flag, so a caller never waits for another language's load.
    // Never destroyed: the server's warm-up may still be loading one while the process ends.
    struct Entry {
        std::once_flag once;
        std::unique_ptr<Dictionary> made;  // null when the system has none
    };
    static std::mutex& mutex = *new std::mutex;
    static auto& loaded = *new std::map<std::string, Entry, std::less<>>;
    Entry* entry = nullptr;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        auto found = loaded.find(language);
        if (found == loaded.end()) found = loaded.try_emplace(std::string(language)).first;
        entry = &found->second;  // map entries stay where they are
    }
    std::call_once(entry->once, [&] {
        if (const auto files = dictionary_files(language)) entry->made.reset(new Dictionary(files->first.string(), files->second.string()));
    });
    return entry->made.get();
}

}  // namespace team
