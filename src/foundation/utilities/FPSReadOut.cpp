/*
 * Feeds each frame's scaled duration to the meter and writes every finished average.
 */
#include "foundation/utilities/FPSReadOut.h"

#include <fmt/core.h>

#include "engine/content/Fields.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace KNCommon {

void FPSReadOut::Declare(Fields& fields) { fields.Add("updateInterval", updateInterval); }

void FPSReadOut::Start() { text = Object()->GetInChildren<Text>(); }

void FPSReadOut::Update() {
    if (!text || Time::DeltaTime() <= 0) return;
    // At half speed a frame of 0.01 scaled seconds counts as 0.5 / 0.01 = 50.
    if (const auto rate = meter.CountFrame(updateInterval, Time::DeltaTime(), Time::Scale())) {
        text->SetText(fmt::format("{:.2f}", *rate));
    }
}

}  // namespace KNCommon
