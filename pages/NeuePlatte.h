#pragma once
// The name of a new object of a family, confirmed by the user: the proposal
// is the first free default name; an empty answer takes the base word, a
// blank and the number the new object will have; a name another object of
// the family carries is refused with kNameVergeben and asked again with the
// refused text, as is a name that would break the project file (its
// message); the loop ends with a free name or a cancel.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace karvelo {

// `namen`: the names of the family's objects; `kuerzel`: the base word
// ("Platte", "Panel"); `fragen` shows the name dialog with a proposal and
// returns the confirmed text, std::nullopt for cancel; `melden` shows a
// refusal. std::nullopt when cancelled.
std::optional<std::string> NeuerPlattenName(
    const std::vector<std::string>& namen, std::string_view kuerzel,
    const std::function<std::optional<std::string>(const std::string& vorschlag)>& fragen,
    const std::function<void(const std::string& meldung)>& melden);

}  // namespace karvelo
