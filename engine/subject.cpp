#include "subject.h"

#include "physics.h"

void setSubject(EngineState& s, bool acclimatised) {
    s.weight = 75;
    s.height = 180;
    // Body surface area (DuBois), m².
    s.Adu = 0.202f * power(s.weight, 0.425f) * power(s.height / 100, 0.725f);
    s.acclimate = acclimatised ? 100 : 0;
    s.Wmax = s.acclimate >= 50 ? 1 : 0.85f;
    // Turns a storage rate in W/m² into a temperature change per minute.
    s.Cbody = 57.83f * s.weight / s.Adu;
    s.kTsk = std::exp(-1.0 / 3);
    s.kSW = std::exp(-1.0 / 10);
    s.kTcrEq = std::exp(-1.0 / 10);
    s.imStatic = 0.38f;
}

void setStartValues(EngineState& s) {
    s.Tre = 36.8f;
    s.Tcr = 36.8f;
    s.Tsk = 34.1f;
    s.TcrEq = 36.8f;
    s.TskTcrwg = 0.3f;
    s.SWp = 0;
    s.sweatSum = 0;
    s.Dlimtre = 0;
    s.Dlimloss50 = 0;
    s.Dlimloss95 = 0;
    // Water-loss limits of 7.5 % and 5 % of body mass, g.
    s.Dmax50 = 0.075f * s.weight * 1000;
    s.Dmax95 = 0.05f * s.weight * 1000;
}
