#pragma once

#include <string_view>

/// Each target hands one kind of outside input to the real app and then uses what was made of it.
/// It returns whatever the input is; a finding is a crash, a hang, a leak or a call of `fail`.
namespace fuzz {

using Target = void (*)(std::string_view input);

void actions(std::string_view input);
void adverts(std::string_view input);
void descriptor(std::string_view input);
void displayModule(std::string_view input);
void document(std::string_view input);
void page(std::string_view input);
void replies(std::string_view input);
void store(std::string_view input);

/// By the name of its folder in the corpus. Fails if there is none.
Target targetNamed(std::string_view name);

[[noreturn]] void fail(std::string_view complaint);

} // namespace fuzz
