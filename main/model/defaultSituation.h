#pragma once
#include "model/labels.h"
#include "model/setup.h"
#include "model/situation.h"

// The situation of a fresh start in the setup's unit system and editions, from the
// labels: title label 36, file label 37, one sequence of the default field
// texts (SI values in either unit system: 25 °C air shows as 77 °F).
Situation defaultSituation(const Setup& setup, const LabelTable& labels);
