#pragma once
#include "model/labels.h"
#include "model/setup.h"
#include "model/situation.h"

// The situation of a fresh start in the setup's unit system, from the
// labels: title label 36, file label 37, the default field texts.
void setDefaultSituation(Situation& s, const Setup& setup, const LabelTable& labels);
