#pragma once

#include <QString>

#include <utility>
#include <variant>

#include "model/fieldid.h"

// Why a step of a calculation could not go on, and which field the bad text
// came from (none when no single field is to blame).
struct Failure
{
    FieldId field;
    QString cause;

    bool operator==(const Failure&) const = default;
};

// The value of a step that may fail. The caller has to look: there is no
// implicit conversion to the value, so a failure can never pass as 0.
template <typename T>
class [[nodiscard]] Result
{
public:
    Result(T value) : m_state(std::move(value)) {}
    Result(Failure failure) : m_state(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<T>(m_state); }
    explicit operator bool() const { return ok(); }

    const T& value() const& { return std::get<T>(m_state); }
    T& value() & { return std::get<T>(m_state); }
    T&& value() && { return std::get<T>(std::move(m_state)); }
    const T& operator*() const& { return value(); }
    const T* operator->() const { return &value(); }

    const Failure& failure() const { return std::get<Failure>(m_state); }

private:
    std::variant<T, Failure> m_state;
};

// A failed step with no value to carry.
struct Done
{
    bool operator==(const Done&) const = default;
};
