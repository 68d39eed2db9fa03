/*
 * Builds the one-sequence starting situation from the setup's choices, two labels and the default
 * field texts.
 */
#include "model/defaultSituation.h"

#include "model/units.h"

Situation defaultSituation(const Setup& setup, const LabelTable& labels) {
    Situation s;
    s.units = setup.units;
    s.editions = setup.editions;
    s.situationTitle = labels(lbl::kInitialTitle);
    s.fileLabel = labels(lbl::kInitialFileLabel);
    // Parsed without imperialToSI whatever s.units says.
    for (int i = 0; i < kFieldCount; ++i)
        s.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[static_cast<size_t>(i)]));
    return s;
}
