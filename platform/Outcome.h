#pragma once

#include <QString>

#include <exception>

namespace calvex {

// A failure as the user sees it: a number and a description. File-system
// failures carry errno and its text.
struct Failure {
    int number = 0;
    QString description;

    static Failure fromErrno(int err);
    static Failure fromErrno(int err, const QString& context);
};

// The result of an operation that returns nothing else: success, or a Failure.
class Outcome {
public:
    Outcome() = default;
    Outcome(Failure failure) : m_ok(false), m_failure(std::move(failure)) {}

    bool ok() const { return m_ok; }
    explicit operator bool() const { return m_ok; }
    const Failure& failure() const { return m_failure; }
    int number() const { return m_failure.number; }
    const QString& description() const { return m_failure.description; }

private:
    bool m_ok = true;
    Failure m_failure;
};

// Thrown by computations that cannot return an Outcome (padNumber with an
// impossible width); the guarded steps of a run turn it into a prompt.
class FailureError : public std::exception {
public:
    explicit FailureError(Failure failure) : m_failure(std::move(failure)) {}
    const Failure& failure() const { return m_failure; }
    const char* what() const noexcept override { return "calvex::FailureError"; }

private:
    Failure m_failure;
};

// The text shown by the failure prompts: number, line break, description.
QString failureText(const Failure& failure);

inline constexpr const char* kCrLf = "\r\n";

} // namespace calvex
