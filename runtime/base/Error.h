#pragma once

#include <stdexcept>
#include <string>

namespace runtime {

/// A failure with a number that reports can quote.
class Error : public std::runtime_error {
public:
    enum Id { General = 0, NoSuchMember = 1, NotCallable = 2, ArgumentCount = 3, BadArgument = 4 };

    explicit Error(const std::string& message, int id = General);
    ~Error() override;

    int id() const { return number; }

private:
    int number;
};

/// The id of an Error; `General` for any other exception.
int errorId(const std::exception& failure);

} // namespace runtime
