#pragma once

#include <QString>

#include <stdexcept>

// A run-time error as the program's procedures raise it: a description in the platform's own
// wording ("Subscript out of range", "Overflow", "File not found", ...). Start-up and saving
// trap these and show the description to the user.
class RuntimeError : public std::runtime_error {
public:
    explicit RuntimeError(const QString& description)
        : std::runtime_error(description.toStdString()), description_(description) {}
    const QString& Description() const { return description_; }

    static RuntimeError SubscriptOutOfRange() { return RuntimeError("Subscript out of range"); }
    static RuntimeError Overflow() { return RuntimeError("Overflow"); }

private:
    QString description_;
};
