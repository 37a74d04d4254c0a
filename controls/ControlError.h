#pragma once

#include "platform/Outcome.h"

namespace calvex {

// A property value that a layout control refuses: the failure's number and
// description, plus the control that refused it.
class ControlError : public FailureError {
public:
    ControlError(int number, QString source, QString description)
        : FailureError(Failure{number, std::move(description)}), m_source(std::move(source)) {}
    int number() const { return failure().number; }
    const QString& source() const { return m_source; }
    const QString& description() const { return failure().description; }
    const char* what() const noexcept override { return "calvex::ControlError"; }

private:
    QString m_source;
};

} // namespace calvex
