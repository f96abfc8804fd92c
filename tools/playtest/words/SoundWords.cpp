// What the game has played.

#include <memory>
#include <nlohmann/json.hpp>

#include "foundation/sound/SoundPlayer.h"
#include "playtest/Playtest.h"

namespace {

struct SoundRecord : Tracked {
    void Note(const std::string& name) { names.push_back(name); }

    std::vector<std::string> names;
};

}  // namespace

void AddSoundWords(Vocabulary& words) {
    // Both lambdas share the record, which keeps it alive as long as either is kept. Nothing here
    // clears it, so sounds from before a restart stay in the list, in order and with repeats.
    const auto record = std::make_shared<SoundRecord>();
    words.beforeEachStart.emplace_back(
        [record](Playtest&) { SoundPlayer::OnSoundStarted.Add(record.get(), &SoundRecord::Note); });
    words.state["sounds"] = {[record](Playtest&) -> Json { return record->names; }, Vocabulary::Needs::Nothing};
}
