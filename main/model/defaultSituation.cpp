#include "model/defaultSituation.h"

#include "model/units.h"

// The default texts are SI values; in imperial display they are stored as
// they are and shown converted (25 °C air shows as 77 °F).
void setDefaultSituation(Situation& s, const Setup& setup, const LabelTable& labels) {
    s.units = setup.units;
    s.situationTitle = labels(lbl::kInitialTitle);
    s.fileLabel = labels(lbl::kInitialFileLabel);
    for (int i = 0; i < kFieldCount; ++i) s.FieldText[static_cast<size_t>(i)] = kDefaultFieldText[static_cast<size_t>(i)];
    if (isImperial(s.units)) {
        for (int i = 0; i < kFieldCount; ++i)
            s.value(i, 1) = static_cast<float>(valueOfFieldText(kDefaultFieldText[static_cast<size_t>(i)]));
        s.skipFieldParse = 1;
    }
}
