// A value or an error, passed up instead of thrown, so the request handler sees every failure as data.
// `TRY` unwraps a result or returns its error from the enclosing function.
#pragma once

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace core {

// The error of most operations: one message, meant to be shown as it is.
struct Error {
    std::string message;
    bool operator==(const Error&) const = default;
};

template <class E>
struct Unexpected {
    E error;
};

template <class E>
Unexpected<std::decay_t<E>> fail(E&& error) {
    return {std::forward<E>(error)};
}

inline Unexpected<Error> fail(std::string message) { return {Error{std::move(message)}}; }
// A literal message is an Error too, not a bare pointer that only some compilers turn into one.
inline Unexpected<Error> fail(const char* message) { return {Error{message}}; }

template <class T, class E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <class F>
    Result(Unexpected<F> error) : state_(std::in_place_index<1>, E(std::move(error.error))) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    T& value() & { return std::get<0>(state_); }
    const T& value() const& { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    E& error() & { return std::get<1>(state_); }
    const E& error() const& { return std::get<1>(state_); }
    E&& error() && { return std::get<1>(std::move(state_)); }

    // The same value, or the error turned by `turn` into an error of another type.
    template <class F>
    auto map_error(F&& turn) && -> Result<T, std::decay_t<std::invoke_result_t<F, E&&>>> {
        using Turned = std::decay_t<std::invoke_result_t<F, E&&>>;
        if (ok()) return std::move(*this).value();
        return Unexpected<Turned>{std::forward<F>(turn)(std::move(*this).error())};
    }
    template <class F>
    auto map_error(F&& turn) const& -> Result<T, std::decay_t<std::invoke_result_t<F, const E&>>> {
        using Turned = std::decay_t<std::invoke_result_t<F, const E&>>;
        if (ok()) return value();
        return Unexpected<Turned>{std::forward<F>(turn)(error())};
    }

private:
    std::variant<T, E> state_;
};

// A result with nothing to carry on success.
struct Ok {
    bool operator==(const Ok&) const = default;
};
template <class E = Error>
using Status = Result<Ok, E>;

}  // namespace core

// Unwraps a Result inside a function that itself returns a Result (GNU statement expression).
#define TRY(expression)                                                  \
    ({                                                                   \
        auto&& try_result_ = (expression);                               \
        if (!try_result_.ok()) return ::core::fail(std::move(try_result_).error()); \
        std::move(try_result_).value();                                  \
    })
