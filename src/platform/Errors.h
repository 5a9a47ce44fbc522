#pragma once
// Errors raised by the platform layer. Every entry from the message loop catches them and reports the
// message; none crosses a system callback.
#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text that is not a decimal integer.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A registry read or write that failed.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

// Replaces the one "%s" of a message pattern.
[[nodiscard]] std::string WithArgument(const std::string& pattern, const std::string& arg);
