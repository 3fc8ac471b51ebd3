#pragma once

#include <bit>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace runtime {

class DisplayObject;

/// Tells the object's stage, if it has one, that its next frame may look different.
void noteDrawingChange(DisplayObject& object);

/// A property that decides how an object looks. It reads as a plain `T`; a value that differs
/// from the one before, down to the sign of a zero, tells the stage that its picture is out of
/// date. So a still screen needs no new drawing, and code that sets the same value frame after
/// frame costs the stage nothing.
template <typename T>
class Drawn {
public:
    Drawn(DisplayObject& owner, T value) : owner(owner), value(std::move(value)) {}
    Drawn(const Drawn&) = delete;

    Drawn& operator=(const Drawn& other) { return *this = other.value; }
    Drawn& operator=(T next) {
        if (!same(next, value))
            noteDrawingChange(owner);
        value = std::move(next);
        return *this;
    }
    template <typename U>
    Drawn& operator+=(const U& step) {
        return *this = value + step;
    }
    template <typename U>
    Drawn& operator-=(const U& step) {
        return *this = value - step;
    }
    template <typename U>
    Drawn& operator*=(const U& factor) {
        return *this = value * factor;
    }

    operator const T&() const { return value; }
    bool operator==(const Drawn& other) const { return value == other.value; }
    template <typename U>
    requires(!std::same_as<U, Drawn>) bool operator==(const U& other) const requires
        requires(const T& held) {
        held == other;
    }
    { return value == other; }
    /// For a pointer or an optional, whether it holds anything.
    explicit operator bool() const requires std::is_class_v<T> { return static_cast<bool>(value); }
    const T& get() const { return value; }
    /// For a pointer or an optional, what it points at.
    decltype(auto) operator*() const { return *value; }
    auto operator->() const {
        if constexpr (requires(const T& held) { held.operator->(); })
            return value.operator->();
        else if constexpr (std::is_pointer_v<T>)
            return value;
        else
            return &value;
    }
    // For a container, reading it as one.
    auto begin() const requires requires(const T& held) { held.begin(); }
    { return value.begin(); }
    auto end() const requires requires(const T& held) { held.end(); }
    { return value.end(); }
    bool empty() const requires requires(const T& held) { held.empty(); }
    { return value.empty(); }
    auto size() const requires requires(const T& held) { held.size(); }
    { return value.size(); }
    decltype(auto) operator[](std::size_t index) const requires requires(const T& held) {
        held[index];
    }
    { return value[index]; }

    /// To change the value in place; the stage hears of it whether anything changes or not.
    T& edit() {
        noteDrawingChange(owner);
        return value;
    }

private:
    static bool same(const T& one, const T& other) {
        if constexpr (std::floating_point<T>)
            return std::bit_cast<std::uint64_t>(static_cast<double>(one)) ==
                   std::bit_cast<std::uint64_t>(static_cast<double>(other));
        else
            return one == other;
    }

    DisplayObject& owner;
    T value;
};

} // namespace runtime
