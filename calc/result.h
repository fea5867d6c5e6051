// SPDX-FileCopyrightText: 2026 The Développements cyclistes developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <utility>
#include <variant>

namespace calc {

// The one failure convention of the core: a fallible function returns its
// value or the typed reason it has none, never a sentence and never an
// exception. (A small stand-in for std::expected, which the standard library
// of some targets lacks.) Only the calculator's own conversions throw.
//
//     calc::Result<Setup, SetupFault> read = ReadSetup(bytes);
//     if (!read) { return Word(read.error()); }
//     Use(*read);
//
//     return calc::Failure{SetupFault{...}};   // inside such a function

// The reason, wrapped so that a value and a reason of the same type stay apart.
template <class E> struct Failure { E error; };
template <class E> Failure(E) -> Failure<E>;

template <class T, class E> class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <class F>
    Result(Failure<F> failure) : state_(std::in_place_index<1>, E(std::move(failure.error))) {}

    bool has_value() const { return state_.index() == 0; }
    explicit operator bool() const { return has_value(); }

    const T& value() const& {
        assert(has_value());
        return std::get<0>(state_);
    }
    T& value() & {
        assert(has_value());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(has_value());
        return std::get<0>(std::move(state_));
    }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    const E& error() const {
        assert(!has_value());
        return std::get<1>(state_);
    }

private:
    std::variant<T, E> state_;
};

// For a function that has nothing to return but may fail.
template <class E> class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <class F>
    Result(Failure<F> failure) : error_(E(std::move(failure.error))), failed_(true) {}

    bool has_value() const { return !failed_; }
    explicit operator bool() const { return has_value(); }

    const E& error() const {
        assert(failed_);
        return error_;
    }

private:
    E error_{};
    bool failed_ = false;
};

} // namespace calc
