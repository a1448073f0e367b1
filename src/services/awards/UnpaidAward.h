#pragma once

#include <string_view>

// An award that is won at one moment and paid at a later one, such as a spin's while the wheel still turns.
// It is noted in the preference store in between, so that closing the game does not lose it.
namespace tavinore::UnpaidAward {

enum class Source { Lucky, SurpriseLucky, DailyGift };

// In the frame that uses up the chance to win.
void Note(Source source, std::string_view award);
// In the frame that pays.
void Forget(Source source);
// Grants, at face value, whatever the last run left unpaid. The records it adds to must be loaded.
void PayAll();

}  // namespace tavinore::UnpaidAward
