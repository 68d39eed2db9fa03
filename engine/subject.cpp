#include "subject.h"

#include "physics.h"

namespace {

// Turns a storage rate in W/m² into a temperature change per minute:
// ISO 7933:2004, 57.83 weight / Adu.
double heatCapacity2004(const EngineState& s) { return 57.83f * s.weight / s.Adu; }
// ISO 7933:2023, a specific heat of 3490 J/(kg·K) per minute, 3490 weight /
// Adu / 60 (= 58.17 weight / Adu). Evidence medium: the edition's program
// alone; the published cases cannot tell it from 57.83.
double heatCapacity2023(const EngineState& s) { return 3490 * s.weight / s.Adu / 60; }

}  // namespace

void setSubject(EngineState& s, bool acclimatised, const RunSettings& settings) {
    s.edition = settings.edition;
    s.drinking = settings.drinking ? 1 : 0;
    s.weight = settings.bodyMass;
    s.height = static_cast<double>(settings.bodyHeight) * 100;  // cm
    // Body surface area (DuBois), m².
    s.Adu = 0.202f * power(s.weight, 0.425f) * power(s.height / 100, 0.725f);
    s.acclimate = acclimatised ? 100 : 0;
    s.Wmax = s.acclimate >= 50 ? 1 : 0.85f;
    s.Cbody = s.edition == Edition::iso7933_2023 ? heatCapacity2023(s) : heatCapacity2004(s);
    s.kTsk = std::exp(-1.0 / 3);
    s.kSW = std::exp(-1.0 / 10);
    s.kTcrEq = std::exp(-1.0 / 10);
    s.imStatic = 0.38f;
}

void setStartValues(EngineState& s) {
    s.Tre = kStartTre;
    s.Tcr = kStartTre;
    s.Tsk = 34.1f;
    s.TcrEq = kStartTre;
    s.TskTcrwg = 0.3f;
    s.SWp = 0;
    s.sweatSum = 0;
    s.Dlimtre = 0;
    s.Dlimloss50 = 0;
    s.Dlimloss95 = 0;
    if (s.edition == Edition::iso7933_2023) {
        // ISO 7933:2023: one water-loss limit, 5 % of body mass when the
        // worker may drink freely and 3 % when not, g; both limits carry it.
        s.Dmax50 = (s.drinking ? 0.05f : 0.03f) * s.weight * 1000;
        s.Dmax95 = s.Dmax50;
    } else {
        // ISO 7933:2004: 7.5 % of body mass for the average worker and 5 %
        // to protect 95 % of workers, g (without drinking, the durations
        // are shortened at the end of the run instead: shortenWithoutDrinking).
        s.Dmax50 = 0.075f * s.weight * 1000;
        s.Dmax95 = 0.05f * s.weight * 1000;
    }
}
