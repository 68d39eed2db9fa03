#include "runs/session.h"

#include "model/defaultSituation.h"

void startSession(Session& session, const Setup& setup) {
    session.setup = setup;
    session.labels = readLabels(setup.languageSuffix);
    session.situation = defaultSituation(session.setup, session.labels);
}
